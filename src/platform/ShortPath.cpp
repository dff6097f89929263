#include "ShortPath.h"

#include <QFileInfo>

#include "FileSystem.h"

QString GetShortPathName(const QString& path) {
  if (path.isEmpty()) return QString();
  const QString resolved = FileSystem::resolveCase(path);
  if (!QFileInfo::exists(resolved)) return QString();
  return resolved.contains(u' ') ? u'"' + resolved + u'"' : resolved;
}
