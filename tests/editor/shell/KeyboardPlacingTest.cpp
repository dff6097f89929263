// Placing objects from the keyboard on the editor's canvas, and the snapping of a dragged object.
#include "../canvas/CanvasFixture.h"

#include "core/RecordKeys.h"
#include "editor/shell/CanvasOverlay.h"

#include <QKeyEvent>

using Objet = PageDocument::Objet;
using Cible = PageDocument::Cible;

namespace {

QString titre() {
  return record(QStringLiteral("titre"),
                {{"[LIGNE_TITRE]", "Le chat"}, {"[X]", " 40"}, {"[Y]", " 30"}, {"[TAILLE]", " 20"}});
}

QString texte() {
  return record(QStringLiteral("texte"), {{"[FICHIER_TEXTE]", ""}, {"[X]", " 100"}, {"[Y]", " 100"},
                                          {"[LARGEUR]", " 200"}, {"[HAUTEUR]", " 100"}});
}

QString lien(const char* x, const char* type = "lien page") {
  return record(QString::fromUtf8(type), {{"[BTN_ASPECT]", "invisible"}, {"[BTN_X]", QString::fromLatin1(x)},
                                          {"[BTN_Y]", " 300"}, {"[BTN_LARGEUR]", " 120"}, {"[BTN_HAUTEUR]", " 60"}});
}

// A key as the window system sends it while it is held: presses and releases marked as repeats,
// then the last release.
void tient(QWidget* w, Qt::Key key, int presses, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  for (int i = 0; i < presses; ++i) {
    QKeyEvent press(QEvent::KeyPress, key, mods, QString(), i > 0);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, QString(), i + 1 < presses);
    QApplication::sendEvent(w, &release);
  }
}

std::string nom(const std::optional<Cible>& c) {
  if (!c) return "none";
  return std::to_string(static_cast<int>(c->objet)) + "/" + std::to_string(c->slot);
}

}  // namespace

class KeyboardPlacing : public CanvasTest {
 protected:
  void ouvre_page() {
    ecrit_page("depart.dat", {page_vide(), titre(), texte(), lien(" 300"), lien(" 450", "lien web")});
    ouvre();
  }
  std::string selection() const { return nom(fond()->selection()); }
  QRect contour() const { return fond()->reperes()->selection(); }
};

