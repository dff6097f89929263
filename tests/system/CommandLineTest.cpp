/*
 * Tests the helpers that turn a command line into a program and its arguments. splitCommandLine
 * follows Windows quoting rules. findCommandProgram picks the program out of a line, and
 * startCommandLine hands the result to startProgram. ScopedLaunchRecorder and RecordedStarts
 * capture starts instead of running anything, so the tests can check what would have been
 * launched.
 */
#include "SystemTestSupport.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

TEST(SplitCommandLine, WindowsQuotingRules) {
  const struct {
    const char* line;
    QStringList args;
  } cases[] = {
      {"prog a b", {"prog", "a", "b"}},
      {"  prog   a\tb  ", {"prog", "a", "b"}},
      {R"("C:\Program Files\x.exe" "a b" c)", {R"(C:\Program Files\x.exe)", "a b", "c"}},
      {R"("C:\x y\p.exe"arg)", {R"(C:\x y\p.exe)", "arg"}},
      {R"(C:\a\p.exe a\b c\\d)", {R"(C:\a\p.exe)", R"(a\b)", R"(c\\d)"}},
      {R"(p a\\\"b)", {"p", R"(a\"b)"}},
      {R"(p "a\\" b)", {"p", R"(a\)", "b"}},
      {R"(p a"b c"d)", {"p", "ab cd"}},
      {R"(p "a""b")", {"p", R"(a"b)"}},
      {R"(p "" x)", {"p", "", "x"}},
      {R"(p "unclosed group)", {"p", "unclosed group"}},
      {R"("unclosed name)", {"unclosed name"}},
      {"jeu.exe /niveau", {"jeu.exe", "/niveau"}},
      {"", {}},
      {"   ", {}},
  };
  // Backslashes are literal unless a quote follows. An even run before a quote is halved and the
  // quote opens or closes a group; an odd run is halved and the quote is kept. So a\\\"b gives
  // a\"b, and "a\\" gives a\. Inside quotes, "" gives one quote. An unclosed group runs to the end
  // of the line.
  for (const auto& c : cases) EXPECT_EQ(splitCommandLine(QString::fromUtf8(c.line)), c.args) << c.line;
}

// Programs in a folder with blanks in names, and an exe folder for bare names.
class FindProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each file holds one byte, so it exists as a regular file.
    for (const char* file : {"Program Files/x/y.exe", "a", "a b", "exe/jeu.exe", "exe/mon jeu.exe"})
      dir.write(QString::fromUtf8(file), "#");
  }
  TempDir dir;
};

TEST_F(FindProgram, SplitsTheProgramFromItsArguments) {
  const QString root = dir.path();
  const QString exe = root + "exe/";
  // A backslash form of the root. One case also upper-cases it, so matching must ignore both case
  // and separator style.
  const QString windowsRoot = QString(root).replace(u'/', u'\\');
  const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
  // The PATH cases need sh to be found on PATH.
  ASSERT_FALSE(sh.isEmpty()) << "the tests need sh on PATH";
  const struct {
    QString line;
    QString bareFolder;
    QString program;
    QStringList arguments;
    bool found;
  } cases[] = {
      // Unquoted blanks: the longest prefix that names a program.
      {root + "Program Files/x/y.exe -a \"b c\"", {}, root + "Program Files/x/y.exe", {"-a", "b c"}, true},
      {root + "a b c", {}, root + "a b", {"c"}, true},
      {"\"" + windowsRoot + "PROGRAM FILES\\X\\Y.EXE\" z", {}, root + "Program Files/x/y.exe", {"z"}, true},
      {root + "nothing here.bin x", {}, root + "nothing", {"here.bin", "x"}, false},
      // Only the program part decides whether the name is bare: "/" in an argument changes nothing.
      {"jeu.exe /niveau", exe, exe + "jeu.exe", {"/niveau"}, true},
      {"JEU.EXE /niveau -x", exe, exe + "jeu.exe", {"/niveau", "-x"}, true},
      {"mon jeu.exe /niveau", exe, exe + "mon jeu.exe", {"/niveau"}, true},
      {"\"mon jeu.exe\" /niveau", exe, exe + "mon jeu.exe", {"/niveau"}, true},
      {"absent.exe /niveau", exe, exe + "absent.exe", {"/niveau"}, false},
      // A bare name missing from the exe folder may be a program on PATH, also without ".exe".
      {"sh -c", exe, sh, {"-c"}, true},
      {"SH.EXE -c", exe, sh, {"-c"}, true},
      {"sh.exe -c", {}, sh, {"-c"}, true},
      // A name with a folder stands for that file alone.
      {"C:\\Windows\\system32\\SH.EXE -c", {}, "C:/Windows/system32/SH.EXE", {"-c"}, false},
      {root + "outils/sh.exe -c", exe, root + "outils/sh.exe", {"-c"}, false},
      {"", exe, "", {}, false},
  };
  for (const auto& c : cases) {
    // The result holds the program, the remaining argument text and a found flag. splitArguments
    // splits that remaining text. With unquoted blanks, "a b c" picks "a b" over "a" because the
    // longest existing prefix wins. When nothing matches, the program is the first word and found
    // is false.
    const CommandProgram p = findCommandProgram(c.line, c.bareFolder);
    EXPECT_EQ(p.found, c.found) << c.line.toStdString();
    EXPECT_EQ(p.program, c.program) << c.line.toStdString();
    EXPECT_EQ(splitArguments(p.arguments), c.arguments) << c.line.toStdString();
  }
}

TEST_F(FindProgram, StartCommandLineHandsOverAnArgumentVector) {
  RecordedStarts recorded;
  // The program with a blank in its name is found, and show state 3 is passed through unchanged.
  EXPECT_TRUE(startCommandLine(dir.path() + "a b \"c d\" e", 3));
  ASSERT_EQ(recorded.starts.size(), 1u);
  EXPECT_EQ(recorded.starts[0].program, dir.path() + "a b");
  EXPECT_EQ(recorded.starts[0].arguments, (QStringList{"c d", "e"}));
  EXPECT_EQ(recorded.starts[0].showState, 3);

  // A missing file, a path to a file that isn't there, and a relative path with a folder must all
  // fail without starting anything, so the count stays at 1.
  for (const QString& missing : {dir.path() + "missing.bin", QStringLiteral("C:\\Windows\\system32\\SH.EXE -c"),
                                 QStringLiteral("..\\outils\\prog.exe")})
    EXPECT_FALSE(startCommandLine(missing, 1)) << missing.toStdString();
  EXPECT_EQ(recorded.starts.size(), 1u);
}

TEST(LaunchRecorder, ScopesNestAndRestore) {
  QStringList seen;
  {
    // Recorders stack: the inner one handles starts while it is alive, and the outer one handles
    // them again afterwards. startProgram returns whatever the active recorder returns.
    ScopedLaunchRecorder outer([&](const QString& program, const QStringList&, int) {
      seen << "outer " + program;
      return true;
    });
    {
      ScopedLaunchRecorder inner([&](const QString& program, const QStringList&, int) {
        seen << "inner " + program;
        return false;
      });
      EXPECT_FALSE(startProgram(QStringLiteral("p1"), {}, 1));
    }
    EXPECT_TRUE(startProgram(QStringLiteral("p2"), {}, 1));
  }
  EXPECT_EQ(seen, (QStringList{"inner p1", "outer p2"}));
  // With no recorder left, an empty program starts nothing.
  EXPECT_FALSE(startProgram(QString(), {}, 1));
}

}  // namespace
