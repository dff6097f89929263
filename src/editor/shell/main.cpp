#include "Editeur_Scenova.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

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
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  QTranslator translator;
  if (translator.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&translator);

  const bool sortieApresPeinture = qEnvironmentVariableIsSet("SCENOVA_EXIT_AFTER_FIRST_PAINT");
  Editeur_Scenova window(QCoreApplication::applicationDirPath());
  SortieApresPeinture sortie;
  if (sortieApresPeinture) window.zone()->installEventFilter(&sortie);
  window.demarrage();
  return QApplication::exec();
}
