/*
 * Tests resout_chemin, which turns a path written for Windows in a presentation into a path on
 * this system, either for a program or for a document. The fixture lays out files under a
 * temporary root so that each kind of path can be reached: relative paths, the presentation's exe
 * and document folders, and PATH lookup. The expected results show backslashes becoming slashes
 * and names taking the case found on disk. A resolved program path with spaces is quoted when
 * arguments follow it.
 */
#include "SystemTestSupport.h"

#include "core/Dossiers.h"
#include "platform/SystemFolders.h"
#include "system/ResoutChemin.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

// A program folder "cle/diapo/" with a presentation "pres", and programs around it.
class ResoutChemin : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* file : {"cle/outils/prog.exe", "haut.exe", "cle/diapo/aide.exe", "cle/diapo/pres/exe/calc.exe",
                             "cle/diapo/pres/exe/jeu.exe", "cle/diapo/pres/exe/mon jeu.exe",
                             "cle/diapo/pres/document/notice.pdf", "cle/Program Files/x/y.exe", "cle/docs/a b.pdf"})
      dir.write(QString::fromUtf8(file), "#");
    // The program folder is cle/diapo, so ".." reaches cle/. Once the presentation is opened, a
    // bare name is looked up in pres/exe/.
    d = dossiers_programme(dir.path() + "cle/diapo");
    ouvre_dossier_presentation(d, QStringLiteral("[DOSSIER_PRESENTATION]pres|"));
  }
  QString app(const QString& chemin) const { return resout_chemin(chemin, PathKind::Application, d); }
  QString doc(const QString& chemin) const { return resout_chemin(chemin, PathKind::Document, d); }
  TempDir dir;
  Dossiers d;
};

TEST_F(ResoutChemin, ProgramsWrittenOnWindows) {
  const QString root = dir.path();
  const QString exe = d.exe;
  // A bare name missing from the exe folder resolves to its full path on PATH, so "sh /c" expects
  // whatever sh resolves to here.
  const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
  const struct {
    QString chemin;
    QString resolved;
  } cases[] = {
      {"..\\outils\\prog.exe", root + "cle/outils/prog.exe"},
      {"../outils/prog.exe", root + "cle/outils/prog.exe"},
      {"..\\OUTILS\\Prog.EXE", root + "cle/outils/prog.exe"},
      {"..\\..\\haut.exe", root + "haut.exe"},
      {".\\aide.exe", root + "cle/diapo/aide.exe"},
      {"./aide.exe", root + "cle/diapo/aide.exe"},
      {"calc.exe", exe + "calc.exe"},
      {"Calc.exe -s", exe + "calc.exe -s"},
      {"\\jeux\\jeu.exe", "/jeux/jeu.exe"},
      {"..\\Program Files\\x\\y.exe ..\\docs", "\"" + root + "cle/Program Files/x/y.exe\" " + root + "cle/docs"},
      // Arguments with "/" leave the program a bare name of the exe folder.
      {"jeu.exe /niveau", exe + "jeu.exe /niveau"},
      {"jeu.exe /niveau /son:non", exe + "jeu.exe /niveau /son:non"},
      {"mon jeu.exe /niveau", "\"" + exe + "mon jeu.exe\" /niveau"},
      {"absent.exe /niveau", exe + "absent.exe /niveau"},
      // A bare name missing from the exe folder may be on PATH; a name with a folder may not.
      {"sh /c", sh + " /c"},
      {"..\\outils\\sh.exe", root + "cle/outils/sh.exe"},
  };
  // A leading backslash becomes the file-system root. In "..\Program Files\x\y.exe ..\docs" the
  // program is quoted and the resolved ..\docs argument follows unquoted.
  for (const auto& c : cases) EXPECT_EQ(app(c.chemin), c.resolved) << c.chemin.toStdString();
}

TEST_F(ResoutChemin, LinuxPathsAndVariables) {
  const QString root = dir.path();
  // %SCN_OUTILS% expands from the environment; with TEMP and TMP unset, %TEMP% falls back to
  // rep_temporaire(), which already ends with a separator.
  ScopedEnv outils("SCN_OUTILS", root + "cle/outils");
  ScopedEnv temp("TEMP", QString());
  ScopedEnv tmp("TMP", QString());
  EXPECT_EQ(app(root + "cle/outils/prog.exe"), root + "cle/outils/prog.exe");
  EXPECT_EQ(app("%SCN_OUTILS%\\prog.exe /x"), root + "cle/outils/prog.exe /x");
  EXPECT_EQ(app("%TEMP%\\x.exe"), rep_temporaire() + "x.exe");
}

TEST_F(ResoutChemin, Documents) {
  const QString root = dir.path();
  // Documents resolve against the presentation's document folder with the case taken from disk; "a
  // b.pdf" stays unquoted because no arguments follow.
  EXPECT_EQ(doc("notice.pdf"), d.document + "notice.pdf");
  EXPECT_EQ(doc("Notice.PDF"), d.document + "notice.pdf");
  EXPECT_EQ(doc("..\\docs\\a b.pdf"), root + "cle/docs/a b.pdf");
  EXPECT_EQ(doc("\\srv\\x.pdf"), "/srv/x.pdf");
}

}  // namespace
