/*
 * Folder test and folder part of a path, shared by the dialogs.
 */
#include "Global.h"

#include "platform/FileSystem.h"

#include <QDir>

bool est_dossier(const QString& path) { return FileSystem::isDirectory(path); }

QString extrait_dossier(const QString& path) {
  // Whichever separator comes last wins: "C:\a/b.txt" gives "C:\a/"; -1 from both means there is
  // none.
  const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
  if (slash >= 0) return path.left(slash + 1);
  const qsizetype colon = path.indexOf(u':');
  if (colon >= 0) return path.left(colon + 1);
  return {};
}
