/*
 * Drives the positionner dialog with real mouse and key events over a page of a given size. Each
 * test checks where its picture or text control sits, what its four readouts show and what record
 * it hands back. The fixture builds an EditorContext over a temporary folder that holds a text
 * file and a 40 × 30 picture. ouvre opens the dialog modeless, so a test can act and inspect
 * between steps. run calls positionner::demande modally, with the action registered through
 * whenShown driving it. Records are built from defaults with avec, vignette and texte, and w finds
 * controls by object name on the dialog ouvre opened.
 */
#include "DialogDriver.h"
#include "TempDir.h"

#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/positionner.h"
#include "page/EtiquettePage.h"
#include "page/ImagePage.h"
#include "widgets/PaintedIcons.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <memory>

using namespace DialogDriver;

namespace {

// Writes each key/value pair into the record in the order given, so a pair that names a key
// already written replaces it.
QString avec(QString r, std::initializer_list<std::pair<const char*, const char*>> champs) {
  for (const auto& [cle, valeur] : champs) r = ecrit_champ(QString::fromUtf8(cle), r, QString::fromUtf8(valeur));
  return r;
}

// A picture link record placed at 20,30 and sized 200 × 150 with ratio 1.333. The caller's fields
// are written last, so they override these.
QString vignette(std::initializer_list<std::pair<const char*, const char*>> champs = {}) {
  return avec(avec(enreg_defaut(genre::kLienVignette),
                   {{"[X]", "20"}, {"[Y]", "30"}, {"[LARGEUR]", "200"}, {"[HAUTEUR]", "150"}, {"[RAPPORT]", "1.333"}}),
              champs);
}

// A text link record placed at 40,50 and sized 200 × 100 that reads poeme.txt from the text
// folder; the caller's fields are written last.
QString texte(std::initializer_list<std::pair<const char*, const char*>> champs = {}) {
  return avec(avec(enreg_defaut(genre::kLienTexte), {{"[X]", "40"}, {"[Y]", "50"}, {"[LARGEUR]", "200"},
                                                     {"[HAUTEUR]", "100"}, {"[FICHIER_TEXTE]", "poeme.txt"}}),
              champs);
}

// A drag with real mouse events on a control: hover at from, press, move through the points,
// release at the last one.
void glisse(QWidget* w, QPoint from, std::initializer_list<QPoint> points) {
  QTest::mouseMove(w, from);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
  QPoint last = from;
  for (QPoint p : points) {
    // The move carries the left button in its buttons state, so the control sees a drag in
    // progress rather than a plain hover.
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    last = p;
  }
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, last);
}

class PositionnerTest : public ::testing::Test {
 protected:
  // The picture folder path is joined straight to "chat.png", so the picture lands inside that
  // folder, and the test at the opening checks its 40 × 30 size through the dialog.
  PositionnerTest() {
    contexte.parametres = enreg_defaut(genre::kDefaut);
    contexte.dossiers.texte = dossier.mkdir(QStringLiteral("texte"));
    contexte.dossiers.vignette = dossier.mkdir(QStringLiteral("vignette"));
    dossier.write(QStringLiteral("texte/poeme.txt"), "Il pleut doucement sur la ville.");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(contexte.dossiers.vignette + QStringLiteral("chat.png"));
  }

  // The dialog shown, not modal, on a record over a 640 × 480 page.
  positionner& ouvre(const QString& enreg, const FormatDialog& format = {}) {
    // Assigning to the unique_ptr destroys any dialog an earlier ouvre left, so one test can
    // reopen on several records.
    dialog = std::make_unique<positionner>(enreg, contexte, QSize(640, 480), QColor(Qt::white), QImage(), format,
                                           nullptr);
    dialog->show();
    return *dialog;
  }

  // Runs the dialog modally while `action` drives it; answers its answer.
  QString run(const QString& enreg, std::function<void(QWidget*)> action, const FormatDialog& format = {}) {
    // whenShown has to be queued first because demande blocks until the dialog closes, and the
    // action runs while it is up.
    whenShown(QStringLiteral("positionner"), std::move(action));
    return positionner::demande(enreg, contexte, QSize(640, 480), Qt::white, QImage(), format);
  }

