#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// What every fuzz target shares: the input as bytes and as text, and a check that aborts so that
// libFuzzer keeps the input that broke it.

// The input's bytes, copied (libFuzzer owns the buffer).
inline QByteArray fuzzBytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input read as UTF-8 text (invalid sequences become replacement characters).
inline QString fuzzText(const uint8_t* data, size_t size) { return QString::fromUtf8(fuzzBytes(data, size)); }

// Splits the input at its first NUL byte: the first part and the rest (empty when there is none).
inline std::pair<QString, QString> fuzzTwoTexts(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);
  const qsizetype nul = bytes.indexOf('\0');
  if (nul < 0) return {QString::fromUtf8(bytes), QString()};
  return {QString::fromUtf8(bytes.left(nul)), QString::fromUtf8(bytes.mid(nul + 1))};
}

// Aborts with a message when a property that must hold for every input does not.
#define FUZZ_CHECK(condition)                                                           \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
      abort();                                                                           \
    }                                                                                    \
  } while (false)

// Drops Qt's warnings (a fuzzed file name with a NUL byte warns on every call, which slows the
// search and floods the log); a fatal message still ends the run.
inline void fuzzQuietQt() {
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) return;
    fprintf(stderr, "Qt fatal: %s\n", qPrintable(message));
    abort();
  });
}

// A folder for the target's files: SCENOVA_FUZZ_WORK when set (emptied first; the run script
// points it into the build folder), else a new temporary folder. libFuzzer ends without running
// exit handlers, so a temporary folder is left behind.
inline QString fuzzWorkFolder() {
  const QString work = qEnvironmentVariable("SCENOVA_FUZZ_WORK");
  if (work.isEmpty()) {
    auto* dir = new QTemporaryDir;
    return dir->path();
  }
  QDir(work).removeRecursively();
  QDir().mkpath(work);
  return QDir(work).absolutePath();
}
