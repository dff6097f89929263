/*
 * Tests the model records kept for each object kind. It checks which kinds have a model file name,
 * how a record is emptied into a model, how a model file becomes the starting record of a new
 * object, and how a model is written. enreg_depart returns the default record for any file that is
 * missing, empty, not text, of another kind or cut short. A valid model missing some fields gets
 * them from the defaults. ecrit_modele_de writes one CRLF line and can report why it failed.
 */
#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "editor/shell/Modeles.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

// The kind is read as UTF-8 so that accented kinds such as "vidéo" reach enreg_defaut unchanged.
QString defaut(const char* kind) { return enreg_defaut(QString::fromUtf8(kind)); }

}  // namespace

// Only link kinds other than the page link, plus title and text, have a name; the unaccented "lien
// video" gets none, so the kind must match exactly.
TEST(Modeles, EachKindHasItsModelNameAndOnlyTheKindsThatKeepOne) {
  const struct {
    const char* type;
    const char* nom;
  } cases[] = {{"titre", "TITRE"},
               {"texte", "TEXTE"},
               {"lien texte", "LIEN_TEXTE"},
               {"lien vignette", "LIEN_VIGNETTE"},
               {"lien vidéo", "LIEN_VIDEO"},
               {"lien son", "LIEN_SON"},
               {"lien application", "LIEN_APPLICATION"},
               {"lien web", "LIEN_WEB"},
               {"lien document", "LIEN_DOCUMENT"},
               {"lien sortie", "LIEN_SORTIE"},
               {"lien page", ""},
               {"vignette", ""},
               {"vidéo", ""},
               {"son", ""},
               {"page", ""},
               {"lien video", ""}};
  for (const auto& c : cases) EXPECT_EQ(nom_modele(QString::fromUtf8(c.type)), QString::fromLatin1(c.nom)) << c.type;
}

TEST(Modeles, TheModelEmptiesOnlyTheFieldsOfOneObject) {
  // A title's model keeps its look (bold here) but loses its words.
  const QString titre = ecrit_champ(cle::kLigneTitre, ecrit_champ(cle::kGras, defaut("titre"), " 1"), "Bonjour");
  EXPECT_EQ(enreg_modele(titre), ecrit_champ(cle::kLigneTitre, ecrit_champ(cle::kGras, defaut("titre"), " 1"), ""));

  QString texte = ecrit_champ(cle::kFichierTexte, defaut("lien texte"), "poeme.txt");
  texte = ecrit_champ(cle::kFichierSon, texte, "cloche.wav");
  texte = ecrit_champ(cle::kInfoBulle, texte, "Lire");
  texte = ecrit_champ(cle::kX, texte, " 77");
  // Of the fields set here, only the position X survives; file, sound and tooltip go back to their
  // default values.
  EXPECT_EQ(enreg_modele(texte), ecrit_champ(cle::kX, defaut("lien texte"), " 77"));

  const QString web = ecrit_champ(cle::kLigneAdresse, defaut("lien web"), "http://ecole.example.org");
  EXPECT_EQ(enreg_modele(web), defaut("lien web"));
  // The end link keeps its tooltip; a field the record lacks is not added by emptying it.
  EXPECT_EQ(enreg_modele(defaut("lien sortie")), defaut("lien sortie"));
  EXPECT_EQ(enreg_modele(QStringLiteral("[TYPE]lien son|[X]1|")), QStringLiteral("[TYPE]lien son|[X]1|"));
}

