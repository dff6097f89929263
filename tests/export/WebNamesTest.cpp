#include "export/WebNames.h"

#include <gtest/gtest.h>

TEST(WebNames, NamesAreMadeSafeForAddressesAndFileSystems) {
  const struct {
    const char* nom;
    const char* sur;
  } cases[] = {
      {"chat.jpg", "chat.jpg"},
      {"Chat Noir.JPG", "Chat_Noir.JPG"},      // blanks; letter case kept
      {"élève à l'école.png", "eleve_a_l_ecole.png"},  // accents dropped
      {"100%.wav", "100_.wav"},
      {"plan#2.gif", "plan_2.gif"},
      {"quoi?.mp3", "quoi_.mp3"},
      {"a  &  b.txt", "a_b.txt"},              // a run of unsafe characters is one "_"
      {" fond.bmp ", "fond.bmp"},              // outer blanks of the record's value
      {".cache.png", "_cache.png"},            // never a hidden file
      {"???", "fichier"},
      {"Œuvre du cœur.jpg", "OEuvre_du_coeur.jpg"},  // ligatures written out
      {"日本.gif", "fichier.gif"},
  };
  for (const auto& c : cases) EXPECT_EQ(WebNames::sur(QString::fromUtf8(c.nom)), QString::fromUtf8(c.sur)) << c.nom;
}

TEST(WebNames, EachNameOfAFolderIsDistinctWhateverItsLetterCase) {
  WebNames noms;
  EXPECT_EQ(noms.attribue(QStringLiteral("chat.jpg")), QStringLiteral("chat.jpg"));
  EXPECT_EQ(noms.attribue(QStringLiteral("CHAT.JPG")), QStringLiteral("CHAT-2.JPG"));
  EXPECT_EQ(noms.attribue(QStringLiteral("chat jpg")), QStringLiteral("chat_jpg"));
  // A converted file takes the suffix of its new format, and may meet a name already given.
  EXPECT_EQ(noms.attribue(QStringLiteral("fond.png")), QStringLiteral("fond.png"));
  EXPECT_EQ(noms.attribue(QStringLiteral("fond.bmp"), QStringLiteral("png")), QStringLiteral("fond-2.png"));
  EXPECT_EQ(noms.attribue(QStringLiteral("musique"), QStringLiteral("ogg")), QStringLiteral("musique.ogg"));
}

TEST(WebNames, VeryLongNamesKeepTheirSuffix) {
  const QString nom = QString(300, u'a') + QStringLiteral(".jpeg");
  const QString sur = WebNames::sur(nom);
  EXPECT_LE(sur.size(), 120);
  EXPECT_TRUE(sur.endsWith(QStringLiteral(".jpeg")));
}

TEST(WebNames, AddressesArePercentEncoded) {
  EXPECT_EQ(adresse_web(QStringLiteral("image"), QStringLiteral("fond.png")), QStringLiteral("image/fond.png"));
  EXPECT_EQ(adresse_web(QStringLiteral("son"), QStringLiteral("a b#%.wav")), QStringLiteral("son/a%20b%23%25.wav"));
}
