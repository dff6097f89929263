/*
 * Builds the drive list of a file chooser and finds the drive holding a path; roots always end in
 * "/", so a prefix test matches whole folder names only.
 */
#include "Drives.h"

#include <QDir>
#include <QStorageInfo>

#include <cstring>

namespace {

QString withSeparator(const QString& path) { return path.endsWith('/') ? path : path + '/'; }

}  // namespace

bool point_amovible(const QString& mountPoint) {
  for (const char* prefix : {"/media/", "/run/media/", "/mnt/"}) {
    // The length test turns down the bare prefix: "/media/" alone is no medium, "/media/key" is
    // one.
    if (mountPoint.startsWith(QLatin1String(prefix)) && mountPoint.size() > qsizetype(strlen(prefix))) return true;
  }
  return false;
}

QList<Drive> lecteurs_disponibles() {
  QList<Drive> drives;
  drives.append({QStringLiteral("/"), QStringLiteral("/")});
  const QString home = QDir::homePath();
  // When the home folder is the root itself, a second entry would repeat the first.
  if (home != QLatin1String("/"))
    drives.append({QStringLiteral("Dossier personnel (%1)").arg(QDir(home).dirName()), withSeparator(home)});
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady() || !point_amovible(volume.rootPath())) continue;
    QString name = volume.displayName();
    // An unlabelled volume shows the last part of its path: "/media/key" shows "key".
    if (name.isEmpty() || name == volume.rootPath()) name = QDir(volume.rootPath()).dirName();
    drives.append({name, withSeparator(volume.rootPath())});
  }
  return drives;
}

int lecteur_du_chemin(const QList<Drive>& drives, const QString& path) {
  // Both sides end in "/": for "/home/user/x", roots "/" and "/home/user/" both match, and the
  // longer one (11 characters against 1) wins.
  const QString p = withSeparator(QDir::cleanPath(path));
  int best = -1;
  for (int i = 0; i < drives.size(); ++i) {
    if (p.startsWith(drives[i].root) && (best < 0 || drives[i].root.size() > drives[best].root.size()))
      best = i;
  }
  return best;
}
