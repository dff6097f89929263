#include "CanvasFixture.h"

#include "core/RecordKeys.h"
#include "page/LinkLook.h"
#include "widgets/SymbolLabel.h"

#include <QScrollArea>

using Objet = PageDocument::Objet;

namespace {

QString titre(const char* taille, const char* texte = "Le &chat") {
  return record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", QString::fromUtf8(texte)}, {"[X]", " 40"}, {"[Y]", " 30"},
                                          {"[TAILLE]", QString::fromLatin1(taille)}, {"[OMBRE]", " 1"}});
}

QString lien(const char* aspect, std::initializer_list<std::pair<const char*, QString>> champs,
             const char* type = "lien page") {
  QString r = record(QString::fromUtf8(type), {{"[BTN_ASPECT]", QString::fromLatin1(aspect)}, {"[BTN_X]", " 300"},
                                               {"[BTN_Y]", " 200"}, {"[BTN_LARGEUR]", " 120"}, {"[BTN_HAUTEUR]", " 60"}});
  for (const auto& [k, v] : champs) r = ecrit_champ(QString::fromUtf8(k), r, v);
  return r;
}

QString texte(const char* fichier = "") {
  return record(QStringLiteral("texte"), {{"[FICHIER_TEXTE]", QString::fromUtf8(fichier)}, {"[X]", " 100"},
                                          {"[Y]", " 100"}, {"[LARGEUR]", " 200"}, {"[HAUTEUR]", " 100"}});
}

QString vignette(const char* rapport = " 1.333") {
  return record(QStringLiteral("vignette"), {{"[FICHIER_VIGNETTE]", "chat.bmp"}, {"[X]", " 50"}, {"[Y]", " 250"},
                                             {"[LARGEUR]", " 80"}, {"[HAUTEUR]", " 60"},
                                             {"[RAPPORT]", QString::fromLatin1(rapport)}});
}

}  // namespace