  template <typename T>
  T* w(const char* name) {
    // The EXPECT reports a missing control by name, but the null pointer is still returned to the
    // caller.
    T* widget = dialog->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QString lectures() {
    // Readouts in the same X|Y|width|height order as champs, so the two strings can be compared to
    // one expected value.
    return QStringList{w<QLabel>("etiq_X")->text(), w<QLabel>("etiq_Y")->text(), w<QLabel>("etiq_largeur")->text(),
                       w<QLabel>("etiq_hauteur")->text()}
        .join(u'|');
  }
  QString champs() {
    // The four place fields of the record the dialog holds now, which change only when a drag
    // ends.
    const QString r = dialog->enregistrement();
    return QStringList{lit_champ(cle::kX, r), lit_champ(cle::kY, r), lit_champ(cle::kLargeur, r),
                       lit_champ(cle::kHauteur, r)}
        .join(u'|');
  }

  TempDir dossier;
  EditorContext contexte;
  std::unique_ptr<positionner> dialog;
};

}  // namespace

TEST_F(PositionnerTest, OpensWithTheObjectAtItsPlaceAndTheReadouts) {
  ouvre(vignette({{"[FICHIER_VIGNETTE]", "chat.png"}}));
  auto* v = w<ImagePage>("vignette");
  EXPECT_TRUE(v->isVisible());
  EXPECT_FALSE(w<EtiquettePage>("zone_texte")->isVisible());
  // The control sits at the record's place and size, and the 40 × 30 picture is shown scaled into
  // the 200 × 150 frame. The readouts pad positive values with a leading space.
  EXPECT_EQ(v->geometry(), QRect(20, 30, 200, 150));
  EXPECT_EQ(v->image().size(), QSize(40, 30));
  EXPECT_EQ(lectures(), QStringLiteral(" 20| 30| 200| 150"));
  // Modifier is disabled here, on a picture opened without a format function, and enabled further
  // down, on a text opened with one.
  EXPECT_FALSE(w<QPushButton>("btn_modifier")->isEnabled());
  EXPECT_EQ(w<QWidget>("fond")->size(), QSize(640, 480));
  // The buttons and readouts lie in the bottom-right corner.
  auto* support = w<QWidget>("support");
  EXPECT_EQ(support->geometry().bottomRight(), dialog->rect().bottomRight());

  // Reopening on a text record with a shadow and a format function that confirms nothing; both the
  // text zone and its shadow zone show.
  ouvre(texte({{"[OMBRE]", "1"}}), [](const QString&, const Apercu&) { return QString(); });
  auto* t = w<EtiquettePage>("zone_texte");
  EXPECT_TRUE(t->isVisible());
  EXPECT_TRUE(w<EtiquettePage>("zone_texte_ombre")->isVisible());
  EXPECT_EQ(t->geometry(), QRect(40, 50, 200, 100));
  EXPECT_EQ(t->text(), QStringLiteral("Il pleut doucement sur la ville."));
  EXPECT_TRUE(w<QPushButton>("btn_modifier")->isEnabled());
  EXPECT_EQ(lectures(), QStringLiteral(" 40| 50| 200| 100"));

  // Only X is set on the video record; Y, width and height come from the video defaults, and the
  // frame shows image_zone_video.
  ouvre(avec(enreg_defaut(genre::kLienVideo), {{"[X]", "5"}}));
  EXPECT_EQ(w<ImagePage>("vignette")->image(), image_zone_video());
  EXPECT_EQ(w<ImagePage>("vignette")->geometry(), QRect(5, 100, 320, 240));
}

