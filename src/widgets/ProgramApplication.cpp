#include "ProgramApplication.h"

#include "NativeWidgetSize.h"
#include "platform/PlatformSettings.h"

#include <QLibraryInfo>
#include <QLocale>

namespace {

// The settings are applied before the application object exists, so that nothing it starts
// reads the environment on its own.
int& settingsApplied(int& argc) {
  applyPlatformSettings(readPlatformSettings());
  return argc;
}

}  // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv)
    : QApplication(settingsApplied(argc), argv),
      windowSizes_(nativeWidgetSize),
      translator_(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
      exitAfterFirstPaint_(qEnvironmentVariableIsSet("SCENOVA_EXIT_AFTER_FIRST_PAINT")) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  // French reads from left to right. Said here, the direction is not asked of the translations as
  // they are installed, so they are read only once a text of Qt's own is shown.
  setLayoutDirection(Qt::LeftToRight);
  installTranslator(&translator_);
}
