// The shared page display in the player's and the editor's looks: where the two differ, and the
// cases where both draw the same thing from damaged numbers.
#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "page/AffichagePage.h"
#include "page/BoutonPage.h"
#include "page/EtiquettePage.h"
#include "widgets/FrameShape.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString avec(QString r, std::initializer_list<std::pair<const char*, const char*>> champs) {
  for (const auto& [k, v] : champs) r = ecrit_champ(QString::fromUtf8(k), r, QString::fromUtf8(v));
  return r;
}

const char* nom(const Apparence& a) { return a == Apparence::Lecteur ? "lecteur" : "editeur"; }

// A page widget with a title or text label and its shadow, made for one look.
struct Etiquettes {
  Etiquettes(const Apparence& a, bool texte) {
    l = cree_etiquette(&fond, texte ? QStringLiteral("zone_texte") : QStringLiteral("etiq_titre"), texte, false, a);
    s = cree_etiquette(&fond, texte ? QStringLiteral("zone_texte_ombre") : QStringLiteral("etiq_titre_ombre"), texte,
                       true, a);
  }
  QWidget fond;
  EtiquettePage* l;
  EtiquettePage* s;
};

TEST(Looks, ShadowsOfTitlesAndTexts) {
  const QString titre = enreg_defaut(QStringLiteral("titre"));
  const QString texte = enreg_defaut(QStringLiteral("texte"));
  const struct {
    const char* cas;
    Apparence apparence;
    bool estTexte;
    QString record;
    bool ombreVisible;
    QPoint decalage;  // of the shadow from its label
  } cases[] = {
      {"title 30 pt", Apparence::Lecteur, false, avec(titre, {{"[LIGNE_TITRE]", "T"}, {"[TAILLE]", "30"}, {"[OMBRE]", "1"}}), true, {1, 1}},
      {"title 30 pt", Apparence::Editeur, false, avec(titre, {{"[LIGNE_TITRE]", "T"}, {"[TAILLE]", "30"}, {"[OMBRE]", "1"}}), true, {2, 2}},
      // A negative size is drawn at its absolute value; the shadow falls the same way.
      {"title -30 pt", Apparence::Lecteur, false, avec(titre, {{"[LIGNE_TITRE]", "T"}, {"[TAILLE]", "-30"}, {"[OMBRE]", "1"}}), true, {1, 1}},
      {"text -30 pt", Apparence::Lecteur, true, avec(texte, {{"[TAILLE]", "-30"}, {"[OMBRE]", "1"}}), true, {2, 2}},
      {"text 30 pt", Apparence::Editeur, true, avec(texte, {{"[TAILLE]", "30"}, {"[OMBRE]", "1"}}), true, {2, 2}},
      // The player shows nothing of a title without a caption; the editor shows its shadow too.
      {"blank title", Apparence::Lecteur, false, avec(titre, {{"[LIGNE_TITRE]", " "}, {"[OMBRE]", "1"}}), false, {}},
      {"blank title", Apparence::Editeur, false, avec(titre, {{"[LIGNE_TITRE]", " "}, {"[OMBRE]", "1"}}), true, {2, 2}},
      {"no shadow", Apparence::Lecteur, false, avec(titre, {{"[LIGNE_TITRE]", "T"}, {"[OMBRE]", "0"}}), false, {}},
  };
  for (const auto& c : cases) {
    Etiquettes e(c.apparence, c.estTexte);
    const QString contenu = QStringLiteral("Le texte");
    if (c.estTexte)
      montre_texte(e.l, e.s, c.record, &contenu, c.apparence);
    else
      montre_titre(e.l, e.s, c.record, c.apparence);
    SCOPED_TRACE(std::string(c.cas) + ", " + nom(c.apparence));
    EXPECT_FALSE(e.l->isHidden());
    EXPECT_EQ(!e.s->isHidden(), c.ombreVisible);
    if (!c.ombreVisible) continue;
    EXPECT_EQ(e.s->pos() - e.l->pos(), c.decalage);
    EXPECT_EQ(e.s->size(), e.l->size());
    EXPECT_EQ(e.s->displayedText(), e.l->displayedText());
    EXPECT_EQ(e.s->font(), e.l->font());
  }
}

