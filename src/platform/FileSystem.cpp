#include "FileSystem.h"

#include "SystemErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The French description of a folder creation's failure, as a sentence.
QString folderCreationReason(int error) {
  // A file in the way of a folder is the usual case: said in the words of a folder creation.
  if (error == ENOTDIR || error == EEXIST) return QStringLiteral("Un fichier porte déjà le nom d'un des dossiers.");
  QString text = SystemErrors::reason(error);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text + u'.';
}

}  // namespace

namespace FileSystem {

QString nativePath(const QString& path) {
  QString result = path;
  const QChar sep = QDir::separator();
  for (QChar& c : result)
    if (c == u'\\' || c == u'/') c = sep;
  return result;
}

QString resolveCase(const QString& path) {
  const QString native = nativePath(path);
  if (native.isEmpty() || QFileInfo::exists(native)) return native;
  const QChar sep = QDir::separator();
  const QStringList parts = native.split(sep);
  QString current = native.startsWith(sep) ? QString(sep) : QString();
  bool first = true;
  for (const QString& part : parts) {
    if (part.isEmpty()) {
      if (!first) current += sep;  // keep doubled or trailing separators as written
      first = false;
      continue;
    }
    const QString base = current.isEmpty() ? QStringLiteral(".") : current;
    QString candidate = current + part;
    if (!QFileInfo::exists(candidate) && part != u"." && part != u"..") {
      const QStringList entries = QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
      for (const QString& entry : entries) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0) {
          candidate = current + entry;
          break;
        }
      }
      if (!QFileInfo::exists(candidate)) return native;
    }
    current = candidate + sep;
    first = false;
  }
  if (!native.endsWith(sep) && current.endsWith(sep)) current.chop(1);
  return current;
}

bool fileExists(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(resolveCase(path));
  return info.exists() && !info.isDir();
}

bool isDirectory(const QString& path) {
  if (path.isEmpty()) return false;
  return QFileInfo(resolveCase(path)).isDir();
}

bool readBytes(const QString& path, QByteArray* bytes, qint64 maxBytes) {
  QFile file(resolveCase(path));
  // Only regular files: a folder has no bytes, and a pipe or device could block or never end.
  if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  // What the file holds, at most the cap: the cap is a limit, not a size to reserve.
  const qint64 size = file.size();
  *bytes = file.read(maxBytes < 0 ? size : qMin(size, maxBytes));
  return file.error() == QFileDevice::NoError;
}

bool writeBytesSafely(const QString& path, const QByteArray& bytes, QString* errorText) {
  QSaveFile file(resolveCase(path));
  // The bytes go straight to the temporary file's descriptor: the system's error number is then
  // known where Qt would keep only a text (a full disk, a file too big for the key).
  int error = 0;
  bool ok = file.open(QIODevice::WriteOnly);
  if (!ok) error = SystemErrors::errorNumberOf(file);
  for (qint64 done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(file.handle(), bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      ok = false;
      file.cancelWriting();
    } else {
      done += n;
    }
  }
  if (ok && !file.commit()) {
    ok = false;
    error = SystemErrors::errorNumberOf(file);
  }
  if (!ok && errorText) {
    const QString reason =
        error != 0 ? SystemErrors::reasonForPath(error, file.fileName()) : SystemErrors::reason(file.error());
    *errorText = QStringLiteral("Impossible d'écrire le fichier %1 : %2.")
                     .arg(QDir::toNativeSeparators(file.fileName()), reason);
  }
  return ok;
}

}  // namespace FileSystem

bool cree_arborescence(const QString& path, QString* errorText) {
  const QChar sep = QDir::separator();
  const QString native = FileSystem::nativePath(path);
  QString head = native.startsWith(sep) ? QString(sep) : QString();
  for (const QString& piece : native.split(sep, Qt::SkipEmptyParts)) {
    const QString folder = head + piece;
    // Exact names here: a folder found in another letter case is not the one asked for.
    if (!QFileInfo(folder).isDir() && ::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST) {
      if (errorText) *errorText = folderCreationReason(errno);
      return false;
    }
    if (!QFileInfo(folder).isDir()) {  // a file of that name is in the way
      if (errorText) *errorText = folderCreationReason(EEXIST);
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
