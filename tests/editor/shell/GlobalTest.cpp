/*
 * Checks extrait_dossier case by case. It keeps a path up to its last slash or backslash,
 * whichever comes later, or else a leading drive such as "C:" (so "C:x:y" gives "C:"). A bare name
 * or empty input gives an empty string.
 */
#include "editor/shell/Global.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

TEST(ExtraitDossier, CutsAfterTheLastSeparatorOrTheDrive) {
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"chat.jpg", ""},
      {"", ""},
      {"C:chat.jpg", "C:"},
      {"C:\\images\\chat.jpg", "C:\\images\\"},
      {"/home/prof/images/chat.jpg", "/home/prof/images/"},
      {"a\\b/c.txt", "a\\b/"},
      {"a/b\\c.txt", "a/b\\"},
      {"/home/prof/", "/home/prof/"},
      {"C:x:y", "C:"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(extrait_dossier(QString::fromUtf8(c.path)), QString::fromUtf8(c.expected)) << c.path;
}

}  // namespace
