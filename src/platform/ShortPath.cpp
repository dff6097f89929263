/*
 * Resolves letter case and quotes a path that holds blanks; the result is empty when nothing
 * exists there.
 */
#include "ShortPath.h"

#include <QFileInfo>

#include "FileSystem.h"
#include "Quotes.h"

QString GetShortPathName(const QString& path) {
  if (path.isEmpty()) return QString();
  const QString resolved = FileSystem::resolveCase(path);
  if (!QFileInfo::exists(resolved)) return QString();
  return quotedIfBlank(resolved);
}
