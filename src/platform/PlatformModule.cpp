/*
 * Loads a module file from the first listed folder that holds it and hands back one named function
 * from it.
 */
#include "PlatformModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace PlatformModule {

QStringList searchFolders() {
  QStringList folders;
  // On Linux this link names the running program; canonicalPath gives its folder, or an empty
  // string when it cannot be resolved.
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  if (!program.isEmpty()) folders << program;
  const QString built = QDir::cleanPath(QStringLiteral(SCENOVA_MODULE_BUILD_DIR));
  if (!folders.contains(built)) folders << built;
  return folders;
}

void* resolve(const QStringList& folders, const QString& fileName, const char* entry) {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(fileName);
    if (!QFileInfo(path).isFile()) continue;
    QLibrary module(path);
    if (module.load()) return reinterpret_cast<void*>(module.resolve(entry));
    qWarning("%s", qPrintable(module.errorString()));
    // A file that exists but fails to load ends the search here, so later folders are not tried.
    return nullptr;
  }
  return nullptr;
}

}  // namespace PlatformModule
