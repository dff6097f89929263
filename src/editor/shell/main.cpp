#include "Editeur_Scenova.h"

#include "check/CheckCommand.h"
#include "platform/PlatformSettings.h"
#include "widgets/ProgramApplication.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

// Ends the program right after the first paint of a widget (start-up measurements).
class SortieApresPeinture : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return false;
  }
};

// The actions of the command line that open no window (--verifier, --help): run without a
// display, before any window-system connection is made. -1 when the editor is to start.
int commandeSansFenetre(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CheckCommand command = lit_commande(arguments);
  if (command.action == CheckCommand::Action::Aucune) return -1;
  applyPlatformSettings(readPlatformSettings());
  QCoreApplication app(argc, argv);
  const CommandOutput output = execute_commande(command);
  std::fwrite(output.sortie.constData(), 1, static_cast<size_t>(output.sortie.size()), stdout);
  std::fwrite(output.erreurs.constData(), 1, static_cast<size_t>(output.erreurs.size()), stderr);
  std::fflush(stdout);
  return output.status;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int status = commandeSansFenetre(argc, argv); status >= 0) return status;
  ProgramApplication app(argc, argv);

  Editeur_Scenova window(QCoreApplication::applicationDirPath());
  SortieApresPeinture sortie;
  if (app.exitAfterFirstPaint()) window.zone()->installEventFilter(&sortie);
  window.demarrage();
  return QApplication::exec();
}