TEST_F(KeyboardPlacing, TabAndClicksSelectTheBackgroundClears) {
  ouvre_page();
  PageCanvas* f = fond();
  EXPECT_EQ(selection(), "none");
  // Tab goes through the single objects, then the buttons by slot, and round again; Shift+Tab back.
  const std::string ordre[] = {nom(Cible{Objet::Titre, -1}), nom(Cible{Objet::Texte, -1}), nom(Cible{Objet::Bouton, 0}),
                               nom(Cible{Objet::Bouton, 1}), nom(Cible{Objet::Titre, -1})};
  for (const std::string& attendu : ordre) {
    QTest::keyClick(f, Qt::Key_Tab);
    EXPECT_EQ(selection(), attendu);
  }
  QTest::keyClick(f, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(selection(), nom(Cible{Objet::Bouton, 1}));
  // The outline is the button's zone, and the status bar shows its readouts.
  EXPECT_EQ(contour(), QRect(450, 300, 120, 60));
  EXPECT_TRUE(fenetre_->barre_etat()->isVisible());
  EXPECT_EQ(fenetre_->etiq_etat(0)->text(), QStringLiteral("450,300"));
  EXPECT_EQ(fenetre_->etiq_etat(1)->text(), QStringLiteral("120x60"));
  EXPECT_EQ(fenetre_->etiq_etat(2)->text(), QStringLiteral("Zone sensible (lien)"));

  // A click on the text zone selects it, shows its readouts and gives the canvas the keys.
  QTest::mouseClick(f->zone_texte(), Qt::LeftButton, Qt::NoModifier, {10, 10});
  EXPECT_EQ(selection(), nom(Cible{Objet::Texte, -1}));
  EXPECT_EQ(contour(), f->zone_texte()->geometry());
  EXPECT_EQ(fenetre_->focusWidget(), f);
  EXPECT_TRUE(fenetre_->barre_etat()->isVisible());
  EXPECT_EQ(fenetre_->etiq_etat(2)->text(), QStringLiteral("Texte"));
  // A click on a button selects it; a click on the page clears the selection and its outline.
  QTest::mouseClick(f->prend_bouton(0), Qt::LeftButton, Qt::NoModifier, {5, 5});
  EXPECT_EQ(selection(), nom(Cible{Objet::Bouton, 0}));
  QTest::mouseClick(f, Qt::LeftButton, Qt::NoModifier, {600, 20});
  EXPECT_EQ(selection(), "none");
  EXPECT_TRUE(contour().isEmpty());
  EXPECT_FALSE(fenetre_->barre_etat()->isVisible());
  // Nothing was changed.
  EXPECT_EQ(doc().pile()->count(), 0);
}

TEST_F(KeyboardPlacing, ArrowsMoveByOneOrTenAndAHeldKeyIsOneUndoStep) {
  ouvre_page();
  PageCanvas* f = fond();
  QTest::keyClick(f, Qt::Key_Tab);  // the title
  // Right held for five moves: one step.
  tient(f, Qt::Key_Right, 5);
  EXPECT_EQ(lit_champ(cle::kX, doc().unique(Objet::Titre).enreg), QStringLiteral(" 45"));
  EXPECT_EQ(doc().pile()->count(), 1);
  EXPECT_EQ(f->etiq_titre()->pos(), QPoint(45, 30));
  EXPECT_EQ(contour(), f->etiq_titre()->geometry());
  EXPECT_EQ(fenetre_->etiq_etat(0)->text(), QStringLiteral("45,30"));
  // Shift+Up twice, let go in between: two steps of ten.
  tient(f, Qt::Key_Up, 1, Qt::ShiftModifier);
  tient(f, Qt::Key_Up, 1, Qt::ShiftModifier);
  EXPECT_EQ(lit_champ(cle::kY, doc().unique(Objet::Titre).enreg), QStringLiteral(" 10"));
  EXPECT_EQ(doc().pile()->count(), 3);
  // One Ctrl+Z undoes a step; three bring the title back where it was, and the page is as saved.
  action("M_EditionAnnuler")->trigger();
  EXPECT_EQ(lit_champ(cle::kY, doc().unique(Objet::Titre).enreg), QStringLiteral(" 20"));
  action("M_EditionAnnuler")->trigger();
  action("M_EditionAnnuler")->trigger();
  EXPECT_EQ(doc().unique(Objet::Titre).enreg, titre());
  EXPECT_FALSE(doc().modifie());

  // A held key that moves to another object starts another step; a button moves by [BTN_X],
  // its size kept.
  QTest::keyClick(f, Qt::Key_Tab);
  QTest::keyClick(f, Qt::Key_Tab);  // button 0
  tient(f, Qt::Key_Left, 3);
  tient(f, Qt::Key_Down, 2, Qt::ShiftModifier);
  const QString b = doc().bouton(0).enreg;
  EXPECT_EQ(lit_champ(cle::kBtnX, b), QStringLiteral(" 297"));
  EXPECT_EQ(lit_champ(cle::kBtnY, b), QStringLiteral(" 320"));
  EXPECT_EQ(lit_champ(cle::kBtnLargeur, b), QStringLiteral(" 120"));
  EXPECT_EQ(f->aspect_bouton(0).zone, QRect(297, 320, 120, 60));
  EXPECT_EQ(contour(), QRect(297, 320, 120, 60));
  EXPECT_EQ(doc().pile()->count(), 2);
  // A save ends the run: the next repeat is a step of its own, so the saved state can be undone to.
  doc().marque_enregistre();
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(f, &repeat);
  EXPECT_EQ(doc().pile()->count(), 3);
  action("M_EditionAnnuler")->trigger();
  EXPECT_FALSE(doc().modifie());
}

TEST_F(KeyboardPlacing, DeleteEnterAndTheMenuKeys) {
  ouvre_page();
  PageCanvas* f = fond();
  QStringList titres;
  QStringList liens;
  fenetre_->dialogues.titre_forme = [&](const QString& e, const Apercu&) {
    titres << e;
    return QString();
  };
  fenetre_->dialogues.lien = [&](const QString& e, LinkRequest) {
    liens << e;
    return QString();
  };
  // Enter opens the selected object's "Modifier": the title's format, the web link's dialog.
  QTest::keyClick(f, Qt::Key_Tab);
  QTest::keyClick(f, Qt::Key_Return);
  EXPECT_EQ(titres, QStringList{titre()});
  QTest::keyClick(f, Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(f, Qt::Key_Enter);
  ASSERT_EQ(liens.size(), 1);
  EXPECT_EQ(lit_champ(cle::kType, liens.first()), QStringLiteral("lien web"));

  // Shift+F10 and the menu key open the context menu of the selected object.
  QMenu* mc1 = fenetre_->menu(QStringLiteral("Mc1"));
  const struct {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  } touches[] = {{"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}, {"menu key", Qt::Key_Menu, Qt::NoModifier}};
  for (const auto& t : touches) {
    QTest::keyClick(f, t.key, t.mods);
    EXPECT_TRUE(mc1->isVisible()) << t.what;
    EXPECT_EQ(fenetre_->objet_menu(), QStringLiteral("lien web")) << t.what;
    EXPECT_EQ(fenetre_->num_bouton(), 1) << t.what;
    mc1->hide();
  }
  // F10 alone is not the menu.
  QTest::keyClick(f, Qt::Key_F10);
  EXPECT_FALSE(mc1->isVisible());

  // Delete takes the button off as one step; the selection goes with it, and Ctrl+Z brings it back.
  QTest::keyClick(f, Qt::Key_Delete);
  EXPECT_FALSE(doc().bouton(1).present);
  EXPECT_EQ(selection(), "none");
  EXPECT_TRUE(contour().isEmpty());
  EXPECT_EQ(doc().pile()->count(), 1);
  // Without a selection the keys change nothing.
  for (Qt::Key k : {Qt::Key_Delete, Qt::Key_Right, Qt::Key_Return}) QTest::keyClick(f, k);
  EXPECT_EQ(doc().pile()->count(), 1);
  EXPECT_EQ(titres.size(), 1);
  action("M_EditionAnnuler")->trigger();
  EXPECT_TRUE(doc().bouton(1).present);
  EXPECT_FALSE(doc().modifie());
}

TEST_F(KeyboardPlacing, ADragSnapsToThePageCentreWithAGuideAndAltMovesFreely) {
  ecrit_page("depart.dat", {page_vide(), texte()});
  ouvre();
  EtiquettePage* t = fond()->zone_texte();
  const struct {
    const char* what;
    Qt::KeyboardModifiers mods;
    const char* x;
    std::optional<int> guide;
  } cases[] = {
      // Its centre brought 2 px left of the page's centre (320): the zone stands at 220.
      {"snapped", Qt::NoModifier, " 220", 320},
      {"Alt held", Qt::AltModifier, " 218", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    doc().pile()->setIndex(0);
    ASSERT_EQ(t->geometry(), QRect(100, 100, 200, 100));
    QTest::mousePress(t, Qt::LeftButton, Qt::NoModifier, {100, 50});
    // The pointer from (200, 150) to (318, 170) of the page: the zone's top-left to (218, 120).
    QMouseEvent move(QEvent::MouseMove, QPointF(218, 70), t->mapToGlobal(QPointF(218, 70)), Qt::NoButton,
                     Qt::LeftButton, c.mods);
    QApplication::sendEvent(t, &move);
    EXPECT_EQ(fond()->reperes()->guideX(), c.guide);
    EXPECT_EQ(fond()->reperes()->guideY(), std::nullopt);
    QTest::mouseRelease(t, Qt::LeftButton, c.mods, t->mapFromParent(QPoint(318, 170)));
    EXPECT_EQ(fond()->reperes()->guideX(), std::nullopt);
    const QString r = doc().unique(Objet::Texte).enreg;
    EXPECT_EQ(lit_champ(cle::kX, r), QString::fromLatin1(c.x));
    EXPECT_EQ(lit_champ(cle::kY, r), QStringLiteral(" 120"));
    EXPECT_EQ(doc().pile()->count(), 1);
  }
}

// The keys never push an object off the 640 x 480 page: a move stops at the edge it reaches, so
// that the whole object stays on the page when it fits, its top-left corner when it does not. An
// object already partly off moves only back towards the page; the other side stays as it is.
TEST_F(KeyboardPlacing, ArrowsStopAtThePagesEdges) {
  const QString zone = record(QStringLiteral("texte"), {{"[FICHIER_TEXTE]", ""}, {"[X]", " 430"}, {"[Y]", " 5"},
                                                        {"[LARGEUR]", " 200"}, {"[HAUTEUR]", " 100"}});
  const QString large = record(QStringLiteral("texte"), {{"[FICHIER_TEXTE]", ""}, {"[X]", " 0"}, {"[Y]", " 0"},
                                                         {"[LARGEUR]", " 700"}, {"[HAUTEUR]", " 100"}});
  const auto bouton = [](const char* x, const char* y) {
    return record(QStringLiteral("lien page"), {{"[BTN_ASPECT]", "invisible"}, {"[BTN_X]", QString::fromLatin1(x)},
                                                {"[BTN_Y]", QString::fromLatin1(y)}, {"[BTN_LARGEUR]", " 120"},
                                                {"[BTN_HAUTEUR]", " 60"}});
  };
  const struct {
    const char* what;
    QString enreg;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int presses;
    const char* x;
    const char* y;
  } cases[] = {
      {"right edge: 430 + 200 stops at 640", zone, Qt::Key_Right, Qt::ShiftModifier, 3, " 440", " 5"},
      {"top edge", zone, Qt::Key_Up, Qt::ShiftModifier, 1, " 430", " 0"},
      {"left edge, one pixel at a time", bouton(" 2", " 300"), Qt::Key_Left, Qt::NoModifier, 5, " 0", " 300"},
      // Shift+Down used to take a button to 570,570, where it vanished.
      {"bottom edge", bouton(" 300", " 300"), Qt::Key_Down, Qt::ShiftModifier, 30, " 300", " 420"},
      {"right edge of a button", bouton(" 300", " 300"), Qt::Key_Right, Qt::ShiftModifier, 30, " 520", " 300"},
      {"wider than the page: its left edge stays at 0", large, Qt::Key_Right, Qt::ShiftModifier, 2, " 0", " 0"},
      {"already off: not further", bouton(" 570", " 570"), Qt::Key_Right, Qt::NoModifier, 1, " 570", " 570"},
      {"already off: back towards the page", bouton(" 570", " 570"), Qt::Key_Left, Qt::ShiftModifier, 1, " 560",
       " 570"},
      {"already off: the other side is left alone", bouton(" 570", " 570"), Qt::Key_Up, Qt::NoModifier, 1, " 570",
       " 569"},
      {"already off to the left: back", bouton("-50", " 100"), Qt::Key_Right, Qt::ShiftModifier, 1, "-40", " 100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ecrit_page("depart.dat", {page_vide(), c.enreg});
    if (fenetre_) {
      // The page written anew for each case: opened again from the file menu.
      selectionAnswers_.push_back(QStringLiteral("[FICHIER]depart.dat|"));
      action("m_ecran_ouvrir")->trigger();
    } else {
      ouvre();
    }
    PageCanvas* f = fond();
    QTest::keyClick(f, Qt::Key_Tab);
    ASSERT_NE(f->selection(), std::nullopt);
    tient(f, c.key, c.presses, c.mods);
    const PageDocument::Cible cible = *f->selection();
    const QString r = doc().etat(cible).enreg;
    const bool lien = cible.objet == Objet::Bouton;
    EXPECT_EQ(lit_champ(lien ? cle::kBtnX : cle::kX, r), QString::fromLatin1(c.x));
    EXPECT_EQ(lit_champ(lien ? cle::kBtnY : cle::kY, r), QString::fromLatin1(c.y));
    // The size never changes; the canvas shows the record.
    EXPECT_EQ(f->zone(cible).topLeft(), QPoint(lit_entier_champ(lien ? cle::kBtnX : cle::kX, r),
                                               lit_entier_champ(lien ? cle::kBtnY : cle::kY, r)));
    doc().marque_enregistre();
  }
}