TEST_F(CanvasTest, EachKindShowsWithTheEditorsLook) {
  ecrit_image("vignette", "chat.bmp", {40, 30});
  ecrit_page("depart.dat",
             {page_vide(), titre(" 30"), texte(), vignette(),
              lien("symbole", {{"[BTN_CODE_SYMBOLE]", " 74"}, {"[BTN_TAILLE_SYMBOLE]", " 40"}, {"[BTN_OMBRE]", " 1"}}),
              lien("invisible", {}),
              lien("cadre", {{"[BTN_FORME_CADRE]", " 0"}, {"[BTN_EPAISSEUR_CADRE]", " 3"}, {"[BTN_OMBRE]", " 1"}})});
  ouvre();
  ASSERT_TRUE(fond()->isVisible());
  EXPECT_EQ(fond()->size(), QSize(640, 480));

  // The title as the pupils will see it ("&" marks an access key), a thin border, its shadow
  // 30 / 15 = 2 pixels off.
  EtiquettePage* t = fond()->etiq_titre();
  EXPECT_TRUE(t->isVisible());
  EXPECT_EQ(t->pos(), QPoint(40, 30));
  EXPECT_EQ(t->displayedText(), QStringLiteral("Le chat"));
  EXPECT_TRUE(t->bordure());
  EXPECT_TRUE(fond()->etiq_titre_ombre()->isVisible());
  EXPECT_EQ(fond()->etiq_titre_ombre()->pos(), QPoint(42, 32));

  // A text zone naming no file: an empty bordered zone of the recorded size.
  EXPECT_EQ(fond()->zone_texte()->geometry(), QRect(100, 100, 200, 100));
  EXPECT_TRUE(fond()->zone_texte()->bordure());
  EXPECT_TRUE(fond()->zone_texte()->text().isEmpty());

  // The thumbnail stretched to its recorded size, bordered.
  EXPECT_EQ(fond()->vignette_image()->geometry(), QRect(50, 250, 80, 60));
  EXPECT_FALSE(fond()->vignette_image()->image().isNull());

  // A symbol takes the symbol's size, not the record's, and its shadow sits 40 / 15 off.
  const LinkLook& symbole = fond()->aspect_bouton(0);
  EXPECT_NE(symbole.zone.size(), QSize(120, 60));
  EXPECT_EQ(symbole.zone.size(), SymbolLabel::glyphSize(symbole.code, symbole.points));
  EXPECT_TRUE(symbole.ombreSymbole);
  EXPECT_EQ(symbole.ombre.topLeft(), symbole.zone.topLeft() + QPoint(3, 3));

  // The invisible zone: a filled rectangle reading its name.
  const LinkLook& invisible = fond()->aspect_bouton(1);
  EXPECT_TRUE(invisible.legende);
  EXPECT_EQ(legende_zone_invisible(), QStringLiteral("Zone sensible Invisible"));
  EXPECT_TRUE(invisible.fond.isValid());
  EXPECT_EQ(invisible.zone, QRect(300, 200, 120, 60));

  // A frame of line width 3 with its shadow 3 pixels right and below.
  const LinkLook& cadre = fond()->aspect_bouton(2);
  EXPECT_TRUE(cadre.cadre && cadre.ombreCadre);
  EXPECT_EQ(cadre.epaisseur, 3);
  EXPECT_EQ(cadre.boiteOmbreCadre(), cadre.zone.translated(3, 3));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(CanvasTest, AFreedSlotIsReusedAndTheSlotsKeepTheirNumber) {
  ecrit_page("depart.dat", {page_vide(), lien("invisible", {}), lien("invisible", {}), lien("invisible", {})});
  ouvre();
  ASSERT_EQ(fond()->nb_slots(), 3);
  doc().retire({Objet::Bouton, 0});
  EXPECT_FALSE(fond()->bouton_affiche(0));
  EXPECT_EQ(doc().ajoute_bouton(lien("cadre", {})), 0);
  EXPECT_EQ(fond()->nb_slots(), 3);
  EXPECT_TRUE(fond()->aspect_bouton(0).cadre);
  // Undo takes the new button off again and puts the old one back.
  doc().pile()->undo();
  doc().pile()->undo();
  EXPECT_TRUE(fond()->bouton_affiche(0));
  EXPECT_FALSE(fond()->aspect_bouton(0).cadre);
}

TEST_F(CanvasTest, MissingFilesAreListedInOneMessageAndTheObjectsStayInPlace) {
  ecrit_page("depart.dat",
             {record(QStringLiteral("page"), {{"[FICHIER_PAGE]", "depart.dat"}, {"[ASPECT_PAGE]", "image"},
                                              {"[FICHIER_IMAGE_FOND]", "absent.jpg"}, {"[LARGEUR]", " 800"},
                                              {"[HAUTEUR]", " 600"}}),
              texte("perdu.txt"), vignette()});
  ouvre();
  ASSERT_EQ(messages_.size(), 1u);
  for (const char* nom : {"absent.jpg", "perdu.txt", "chat.bmp"})
    EXPECT_TRUE(messages_[0].texte.contains(QLatin1String(nom))) << nom;
  EXPECT_EQ(fond()->size(), QSize(800, 600));
  EXPECT_EQ(fond()->vignette_image()->geometry(), QRect(50, 250, 80, 60));
  EXPECT_TRUE(fond()->vignette_image()->isVisible());
  EXPECT_EQ(fond()->zone_texte()->geometry(), QRect(100, 100, 200, 100));
}

// --- Dragging with the mouse ---------------------------------------------------------------

namespace {

// A drag on a control with real mouse events: hover at from, press, move through the points,
// release at the last one.
void glisse(QWidget* w, QPoint from, std::initializer_list<QPoint> points) {
  QTest::mouseMove(w, from);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
  QPoint last = from;
  for (QPoint p : points) {
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    last = p;
  }
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, last);
}

}  // namespace

TEST_F(CanvasTest, HoverShapesFollowTheZoneAndTheKind) {
  ecrit_page("depart.dat", {page_vide(), titre(" 20"), texte()});
  ouvre();
  const struct {
    const char* what;
    QWidget* w;
    QPoint at;
    Qt::CursorShape shape;
  } cases[] = {
      {"text left border", fond()->zone_texte(), {3, 50}, Qt::SizeHorCursor},
      {"text right border", fond()->zone_texte(), {195, 50}, Qt::SizeHorCursor},
      {"text top border", fond()->zone_texte(), {100, 4}, Qt::SizeVerCursor},
      {"text corner counts as a side", fond()->zone_texte(), {2, 2}, Qt::SizeHorCursor},
      {"text middle", fond()->zone_texte(), {100, 50}, Qt::ArrowCursor},
      {"title never resizes", fond()->etiq_titre(), {2, 5}, Qt::ArrowCursor},
  };
  for (const auto& c : cases) {
    QTest::mouseMove(c.w, c.at);
    EXPECT_EQ(c.w->cursor().shape(), c.shape) << c.what;
  }
}

