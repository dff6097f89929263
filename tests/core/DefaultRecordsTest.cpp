#include "core/DefaultRecords.h"
#include "core/Record.h"

#include <gtest/gtest.h>

namespace {

TEST(EnregDefaut, ExactRecords) {
  EXPECT_EQ(enreg_defaut(QStringLiteral("page")),
            QStringLiteral("[TYPE]page|[FICHIER_PAGE]|[ASPECT_PAGE]vide|[FICHIER_IMAGE_FOND]|[LARGEUR]640|"
                           "[HAUTEUR]480|[COULEUR_FOND] 16761024|"));
  EXPECT_EQ(enreg_defaut(QStringLiteral("son")),
            QStringLiteral("[TYPE]son|[FICHIER_SON] |[X]10|[Y]10|[VOLUME_G]100|[VOLUME_D]100|"));
  EXPECT_EQ(enreg_defaut(QStringLiteral("lien son")),
            QStringLiteral("[TYPE]lien son|[BTN_ASPECT]symbole|[BTN_CODE_SYMBOLE]240|[BTN_TAILLE_SYMBOLE]40|"
                           "[BTN_X]20|[BTN_Y]20|[BTN_FORME_CADRE]1|[BTN_EPAISSEUR_CADRE]1|[BTN_LARGEUR]50|"
                           "[BTN_HAUTEUR]50|[BTN_COULEUR]16711680|[BTN_OMBRE]1|[BTN_OMBRE_COULEUR]16777215|"
                           "[FICHIER_SON]|[VOLUME_D]100|[VOLUME_G]100|[INFO_BULLE]|"));
  EXPECT_TRUE(enreg_defaut(QStringLiteral("lien sortie")).endsWith(QStringLiteral("[INFO_BULLE]Terminer la présentation|")));
  EXPECT_TRUE(enreg_defaut(QStringLiteral("lien application")).endsWith(QStringLiteral("[INFO_BULLE]essai|")));
  EXPECT_EQ(enreg_defaut(QStringLiteral("inconnu")), QString());
  EXPECT_TRUE(enreg_defaut(QStringLiteral("projet")).startsWith(QStringLiteral("[VERSION]3|[NOM]|")));
  EXPECT_TRUE(enreg_defaut(QStringLiteral("défaut")).endsWith(QStringLiteral("[MASQUER_PARAMETRAGE]0|")));
}

TEST(EnregDefaut, LinkZonesReadTheirBlankedY) {
  for (const char* kind : {"lien texte", "lien vignette", "lien vidéo"}) {
    const QString r = enreg_defaut(QString::fromUtf8(kind));
    EXPECT_EQ(lit_champ(QStringLiteral("[Y]"), r), QStringLiteral("100 ")) << kind;
    EXPECT_EQ(lit_entier_champ(QStringLiteral("[Y]"), r), 100);
    EXPECT_EQ(lit_entier_champ(QStringLiteral("[BTN_Y]"), r), 20);
  }
}

TEST(EstLien, NineKinds) {
  int links = 0;
  for (const char* k : {"lien page", "lien texte", "lien vignette", "lien vidéo", "lien son", "lien application",
                        "lien web", "lien document", "lien sortie", "lien", "lien autre", "page", "titre"})
    links += est_lien(QString::fromUtf8(k));
  EXPECT_EQ(links, 9);
}

}  // namespace
