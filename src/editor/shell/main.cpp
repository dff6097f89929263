#include "Editeur_Scenova.h"

#include "widgets/ProgramApplication.h"

#include <QTimer>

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

}  // namespace

int main(int argc, char** argv) {
  ProgramApplication app(argc, argv);

  Editeur_Scenova window(QCoreApplication::applicationDirPath());
  SortieApresPeinture sortie;
  if (app.exitAfterFirstPaint()) window.zone()->installEventFilter(&sortie);
  window.demarrage();
  return QApplication::exec();
}
