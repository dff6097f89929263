/*
 * Checks the default record that enreg_defaut gives for each kind, compared as whole strings, and
 * which kinds genre::est_lien counts as links. Every link default is built here from one shared
 * button part, so a change to that part shows up in each link case at once. One test reads fields
 * back with lit_entier_champ, to prove that the odd blanks in the defaults do not hide a value.
 */
#include "core/DefaultRecords.h"
#include "core/Record.h"

#include <gtest/gtest.h>

namespace {

// The button part that every link record shares, in its order.
const char kButton[] =
    "[BTN_ASPECT]symbole|[BTN_CODE_SYMBOLE]240|[BTN_TAILLE_SYMBOLE]40|[BTN_X]20|[BTN_Y]20|[BTN_FORME_CADRE]1|"
    "[BTN_EPAISSEUR_CADRE]1|[BTN_LARGEUR]50|[BTN_HAUTEUR]50|[BTN_COULEUR]16711680|[BTN_OMBRE]1|"
    "[BTN_OMBRE_COULEUR]16777215|";

// Joins "[TYPE]", the kind, a bar, the button part and the kind's own fields. The fields must end
// with their own bar, as every case here does.
QString link(const char* kind, const char* fields) {
  return QStringLiteral("[TYPE]") + QString::fromUtf8(kind) + u'|' + QLatin1String(kButton) + QString::fromUtf8(fields);
}

// The comparison is character for character, so field order and every blank count. "[COULEUR_FOND]
// 16761024|" keeps its leading blank, and "[FICHIER_TEXTE] |" and "[Y]100 |" keep theirs. The
// "projet" record has no [TYPE] at all and starts with [VERSION]3.
TEST(EnregDefaut, EveryKindExactly) {
  const struct {
    const char* kind;
    QString record;
  } cases[] = {
      {"page", QStringLiteral("[TYPE]page|[FICHIER_PAGE]|[ASPECT_PAGE]vide|[FICHIER_IMAGE_FOND]|[LARGEUR]640|"
                              "[HAUTEUR]480|[COULEUR_FOND] 16761024|")},
      {"titre", QStringLiteral("[TYPE]titre|[LIGNE_TITRE]|[X]10|[Y]10|[POLICE]Arial|[TAILLE]32|[GRAS]0|[ITALIQUE]0|"
                               "[SOULIGNE]0|[COULEUR]0|[OMBRE]0|[OMBRE_COULEUR]0|")},
      {"texte", QStringLiteral("[TYPE]texte|[FICHIER_TEXTE] |[X]10|[Y]100|[LARGEUR]240|[HAUTEUR]320|[POLICE]Arial|"
                               "[GRAS]0|[ITALIQUE]0|[TAILLE]12|[ALIGNEMENT]0|[COULEUR]16777215|[OMBRE]1|"
                               "[OMBRE_COULEUR]12583104|")},
      {"vignette", QStringLiteral("[TYPE]vignette|[FICHIER_VIGNETTE]|[X]0|[Y]0|[LARGEUR]160|[HAUTEUR]120|[RAPPORT]1.333|")},
      {"vidéo", QStringLiteral("[TYPE]vidéo|[FICHIER_VIDEO] |[X]0|[Y]0|[LARGEUR]320|[HAUTEUR]240|[RAPPORT]1.333|"
                               "[VOLUME_G]100|[VOLUME_D]100|")},
      {"son", QStringLiteral("[TYPE]son|[FICHIER_SON] |[X]10|[Y]10|[VOLUME_G]100|[VOLUME_D]100|")},
      {"lien page", link("lien page", "[FICHIER_PAGE]|[FICHIER_IMAGE_FOND]|[LARGEUR]800|[HAUTEUR]600|[COULEUR_FOND]0|"
                                      "[INFO_BULLE]|")},
      {"lien texte", link("lien texte", "[FICHIER_TEXTE]|[X]10|[Y]100 |[LARGEUR]240|[HAUTEUR]320|[POLICE]Arial|"
                                        "[GRAS]0|[ITALIQUE]0|[TAILLE]12|[ALIGNEMENT]0|[COULEUR]16777215|[OMBRE]1|"
                                        "[OMBRE_COULEUR]12583104|[FICHIER_SON]|[VOLUME_D]100|[VOLUME_G]100|"
                                        "[INFO_BULLE]|")},
      {"lien vignette", link("lien vignette", "[FICHIER_VIGNETTE]|[X]10|[Y]100 |[LARGEUR]320|[HAUTEUR]240|"
                                              "[RAPPORT]1.333|[FICHIER_SON]|[VOLUME_D]100|[VOLUME_G]100|[INFO_BULLE]|")},
      {"lien vidéo", link("lien vidéo", "[FICHIER_VIDEO]|[X]10|[Y]100 |[LARGEUR]320|[HAUTEUR]240|[RAPPORT]1.333|"
                                        "[VOLUME_D]100|[VOLUME_G]100|[INFO_BULLE]|")},
      {"lien son", link("lien son", "[FICHIER_SON]|[VOLUME_D]100|[VOLUME_G]100|[INFO_BULLE]|")},
      {"lien application", link("lien application", "[FICHIER_APPLICATION]|[PLEIN_ECRAN]1|[ARRET_SON]0|"
                                                    "[MESSAGE_CONFIRMATION]|[INFO_BULLE]essai|")},
      {"lien web", link("lien web", "[LIGNE_ADRESSE]|[PLEIN_ECRAN]1|[ARRET_SON]0|[INFO_BULLE]|")},
      {"lien document", link("lien document", "[FICHIER_DOCUMENT]|[PLEIN_ECRAN]1|[ARRET_SON]0|[INFO_BULLE]|")},
      {"lien sortie", link("lien sortie", "[INFO_BULLE]Terminer la présentation|")},
      {"projet", QStringLiteral("[VERSION]3|[NOM]|[RUE]|[CODE_POSTAL]|[VILLE]|[TITRE_PRESENTATION] |"
                                "[DOSSIER_PRESENTATION] |[BARRE_TACHES]0|[BOUTONS_NAVIGATION]0|[COULEUR_ARRIERE_PLAN]0|"
                                "[FICHIER_MUSIQUE_0] |[VOLUME_G_0]100|[VOLUME_D_0]100|[FICHIER_MUSIQUE_1] |[VOLUME_G_1]100|"
                                "[VOLUME_D_1]100|[FICHIER_MUSIQUE_2] |[VOLUME_G_2]100|[VOLUME_D_2]100|"
                                "[FICHIER_MUSIQUE_3] |[VOLUME_G_3]100|[VOLUME_D_3]100|")},
      {"défaut", QStringLiteral("[TYPE]défaut|[SOURCE_TEXTE]|[SOURCE_IMAGE]|[SOURCE_VIDEO]|[SOURCE_APPLICATION]|"
                                "[SOURCE_DOCUMENT]|[SOURCE_SON]|[FEN_COUL_X]|[FEN_COUL_Y]|[FEN_TITRE_X]|[FEN_TITRE_Y]|"
                                "[FEN_TEXTE_X]|[FEN_TEXTE_Y]|[CREER_PROJET]1|[MODIFIER_PROJET]1|[CREER_PAGE_ECRAN]1|"
                                "[BOUTON_SYMBOLE]1|[BOUTON_CADRE]1|[AJOUTER_TITRE]1|[AJOUTER_TEXTE]1|[AJOUTER_IMAGE]1|"
                                "[AJOUTER_VIDEO]1|[AJOUTER_SON]1|[AJOUTER_LIEN_TEXTE]1|[AJOUTER_LIEN_IMAGE]1|"
                                "[AJOUTER_LIEN_VIDEO]1|[AJOUTER_LIEN_SON]1|[AJOUTER_LIEN_APPLICATION]1|"
                                "[AJOUTER_LIEN_WEB]1|[AJOUTER_LIEN_DOCUMENT]1|[ACCEDER_PROPRIETES_OBJETS]1|"
                                "[MODIFIER_PROPRIETES_OBJETS]1|[MASQUER_PARAMETRAGE]0|")},
  };
  // Kinds are decoded from UTF-8 because several of them carry an é.
  for (const auto& c : cases) EXPECT_EQ(enreg_defaut(QString::fromUtf8(c.kind)), c.record) << c.kind;
}

// Any kind without a default gets an empty QString, the empty name included.
TEST(EnregDefaut, OtherNamesHaveNone) {
  // Kinds compare exactly: no other letter case, no missing accent, no extra blank.
  for (const char* kind : {"", "inconnu", "Page", "video", "lien video", "defaut", " page", "lien", "TITRE"})
    EXPECT_EQ(enreg_defaut(QString::fromUtf8(kind)), QString()) << kind;
}

// In these three records "[Y]100 |" carries a trailing blank and "[BTN_Y]20|" comes earlier in the
// record. Reading 100 and 20 shows that the blank is tolerated and that the [Y] lookup does not
// stop at the button's Y.
TEST(EnregDefaut, LinkZonesReadTheirBlankedY) {
  for (const char* kind : {"lien texte", "lien vignette", "lien vidéo"}) {
    const QString r = enreg_defaut(QString::fromUtf8(kind));
    EXPECT_EQ(lit_entier_champ(QStringLiteral("[Y]"), r), 100) << kind;
    EXPECT_EQ(lit_entier_champ(QStringLiteral("[BTN_Y]"), r), 20) << kind;
  }
}

// est_lien is not a prefix test: only the nine exact link kinds are true. "lien" alone, an unknown
// suffix, a missing accent, an upper-case L, a trailing or doubled blank and every non-link kind
// are all false.
TEST(EstLien, EachKind) {
  const struct {
    const char* type;
    bool link;
  } cases[] = {
      {"lien page", true},         {"lien texte", true},      {"lien vignette", true},
      {"lien vidéo", true},        {"lien son", true},        {"lien application", true},
      {"lien web", true},          {"lien document", true},   {"lien sortie", true},
      {"lien", false},             {"lien autre", false},     {"lien video", false},
      {"Lien page", false},        {"lien page ", false},     {"lien  page", false},
      {"page", false},             {"titre", false},          {"texte", false},
      {"vignette", false},         {"vidéo", false},          {"son", false},
      {"défaut", false},           {"", false},
  };
  // Each failure is tagged with its kind, so the output names the case that broke.
  for (const auto& c : cases) EXPECT_EQ(genre::est_lien(QString::fromUtf8(c.type)), c.link) << c.type;
}

}  // namespace
