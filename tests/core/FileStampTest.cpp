#include "core/FileStamp.h"

#include <QDir>
#include <QFile>

#include <optional>
#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

// Sets a file's modification time back to what it was, as a coarse disk clock would leave it.
void setTime(const QString& path, const QDateTime& time) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
}

TEST(FileStamp, TellsWhetherSomeoneElseChangedTheFile) {
  const QByteArray avant("[TYPE]page|[FICHIER_PAGE]depart.dat|\r\n");
  const struct {
    const char* name;
    bool existed;                        // the file existed when the stamp was taken
    std::optional<QByteArray> apres;     // what the file holds now (none: removed)
    bool sameTime;                       // its time set back to the stamp's
    bool changed;
    bool same;                           // still the very file the stamp describes
  } cases[] = {
      {"untouched", true, avant, true, false, true},
      {"the same bytes written again later", true, avant, false, false, true},
      {"other bytes of the same size in the same clock step", true,
       QByteArray("[TYPE]page|[FICHIER_PAGE]autre.dat|\r\n"), true, true, false},
      {"longer", true, avant + "[TYPE]titre|\r\n", false, true, false},
      {"removed", true, std::nullopt, false, false, false},
      {"appeared where none was", false, avant, false, true, false},
      {"still none", false, std::nullopt, false, false, false},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const QString path = dir.path() + "depart.dat";
    if (c.existed) dir.write("depart.dat", avant);
    const FileStamp stamp = FileStamp::of(path);
    ASSERT_EQ(stamp.exists(), c.existed) << c.name;
    const QDateTime time = stamp.modified();
    if (c.apres) dir.write("depart.dat", *c.apres);
    else QFile::remove(path);
    if (c.apres && c.sameTime) setTime(path, time);
    else if (c.apres) setTime(path, QDateTime::currentDateTime().addSecs(60));
    EXPECT_EQ(stamp.changedOnDisk(), c.changed) << c.name;
    EXPECT_EQ(stamp.sameOnDisk(), c.same) << c.name;
  }
}

TEST(FileStamp, NamesItsFileWhateverTheLetterCaseOrSeparators) {
  TempDir dir;
  dir.write("scenario/Depart.dat", "x");
  const FileStamp stamp = FileStamp::of(dir.path() + "scenario/depart.dat");
  EXPECT_TRUE(stamp.exists());
  EXPECT_TRUE(stamp.describes(dir.path() + "scenario//Depart.dat"));
  EXPECT_TRUE(stamp.describes(dir.path() + "scenario/../scenario/DEPART.DAT"));
  EXPECT_FALSE(stamp.describes(dir.path() + "scenario/autre.dat"));
  // A stamp of nothing describes no file and sees no change.
  EXPECT_FALSE(FileStamp().describes(dir.path() + "scenario/depart.dat"));
  EXPECT_FALSE(FileStamp().changedOnDisk());
  EXPECT_FALSE(FileStamp().sameOnDisk());
  // A folder where a file was expected is left to the write, which says why it fails.
  dir.mkdir("dossier.dat");
  EXPECT_FALSE(FileStamp::absent(dir.path() + "dossier.dat").changedOnDisk());
}

}  // namespace
