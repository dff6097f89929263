#include "Global.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {

// The French description of a folder creation's failure.
QString raison(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("Accès refusé.");
    case EROFS: return QStringLiteral("Le support est protégé en écriture.");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("Il n'y a plus de place sur le disque.");
    case ENOTDIR:
    case EEXIST: return QStringLiteral("Un fichier porte déjà le nom d'un des dossiers.");
    case ENAMETOOLONG: return QStringLiteral("Le nom du dossier est trop long.");
    default: return QStringLiteral("Le dossier n'a pas pu être créé.");
  }
}

}  // namespace

bool est_dossier(const QString& path) { return FileSystem::isDirectory(path); }

bool cree_arborescence(const QString& path, QString* errorText) {
  const QChar sep = QDir::separator();
  const QString native = FileSystem::nativePath(path);
  QString head = native.startsWith(sep) ? QString(sep) : QString();
  for (const QString& piece : native.split(sep, Qt::SkipEmptyParts)) {
    const QString folder = head + piece;
    // Exact names here: a folder found in another letter case is not the one asked for.
    if (!QFileInfo(folder).isDir() && ::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST) {
      if (errorText) *errorText = raison(errno);
      return false;
    }
    if (!QFileInfo(folder).isDir()) {  // a file of that name is in the way
      if (errorText) *errorText = raison(EEXIST);
      return false;
    }
    head = folder + sep;
  }
  return true;
}

QString message_arborescence(const QString& path, const QString& errorText) {
  return errorText + u'\n' + QStringLiteral("Une erreur est survenue lors de la tentative de création de :") +
         u'\n' + path;
}

QString extrait_dossier(const QString& path) {
  const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
  if (slash >= 0) return path.left(slash + 1);
  const qsizetype colon = path.indexOf(u':');
  if (colon >= 0) return path.left(colon + 1);
  return {};
}
