/*
 * Checks the MciCommand tokenizer used by the interpreter. parse() splits a command into words,
 * and next(), take(), nextIs() and takeInteger() then walk them in order, consuming a word only
 * when it matches.
 */
#include "platform/MciCommand.h"

#include <gtest/gtest.h>

namespace {

// Parses text and drains every word with next(), failing the test if the parse is refused.
QStringList words(const QString& text) {
  MciCommand command;
  EXPECT_TRUE(command.parse(text));
  QStringList result;
  while (!command.atEnd()) result << command.next();
  return result;
}

TEST(MciCommand, SplitsOnBlanksAndKeepsQuotedWordsWhole) {
  EXPECT_EQ(words("  open  \"/a b/é t.wav\" type MPEGVideo\tAlias x "),
            QStringList({"open", QStringLiteral("/a b/é t.wav"), "type", "MPEGVideo", "Alias", "x"}));
  // An empty pair of quotes is an empty word, and an empty command parses to no words.
  EXPECT_EQ(words("open \"\" type t"), QStringList({"open", "", "type", "t"}));
  EXPECT_EQ(words(""), QStringList());
  MciCommand command;
  EXPECT_FALSE(command.parse("open \"/a b.wav type t"));
}

TEST(MciCommand, KeywordsIgnoreCase) {
  MciCommand command;
  ASSERT_TRUE(command.parse("SET a Time Format FRAMES 12 x"));
  EXPECT_TRUE(command.take("set"));
  EXPECT_FALSE(command.take("b"));
  EXPECT_EQ(command.next(), "a");
  // A list is taken only when every word matches, so the failing time zone leaves time in place
  // for time format.
  EXPECT_FALSE(command.take({"time", "zone"}));
  EXPECT_TRUE(command.take({"time", "format"}));
  EXPECT_TRUE(command.nextIs("frames"));
  EXPECT_TRUE(command.take("frames"));
  qint64 value = 0;
  EXPECT_TRUE(command.takeInteger(&value));
  EXPECT_EQ(value, 12);
  // A word that is not a number is not taken, so x is still next; past the end next() gives an
  // empty string.
  EXPECT_FALSE(command.takeInteger(&value));
  EXPECT_EQ(command.next(), "x");
  EXPECT_TRUE(command.atEnd());
  EXPECT_EQ(command.next(), "");
}

}  // namespace
