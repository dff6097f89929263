#include "platform/TextEncoding.h"
#include "platform/Windows1252.h"

#include <gtest/gtest.h>

namespace {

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
}

TEST(TextEncoding, DetectsUtf8OnlyWhenValid) {
  EXPECT_EQ(TextEncoding::decode("\xc3\xa9"), QStringLiteral("é"));
  EXPECT_EQ(TextEncoding::decode("\xe9t\xe9"), QStringLiteral("été"));
  EXPECT_EQ(TextEncoding::decode("plain"), QStringLiteral("plain"));
  EXPECT_EQ(TextEncoding::encode(QStringLiteral("été")), QByteArray("\xe9t\xe9"));
}

}  // namespace
