#include "SparseCopy.h"

#include "platform/SystemErrors.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kChunk = 1 << 20;

// A file descriptor closed when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes it now; false, errno set, when the system reports a late write failure.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

CopyResult failure(int error, bool writeFailed) {
  CopyResult result;
  result.writeFailed = writeFailed;
  result.reason = SystemErrors::reason(error);
  return result;
}

// Copies the bytes [start, end) at the same place; 0, or the error number.
int copyRange(int in, int out, qint64 start, qint64 end, char* buffer, bool* writing) {
  for (qint64 offset = start; offset < end;) {
    const ssize_t count = ::pread(in, buffer, static_cast<size_t>(qMin(kChunk, end - offset)), offset);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      *writing = false;
      return count < 0 ? errno : EIO;  // the file became shorter while it was copied
    }
    for (ssize_t written = 0; written < count;) {
      const ssize_t n = ::pwrite(out, buffer + written, static_cast<size_t>(count - written), offset + written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        *writing = true;
        return n < 0 ? errno : ENOSPC;
      }
      written += n;
    }
    offset += count;
  }
  return 0;
}

// Copies the data of the file, and only its data; 0, or the error number.
int copyData(int in, int out, qint64 size, bool* writing) {
  QByteArray buffer(kChunk, Qt::Uninitialized);
  for (qint64 offset = 0; offset < size;) {
    off_t start = ::lseek(in, offset, SEEK_DATA);
    if (start < 0 && errno == ENXIO) break;  // nothing but a hole up to the end
    off_t end = start < 0 ? -1 : ::lseek(in, start, SEEK_HOLE);
    if (start < 0 || end < 0) {
      // A file system that does not tell its holes: all of the rest is data.
      if (errno != EINVAL && errno != ENOTSUP) {
        *writing = false;
        return errno;
      }
      start = offset;
      end = size;
    }
    end = qMin<qint64>(end, size);
    if (start >= end) break;
    if (const int error = copyRange(in, out, start, end, buffer.data(), writing)) return error;
    offset = end;
  }
  // The length, with the hole at its end if there is one.
  if (::ftruncate(out, size) != 0) {
    *writing = true;
    return errno;
  }
  return 0;
}

}  // namespace

CopyResult copySparseFile(const QString& source, const QString& target) {
  // Not blocking: a pipe put in the place of a file must not stop the export.
  FileDescriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (in.get() < 0) return failure(errno, false);
  struct stat status {};
  if (::fstat(in.get(), &status) != 0) return failure(errno, false);
  if (!S_ISREG(status.st_mode)) {
    CopyResult result;
    result.reason = QStringLiteral("ce n’est pas un fichier ordinaire");
    return result;
  }
  const QByteArray targetName = QFile::encodeName(target);
  FileDescriptor out(::open(targetName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (out.get() < 0) return failure(errno, true);
  bool writing = false;
  int error = copyData(in.get(), out.get(), status.st_size, &writing);
  if (!out.close() && error == 0) {
    error = errno;
    writing = true;
  }
  if (error != 0) {
    ::unlink(targetName.constData());
    return failure(error, writing);
  }
  CopyResult result;
  result.ok = true;
  return result;
}
