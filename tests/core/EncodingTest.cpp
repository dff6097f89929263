/*
 * Checks the Windows-1252 codec's round trip and its reports of characters it cannot hold. It then
 * checks TextEncoding: decoding that prefers UTF-8 only when the whole input is valid, encoding
 * that falls back to UTF-8 with a byte-order mark, and line splitting.
 */
#include "platform/TextEncoding.h"
#include "platform/Windows1252.h"

#include <gtest/gtest.h>

namespace {

// Every byte value from 0 to 255 must come back unchanged, so decode must give each byte a
// character that encode maps back to that same byte.
TEST(Windows1252, EveryByteRoundTrips) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const QString text = Windows1252::decode(all);
  QByteArray back;
  ASSERT_TRUE(Windows1252::encode(text, &back));
  EXPECT_EQ(back, all);
  EXPECT_EQ(text.at(0x80), QChar(0x20AC));
  EXPECT_EQ(text.at(0x9C), QChar(0x0153));
  EXPECT_EQ(text.at(0xE9), QChar(0x00E9));
}

TEST(Windows1252, RefusesWhatItCannotStore) {
  QByteArray bytes;
  EXPECT_FALSE(Windows1252::encode(QStringLiteral("Ω"), &bytes));
  EXPECT_EQ(Windows1252::firstUnencodable(QStringLiteral("abΩc")), QChar(0x03A9));
  EXPECT_TRUE(Windows1252::canEncode(QStringLiteral("Élève « œuvre » €")));
  // Each missing character once, a character beyond 16 bits whole.
  EXPECT_EQ(Windows1252::unencodable(QStringLiteral("π ≈ π 😀 é 😀")), (QStringList{"π", "≈", "😀"}));
  EXPECT_EQ(Windows1252::unencodable(QStringLiteral("déjà €")), QStringList());
}

// A single invalid sequence sends the whole input to Windows-1252, so the valid "é" pair in the
// sixth case decodes as two characters. A leading byte-order mark is dropped under both readings,
// and empty bytes give a null QString.
TEST(TextEncoding, DecodesUtf8OnlyWhenValid) {
  const struct {
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"\xc3\xa9", QStringLiteral("é")},                          // valid UTF-8
      {"\xe9t\xe9", QStringLiteral("été")},                        // not UTF-8: Windows-1252
      {"plain", QStringLiteral("plain")},
      {"\xef\xbb\xbf\xc5\x93", QStringLiteral("œ")},              // byte-order mark
      {"\xef\xbb\xbf" "caf\xe9", QStringLiteral("café")},             // a mark over Windows-1252 bytes
      {"\xc3\xa9\xe9", QStringLiteral("Ã©é")},                     // one bad sequence: all Windows-1252
      {"\x80\x9c", QStringLiteral("€œ")},
      {"", QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(TextEncoding::decode(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

TEST(TextEncoding, EncodesWindows1252WhenItCan) {
  // When any character lies outside Windows-1252, as Ω does, the whole text is written as UTF-8
  // behind a byte-order mark, which decode then recognizes.
  EXPECT_EQ(TextEncoding::encode(QStringLiteral("été €")), QByteArray("\xe9t\xe9 \x80"));
  EXPECT_EQ(TextEncoding::encode(QStringLiteral("Ω")), QByteArray("\xef\xbb\xbf\xce\xa9"));
}

TEST(TextEncoding, SplitLinesAtEveryLineEnd) {
  const struct {
    const char* text;
    QStringList lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(TextEncoding::splitLines(QString::fromUtf8(c.text)), c.lines) << c.text;
}

}  // namespace
