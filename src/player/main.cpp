#include "Scenova.h"
#include "platform/NativeWindow.h"
#include "platform/PlatformSettings.h"
#include "widgets/NativeWidgetSize.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
  applyPlatformSettings(readPlatformSettings());
  const NativeWindow::ScopedSizeLookup windowSizes(nativeWidgetSize);
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  QTranslator translator;
  if (translator.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&translator);

  // Settings from the environment are read here, once.
  PlayerOptions options;
  options.exitAfterFirstPaint = qEnvironmentVariableIsSet("SCENOVA_EXIT_AFTER_FIRST_PAINT");

  Scenova window(QCoreApplication::applicationDirPath(), std::move(options));
  if (!window.demarrage() || window.fermee()) return 0;
  return QApplication::exec();
}