TEST_F(PositionnerTest, AMissingOrForbiddenPictureLeavesAFrameThatCanBePlaced) {
  // A missing file, a path that climbs out of the picture folder and an empty name all leave a
  // visible frame with no image.
  for (const char* nom : {"absent.jpg", "../texte/poeme.txt", ""}) {
    SCOPED_TRACE(nom);
    const QString answer = run(vignette({{"[FICHIER_VIGNETTE]", nom}}), [](QWidget* d) {
      auto* v = d->findChild<ImagePage*>(QStringLiteral("vignette"));
      EXPECT_TRUE(v->isVisible());
      EXPECT_TRUE(v->image().isNull());
      glisse(v, {100, 75}, {{120, 85}});
      click(d, "btn_ok");
    });
    // The drag from 100,75 to 120,85 moves the frame by 20,10, so 20 + 20 = 40 and 30 + 10 = 40.
    EXPECT_EQ(lit_champ(cle::kX, answer), QStringLiteral(" 40"));
    EXPECT_EQ(lit_champ(cle::kY, answer), QStringLiteral(" 40"));
  }
}

TEST_F(PositionnerTest, DraggingMovesThePlaceAndTheReadoutsFollow) {
  ouvre(vignette({{"[FICHIER_VIGNETTE]", "chat.png"}}));
  auto* v = w<ImagePage>("vignette");
  QTest::mouseMove(v, {100, 75});
  QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, {100, 75});
  // Only the frame moves while the picture is away.
  EXPECT_TRUE(v->image().isNull());
  // The move from 100,75 to 130,95 is a shift of 30,20, so the frame goes from 20,30 to 50,50
  // while its size stays.
  QMouseEvent move(QEvent::MouseMove, QPointF(130, 95), v->mapToGlobal(QPointF(130, 95)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(v, &move);
  EXPECT_EQ(v->geometry(), QRect(50, 50, 200, 150));
  EXPECT_EQ(lectures(), QStringLiteral(" 50| 50| 200| 150"));
  // The record changes at the release only.
  EXPECT_EQ(champs(), QStringLiteral("20|30|200|150"));
  QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, {100, 75});
  EXPECT_EQ(champs(), QStringLiteral(" 50| 50| 200| 150"));
  EXPECT_FALSE(v->image().isNull());

  // Off the page, up and to the left: negative places are kept.
  glisse(v, {100, 75}, {{-100, -120}});
  // The shift is -200,-195 from 50,50, giving -150,-145; negative values carry a minus where
  // positive ones carry a space.
  EXPECT_EQ(champs(), QStringLiteral("-150|-145| 200| 150"));
  EXPECT_EQ(lectures(), QStringLiteral("-150|-145| 200| 150"));

  ouvre(texte());
  auto* t = w<EtiquettePage>("zone_texte");
  // A shift of -10,+10 moves the text from 40,50 to 30,60, and the shadow zone follows the move.
  glisse(t, {100, 50}, {{90, 60}});
  EXPECT_EQ(t->geometry(), QRect(30, 60, 200, 100));
  EXPECT_EQ(champs(), QStringLiteral(" 30| 60| 200| 100"));
  EXPECT_TRUE(w<EtiquettePage>("zone_texte_ombre")->isVisible());
}

