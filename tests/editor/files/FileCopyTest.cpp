#include "editor/files/FileCopy.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

#include "TempDir.h"

namespace {

using FileCopy::Outcome;

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(FileCopyTest, CopiesWholeAndCreatesTheFolder) {
  TempDir dir;
  const QByteArray bytes(3 * 1024 * 1024 + 17, 'x');
  const QString source = dir.write("a/film.mp4", bytes);
  qint64 lastDone = 0, lastTotal = 0;
  EXPECT_EQ(FileCopy::copy(source, dir.path() + "pres/video/film.mp4",
                           [&](qint64 done, qint64 total) {
                             lastDone = done;
                             lastTotal = total;
                             return true;
                           }),
            Outcome::Copied);
  EXPECT_EQ(dir.read("pres/video/film.mp4"), bytes);
  EXPECT_EQ(lastDone, bytes.size());
  EXPECT_EQ(lastTotal, bytes.size());
  EXPECT_EQ(entries(dir.path() + "pres/video"), QStringList{"film.mp4"});
}

// A cancelled or failed copy leaves no partial file and the old target as it was.
TEST(FileCopyTest, CancelledCopyLeavesNothingBehind) {
  TempDir dir;
  const QString source = dir.write("a/film.mp4", QByteArray(4 * 1024 * 1024, 'n'));
  dir.write("pres/film.mp4", "ancien");
  int calls = 0;
  EXPECT_EQ(FileCopy::copy(source, dir.path() + "pres/film.mp4", [&](qint64, qint64) { return ++calls < 2; }),
            Outcome::Cancelled);
  EXPECT_EQ(dir.read("pres/film.mp4"), "ancien");
  EXPECT_EQ(entries(dir.path() + "pres"), QStringList{"film.mp4"});
}

TEST(FileCopyTest, FailureIsExplainedInFrench) {
  TempDir dir;
  const QString source = dir.write("a/son.wav", "RIFF");
  dir.write("bloque", "un fichier, pas un dossier");
  QString error;
  EXPECT_EQ(FileCopy::copy(source, dir.path() + "bloque/son/son.wav", {}, &error), Outcome::Failed);
  EXPECT_TRUE(error.contains(QStringLiteral("ne peut pas être créé"))) << error.toStdString();
  error.clear();
  EXPECT_EQ(FileCopy::copy(dir.path() + "a/absent.wav", dir.path() + "b/absent.wav", {}, &error), Outcome::Failed);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "b/absent.wav"));
}

// The same file under another name is never copied onto itself (it would be emptied).
// The target folder is made with every missing folder above it; when a file stands in the way,
// the message names the folder and says why, and nothing is written.
TEST(FileCopyTest, TheTargetFolderIsMadeOrTheReasonGiven) {
  TempDir dir;
  const QString source = dir.write("a/son.wav", "RIFF");
  EXPECT_EQ(FileCopy::copy(source, dir.path() + "pres/son/sous/son.wav"), Outcome::Copied);
  EXPECT_EQ(dir.read("pres/son/sous/son.wav"), "RIFF");

  dir.write("pres/image", "un fichier, pas un dossier");
  QString error;
  EXPECT_EQ(FileCopy::copy(source, dir.path() + "pres/image/photo/son.wav", {}, &error), Outcome::Failed);
  EXPECT_TRUE(error.contains(dir.path() + "pres/image/photo")) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("Un fichier porte déjà le nom"))) << error.toStdString();
  EXPECT_EQ(dir.read("pres/image"), "un fichier, pas un dossier");
}

