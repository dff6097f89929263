/*
 * Gives the system folders as paths that end with a native separator. The configuration folder is
 * the settings' configFolder when set, else a "scenova" folder in the standard configuration
 * location or in ~/.config. The temporary folder is Qt's, else TEMP.
 */
#include "SystemFolders.h"

#include "PlatformSettings.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString withSeparator(QString path) {
  path = QDir::toNativeSeparators(path);
  if (!path.endsWith(QDir::separator())) path += QDir::separator();
  return path;
}

}  // namespace

QString version_windows() { return QStringLiteral("NT"); }

QString rep_windows() {
  QString dir = platformSettings().configFolder;
  if (dir.isEmpty()) {
    dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.config");
    dir += QStringLiteral("/scenova");
  }
  return withSeparator(dir);
}

QString rep_temporaire() {
  QString dir = QDir::tempPath();
  if (dir.isEmpty()) dir = qEnvironmentVariable("TEMP");
  return withSeparator(dir);
}