// In the player a click on a title, a text or their shadows lands on that label, never on the
// page behind; the editor lets clicks on shadows through to its canvas.
TEST(Looks, WhichLabelsTakeTheMouse) {
  for (const Apparence& a : {Apparence::Lecteur, Apparence::Editeur}) {
    Etiquettes e(a, false);
    EXPECT_FALSE(e.l->testAttribute(Qt::WA_TransparentForMouseEvents)) << nom(a);
    EXPECT_EQ(e.s->testAttribute(Qt::WA_TransparentForMouseEvents), a == Apparence::Editeur) << nom(a);
  }
}

// "&" marks an access key in titles for both programs, so the author sees the title as the pupils
// will; only the editor's text zone shows "&" as typed. A label shown in one look and then in
// another follows the last.
TEST(Looks, AccessKeysFollowTheLookAndSwitchBack) {
  const QString titre = avec(enreg_defaut(QStringLiteral("titre")), {{"[LIGNE_TITRE]", "R&D && co"}, {"[OMBRE]", "1"}});
  const QString texte = avec(enreg_defaut(QStringLiteral("texte")), {{"[OMBRE]", "1"}});
  const QString contenu = QStringLiteral("R&D && co");
  const struct {
    Apparence apparence;
    bool estTexte;
    const char* montre;
  } cases[] = {{Apparence::Lecteur, false, "RD & co"}, {Apparence::Editeur, false, "RD & co"},
               {Apparence::Lecteur, true, "RD & co"},  {Apparence::Editeur, true, "R&D && co"},
               {Apparence::Lecteur, true, "RD & co"}};
  Etiquettes titres(Apparence::Lecteur, false);
  Etiquettes textes(Apparence::Lecteur, true);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.estTexte ? "text, " : "title, ") + nom(c.apparence));
    Etiquettes& e = c.estTexte ? textes : titres;
    if (c.estTexte)
      montre_texte(e.l, e.s, texte, &contenu, c.apparence);
    else
      montre_titre(e.l, e.s, titre, c.apparence);
    EXPECT_EQ(e.l->displayedText(), QString::fromUtf8(c.montre));
    EXPECT_EQ(e.s->displayedText(), QString::fromUtf8(c.montre));
    // A title takes the size of what it shows.
    if (!c.estTexte) {
      EXPECT_EQ(e.l->size(), e.l->textSize());
    }
  }
}

// A shadow painted from its title's lines, where the title had access keys on an earlier page and
// the shadow never had any: their two empty lists of underlined characters compare as equal
// (the sanitizer build once stopped here, in the comparison).
TEST(Looks, AShadowAfterATitleThatHadAccessKeys) {
  const QString titre = enreg_defaut(QStringLiteral("titre"));
  Etiquettes e(Apparence::Lecteur, false);
  montre_titre(e.l, e.s, avec(titre, {{"[LIGNE_TITRE]", "R&D"}, {"[OMBRE]", "0"}}), Apparence::Lecteur);
  montre_titre(e.l, e.s, avec(titre, {{"[LIGNE_TITRE]", "RD"}, {"[OMBRE]", "1"}}), Apparence::Lecteur);
  ASSERT_FALSE(e.s->isHidden());
  EXPECT_TRUE(e.l->underlinedPositions().isEmpty());
  EXPECT_FALSE(e.s->grab().isNull());
}

