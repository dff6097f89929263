/*
 * Tests GetShortPathName: an existing path comes back with the letter case found on disk, in
 * double quotes when it holds a blank; a missing or empty path gives an empty string.
 */
#include "platform/ShortPath.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

TEST(GetShortPathName, QuotesPathsWithBlanksAndResolvesCase) {
  TempDir dir;
  dir.write("Son.WAV", "x");
  dir.write(QStringLiteral("Mes Sons/été.wav"), "x");
  const struct {
    QString path, shortPath;
  } cases[] = {
      {dir.path() + "Son.WAV", dir.path() + "Son.WAV"},
      {dir.path() + "son.wav", dir.path() + "Son.WAV"},
      {dir.path() + QStringLiteral("mes sons/ÉTÉ.wav"), '"' + dir.path() + QStringLiteral("Mes Sons/été.wav") + '"'},
      {dir.path() + "absent.wav", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetShortPathName(c.path), c.shortPath) << c.path.toStdString();
}

}  // namespace
