// The shared page display: the same record drawn for the player and for the editor.
#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "page/AffichagePage.h"
#include "page/BoutonPage.h"
#include "page/EtiquettePage.h"
#include "widgets/FrameShape.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Applies each key and value to the record in turn with ecrit_champ; r is taken by value, so the
// caller's record is left as it was.
QString avec(QString r, std::initializer_list<std::pair<const char*, const char*>> champs) {
  for (const auto& [k, v] : champs) r = ecrit_champ(QString::fromUtf8(k), r, QString::fromUtf8(v));
  return r;
}

}  // namespace

// The author sees a title as the pupils will: "&" marks an access key in both programs, "&&" shows
// one "&", and the title keeps the same size, so what the canvas shows is what the player shows.
TEST(AffichagePage, TitleLooksDifferOnlyWhereTheEditorNeedsThem) {
  const QString r = avec(enreg_defaut(QStringLiteral("titre")),
                         {{"[LIGNE_TITRE]", "Pierre & Marie && R&D"}, {"[X]", "10"}, {"[Y]", "20"}, {"[TAILLE]", "30"}, {"[OMBRE]", "1"}});
  // With a size of 30 the player's shadow sits 1 pixel right and below the title at (10, 20), the
  // editor's 2 pixels; only the editor draws a border.
  const struct {
    Apparence apparence;
    QPoint ombre;
    bool bordure;
  } cases[] = {{Apparence::Lecteur, {11, 21}, false}, {Apparence::Editeur, {12, 22}, true}};
  // Starts invalid, so the first case only records the title's size and the second must match it.
  QSize taille;
  for (const auto& c : cases) {
    QWidget fond;
    EtiquettePage* l = cree_etiquette(&fond, QStringLiteral("etiq_titre"), false, false);
    // The last argument marks the shadow label; it must let mouse events through so a press lands
    // on the title beneath it.
    EtiquettePage* s = cree_etiquette(&fond, QStringLiteral("etiq_titre_ombre"), false, true);
    montre_titre(l, s, r, c.apparence);
    EXPECT_EQ(l->pos(), QPoint(10, 20));
    EXPECT_EQ(s->pos(), c.ombre);
    EXPECT_EQ(l->bordure(), c.bordure);
    // A lone "&" is dropped, which leaves two spaces after "Pierre"; "&&" shows one "&"; and "R&D"
    // becomes "RD".
    EXPECT_EQ(l->displayedText(), QStringLiteral("Pierre  Marie & RD"));
    EXPECT_EQ(s->displayedText(), l->displayedText());
    if (taille.isValid()) {
      EXPECT_EQ(l->size(), taille);
    }
    taille = l->size();
    EXPECT_TRUE(s->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(l->testAttribute(Qt::WA_TransparentForMouseEvents));
  }
}

TEST(AffichagePage, NumbersBeyondAPageAreClamped) {
  QWidget fond;
  EtiquettePage* l = cree_etiquette(&fond, QStringLiteral("zone_texte"), true, false);
  EtiquettePage* s = cree_etiquette(&fond, QStringLiteral("zone_texte_ombre"), true, true);
  const QString r = avec(enreg_defaut(QStringLiteral("texte")),
                         {{"[X]", "-99999999999"}, {"[Y]", "99999999999"}, {"[LARGEUR]", "-5"}, {"[HAUTEUR]", "abc"}});
  montre_texte(l, s, r, nullptr, Apparence::Editeur);
  // -99999999999 and 99999999999 are held to -32767 and 32767; the width of -5 and the unreadable
  // height "abc" both become 0.
  EXPECT_EQ(l->geometry(), QRect(-32767, 32767, 0, 0));

  LinkSlot slot = createLinkSlot(&fond, 0);
  const QString b = avec(enreg_defaut(QStringLiteral("lien page")),
                         {{"[BTN_ASPECT]", "cadre"}, {"[BTN_X]", "99999999999"}, {"[BTN_LARGEUR]", "40"}, {"[BTN_HAUTEUR]", "30"},
                          {"[BTN_EPAISSEUR_CADRE]", "99999999999"}, {"[BTN_OMBRE]", "1"}});
  montre_bouton(slot, b, Apparence::Lecteur);
  // The same limit of 32767 holds for a link's place and for its frame's line width.
  EXPECT_EQ(slot.btn->x(), 32767);
  ASSERT_NE(slot.cadre, nullptr);
  EXPECT_EQ(slot.cadre->lineWidth(), 32767);
  // The player draws no caption, fill or border on a hot zone.
  EXPECT_TRUE(slot.btn->caption().isEmpty());
  EXPECT_FALSE(slot.btn->bordure());
}

TEST(AffichagePage, AnInvisibleZoneIsOnlyDrawnForTheEditor) {
  const QString b = avec(enreg_defaut(QStringLiteral("lien web")), {{"[BTN_ASPECT]", "invisible"}});
  for (Apparence a : {Apparence::Lecteur, Apparence::Editeur}) {
    QWidget fond;
    LinkSlot slot = createLinkSlot(&fond, 0);
    montre_bouton(slot, b, a);
    const bool editeur = a == Apparence::Editeur;
    // Only the editor gives an invisible zone a caption and a fill; neither look makes a frame for
    // it.
    EXPECT_EQ(slot.btn->caption().isEmpty(), !editeur);
    EXPECT_EQ(slot.btn->fond().isValid(), editeur);
    EXPECT_EQ(slot.cadre, nullptr);
  }
}
