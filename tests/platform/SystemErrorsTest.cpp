/*
 * Tests SystemErrors, which turns an errno value into a French reason and finds again the errno
 * behind a failed QFile, and FileSystem::writeBytesSafely, whose failure message ends with that
 * reason. A failed write must leave the old file as it was and no temporary file.
 */
#include "platform/FileSystem.h"
#include "platform/SystemErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "FileSizeLimit.h"
#include "TempDir.h"

namespace {

TEST(SystemErrors, EachErrorHasAFrenchReason) {
  const struct {
    int error;
    const char* reason;
  } cases[] = {
      {ENOSPC, "le disque est plein"},
      {ENAMETOOLONG, "le nom est trop long"},
      {EACCES, "le droit d'accès est refusé (droit d'écrire ou de lire refusé)"},
      {EROFS, "le support est en lecture seule (clé ou carte verrouillée ?)"},
      {EMFILE, "trop de fichiers ouverts"},
      {ENOTDIR, "dossier introuvable : un élément du chemin est un fichier"},
      {EFBIG, "le fichier dépasse la taille qu'accepte ce disque ou ce compte"},
      {9999, "erreur du système n° 9999"},
  };
  // A number with no reason of its own gets a text that carries the number.
  for (const auto& c : cases) EXPECT_EQ(SystemErrors::reason(c.error), QString::fromUtf8(c.reason)) << c.error;
}

TEST(SystemErrors, AMissingPathSaysWhetherTheFileOrTheFolderIsMissing) {
  TempDir dir;
  EXPECT_EQ(SystemErrors::reasonForPath(ENOENT, dir.path() + "absent.dat"), QStringLiteral("fichier introuvable"));
  // For ENOENT the reason depends on the folder: beside an existing folder the file is missing;
  // under "parti", which does not exist, the folder is.
  EXPECT_EQ(SystemErrors::reasonForPath(ENOENT, dir.path() + "parti/absent.dat"), QStringLiteral("dossier introuvable"));
}

// Qt keeps only the system's text of an error: the number behind it is found again, so the
// reason is French whatever Qt said.
TEST(SystemErrors, AQtFileFailureGivesTheReasonOfItsSystemError) {
  TempDir dir;
  QFile missing(dir.path() + "absent.dat");
  ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
  EXPECT_EQ(SystemErrors::errorNumberOf(missing), ENOENT);
  EXPECT_EQ(SystemErrors::reasonOf(missing), QStringLiteral("fichier introuvable"));

  // A device that is always full, as a disk is at the worst moment.
  QFile full(QStringLiteral("/dev/full"));
  // Unbuffered, so write reaches the device and fails on this call rather than at a later flush.
  ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  EXPECT_EQ(full.write(QByteArray(4096, 'x')), -1);
  EXPECT_EQ(SystemErrors::reasonOf(full), QStringLiteral("le disque est plein"));
}

TEST(WriteBytesSafely, AFailedWriteGivesItsReasonInFrench) {
  const QByteArray oldBytes("[TYPE]page|[LARGEUR]640|\r\n");
  const struct {
    const char* cause;
    QString name;
    rlim_t sizeLimit;  // 0: none
    const char* reason;
  } cases[] = {
      {"a file larger than the disk takes", QStringLiteral("depart.dat"), 1024,
       "le fichier dépasse la taille qu'accepte ce disque ou ce compte"},
      {"a page name of 300 letters", QString(300, u'p') + QStringLiteral(".dat"), 0, "le nom est trop long"},
      {"a folder under a regular file", QStringLiteral("fichier/depart.dat"), 0,
       "dossier introuvable : un élément du chemin est un fichier"},
      {"a folder that is gone", QStringLiteral("parti/depart.dat"), 0, "dossier introuvable"},
  };
  for (const auto& c : cases) {
    // A fresh folder for each case, with a regular file "fichier" and the old depart.dat that the
    // write must not spoil.
    TempDir dir;
    dir.write(QStringLiteral("fichier"), "x");
    dir.write(QStringLiteral("depart.dat"), oldBytes);
    QString error;
    {
      std::optional<FileSizeLimit> limit;
      // A limit is set only for the cases that have one, and lives only in this block, around the
      // 8192-byte write.
      if (c.sizeLimit > 0) limit.emplace(c.sizeLimit);
      EXPECT_FALSE(FileSystem::writeBytesSafely(dir.path() + c.name, QByteArray(8192, 'x'), &error)) << c.cause;
    }
    EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible d'écrire le fichier"))) << c.cause;
    EXPECT_TRUE(error.endsWith(QStringLiteral(" : ") + QString::fromUtf8(c.reason) + u'.'))
        << c.cause << ": " << error.toStdString();
    // The failed write left the old contents whole.
    EXPECT_EQ(dir.read(QStringLiteral("depart.dat")), oldBytes) << c.cause;
    // Hidden files are listed too, so a leftover temporary file would show here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"depart.dat", "fichier"}))
        << c.cause << ": a temporary file was left";
  }
}

}  // namespace
