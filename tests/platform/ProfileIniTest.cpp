/*
 * Tests Windows-style ini files: GetPrivateProfileString matches section and key in any letter
 * case, trims blanks, drops quotes and falls back to a trimmed default; WritePrivateProfileString
 * rewrites the file with CRLF line ends, changing only the key's line, and makes missing folders.
 */
#include "platform/ProfileIni.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

TEST(GetPrivateProfileString, ReadsTheWindowsWay) {
  TempDir dir;
  // Lines end in CRLF and in LF, blanks surround a section name and a key, and a second [mci]
  // section follows [autre].
  const QString file = dir.write("system.ini",
                                 "; comment\r\n[boot]\r\nshell=explorer.exe\r\n"
                                 "[ MCI ]\r\n  MPEGVideo  =  mciqtz.drv  \r\nquoted=\"a b\"\r\nempty=\r\n"
                                 "[autre]\nMPEGVideo=wrong\n[mci]\nlate=second section\n");
  const struct {
    QString section, key, value;
  } cases[] = {
      {"MCI", "MPEGVideo", "mciqtz.drv"},
      {"mci", "mpegvideo", "mciqtz.drv"},
      {"MCI", "quoted", "a b"},
      {"MCI", "empty", ""},
      {"MCI", "missing", "défaut"},
      {"boot", "MPEGVideo", "défaut"},
      {"absent", "shell", "défaut"},
      {"autre", "mpegvideo", "wrong"},
  };
  // The default is passed with trailing blanks; the expected "défaut" shows it comes back trimmed.
  for (const auto& c : cases)
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, QStringLiteral("défaut  "), file), c.value)
        << c.section.toStdString() << "/" << c.key.toStdString();
  EXPECT_EQ(GetPrivateProfileString("MCI", "x", "None", dir.path() + "absent.ini"), "None");
}

TEST(WritePrivateProfileString, ChangesOnlyItsLine) {
  TempDir dir;
  const QString file = dir.write("system.ini", "[boot]\nshell = x ; keep\n\n[MCI]\nmpegvideo=old\ncdaudio=mcicda.drv\n\n");
  // "mci" finds [MCI]; the old line mpegvideo=old is replaced by the key as spelled here.
  EXPECT_TRUE(WritePrivateProfileString("mci", "MPEGVideo", "mciqtz.drv", file));
  EXPECT_EQ(dir.read("system.ini"), "[boot]\r\nshell = x ; keep\r\n\r\n[MCI]\r\nMPEGVideo=mciqtz.drv\r\ncdaudio=mcicda.drv\r\n\r\n");
  // A new key goes after the last line of its section, before its blank line; a new section is
  // added at the end of the file.
  EXPECT_TRUE(WritePrivateProfileString("boot", "avivideo", "mciavi.drv", file));
  EXPECT_TRUE(WritePrivateProfileString("Neuve", "clé", "café", file));
  EXPECT_EQ(dir.read("system.ini"),
            "[boot]\r\nshell = x ; keep\r\navivideo=mciavi.drv\r\n\r\n[MCI]\r\nMPEGVideo=mciqtz.drv\r\n"
            "cdaudio=mcicda.drv\r\n\r\n[Neuve]\r\ncl\xe9=caf\xe9\r\n");
  EXPECT_EQ(GetPrivateProfileString("neuve", "CLÉ", "", file), "café");
}

TEST(WritePrivateProfileString, CreatesTheFileAndItsFolder) {
  TempDir dir;
  const QString file = dir.path() + "sous/dossier/system.ini";
  EXPECT_TRUE(WritePrivateProfileString("MCI", "MPEGVideo", "mciqtz.drv", file));
  EXPECT_EQ(dir.read("sous/dossier/system.ini"), "[MCI]\r\nMPEGVideo=mciqtz.drv\r\n");
}

TEST(WritePrivateProfileString, FailsWhereNothingCanBeWritten) {
  TempDir dir;
  dir.write("fichier", "x");
  EXPECT_FALSE(WritePrivateProfileString("MCI", "a", "b", dir.path() + "fichier/system.ini"));
}

}  // namespace
