/*
 * Tests the shell entry points FindExecutable and ShellExecuteOpen. Missing files give a file or
 * path error. For existing targets, a scoped open recorder and an association answer reply in
 * place of the desktop.
 */
#include "SystemTestSupport.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

// Missing files are reported before anything is asked of the desktop, so these never open anything.
TEST(ShellCodes, MissingFileOrFolder) {
  TempDir dir;
  // A missing parent folder, written with either separator, gives kShellPathNotFound; an empty or
  // blank name gives kShellFileNotFound.
  const struct {
    QString name;
    int code;
  } cases[] = {
      {dir.path() + "absent.pdf", kShellFileNotFound},
      {dir.path() + "absent\\absent.pdf", kShellPathNotFound},
      {dir.path() + "absent/absent.pdf", kShellPathNotFound},
      {QString(), kShellFileNotFound},
      {QStringLiteral("   "), kShellFileNotFound},
  };
  for (const auto& c : cases) {
    // The program starts non-empty so that the test shows FindExecutable clears it on failure.
    QString program = QStringLiteral("stale");
    EXPECT_EQ(FindExecutable(c.name, &program), c.code) << c.name.toStdString();
    EXPECT_TRUE(program.isEmpty()) << c.name.toStdString();
    EXPECT_EQ(ShellExecuteOpen(c.name), c.code) << c.name.toStdString();
  }
}

TEST(ShellSeams, AnswerInsteadOfTheDesktop) {
  TempDir dir;
  const QString pdf = dir.write("Notice.pdf", "%PDF");
  QStringList opened;
  const ScopedOpenRecorder recorder([&](const QString& target) {
    opened << target;
    return 31;
  });
  QString asked;
  const ScopedAssociationAnswer answer([&](const QString& file, QString* program) {
    asked = file;
    *program = QStringLiteral("/usr/bin/lecteur");
    return kShellOk;
  });
  EXPECT_EQ(ShellExecuteOpen(QStringLiteral("https://exemple.fr")), 31);
  EXPECT_EQ(opened, QStringList{"https://exemple.fr"});
  QString program;
  // arguments starts non-empty to show it is cleared. The association is asked with the case found
  // on disk, Notice.pdf, although NOTICE.PDF was given.
  QStringList arguments{"stale"};
  EXPECT_EQ(FindExecutable(dir.path() + "NOTICE.PDF", &program, &arguments), kShellOk);
  EXPECT_EQ(asked, pdf);
  EXPECT_EQ(program, QStringLiteral("/usr/bin/lecteur"));
  EXPECT_TRUE(arguments.isEmpty());
}

}  // namespace