TEST_F(PositionnerTest, ResizingKeepsThePictureRatioAndLeavesTheTextZoneFree) {
  // Each case opens one record, hovers a point near an edge and checks the resize cursor there,
  // then drags and checks the record and the readouts. For the right edge at ratio 2, the width
  // follows the pointer to 245 and the height is 245 / 2 = 122.5, shown as 122. For the bottom
  // edge, a height of 225 gives 225 × 1.333 = 299.9, shown as 299.
  const struct {
    const char* name;
    QString record;
    const char* control;
    QPoint from;
    std::vector<QPoint> to;  // each relative to the control where the previous move left it
    const char* fields;      // [X]|[Y]|[LARGEUR]|[HAUTEUR] after the drag
    Qt::CursorShape hover;
  } cases[] = {
      {"picture, right edge", vignette({{"[RAPPORT]", "2"}, {"[HAUTEUR]", "100"}}), "vignette", {195, 50},
       {{245, 50}}, " 20| 30| 245| 122", Qt::SizeHorCursor},
      {"picture, corner counts as the side", vignette(), "vignette", {198, 148}, {{150, 148}}, " 20| 30| 150| 112",
       Qt::SizeHorCursor},
      {"picture, bottom edge", vignette(), "vignette", {100, 145}, {{100, 225}}, " 20| 30| 299| 225",
       Qt::SizeVerCursor},
      {"picture, left edge", vignette(), "vignette", {3, 75}, {{53, 75}}, " 73| 30| 147| 110", Qt::SizeHorCursor},
      {"picture, right edge dragged past the middle moves the left edge", vignette(), "vignette", {195, 75},
       {{60, 75}}, " 80| 30| 140| 105", Qt::SizeHorCursor},
      {"picture below the minimum", vignette(), "vignette", {195, 75}, {{120, 75}, {65, 75}, {33, 75}, {20, 75}},
       " 20| 30| 26.66667| 20", Qt::SizeHorCursor},
      {"ratio zero leaves the height", vignette({{"[RAPPORT]", "0"}}), "vignette", {195, 75}, {{245, 75}},
       " 20| 30| 245| 150", Qt::SizeHorCursor},
      {"negative ratio leaves the height", vignette({{"[RAPPORT]", "-1.5"}}), "vignette", {195, 75}, {{245, 75}},
       " 20| 30| 245| 150", Qt::SizeHorCursor},
      {"ratio not a number leaves the width", vignette({{"[RAPPORT]", "large"}}), "vignette", {100, 145},
       {{100, 245}}, " 20| 30| 200| 245", Qt::SizeVerCursor},
      {"text corner changes the width only", texte(), "zone_texte", {198, 98}, {{258, 128}}, " 40| 50| 258| 100",
       Qt::SizeHorCursor},
      {"text bottom edge changes the height only", texte(), "zone_texte", {100, 95}, {{100, 135}},
       " 40| 50| 200| 135", Qt::SizeVerCursor},
  };
  // For the left edge, the pointer moves 50 inward, so X is 20 + 50 = 70 plus the 3 offset, giving
  // 73, and the width is 200 − 53 = 147. Dragging the right edge to 60, left of the middle, sets X
  // to 80 and the width to 140.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ouvre(c.record);
    QWidget* control = w<QWidget>(c.control);
    // The pointer comes from elsewhere: a move to where it already is would not be reported.
    QTest::mouseMove(dialog.get(), QPoint(1, 1));
    QTest::mouseMove(control, c.from);
    // Corners count as the side edge, so a corner drag on a picture keeps its ratio, and on text
    // it changes the width only.
    EXPECT_EQ(control->cursor().shape(), c.hover);
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, c.from);
    for (QPoint p : c.to) {
      QMouseEvent move(QEvent::MouseMove, p, control->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(control, &move);
    }
    // The release is at the last point reached, so no extra move alters the result.
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, c.to.back());
    EXPECT_EQ(champs(), QString::fromUtf8(c.fields));
    EXPECT_EQ(lectures(), QString::fromUtf8(c.fields));
  }
}

TEST_F(PositionnerTest, MissingRatioNeverGivesAMeaninglessHeight) {
  QString r = vignette();
  // Cutting the field out relies on the record keeping each field as "[KEY]value|"; the ASSERT
  // confirms the ratio is then empty.
  r.remove(QStringLiteral("[RAPPORT]1.333|"));
  ASSERT_TRUE(lit_champ(cle::kRapport, r).isEmpty());
  ouvre(r);
  auto* v = w<ImagePage>("vignette");
  glisse(v, {195, 75}, {{245, 75}});
  // Without a ratio, the width follows the drag to 245 and the height keeps its 150, both in the
  // record and in the control.
  EXPECT_EQ(lit_nombre_champ(cle::kLargeur, dialog->enregistrement()), 245);
  EXPECT_EQ(lit_nombre_champ(cle::kHauteur, dialog->enregistrement()), 150);
  EXPECT_EQ(v->height(), 150);
}

