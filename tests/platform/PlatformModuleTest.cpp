/*
 * Tests PlatformModule::resolve, which takes the address of a named entry in a module of a given
 * file name found in a list of folders, and searchFolders, the folders to look in. Two probe
 * modules of one file name, in folders set by the build, each answer the name they were built
 * with, so the answer tells which folder won.
 */
#include "platform/PlatformModule.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "TempDir.h"

namespace {

// The two probe modules, built with the same file name into two folders.
const QString kProbe = QStringLiteral("libprobe.so");
const QString kFolderA = QStringLiteral(SCENOVA_PROBE_FOLDER_A);
const QString kFolderB = QStringLiteral(SCENOVA_PROBE_FOLDER_B);

// The name the probe found in those folders answers; "" when none loads.
QString probeIn(const QStringList& folders, const char* entry = "scenova_probe") {
  // resolve gives an untyped address, null when nothing is found; it is cast to the probe's
  // signature, a function of no arguments returning a C string.
  const auto function = reinterpret_cast<const char* (*)()>(PlatformModule::resolve(folders, kProbe, entry));
  return function ? QString::fromLatin1(function()) : QString();
}

TEST(PlatformModule, TheFirstFolderHoldingTheModuleAnswers) {
  TempDir empty;
  TempDir broken;
  broken.write(kProbe, "not a library");
  const struct {
    const char* what;
    QStringList folders;
    const char* entry;
    QString answer;
  } cases[] = {
      {"first of two", {kFolderA, kFolderB}, "scenova_probe", "a"},
      {"order kept", {kFolderB, kFolderA}, "scenova_probe", "b"},
      {"folder without it skipped", {empty.path(), kFolderB}, "scenova_probe", "b"},
      {"missing folder skipped", {empty.path() + "absent", kFolderA}, "scenova_probe", "a"},
      {"no folder", {}, "scenova_probe", ""},
      {"nowhere", {empty.path()}, "scenova_probe", ""},
      {"entry missing", {kFolderA, kFolderB}, "scenova_absent", ""},
      {"damaged file answers nothing, the next folder is not tried", {broken.path(), kFolderA}, "scenova_probe", ""},
  };
  // A file that is there but will not load ends the search with null: the next folder is not
  // tried.
  for (const auto& c : cases) EXPECT_EQ(probeIn(c.folders, c.entry), c.answer) << c.what;
}

TEST(PlatformModule, LooksBesideTheProgramThenInTheBuildTree) {
  const QStringList folders = PlatformModule::searchFolders();
  ASSERT_EQ(folders.size(), 2);
  EXPECT_EQ(folders[0], QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
  EXPECT_TRUE(QFileInfo::exists(folders[1] + QStringLiteral("/libscenova_gstreamer.so"))) << folders[1].toStdString();
}

}  // namespace