TEST_F(CanvasTest, DragsEndInTheRecordAsOneUndoStep) {
  ecrit_image("vignette", "chat.bmp", {40, 30});
  ecrit_page("depart.dat", {page_vide(), texte(), vignette()});
  ouvre();
  QFrame* barre = fenetre_->barre_etat();

  // Moving the thumbnail by (-70, 20): only its outline moves, the readout follows; the
  // record takes the new (negative) place at release.
  ImagePage* v = fond()->vignette_image();
  QTest::mouseMove(v, {40, 30});
  QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, {40, 30});
  EXPECT_TRUE(barre->isVisible());
  EXPECT_EQ(fenetre_->etiq_etat(2)->text(), QStringLiteral("chat.bmp"));
  EXPECT_TRUE(v->image().isNull());
  QMouseEvent move(QEvent::MouseMove, QPointF(-30, 50), v->mapToGlobal(QPointF(-30, 50)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(v, &move);
  EXPECT_EQ(fenetre_->etiq_etat(0)->text(), QStringLiteral("-20,270"));
  QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, {0, 0});
  EXPECT_FALSE(barre->isVisible());
  EXPECT_FALSE(v->image().isNull());
  const QString r = doc().unique(Objet::Vignette).enreg;
  EXPECT_EQ(lit_champ(cle::kX, r), QStringLiteral("-20"));
  EXPECT_EQ(lit_champ(cle::kY, r), QStringLiteral(" 270"));
  EXPECT_EQ(doc().pile()->count(), 1);
  EXPECT_TRUE(doc().modifie());

  // Shrinking it from its right border below the minimum: 26.666… wide, height from the ratio.
  glisse(v, {77, 30}, {{45, 30}, {24, 30}});
  const QString petit = doc().unique(Objet::Vignette).enreg;
  EXPECT_EQ(lit_champ(cle::kLargeur, petit), QStringLiteral(" 26.66667"));
  EXPECT_EQ(lit_champ(cle::kHauteur, petit), QStringLiteral(" 20"));
  EXPECT_EQ(doc().pile()->count(), 2);

  // The right border of the text zone dragged left past its middle moves its left edge.
  EtiquettePage* t = fond()->zone_texte();
  glisse(t, {196, 50}, {{150, 50}, {60, 50}});
  const QString zone = doc().unique(Objet::Texte).enreg;
  EXPECT_EQ(lit_champ(cle::kX, zone), QStringLiteral(" 160"));
  EXPECT_EQ(lit_champ(cle::kLargeur, zone), QStringLiteral(" 90"));
  EXPECT_EQ(t->geometry(), QRect(160, 100, 90, 100));
  EXPECT_EQ(doc().pile()->count(), 3);
}

TEST_F(CanvasTest, ALinkDraggedThroughTheWindowFollowsThePointerPastItsFirstPlace) {
  // The events go through the window, as the window system delivers them: the moves reach the
  // pressed control only while it holds the mouse. Each step leaves the place the link had.
  const char* aspects[] = {"symbole", "cadre", "invisible"};
  ecrit_page("depart.dat", {page_vide(), lien(aspects[0], {{"[BTN_Y]", " 0"}}), lien(aspects[1], {{"[BTN_Y]", " 100"}}),
                            lien(aspects[2], {{"[BTN_Y]", " 200"}})});
  ouvre();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre_.get()));
  QWindow* fenetre = fenetre_->windowHandle();
  for (int i = 0; i < 3; ++i) {
    QWidget* btn = fond()->prend_bouton(i);
    ASSERT_NE(btn, nullptr) << aspects[i];
    const QPoint depart = fenetre_->mapFromGlobal(btn->mapToGlobal(btn->rect().center()));
    QTest::mouseMove(fenetre, depart);
    QTest::mousePress(fenetre, Qt::LeftButton, Qt::NoModifier, depart);
    for (int pas = 1; pas <= 3; ++pas) QTest::mouseMove(fenetre, depart + QPoint(100 * pas, 0));
    QTest::mouseRelease(fenetre, Qt::LeftButton, Qt::NoModifier, depart + QPoint(300, 0));
    EXPECT_EQ(lit_champ(cle::kBtnX, doc().bouton(i).enreg), QStringLiteral(" 600")) << aspects[i];
    EXPECT_EQ(lit_champ(cle::kBtnY, doc().bouton(i).enreg), QStringLiteral(" ") + QString::number(100 * i))
        << aspects[i];
  }
}

