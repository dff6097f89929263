#include "FileStamp.h"

#include "platform/FileSystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString normalised(const QString& path) {
  return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(FileSystem::resolveCase(path)).absoluteFilePath()));
}

// The hash of a file's bytes; empty when it cannot be read.
QByteArray hashOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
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
  stamp.hash_ = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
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
