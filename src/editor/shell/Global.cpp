#include "Global.h"

#include "platform/FileSystem.h"
#include "platform/SystemErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {

// The French description of a folder creation's failure, as a sentence.
QString raison(int error) {
  // A file in the way of a folder is the usual case: said in the words of a folder creation.
  if (error == ENOTDIR || error == EEXIST) return QStringLiteral("Un fichier porte déjà le nom d'un des dossiers.");
  QString text = SystemErrors::reason(error);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text + u'.';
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