TEST(Looks, SymbolsWhoseFieldsAreNotNumbers) {
  const QString symbole = avec(enreg_defaut(QStringLiteral("lien page")), {{"[BTN_ASPECT]", "symbole"}, {"[BTN_OMBRE]", "1"}});
  const struct {
    const char* cas;
    Apparence apparence;
    QString record;
    int code;
    bool ombre;
    bool zone = false;  // no symbol drawn: the record's zone stays
  } cases[] = {
      {"default", Apparence::Lecteur, symbole, 240, true},
      {"default", Apparence::Editeur, symbole, 240, true},
      // The player reads the symbol's numbers strictly: a field that is not a number as a whole
      // draws no symbol (the zone stays, clickable).
      {"code 74abc", Apparence::Lecteur, avec(symbole, {{"[BTN_CODE_SYMBOLE]", "74abc"}}), 0, false, true},
      {"code 74abc", Apparence::Editeur, avec(symbole, {{"[BTN_CODE_SYMBOLE]", "74abc"}}), 74, true},
      {"size blank", Apparence::Lecteur, avec(symbole, {{"[BTN_TAILLE_SYMBOLE]", " "}}), 0, false, true},
      {"colour word", Apparence::Lecteur, avec(symbole, {{"[BTN_COULEUR]", "bleu"}}), 0, false, true},
      // A shadow colour that is not a number leaves the symbol without its shadow.
      {"shadow colour word", Apparence::Lecteur, avec(symbole, {{"[BTN_OMBRE_COULEUR]", "blanc"}}), 240, false},
      {"shadow colour word", Apparence::Editeur, avec(symbole, {{"[BTN_OMBRE_COULEUR]", "blanc"}}), 240, true},
      // Code 0 is no symbol, and has no shadow.
      {"code 0", Apparence::Lecteur, avec(symbole, {{"[BTN_CODE_SYMBOLE]", "0"}}), 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cas) + ", " + nom(c.apparence));
    QWidget fond;
    LinkSlot slot = createLinkSlot(&fond, 0);
    slot.btn->resize(7, 7);
    montre_bouton(slot, c.record, c.apparence);
    EXPECT_EQ(slot.btn->code(), c.code);
    EXPECT_FALSE(slot.btn->isHidden());
    if (c.zone) {
      EXPECT_EQ(slot.btn->size(), QSize(50, 50));
    }
    EXPECT_EQ(slot.ombre && !slot.ombre->isHidden(), c.ombre);
  }
}

TEST(Looks, Tooltips) {
  const QString lien = enreg_defaut(QStringLiteral("lien page"));
  const struct {
    const char* bulle;
    const char* lecteur;
    const char* editeur;
  } cases[] = {{"Suite", " Suite ", "Suite"}, {"  Suite ", "   Suite  ", "Suite"}, {"   ", "", ""}, {"", "", ""}};
  for (const auto& c : cases) {
    const QString r = avec(lien, {{"[INFO_BULLE]", c.bulle}});
    for (const Apparence& a : {Apparence::Lecteur, Apparence::Editeur}) {
      QWidget fond;
      LinkSlot slot = createLinkSlot(&fond, 0);
      montre_bouton(slot, r, a);
      EXPECT_EQ(slot.btn->toolTip(), QString::fromUtf8(a == Apparence::Lecteur ? c.lecteur : c.editeur))
          << '"' << c.bulle << "\", " << nom(a);
    }
  }
}

// A frame's shadow is moved by the width of the line as drawn: a width of 0 draws 1 pixel, and
// the shadow then shows 1 pixel away rather than hidden under the frame.
TEST(Looks, FrameShadowsMoveByTheDrawnLineWidth) {
  const QString cadre = avec(enreg_defaut(QStringLiteral("lien page")), {{"[BTN_ASPECT]", "cadre"}, {"[BTN_OMBRE]", "1"},
                                                                         {"[BTN_X]", "10"}, {"[BTN_Y]", "20"}});
  const struct {
    const char* epaisseur;
    int trait;
  } cases[] = {{"0", 1}, {"3", 3}, {"-4", 1}, {"abc", 1}, {"99999999999", 32767}};
  for (const auto& c : cases) {
    for (const Apparence& a : {Apparence::Lecteur, Apparence::Editeur}) {
      QWidget fond;
      LinkSlot slot = createLinkSlot(&fond, 0);
      montre_bouton(slot, avec(cadre, {{"[BTN_EPAISSEUR_CADRE]", c.epaisseur}}), a);
      ASSERT_TRUE(slot.cadre && slot.cadreOmbre);
      EXPECT_EQ(slot.cadre->lineWidth(), c.trait) << c.epaisseur;
      EXPECT_EQ(slot.cadreOmbre->pos(), QPoint(10 + c.trait, 20 + c.trait)) << c.epaisseur << ", " << nom(a);
    }
  }
}

