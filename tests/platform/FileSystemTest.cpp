/*
 * Tests of cree_arborescence, which makes each missing folder of a path and, when it cannot,
 * returns false with a French reason in its out-string, and of message_arborescence, which puts
 * that reason above the path it names. Each test works in its own TempDir.
 */
#include "platform/FileSystem.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

TEST(CreeArborescence, CreatesEveryMissingFolderFromTheRoot) {
  TempDir dir;
  // Mixed separators, as paths from records and from Windows habits come.
  const QString path = dir.path() + QStringLiteral("un\\deux/trois/");
  QString error;
  // ASSERT, so the checks below never run on a tree that was not made; the reason is printed when
  // it fails.
  ASSERT_TRUE(cree_arborescence(path, &error)) << error.toStdString();
  EXPECT_TRUE(QFileInfo(dir.path() + "un/deux/trois").isDir());
  EXPECT_TRUE(FileSystem::isDirectory(path));
  // Running again over existing folders is fine.
  EXPECT_TRUE(cree_arborescence(path, &error));
}

TEST(CreeArborescence, AFileInTheWayFailsWithAFrenchReason) {
  TempDir dir;
  dir.write("_ressources", "not a folder");
  const QString path = dir.path() + "_ressources/defaut/";
  QString error;
  // The regular file "_ressources" stands where a folder must go, so nothing under it can be made.
  EXPECT_FALSE(cree_arborescence(path, &error));
  EXPECT_EQ(error, QStringLiteral("Un fichier porte déjà le nom d'un des dossiers."));
  EXPECT_EQ(message_arborescence(path, error),
            error + QStringLiteral("\nUne erreur est survenue lors de la tentative de création de :\n") + path);
  EXPECT_FALSE(QFileInfo(path).exists());
}

TEST(CreeArborescence, AFolderInAnotherLetterCaseIsNotTakenForTheOneAsked) {
  TempDir dir;
  dir.mkdir("Images");
  ASSERT_TRUE(cree_arborescence(dir.path() + "images/chats"));
  EXPECT_TRUE(QFileInfo(dir.path() + "images/chats").isDir());
  EXPECT_FALSE(QFileInfo(dir.path() + "Images/chats").exists());
}

}  // namespace
