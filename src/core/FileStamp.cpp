#include "FileStamp.h"

#include "platform/FileSystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A hash that no edit can match by chance, and quick to take: a page is hashed each time the
// player shows it again.
constexpr QCryptographicHash::Algorithm kHash = QCryptographicHash::Blake2b_256;

QString normalised(const QString& path) {
  return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(FileSystem::resolveCase(path)).absoluteFilePath()));
}

// The hash of a file's bytes; empty when it cannot be read.
QByteArray hashOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
  QCryptographicHash hash(kHash);
  // Large reads: a page of many links is read in a few calls.
  QByteArray chunk(256 * 1024, Qt::Uninitialized);
  for (;;) {
    const qint64 read = file.read(chunk.data(), chunk.size());
    if (read < 0) return {};
    if (read == 0) break;
    hash.addData(QByteArrayView(chunk.constData(), read));
  }
  return hash.result();
}

}  // namespace

FileStamp FileStamp::of(const QString& path) {
  FileStamp stamp;
  stamp.path_ = normalised(path);
  const QFileInfo info(stamp.path_);
  stamp.exists_ = info.isFile();
  if (stamp.exists_) {
    stamp.size_ = info.size();
    stamp.modified_ = info.lastModified();
    stamp.hash_ = hashOf(stamp.path_);
  }
  return stamp;
}

FileStamp FileStamp::ofBytes(const QString& path, const QByteArray& bytes) {
  FileStamp stamp;
  stamp.path_ = normalised(path);
  const QFileInfo info(stamp.path_);
  stamp.exists_ = true;
  stamp.size_ = bytes.size();
  stamp.modified_ = info.lastModified();
  stamp.hash_ = QCryptographicHash::hash(bytes, kHash);
  return stamp;
}

FileStamp FileStamp::absent(const QString& path) {
  FileStamp stamp;
  stamp.path_ = normalised(path);
  return stamp;
}

bool FileStamp::describes(const QString& path) const { return !isNull() && normalised(path) == path_; }

bool FileStamp::changedOnDisk() const {
  if (isNull()) return false;
  const QFileInfo now(FileSystem::resolveCase(path_));
  // Nothing there, or a folder that the write will refuse with its own reason.
  if (!now.isFile()) return false;
  if (!exists_) return true;
  if (now.size() != size_) return true;
  // Same size: only the bytes tell, since a time may not move within the clock step of the disk
  // (two seconds on a FAT key).
  return hashOf(now.absoluteFilePath()) != hash_;
}

bool FileStamp::sameOnDisk() const {
  if (isNull() || !exists_) return false;
  const QFileInfo now(FileSystem::resolveCase(path_));
  if (!now.isFile() || now.size() != size_) return false;
  return hashOf(now.absoluteFilePath()) == hash_;
}