TEST_F(PositionnerTest, AnObjectWithoutASizeShowsSmallAndCanStillBeTaken) {
  // A zero, negative or empty size is handed back unchanged by an immediate Ok, so the record is
  // not rewritten on opening.
  for (const char* taille : {"0", "-20", ""}) {
    SCOPED_TRACE(taille);
    const QString r = vignette({{"[LARGEUR]", taille}, {"[HAUTEUR]", taille}});
    EXPECT_EQ(run(r, [](QWidget* d) { click(d, "btn_ok"); }), r);
    ouvre(r);
    auto* v = w<ImagePage>("vignette");
    // On screen the object gets a small 27 × 27 frame, read as 26.66667 each way, so it can still
    // be grabbed.
    EXPECT_EQ(v->geometry(), QRect(20, 30, 27, 27));
    EXPECT_EQ(lectures(), QStringLiteral(" 20| 30| 26.66667| 26.66667"));
    glisse(v, {13, 13}, {{23, 18}});
    // A shift of 10,5 moves it from 20,30 to 30,35; the small size is what gets written back with
    // it.
    EXPECT_EQ(champs(), QStringLiteral(" 30| 35| 26.66667| 26.66667"));
  }
}

TEST_F(PositionnerTest, AnswersFollowTheButtonUsed) {
  const QString r = vignette();
  const auto deplace = [](QWidget* d) {
    glisse(d->findChild<ImagePage*>(QStringLiteral("vignette")), {100, 75}, {{110, 85}});
  };
  // A sound link record, a kind the dialog shows no control for.
  const QString autre = avec(enreg_defaut(genre::kLienSon), {{"[X]", "3"}});
  const struct {
    const char* name;
    QString request;
    std::function<void(QWidget*)> action;
    QString answer;
  } cases[] = {
      {"Ok after a move", r,
       [&](QWidget* d) {
         deplace(d);
         click(d, "btn_ok");
       },
       avec(r, {{"[X]", " 30"}, {"[Y]", " 40"}, {"[LARGEUR]", " 200"}, {"[HAUTEUR]", " 150"}})},
      {"Ok at once", r, [](QWidget* d) { click(d, "btn_ok"); }, r},
      {"Enter", r, [](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); }, r},
      {"Annuler after a move", r,
       [&](QWidget* d) {
         deplace(d);
         click(d, "btn_annuler");
       },
       ""},
      {"Escape after a move", r,
       [&](QWidget* d) {
         deplace(d);
         QTest::keyClick(d, Qt::Key_Escape);
       },
       ""},
      {"Alt+A", r, [](QWidget* d) { QTest::keyClick(d, Qt::Key_A, Qt::AltModifier); }, ""},
      {"close box after a move hands the request back", r,
       [&](QWidget* d) {
         deplace(d);
         d->close();
       },
       r},
      {"another kind shows nothing and comes back unchanged", autre,
       [](QWidget* d) {
         EXPECT_FALSE(d->findChild<QWidget*>(QStringLiteral("vignette"))->isVisible());
         EXPECT_FALSE(d->findChild<QWidget*>(QStringLiteral("zone_texte"))->isVisible());
         click(d, "btn_ok");
       },
       autre},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.request, c.action), c.answer);
  }
}

TEST_F(PositionnerTest, ModifierUsesTheFormatFunctionWithALivePreviewOnTheDialog) {
  const QString r = texte({{"[COULEUR]", "0"}});
  QString recu;
  QColor pendant;
  bool confirme = false;
  // The format function records what it got, pushes a preview with colour 255 and notes the colour
  // the zone shows meanwhile. It returns the formatted record only when confirme is set, and an
  // empty string stands for a cancel.
  const FormatDialog format = [&](const QString& enreg, const Apercu& apercu) {
    recu = enreg;
    apercu(ecrit_champ(cle::kCouleur, enreg, QStringLiteral("255")));
    pendant = dialog->findChild<EtiquettePage*>(QStringLiteral("zone_texte"))->color();
    return confirme ? ecrit_champ(cle::kCouleur, enreg, QStringLiteral(" 255")) : QString();
  };

  // Cancelled: the zone shows the record as it was.
  ouvre(r, format);
  glisse(w<EtiquettePage>("zone_texte"), {100, 50}, {{110, 60}});
  const QString deplace = dialog->enregistrement();
  w<QPushButton>("btn_modifier")->click();
  // The function receives the record as moved, not as first opened.
  EXPECT_EQ(recu, deplace);
  EXPECT_EQ(pendant, QColor(Qt::red));
  // After the cancel, the zone goes back to black and the record keeps only the move.
  EXPECT_EQ(w<EtiquettePage>("zone_texte")->color(), QColor(Qt::black));
  EXPECT_EQ(dialog->enregistrement(), deplace);

  // Confirmed: the new format stays, and Ok hands it back with the new place.
  confirme = true;
  w<QPushButton>("btn_modifier")->click();
  EXPECT_EQ(w<EtiquettePage>("zone_texte")->color(), QColor(Qt::red));
  // After the confirm, the formatted record replaces the held one while the move stays: X is 40 +
  // 10 = 50.
  EXPECT_EQ(dialog->enregistrement(), ecrit_champ(cle::kCouleur, deplace, QStringLiteral(" 255")));
  EXPECT_EQ(lit_champ(cle::kX, dialog->enregistrement()), QStringLiteral(" 50"));
}

