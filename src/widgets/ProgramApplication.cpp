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
      exitAfterFirstPaint_(qEnvironmentVariableIsSet("SCENOVA_EXIT_AFTER_FIRST_PAINT")) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  if (translator_.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&translator_);
}
