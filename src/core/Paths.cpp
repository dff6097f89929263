/*
 * Splits and joins paths textually with either separator, tests whether a path really lies inside
 * a folder by resolving both through canonical paths, and copies a folder tree without overwriting
 * what is already there. Most helpers work on the string alone. est_dans_dossier and
 * copie_arborescence look at the disk.
 */
#include "Paths.h"


#include "platform/FileSystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

bool isSeparator(QChar c) { return c == u'\\' || c == u'/'; }

qsizetype lastSeparator(const QString& path) {
  for (qsizetype i = path.size() - 1; i >= 0; --i)
    if (isSeparator(path.at(i))) return i;
  return -1;
}

// Length of the part of a path that is its root: "C:\" (3) or "/" (1), 0 for a relative path.
qsizetype rootLength(const QString& path) {
  // "C:\x" gives 3 and "/x" gives 1, so dossier_parent never chops into a root.
  if (path.size() >= 3 && path.at(1) == u':' && isSeparator(path.at(2))) return 3;
  if (!path.isEmpty() && isSeparator(path.at(0))) return 1;
  return 0;
}

// The part after the last separator, else after the first ":", else the text itself.
QString afterFolder(const QString& path, bool trimWhenBare) {
  // The last separator wins, so "a/b\c.txt" gives "c.txt". The colon is looked at only when no
  // separator is present.
  const qsizetype sep = lastSeparator(path);
  if (sep >= 0) return path.mid(sep + 1);
  const qsizetype colon = path.indexOf(u':');
  if (colon >= 0) return path.mid(colon + 1);
  return trimWhenBare ? path.trimmed() : path;
}

}  // namespace

QString dossier_parent(const QString& path) {
  // Traced for "/a/b/": keep is 1, chop gives "/a/b", then chopping stops after "/a/", so the
  // result is "/a/". "/a/b" goes the same way.
  const qsizetype keep = qMax<qsizetype>(rootLength(path), 1);
  if (path.size() <= keep) return path;
  QString p = path;
  p.chop(1);
  while (p.size() > keep && !isSeparator(p.back())) p.chop(1);
  return p;
}

QString extrait_fichier(const QString& path) { return afterFolder(path, true); }

QString extrait_nom(const QString& path) {
  const qsizetype dot = path.indexOf(u'.');
  // "/x/photo.jpg" is cut to "/x/photo", then its last part gives "photo".
  return afterFolder(dot < 0 ? path : path.left(dot), false);
}

QString remplace_tout(const QString& text, const QString& searched, const QString& replacement) {
  if (searched.isEmpty()) return text;
  QString result = text;
  qsizetype p = result.indexOf(searched);
  while (p >= 0) {
    result.replace(p, searched.size(), replacement);
    // The search resumes past the inserted text, so replacing "a" by "aa" in "a" gives "aa" and
    // stops. It does not loop forever.
    p = result.indexOf(searched, p + replacement.size());
  }
  return result;
}

bool nom_nu(const QString& name) {
  for (const QChar c : name)
    if (isSeparator(c)) return false;
  // Without a separator only "." and ".." name a folder; dots inside a name ("Ma photo...jpg",
  // "..notes.txt") are part of it.
  return name != u"." && name != u"..";
}

QString avec_separateur(const QString& folder) {
  QString f = FileSystem::nativePath(folder);
  if (!f.endsWith(QDir::separator())) f += QDir::separator();
  return f;
}

bool est_dans_dossier(const QString& path, const QString& folder) {
  // canonicalFilePath follows every link and is empty for a path that does not exist, which is how
  // missing paths and dangling links are refused.
  const QString racine = QFileInfo(FileSystem::resolveCase(folder)).canonicalFilePath();
  const QString cible = QFileInfo(FileSystem::resolveCase(path)).canonicalFilePath();
  if (racine.isEmpty() || cible.isEmpty()) return false;
  // The separator added to the folder keeps "/p/ab" from counting as inside "/p/a". The folder
  // itself does not count as inside itself.
  return cible.startsWith(avec_separateur(racine));
}

QString copie_arborescence(const QString& source, const QString& destination) {
  // A destination that cannot be made is reported as the failing path before anything is read.
  if (!QDir().mkpath(destination)) return destination;
  QDirIterator it(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info = it.nextFileInfo();
    const QString cible = QDir(destination).filePath(QDir(source).relativeFilePath(info.filePath()));
    if (info.isDir()) {
      if (!QDir().mkpath(cible)) return cible;
    } else if (!QFileInfo::exists(cible)) {
      if (!QFile::copy(info.filePath(), cible)) return cible;
      // The owner write bit is added to the copy's permissions, so a copy made from a read-only
      // original can be edited later.
      QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
  }
  return {};
}