TEST_F(CanvasTest, AMoveThatComesBackStillModifiesThePage) {
  ecrit_page("depart.dat", {page_vide(), texte()});
  ouvre();
  EXPECT_FALSE(doc().modifie());
  // Positions are within the control, which moves with the pointer.
  glisse(fond()->zone_texte(), {100, 50}, {{130, 70}, {70, 30}});
  EXPECT_TRUE(doc().modifie());
  EXPECT_EQ(doc().pile()->count(), 1);
  EXPECT_EQ(fond()->zone_texte()->geometry(), QRect(100, 100, 200, 100));
  // A plain click is not a move.
  QTest::mouseClick(fond()->zone_texte(), Qt::LeftButton, Qt::NoModifier, {100, 50});
  EXPECT_EQ(doc().pile()->count(), 1);
}

TEST_F(CanvasTest, RightPressSetsTheMenuObjectAndItsEntries) {
  ecrit_page("depart.dat", {page_vide(), titre(" 20"), lien("invisible", {}),
                            lien("invisible", {{"[BTN_X]", " 450"}}, "lien web")});
  ouvre();
  const struct {
    const char* what;
    std::function<QWidget*()> w;  // taken when pressed: a link's live control goes to the link it is taken for
    QPoint at;
    const char* objet;
    int num;
    bool supprimer;
    bool ouvrir;
    bool positionner;
  } cases[] = {
      {"title", [&] { return fond()->etiq_titre(); }, {3, 3}, "titre", 0, true, false, true},
      {"page link", [&] { return fond()->prend_bouton(0); }, {5, 5}, "lien page", 0, true, true, true},
      {"web link", [&] { return fond()->prend_bouton(1); }, {5, 5}, "lien web", 1, true, false, true},
      {"background", [&] { return fond(); }, {600, 450}, "fond", 1, true, false, false},
      {"beside the page", [&] { return fenetre_->zone(); }, {2, 2}, "page", 1, false, false, false},
      {"beside the page, where it scrolls", [&] { return fenetre_->defilement()->viewport(); }, {2, 2}, "page", 1,
       false, false, false},
  };
  QMenu* mc1 = fenetre_->menu(QStringLiteral("Mc1"));
  for (const auto& c : cases) {
    QTest::mousePress(c.w(), Qt::RightButton, Qt::NoModifier, c.at);
    EXPECT_EQ(fenetre_->objet_menu(), QString::fromUtf8(c.objet)) << c.what;
    EXPECT_EQ(fenetre_->num_bouton(), c.num) << c.what;
    EXPECT_EQ(action("Mc_supprimer")->isEnabled(), c.supprimer) << c.what;
    EXPECT_EQ(action("mc_ouvrir")->isEnabled(), c.ouvrir) << c.what;
    EXPECT_EQ(action("mc_positionner")->isEnabled(), c.positionner) << c.what;
    EXPECT_TRUE(mc1->isVisible()) << c.what;
    mc1->hide();
    QTest::mouseRelease(c.w(), Qt::RightButton, Qt::NoModifier, c.at);
  }
  EXPECT_EQ(doc().pile()->count(), 0);
}

