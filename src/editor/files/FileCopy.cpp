#include "FileCopy.h"

#include "platform/SystemErrors.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace FileCopy {

namespace {

// Bytes read and written at a time; small enough to report progress often on a slow key.
constexpr qint64 kChunk = 1024 * 1024;

// Characters a Windows file name cannot hold ("|" also ends a record field).
const QString kForbidden = QStringLiteral("<>:\"/\\|?*");

bool fail(QString* errorText, const QString& text) {
  if (errorText) *errorText = text;
  return false;
}

}  // namespace

bool sameFile(const QString& a, const QString& b) {
  // One file under two names: a link, another letter case on a key that ignores case, a hard
  // link. The device and node numbers tell them all apart.
  struct stat sa {}, sb {};
  if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
  if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool sameFolder(const QString& a, const QString& b) { return sameFile(a, b); }

Outcome copy(const QString& source, const QString& target, const Progress& progress,
             QString* errorText) {
  const QString name = QFileInfo(target).fileName();
  if (sameFile(source, target)) {
    fail(errorText, QStringLiteral("Le fichier « %1 » ne peut pas être recopié sur lui-même.").arg(name));
    return Outcome::Failed;
  }
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    fail(errorText, QStringLiteral("Le fichier « %1 » ne peut pas être lu :\n%2").arg(source, SystemErrors::reasonOf(in)));
    return Outcome::Failed;
  }
  const QString folder = QFileInfo(target).absolutePath();
  if (!QDir().mkpath(folder)) {
    fail(errorText, QStringLiteral("Le dossier « %1 » ne peut pas être créé.").arg(folder));
    return Outcome::Failed;
  }
  QSaveFile out(target);
  out.setDirectWriteFallback(false);
  if (!out.open(QIODevice::WriteOnly)) {
    fail(errorText, QStringLiteral("Le fichier ne peut pas être écrit dans le dossier « %1 » :\n%2")
                        .arg(folder, SystemErrors::reasonOf(out)));
    return Outcome::Failed;
  }
  const qint64 total = in.size();
  qint64 done = 0;
  QByteArray buffer;
  while (!in.atEnd()) {
    buffer = in.read(kChunk);
    if (buffer.isEmpty() && in.error() != QFileDevice::NoError) {
      out.cancelWriting();
      fail(errorText, QStringLiteral("La lecture du fichier « %1 » a échoué :\n%2").arg(source, SystemErrors::reasonOf(in)));
      return Outcome::Failed;
    }
    if (out.write(buffer) != buffer.size()) {
      out.cancelWriting();
      fail(errorText, QStringLiteral("La copie dans le dossier « %1 » a échoué (disque plein ou protégé ?) :\n%2")
                          .arg(folder, SystemErrors::reasonOf(out)));
      return Outcome::Failed;
    }
    done += buffer.size();
    if (progress && !progress(done, total)) {
      out.cancelWriting();
      return Outcome::Cancelled;
    }
  }
  if (!out.commit()) {
    fail(errorText, QStringLiteral("La copie dans le dossier « %1 » a échoué (disque plein ou protégé ?) :\n%2")
                        .arg(folder, SystemErrors::reasonOf(out)));
    return Outcome::Failed;
  }
  return Outcome::Copied;
}

QString invalidNameReason(const QString& name) {
  if (name.contains(QStringLiteral("..")))
    return QStringLiteral("Le nom « %1 » ne peut pas contenir « .. ».").arg(name);
  for (const QChar c : name) {
    if (kForbidden.contains(c) || c.unicode() < 32)
      return QStringLiteral("Le nom « %1 » ne peut pas contenir le caractère « %2 ».").arg(name, c);
  }
  const QChar bad = Windows1252::firstUnencodable(name);
  if (!bad.isNull())
    return QStringLiteral("Le nom « %1 » contient le caractère « %2 », que la présentation ne peut pas "
                          "enregistrer.")
        .arg(name, bad);
  return {};
}

}  // namespace FileCopy
