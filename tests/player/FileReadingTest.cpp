// Reading the files a page names: a read up to a cap takes memory for what the file holds.
#include "core/TextFiles.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempDir.h"

namespace {

TEST(FileReading, ACappedReadTakesWhatTheFileHoldsNotTheCap) {
  TempDir dir;
  const QString path = dir.write(QStringLiteral("page.dat"), "[TYPE]page|\r\n[TYPE]titre|");
  const struct {
    qint64 cap;
    QByteArray expected;
  } cases[] = {
      {64 * 1024 * 1024, "[TYPE]page|\r\n[TYPE]titre|"},
      {-1, "[TYPE]page|\r\n[TYPE]titre|"},
      {6, "[TYPE]"},
      {0, ""},
  };
  for (const auto& c : cases) {
    QByteArray bytes;
    ASSERT_TRUE(FileSystem::readBytes(path, &bytes, c.cap)) << c.cap;
    EXPECT_EQ(bytes, c.expected) << c.cap;
    EXPECT_LT(bytes.capacity(), 4096) << c.cap;
  }
  EXPECT_EQ(lit_lignes(path), QStringList({"[TYPE]page|", "[TYPE]titre|"}));
}

// Only regular files are read: a folder or a pipe named like a page gives nothing, at once
// (opening a pipe with no writer would wait for ever).
TEST(FileReading, OnlyRegularFilesAreRead) {
  TempDir dir;
  dir.mkdir(QStringLiteral("dossier.dat"));
  const QString pipe = dir.path() + QStringLiteral("tube.dat");
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  for (const QString& path : {dir.path() + QStringLiteral("dossier.dat"), pipe}) {
    QByteArray bytes;
    EXPECT_FALSE(FileSystem::readBytes(path, &bytes, 1024)) << path.toStdString();
    EXPECT_TRUE(lit_lignes(path).isEmpty()) << path.toStdString();
  }
}

}  // namespace