// A double-click on an object opens its dialog, as Enter and "&Modifier" do; it selects the
// object and moves nothing.
TEST_F(CanvasTest, ADoubleClickOnAnObjectOpensItsDialog) {
  ecrit_image("vignette", "chat.bmp", {40, 30});
  ecrit_page("depart.dat", {page_vide(), titre(" 20"), texte(), vignette(), lien("invisible", {})});
  ouvre();
  QStringList ouverts;
  EditorDialogs& d = fenetre_->dialogues;
  d.titre_forme = [&](const QString&, const Apercu&) {
    ouverts << "titre";
    return QString();
  };
  d.texte_forme = [&](const QString&, const Apercu&) {
    ouverts << "texte";
    return QString();
  };
  d.selection_image = [&](const QString&) {
    ouverts << "image";
    return QString();
  };
  d.lien = [&](const QString& e, LinkRequest) {
    ouverts << lit_champ(cle::kType, e);
    return QString();
  };
  const struct {
    const char* what;
    std::function<QWidget*()> w;
    QPoint at;
    PageDocument::Cible cible;
    const char* dialogue;
  } cases[] = {
      {"title", [&] { return fond()->etiq_titre(); }, {3, 3}, {Objet::Titre, -1}, "titre"},
      {"text zone", [&] { return fond()->zone_texte(); }, {100, 50}, {Objet::Texte, -1}, "texte"},
      {"picture", [&] { return fond()->vignette_image(); }, {40, 30}, {Objet::Vignette, -1}, "image"},
      {"link button", [&] { return fond()->prend_bouton(0); }, {60, 30}, {Objet::Bouton, 0}, "lien page"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ouverts.clear();
    QWidget* w = c.w();
    ASSERT_NE(w, nullptr);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, c.at);
    EXPECT_EQ(ouverts, QStringList{QString::fromUtf8(c.dialogue)});
    EXPECT_EQ(fond()->selection(), std::optional<PageDocument::Cible>(c.cible));
  }
  // Two plain clicks in a row on one object are a double-click too: the presses the link layer
  // passes on carry no time of the window system, by which the toolkit would tell one.
  ouverts.clear();
  QTest::mouseClick(fond()->etiq_titre(), Qt::LeftButton, Qt::NoModifier, {3, 3});
  EXPECT_TRUE(ouverts.isEmpty());
  QTest::mouseClick(fond()->etiq_titre(), Qt::LeftButton, Qt::NoModifier, {4, 3});
  EXPECT_EQ(ouverts, QStringList{"titre"});
  // A third click starts anew; a click on another object is no double-click.
  QTest::mouseClick(fond()->etiq_titre(), Qt::LeftButton, Qt::NoModifier, {4, 3});
  QTest::mouseClick(fond()->zone_texte(), Qt::LeftButton, Qt::NoModifier, {100, 50});
  EXPECT_EQ(ouverts, QStringList{"titre"});
  // Nothing moved, and the picture taken away while the press held it is back.
  EXPECT_EQ(doc().pile()->count(), 0);
  EXPECT_FALSE(fond()->vignette_image()->image().isNull());
  // A double-click on the page itself opens nothing.
  ouverts.clear();
  QTest::mouseDClick(fond(), Qt::LeftButton, Qt::NoModifier, {600, 450});
  EXPECT_TRUE(ouverts.isEmpty());
}

TEST_F(CanvasTest, APageOfManyRecordsOpensShowsAllItsButtonsAndSavesThemAll) {
  // 32,768 overlapping framed buttons with shadows and as many titles: the canvas shows every button, painted
  // whole, and a save writes every record back.
  QStringList records{page_vide()};
  const QString zone = lien("cadre", {{"[BTN_OMBRE]", " 1"}, {"[BTN_EPAISSEUR_CADRE]", " 2"}});
  for (int i = 0; i < 65536; ++i) records << (i % 2 ? zone : titre(" 12"));
  ecrit_page("depart.dat", records);
  ouvre();
  EXPECT_TRUE(fond()->etiq_titre()->isVisible());
  EXPECT_TRUE(fond()->bouton_affiche(0));
  EXPECT_TRUE(fond()->bouton_affiche(32767));
  EXPECT_EQ(fond()->nb_slots(), 32768);
  fond()->grab();  // painted whole, without a control per button
  EXPECT_TRUE(messages_.empty());
  doc().pose({Objet::Titre, -1}, titre(" 14"));
  QTest::keyClick(fenetre_.get(), Qt::Key_S, Qt::ControlModifier);
  Page relue;
  ASSERT_TRUE(lit_page(dir_.path() + QStringLiteral("classe/scenario/depart.dat"), &relue));
  EXPECT_EQ(relue.liens().size(), 32768);
}
