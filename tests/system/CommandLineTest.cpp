#include "SystemTestSupport.h"

#include <QDir>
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
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitCommandLine(QString::fromUtf8(c.line)), c.args) << c.line;
}

class FindProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("Program Files/x/y.exe", "#");
    dir.write("a", "#");
    dir.write("a b", "#");
  }
  TempDir dir;
};

TEST_F(FindProgram, LongestExistingPrefixOfAnUnquotedName) {
  const QString root = dir.path();
  const CommandProgram p = findCommandProgram(root + "Program Files/x/y.exe -a \"b c\"");
  EXPECT_TRUE(p.found);
  EXPECT_EQ(p.program, root + "Program Files/x/y.exe");
  EXPECT_EQ(splitArguments(p.arguments), (QStringList{"-a", "b c"}));

  const CommandProgram longest = findCommandProgram(root + "a b c");
  EXPECT_EQ(longest.program, root + "a b");
  EXPECT_EQ(splitArguments(longest.arguments), QStringList{"c"});
}

TEST_F(FindProgram, QuotedNameBackslashesAndLetterCase) {
  const QString root = dir.path();
  const QString windowsStyle = QString(root).replace(u'/', u'\\');
  const CommandProgram p = findCommandProgram("\"" + windowsStyle + "PROGRAM FILES\\X\\Y.EXE\" z");
  EXPECT_TRUE(p.found);
  EXPECT_EQ(p.program, root + "Program Files/x/y.exe");
  EXPECT_EQ(splitArguments(p.arguments), QStringList{"z"});
}

TEST_F(FindProgram, MissingProgramIsTheFirstWord) {
  const CommandProgram p = findCommandProgram(dir.path() + "nothing here.bin x");
  EXPECT_FALSE(p.found);
  EXPECT_EQ(p.program, dir.path() + "nothing");
}

TEST(FindProgramExe, MissingExeFallsBackToTheBareNameOnPath) {
  const CommandProgram p = findCommandProgram(QStringLiteral("C:\\Windows\\system32\\SH.EXE -c"));
  ASSERT_TRUE(p.found);
  EXPECT_EQ(QFileInfo(p.program).fileName(), QStringLiteral("sh"));
  EXPECT_EQ(p.arguments, QStringLiteral(" -c"));
  EXPECT_FALSE(findCommandProgram(QStringLiteral("C:\\x\\no_such_program_anywhere.exe")).found);
}

TEST_F(FindProgram, StartCommandLineHandsOverAnArgumentVector) {
  RecordingSeams seams;
  EXPECT_TRUE(startCommandLine(dir.path() + "a b \"c d\" e", 3));
  ASSERT_EQ(seams.starts.size(), 1u);
  EXPECT_EQ(seams.starts[0].program, dir.path() + "a b");
  EXPECT_EQ(seams.starts[0].arguments, (QStringList{"c d", "e"}));
  EXPECT_EQ(seams.starts[0].showState, 3);

  EXPECT_FALSE(startCommandLine(dir.path() + "missing.bin", 1));
  EXPECT_EQ(seams.starts.size(), 1u);
}

}  // namespace
