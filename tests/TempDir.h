#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A temporary folder for one test, with helpers to lay files in it.
class TempDir {
 public:
  // The folder's path with a trailing separator.
  QString path() const { return dir_.path() + QDir::separator(); }

  // Writes raw bytes at a path relative to the folder, creating folders as needed; returns it.
  QString write(const QString& relative, const QByteArray& bytes) const {
    const QString full = path() + relative;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return full;
  }

  // Creates a folder relative to this one; returns its path with a trailing separator.
  QString mkdir(const QString& relative) const {
    QDir().mkpath(path() + relative);
    return path() + relative + QDir::separator();
  }

  // The raw bytes of a file relative to the folder.
  QByteArray read(const QString& relative) const {
    QFile f(path() + relative);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }

 private:
  QTemporaryDir dir_;
};
