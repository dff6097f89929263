#include "Editeur_Scenova.h"

#include "check/CheckCommand.h"
#include "core/ProgramCommand.h"
#include "core/ProgramFolder.h"
#include "editor/plan/PlanDrawing.h"
#include "export/ExportCommand.h"
#include "platform/PlatformSettings.h"
#include "widgets/EnterClicksButton.h"
#include "widgets/ProgramApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <memory>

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

// The actions of the command line that open no window (--verifier, --plan, --exporter-web, --help): run without
// a display, before any window-system connection is made. -1 when the editor is to start.
int commandeSansFenetre(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CheckCommand command = lit_commande(arguments);
  if (command.action == CheckCommand::Action::Aucune) return -1;
  applyPlatformSettings(readPlatformSettings());
  // The map is drawn by widgets, into pictures only: the offscreen platform needs no display.
  std::unique_ptr<QCoreApplication> app;
  if (command.action == CheckCommand::Action::Plan) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  const auto exporte = [](const QString& dossier, const QString& destination) {
    // The web player is in the programs' own files: beside them, or in an installation's shared folder.
    const QString programme = QCoreApplication::applicationDirPath();
    const QString beside = programme + QStringLiteral("/_ressources");
    const QString ressources =
        QFileInfo(beside).isDir() ? beside : sharedDirFor(programme) + QStringLiteral("/_ressources");
    return commande_export_web(dossier, destination, ressources, stderr);
  };
  const CommandOutput output = execute_commande(command, enregistre_plan, exporte);
  std::fwrite(output.sortie.constData(), 1, static_cast<size_t>(output.sortie.size()), stdout);
  std::fwrite(output.erreurs.constData(), 1, static_cast<size_t>(output.erreurs.size()), stderr);
  std::fflush(stdout);
  return output.status;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int status = commandeSansFenetre(argc, argv); status >= 0) return status;
  // DOSSIER, --dossier and --version: the folders worked out before any window-system connection.
  const ProgramStart start = demarrage_du_processus(argc, argv, ProgramCommand::Program::Editeur, aide_commande());
  if (start.status >= 0) return start.status;
  ProgramApplication app(argc, argv);
  // Enter clicks the focused button of every dialog, as on the desktop.
  EnterClicksButton entree;
  app.installEventFilter(&entree);

  Editeur_Scenova window(start.dossiers);
  SortieApresPeinture sortie;
  if (app.exitAfterFirstPaint()) window.zone()->installEventFilter(&sortie);
  window.demarrage();
  if (!start.presentation.isEmpty()) window.ouvre_presentation(start.presentation);
  return QApplication::exec();
}