// What a model file holds decides whether it is used: anything but a record of its own kind
// gives the default record.
TEST(Modeles, AModelThatIsNotARecordOfItsKindGivesTheDefault) {
  // A sound link whose button look differs from the default, so a match shows the model was really
  // used.
  const QString cadre = ecrit_champ(cle::kBtnAspect, defaut("lien son"), "cadre");
  const struct {
    const char* nom;
    const char* type;
    QByteArray bytes;
    QString depart;
  } cases[] = {
      {"TITRE", "titre", QByteArray(), defaut("titre")},
      {"TITRE", "titre", QByteArray("\r\n[TYPE]titre|[GRAS]1|\r\n"), defaut("titre")},
      {"TITRE", "titre", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), defaut("titre")},
      {"TITRE", "titre", QByteArray("[TYPE]titre|\x01\x02\xff\xfe|[GRAS]1|\r\n"), defaut("titre")},
      {"TITRE", "titre", (defaut("lien texte") + "\r\n").toUtf8(), defaut("titre")},
      {"TEXTE", "texte", QByteArray("[TYPE]texte|[X]5|[Y]", 20), defaut("texte")},
      {"LIEN_SON", "lien son", (cadre + "\r\n").toLatin1(), cadre},
      {"LIEN_VIDEO", "lien vidéo", QByteArray("[TYPE]lien video|[X]5|\r\n"), defaut("lien vidéo")},
      // A model of the earlier version's files, in Windows-1252.
      {"LIEN_VIDEO", "lien vidéo", (defaut("lien vidéo") + "\r\n").toLatin1(), defaut("lien vidéo")},
  };
  // Each case gets a fresh folder, so no model file carries over from the previous case.
  for (const auto& c : cases) {
    TempDir dir;
    dir.write(QString::fromLatin1(c.nom) + ".TXT", c.bytes);
    EXPECT_EQ(enreg_depart(dir.path(), QString::fromUtf8(c.type)), c.depart) << c.nom << " " << c.bytes.toHex().constData();
  }
  // No file at all, and a page link, which never keeps a model, both give the default.
  TempDir vide;
  EXPECT_EQ(enreg_depart(vide.path(), QStringLiteral("titre")), defaut("titre"));
  EXPECT_EQ(enreg_depart(vide.path(), QStringLiteral("lien page")), defaut("lien page"));
}

TEST(Modeles, AModelLackingFieldsTakesTheirDefaultsAtItsEnd) {
  TempDir dir;
  dir.write("TITRE.TXT", "[TYPE]titre|[POLICE]Verdana|[GRAS]1|\r\n");
  const QString depart = enreg_depart(dir.path(), QStringLiteral("titre"));
  // The model's own fields keep their order and values, e.g. Verdana stays; every missing field
  // follows in the default record's order with its default value.
  EXPECT_EQ(depart, QStringLiteral("[TYPE]titre|[POLICE]Verdana|[GRAS]1|[LIGNE_TITRE]|[X]10|[Y]10|[TAILLE]32|"
                                   "[ITALIQUE]0|[SOULIGNE]0|[COULEUR]0|[OMBRE]0|[OMBRE_COULEUR]0|"));
}

TEST(Modeles, WritingAModelWritesOneLineInTheRecordFilesEncoding) {
  TempDir dir;
  const QString lien = ecrit_champ(cle::kInfoBulle, defaut("lien vidéo"), "Voir");
  ASSERT_TRUE(ecrit_modele_de(dir.path(), lien));
  // The file holds the record emptied as a model (tooltip blank) plus CRLF, encoded as Latin-1, so
  // the é of "vidéo" is one byte.
  EXPECT_EQ(dir.read("LIEN_VIDEO.TXT"), (ecrit_champ(cle::kInfoBulle, lien, "") + "\r\n").toLatin1());
  // A page link keeps none.
  ASSERT_TRUE(ecrit_modele_de(dir.path(), defaut("lien page")));
  // The call still reports success although nothing is written.
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "LIEN_PAGE.TXT"));
  // A folder that cannot take the file says why.
  QString raison;
  // The optional third argument receives the reason when writing fails.
  EXPECT_FALSE(ecrit_modele_de(dir.path() + "absent/", defaut("titre"), &raison));
  EXPECT_FALSE(raison.isEmpty());
}