TEST(FileCopyTest, NeverCopiesAFileOntoItself) {
  TempDir dir;
  const QString source = dir.write("pres/image/chat.jpg", "image");
  dir.mkdir("lien");
  ASSERT_EQ(symlink(qPrintable(dir.path() + "pres/image"), qPrintable(dir.path() + "lien/image")), 0);
  ASSERT_EQ(link(qPrintable(source), qPrintable(dir.path() + "pres/dur.jpg")), 0);
  const struct {
    const char* other;
    bool same;
  } cases[] = {
      {"lien/image/chat.jpg", true},      // through a link to the folder
      {"pres/image/../image/chat.jpg", true},
      {"pres/dur.jpg", true},             // a hard link
      {"pres/image/CHAT.JPG", false},     // another file on a file system that tells cases apart
      {"pres/image/absent.jpg", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FileCopy::sameFile(source, dir.path() + c.other), c.same) << c.other;
  QString error;
  EXPECT_EQ(FileCopy::copy(source, dir.path() + "lien/image/chat.jpg", {}, &error), Outcome::Failed);
  EXPECT_EQ(dir.read("pres/image/chat.jpg"), "image");
}

TEST(FileCopyTest, NamesThePresentationCannotStoreAreRefused) {
  const struct {
    const char* name;
    bool valid;
  } cases[] = {
      {"chien", true},          {"Été à Noël", true},  {"œuvre 2", true},     {"a.b", true},
      {"sous/dossier", false},  {"a\\b", false},        {"..", false},         {"a..b", true},
      {".", false},             {"../x.jpg", false},  {"Ma photo...jpg", true}, {"..hidden.txt", true},
      {"a..b.wav", true},       {"e\xCC\x81t\xC3\xA9", false},  // "é" as "e" and a combining accent
      {"barre|verticale", false}, {"deux:points", false}, {"étoile*", false},  {"日本", false},
      {"emoji😀", false},       {"tab\tulation", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FileCopy::invalidNameReason(QString::fromUtf8(c.name)).isEmpty(), c.valid) << c.name;
  // The reason names the character whole, also one beyond 16 bits.
  EXPECT_TRUE(FileCopy::invalidNameReason(QStringLiteral("rire 😀.wav")).contains(QStringLiteral("« 😀 »")));
}

// The name proposed for a file whose own name the presentation cannot store: always one it can,
// the same where it already could, and read as close to the original as may be.
TEST(FileCopyTest, StorableNamesAreProposedForTheOthers) {
  const struct {
    const char* name;
    const char* proposed;
  } cases[] = {
      {"Ωmega.jpg", "Omega.jpg"},
      {"π ≈ 3.txt", "p _ 3.txt"},
      {"Φωτογραφία.jpg", "Fotografia.jpg"},  // accented Greek: the accent goes, the letter stays
      {"Łódź ő.wav", "Lódz o.wav"},          // "ó" is kept: the presentation stores it
      {"e\xCC\x81te\xCC\x81.jpg", "été.jpg"},   // accents composed first, as a Mac names files
      {"東京.jpg", "__.jpg"},
      {"rire 😀.wav", "rire _.wav"},
      {"ﬁlm.avi", "film.avi"},
      {"deux:points|barre.txt", "deux_points_barre.txt"},
      {"Été à Noël « œuvre ».jpg", "Été à Noël « œuvre ».jpg"},
      {"Ma photo...jpg", "Ma photo...jpg"},
      {"..", "__"},
  };
  for (const auto& c : cases) {
    const QString proposed = FileCopy::storableName(QString::fromUtf8(c.name));
    EXPECT_EQ(proposed, QString::fromUtf8(c.proposed)) << c.name;
    EXPECT_EQ(FileCopy::invalidNameReason(proposed), QString()) << c.name;
  }
}

TEST(FileCopyTest, PathsARecordCannotHoldAreRefused) {
  EXPECT_EQ(FileCopy::invalidPathReason(QStringLiteral("/home/prof/Élèves/notice.pdf")), QString());
  EXPECT_EQ(FileCopy::invalidPathReason(QStringLiteral("C:\\Docs\\a..b.pdf")), QString());
  EXPECT_TRUE(FileCopy::invalidPathReason(QStringLiteral("/home/prof/Φ/notice.pdf")).contains(QStringLiteral("« Φ »")));
  EXPECT_TRUE(FileCopy::invalidPathReason(QStringLiteral("/home/a|b/notice.pdf")).contains(QStringLiteral("« | »")));
}

}  // namespace
