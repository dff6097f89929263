#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a file was like when the program last read or wrote it: whether it existed, its size,
// its modification time and a hash of its bytes. Compared later with the file as it is then, it
// tells whether someone else (another editor, another program) changed the file in between, so
// that a save never drops their work without a word.
class FileStamp {
 public:
  // A stamp of nothing: no file was read or written yet.
  FileStamp() = default;

  // The file at that path as it is now; a missing file gives a stamp that says so.
  static FileStamp of(const QString& path);
  // The file at that path as just read whole: these are its bytes.
  static FileStamp ofBytes(const QString& path, const QByteArray& bytes);
  // The stamp of a file expected not to exist at that path (a page never read nor written).
  static FileStamp absent(const QString& path);

  // True for the stamp of nothing.
  bool isNull() const { return path_.isEmpty(); }
  // The path the stamp describes (letter case resolved, separators native).
  const QString& path() const { return path_; }
  // True when the stamp describes the file at that path (whatever its letter case or separators).
  bool describes(const QString& path) const;
  bool exists() const { return exists_; }
  qint64 size() const { return size_; }
  const QDateTime& modified() const { return modified_; }

  // True when the file at the stamp's path is not the one the stamp describes: a file appeared
  // where none was, or its size or bytes differ. A file removed since, or rewritten with the same
  // bytes (only its time moved), counts as unchanged: writing over it loses nothing. The bytes
  // are hashed only when the sizes are equal.
  bool changedOnDisk() const;
  // True when the file at the stamp's path is still the very file the stamp describes: there,
  // of the same size and with the same bytes, whatever its time says (a disk whose clock step
  // is two seconds keeps the time of an edit made within it). A file removed since is not.
  bool sameOnDisk() const;

 private:
  QString path_;
  bool exists_ = false;
  qint64 size_ = 0;
  QDateTime modified_;
  QByteArray hash_;
};