// A slot drawn again with another look or aspect keeps nothing of what it showed before.
TEST(Looks, ASlotShownAgainKeepsNothingOfItsFormerLook) {
  const QString lien = enreg_defaut(QStringLiteral("lien page"));
  const QString invisible = avec(lien, {{"[BTN_ASPECT]", "invisible"}});
  const QString cadre = avec(lien, {{"[BTN_ASPECT]", "cadre"}, {"[BTN_OMBRE]", "1"}});
  const QString symbole = avec(lien, {{"[BTN_ASPECT]", "symbole"}, {"[BTN_OMBRE]", "1"}});
  QWidget fond;
  LinkSlot slot = createLinkSlot(&fond, 0);
  montre_bouton(slot, invisible, Apparence::Editeur);
  EXPECT_FALSE(slot.btn->caption().isEmpty());
  montre_bouton(slot, cadre, Apparence::Lecteur);
  EXPECT_TRUE(slot.btn->caption().isEmpty());
  EXPECT_FALSE(slot.btn->fond().isValid());
  EXPECT_FALSE(slot.btn->bordure());
  EXPECT_FALSE(slot.cadre->isHidden());
  montre_bouton(slot, symbole, Apparence::Lecteur);
  EXPECT_TRUE(slot.cadre->isHidden());
  EXPECT_TRUE(slot.cadreOmbre->isHidden());
  EXPECT_FALSE(slot.ombre->isHidden());
  montre_bouton(slot, invisible, Apparence::Lecteur);
  EXPECT_EQ(slot.btn->code(), 0);
  EXPECT_TRUE(slot.ombre->isHidden());
  EXPECT_EQ(slot.btn->size(), QSize(50, 50));
}

}  // namespace

namespace {

// A shadow paints with its label's lines while both show the same text the same way, and exactly
// as it would with its own; once the label shows something else, the shadow lays its own text out.
TEST(Looks, AShadowPaintsWithItsLabelsLinesOnlyWhileTheyMatch) {
  QString contenu;
  while (contenu.size() < 3000) contenu += QStringLiteral("Les élèves & la forêt en automne. ");
  for (bool estTexte : {true, false}) {
    Etiquettes e(Apparence::Lecteur, estTexte);
    const QString r = avec(enreg_defaut(estTexte ? QStringLiteral("texte") : QStringLiteral("titre")),
                           {{"[LIGNE_TITRE]", "R&D en forêt"}, {"[OMBRE]", "1"}, {"[COULEUR]", "255"},
                            {"[OMBRE_COULEUR]", "65280"}, {"[ALIGNEMENT]", "2"}});
    if (estTexte)
      montre_texte(e.l, e.s, r, &contenu, Apparence::Lecteur);
    else
      montre_titre(e.l, e.s, r, Apparence::Lecteur);
    SCOPED_TRACE(estTexte ? "text" : "title");
    ASSERT_TRUE(e.s->peintCommeModele());
    const QImage partagee = e.s->grab().toImage();
    e.s->setModele(nullptr);
    const QImage propre = e.s->grab().toImage();
    EXPECT_EQ(partagee, propre);
    // Drawn, and in the shadow's colour.
    bool vert = false;
    for (int y = 0; y < propre.height() && !vert; ++y)
      for (int x = 0; x < propre.width() && !vert; ++x) vert = propre.pixelColor(x, y) == QColor(0, 255, 0);
    EXPECT_TRUE(vert);

    e.s->setModele(e.l);
    e.l->setText(QStringLiteral("Autre chose"));
    EXPECT_FALSE(e.s->peintCommeModele());
    EXPECT_EQ(e.s->grab().toImage(), propre);
  }
}

}  // namespace
