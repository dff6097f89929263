/*
 * Tests how a file name read from a record is matched against a folder on disk, which status the
 * lookup ends with, and how RecordFileCache keeps each lookup until cleared.
 */
#include "core/Dossiers.h"
#include "core/RecordFile.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

using Status = RecordFile::Status;

TEST(TrouveFichier, SaysWhatBecameOfTheName) {
  TempDir dir;
  dir.write(QStringLiteral("image/chat.jpg"), "x");
  dir.write(QStringLiteral("image/Ma photo...jpg"), "x");
  dir.mkdir(QStringLiteral("image/dossier.jpg"));
  const QString folder = dir.path() + "image/";
  // A name in another letter case reports the disk's spelling, and a missing one keeps the name as
  // given. A folder is not a regular file. A name with a slash or backslash, "." or "..", gets no
  // path, nor does a blank one.
  const struct {
    const char* name;
    Status status;
    const char* path;  // relative to the folder; nullptr for no path
  } cases[] = {
      {"chat.jpg", Status::Found, "chat.jpg"},
      {"Chat.JPG", Status::OtherCase, "chat.jpg"},
      {"Ma photo...jpg", Status::Found, "Ma photo...jpg"},
      {"chien.jpg", Status::Missing, "chien.jpg"},
      {"dossier.jpg", Status::NotRegularFile, "dossier.jpg"},
      {"DOSSIER.JPG", Status::NotRegularFile, "dossier.jpg"},
      {"../chat.jpg", Status::NotBareName, nullptr},
      {"a\\chat.jpg", Status::NotBareName, nullptr},
      {"..", Status::NotBareName, nullptr},
      {".", Status::NotBareName, nullptr},
      {"", Status::NoName, nullptr},
      {"   ", Status::NoName, nullptr},
  };
  for (const auto& c : cases) {
    const RecordFile f = trouve_fichier(folder, QString::fromUtf8(c.name));
    EXPECT_EQ(f.status, c.status) << c.name;
    EXPECT_EQ(f.path, c.path ? folder + QString::fromUtf8(c.path) : QString()) << c.name;
    // found() holds only for Found and OtherCase, so a folder of the right name does not count.
    EXPECT_EQ(f.found(), c.status == Status::Found || c.status == Status::OtherCase) << c.name;
  }
}

// A subfolder spelt in another letter case on disk is found too, and reported as such.
TEST(TrouveFichier, EachKindInItsOwnSubfolder) {
  TempDir dir;
  dir.write(QStringLiteral("p/Texte/a.txt"), "x");
  dir.write(QStringLiteral("p/son/a.txt"), "x");
  Dossiers d;
  d.presentation = dir.path() + "p/";
  // Fills the kinds' subfolders from the presentation folder; Texte exists on disk only with a
  // capital, hence OtherCase.
  fixe_dossiers(d);
  EXPECT_EQ(trouve_fichier(d, FileKind::Texte, QStringLiteral("a.txt")).status, Status::OtherCase);
  EXPECT_EQ(trouve_fichier(d, FileKind::Texte, QStringLiteral("a.txt")).path, dir.path() + "p/Texte/a.txt");
  EXPECT_EQ(trouve_fichier(d, FileKind::Son, QStringLiteral("a.txt")).status, Status::Found);
  EXPECT_EQ(trouve_fichier(d, FileKind::Image, QStringLiteral("a.txt")).status, Status::Missing);
}

TEST(RecordFileCache, LooksEachFileUpOnceUntilCleared) {
  TempDir dir;
  Dossiers d;
  d.presentation = dir.path() + "p/";
  fixe_dossiers(d);
  RecordFileCache cache;
  EXPECT_EQ(cache.trouve(d, FileKind::Image, QStringLiteral("chat.jpg")).status, Status::Missing);
  dir.write(QStringLiteral("p/image/chat.jpg"), "x");
  // The file now exists, but the cached Missing is returned, so the disk is not read again.
  EXPECT_EQ(cache.trouve(d, FileKind::Image, QStringLiteral("chat.jpg")).status, Status::Missing);
  EXPECT_EQ(cache.trouve(d, FileKind::Vignette, QStringLiteral("chat.jpg")).status, Status::Missing);
  cache.clear();
  // After clear(), the lookup goes to disk and finds the file.
  EXPECT_EQ(cache.trouve(d, FileKind::Image, QStringLiteral("chat.jpg")).status, Status::Found);
}

}  // namespace