TEST_F(PositionnerTest, ThePageTakesThePictureSizeOrTheCanvasSize) {
  QImage fond(700, 500, QImage::Format_RGB32);
  fond.fill(Qt::blue);
  const auto taille = [](QWidget* d) { return d->findChild<QWidget*>(QStringLiteral("fond"))->size(); };
  QSize vu;
  whenShown(QStringLiteral("positionner"), [&](QWidget* d) {
    vu = taille(d);
    click(d, "btn_ok");
  });
  // With a background picture, the page takes the picture's 700 × 500 size rather than any given
  // size.
  positionner::demande(vignette(), contexte, Qt::white, fond, {});
  EXPECT_EQ(vu, QSize(700, 500));

  // A plain page: the size of the editor's canvas.
  QWidget fenetre;
  // The parent's child named "fond" stands for the editor canvas, and its 800 × 600 size is taken.
  auto* canevas = new QWidget(&fenetre);
  canevas->setObjectName(QStringLiteral("fond"));
  canevas->resize(800, 600);
  whenShown(QStringLiteral("positionner"), [&](QWidget* d) {
    vu = taille(d);
    click(d, "btn_ok");
  });
  positionner::demande(vignette(), contexte, Qt::white, QImage(), {}, &fenetre);
  EXPECT_EQ(vu, QSize(800, 600));

  // Nothing tells the size: the first page size.
  whenShown(QStringLiteral("positionner"), [&](QWidget* d) {
    vu = taille(d);
    click(d, "btn_ok");
  });
  // With no picture and no parent canvas, the page falls back to 640 × 480.
  positionner::demande(vignette(), contexte, Qt::white, QImage(), {});
  EXPECT_EQ(vu, QSize(640, 480));
}

TEST_F(PositionnerTest, APageLargerThanTheScreenScrollsAndKeepsTheButtonsInView) {
  dialog = std::make_unique<positionner>(vignette({{"[X]", "2500"}, {"[Y]", "2600"}}), contexte, QSize(3000, 3000),
                                         QColor(Qt::white), QImage(), FormatDialog(), nullptr);
  dialog->show();
  const QRect ecran = dialog->screen()->availableGeometry();
  // The window is held within the screen's available area, while the page inside keeps its full
  // 3000 × 3000 size in a scroll area.
  EXPECT_LE(dialog->frameGeometry().width(), ecran.width());
  EXPECT_LE(dialog->frameGeometry().height(), ecran.height());
  EXPECT_EQ(w<QWidget>("fond")->size(), QSize(3000, 3000));
  auto* vue = dialog->findChild<QScrollArea*>()->viewport();
  const QRect visible(vue->mapTo(dialog.get(), QPoint()), vue->size());
  // The support holding the buttons and readouts lies inside the scroll viewport, so it stays
  // reachable whatever the scroll.
  EXPECT_TRUE(visible.contains(w<QWidget>("support")->geometry()));
  // The object far down the page can be brought into view and dragged.
  auto* v = w<ImagePage>("vignette");
  dialog->findChild<QScrollArea*>()->ensureWidgetVisible(v);
  glisse(v, {100, 75}, {{90, 65}});
  // A shift of -10,-10 from 2500,2600 gives 2490,2590.
  EXPECT_EQ(champs(), QStringLiteral(" 2490| 2590| 200| 150"));
}
