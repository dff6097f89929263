#include "SystemTestSupport.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

// Missing files are reported before anything is asked of the desktop, so these never open anything.
TEST(ShellCodes, MissingFileOrFolder) {
  TempDir dir;
  QString program = QStringLiteral("stale");
  EXPECT_EQ(FindExecutable(dir.path() + "absent.pdf", &program), SHELL_FILE_NOT_FOUND);
  EXPECT_TRUE(program.isEmpty());
  EXPECT_EQ(FindExecutable(dir.path() + "absent\\absent.pdf", &program), SHELL_PATH_NOT_FOUND);
  EXPECT_EQ(ShellExecuteOpen(dir.path() + "absent.pdf"), SHELL_FILE_NOT_FOUND);
  EXPECT_EQ(ShellExecuteOpen(dir.path() + "absent/absent.pdf"), SHELL_PATH_NOT_FOUND);
  EXPECT_EQ(ShellExecuteOpen(QString()), SHELL_FILE_NOT_FOUND);
}

TEST(ShellSeams, AnswerInsteadOfTheDesktop) {
  TempDir dir;
  const QString pdf = dir.write("Notice.pdf", "%PDF");
  RecordingSeams seams;
  QStringList opened;
  setOpenRecorder([&](const QString& target) {
    opened << target;
    return 31;
  });
  QString asked;
  setAssociationAnswer([&](const QString& file, QString* program) {
    asked = file;
    *program = QStringLiteral("/usr/bin/lecteur");
    return SHELL_OK;
  });
  EXPECT_EQ(ShellExecuteOpen(QStringLiteral("https://exemple.fr")), 31);
  EXPECT_EQ(opened, QStringList{"https://exemple.fr"});
  QString program;
  QStringList arguments{"stale"};
  EXPECT_EQ(FindExecutable(dir.path() + "NOTICE.PDF", &program, &arguments), SHELL_OK);
  EXPECT_EQ(asked, pdf);
  EXPECT_EQ(program, QStringLiteral("/usr/bin/lecteur"));
  EXPECT_TRUE(arguments.isEmpty());
}

}  // namespace
