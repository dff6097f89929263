/*
 * Tests the colour chooser: the palette image pixel by pixel against kTable, the hex readout, the
 * answer for each button, Escape and the close box, the live target callback, arrow-key moves, and
 * the window place kept in the settings record. Dialog tests go through run(), which registers an
 * action for the dialog named "Choix_couleur" and then calls Choix_couleur::demande; each action
 * ends by closing the dialog. Answers are colours as decimal COLORREF values (red in the low byte)
 * with a leading blank, while the close box and cancels answer as the expected values below show.
 */
#include "DialogDriver.h"

#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/Choix_couleur.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

#include <vector>

using namespace DialogDriver;

namespace {

QWidget* palcoul(QWidget* dialog) { return dialog->findChild<QWidget*>(QStringLiteral("palcoul")); }

QColor modele(QWidget* dialog) {
  // The swatch's colour is read from its Window palette role.
  return dialog->findChild<QWidget*>(QStringLiteral("modèle"))->palette().color(QPalette::Window);
}

QString hexa(QWidget* dialog) { return dialog->findChild<QLabel*>(QStringLiteral("etiq_hexa"))->text(); }

// The centre of a palette cell, in pixels of the palette box.
QPoint centre(int colonne, int rangee) {
  // The offsets 6 and 7 fall mid-cell for the 13 by 14 pixel cells that the palette image test
  // reads, so each click lands well inside its cell.
  return QPoint(colonne * Choix_couleur::kLargeurCase + 6, rangee * Choix_couleur::kHauteurCase + 7);
}

class ChoixCouleurTest : public ::testing::Test {
 protected:
  // The settings record starts from the default record, which also holds the window place keys
  // read below.
  ChoixCouleurTest() { contexte.parametres = enreg_defaut(QStringLiteral("défaut")); }

  // Runs the chooser on a request while `action` drives it; answers its answer.
  QString run(const QString& echange, std::function<void(QWidget*)> action,
              const Choix_couleur::CibleCouleur& cible = {}) {
    // Registered before demande, which returns the answer only after the action has closed the
    // dialog.
    whenShown(QStringLiteral("Choix_couleur"), std::move(action));
    return Choix_couleur::demande(echange, contexte, cible);
  }

  EditorContext contexte;
};

// The cells as RGB, row by row.
const QRgb kTable[3][14] = {
    {0xFF0000, 0x800000, 0xC00000, 0xFF4040, 0xFF8080, 0xFFC0C0, 0x000000, 0x00FFFF, 0x008080, 0x00C0C0,
     0x40FFFF, 0x80FFFF, 0xC0FFFF, 0x808080},
    {0xFFFF00, 0x808000, 0xC0C000, 0xFFFF40, 0xFFFF80, 0xFFFFC0, 0x202020, 0x0000FF, 0x000080, 0x0000C0,
     0x4040FF, 0x8080FF, 0xC0C0FF, 0xC0C0C0},
    {0x00FF00, 0x008000, 0x00C000, 0x40FF40, 0x80FF80, 0xC0FFC0, 0x404040, 0xFF00FF, 0x800080, 0xC000C0,
     0xFF40FF, 0xFF80FF, 0xFFC0FF, 0xFFFFFF},
};

}  // namespace

TEST(ChoixCouleurPalette, EveryPixelOfEveryCellHasItsColour) {
  const QImage image = Choix_couleur::image_palette();
  // 14 columns of 13 pixels and 3 rows of 14 pixels make 182 by 42.
  ASSERT_EQ(image.size(), QSize(182, 42));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // For example, pixel (97, 21) falls in row 21/14 = 1 and column 97/13 = 7, which is blue
      // 0x0000FF.
      const QRgb expected = kTable[y / 14][x / 13];
      ASSERT_EQ(image.pixelColor(x, y), QColor::fromRgb(expected)) << "pixel " << x << "," << y;
    }
}

TEST(ChoixCouleurPalette, ReadoutIsTheColorrefInUpperCaseHexWithoutLeadingZeros) {
  const struct {
    QRgb rgb;
    const char* readout;
  } cases[] = {{0xFF0000, "FF"}, {0x0000FF, "FF0000"}, {0x000000, "0"}, {0xFFFFFF, "FFFFFF"}, {0x008080, "808000"}};
  for (const auto& c : cases)
    EXPECT_EQ(Choix_couleur::texte_hexa(QColor::fromRgb(c.rgb)), QLatin1String(c.readout)) << c.readout;
}

TEST_F(ChoixCouleurTest, AnswersFollowTheButtonUsed) {
  // Each case: the request, what the user does, the answer expected.
  const struct {
    const char* name;
    QString request;
    std::function<void(QWidget*)> action;
    QString answer;
  } cases[] = {
      {"Ok at once, empty start", "", [](QWidget* d) { click(d, "btn_Ok"); }, " 0"},
      {"Ok at once, 255", "255", [](QWidget* d) { click(d, "btn_Ok"); }, " 255"},
      {"Ok at once, blank 255", " 255", [](QWidget* d) { click(d, "btn_Ok"); }, " 255"},
      {"Ok at once, not a number", "bleu", [](QWidget* d) { click(d, "btn_Ok"); }, " 0"},
      {"Ok at once, out of range", "-1", [](QWidget* d) { click(d, "btn_Ok"); }, " 16777215"},
      {"blue clicked, Ok",
       "255",
       [](QWidget* d) {
         QTest::mouseClick(palcoul(d), Qt::LeftButton, {}, centre(7, 1));
         click(d, "btn_Ok");
       },
       " 16711680"},
      {"right button picks too",
       "",
       [](QWidget* d) {
         QTest::mouseClick(palcoul(d), Qt::RightButton, {}, centre(13, 2));
         click(d, "btn_Ok");
       },
       " 16777215"},
      {"clicks then Annuler",
       "255",
       [](QWidget* d) {
         QTest::mouseClick(palcoul(d), Qt::LeftButton, {}, centre(7, 1));
         click(d, "btn_annuler");
       },
       ""},
      {"Escape",
       "255",
       [](QWidget* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Escape); },
       ""},
      {"close box after a click hands the request back",
       "12",
       [](QWidget* d) {
         QTest::mouseClick(palcoul(d), Qt::LeftButton, {}, centre(0, 0));
         d->close();
       },
       "12"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.request, c.action), c.answer) << c.name;
}

// The request 16711680 is COLORREF 0xFF0000, which holds blue in its high byte, so the swatch
// shows (0, 0, 255).
TEST_F(ChoixCouleurTest, OpensOnTheRequestColourWithEmptyReadoutAndFocusInThePalette) {
  QColor shown;
  QString readout = "not read";
  bool focus = false;
  run("16711680", [&](QWidget* d) {
    shown = modele(d);
    readout = hexa(d);
    focus = d->focusWidget() == palcoul(d);
    click(d, "btn_annuler");
  });
  EXPECT_EQ(shown, QColor(0, 0, 255));
  EXPECT_EQ(readout, "");
  EXPECT_TRUE(focus);
}

TEST_F(ChoixCouleurTest, AClickShowsTheCellInSwatchAndReadout) {
  const struct {
    int colonne, rangee;
    const char* readout;
  } cases[] = {{0, 0, "FF"}, {7, 1, "FF0000"}, {6, 0, "0"}, {13, 2, "FFFFFF"}, {6, 1, "202020"}};
  for (const auto& c : cases) {
    QColor shown;
    QString text;
    run("", [&](QWidget* d) {
      QTest::mouseClick(palcoul(d), Qt::LeftButton, {}, centre(c.colonne, c.rangee));
      shown = modele(d);
      text = hexa(d);
      click(d, "btn_annuler");
    });
    EXPECT_EQ(text, QLatin1String(c.readout));
    EXPECT_EQ(shown, QColor::fromRgb(kTable[c.rangee][c.colonne])) << c.readout;
  }
}

// The target callback runs once per click, red for cell (0,0) and green for cell (0,2). "&Annuler"
// answers empty but does not call it again to undo the last colour.
TEST_F(ChoixCouleurTest, LiveTargetFollowsEachClickAndKeepsTheLastAfterAnnuler) {
  std::vector<QColor> seen;
  const QString answer = run(
      "0",
      [](QWidget* d) {
        QTest::mouseClick(palcoul(d), Qt::LeftButton, {}, centre(0, 0));
        QTest::mouseClick(palcoul(d), Qt::LeftButton, {}, centre(0, 2));
        click(d, "btn_annuler");
      },
      [&](const QColor& c) { seen.push_back(c); });
  EXPECT_EQ(answer, "");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], QColor(255, 0, 0));
  EXPECT_EQ(seen[1], QColor(0, 255, 0));
}

// The walk runs from yellow (0,1) right to olive (1,1), down to (2,1), which a further Down keeps,
// then left to green (2,0), which a further Left keeps. The callback fires on each key, even when
// the cell stays, which gives five colours. Green answers 0x00FF00 = 65280.
TEST_F(ChoixCouleurTest, ArrowKeysWalkThePaletteFromTheCurrentColour) {
  std::vector<QColor> seen;
  QString answer = run(
      "65535",  // yellow, row 2 column 1
      [](QWidget* d) {
        QWidget* p = palcoul(d);
        QTest::keyClick(p, Qt::Key_Right);
        QTest::keyClick(p, Qt::Key_Down);
        QTest::keyClick(p, Qt::Key_Down);  // stays on the last row
        QTest::keyClick(p, Qt::Key_Left);
        QTest::keyClick(p, Qt::Key_Left);  // stays on the first column
        QTest::keyClick(d->focusWidget(), Qt::Key_Return);
      },
      [&](const QColor& c) { seen.push_back(c); });
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], QColor(0x80, 0x80, 0x00));
  EXPECT_EQ(seen[1], QColor(0x00, 0x80, 0x00));
  EXPECT_EQ(seen[2], QColor(0x00, 0x80, 0x00));
  EXPECT_EQ(seen[3], QColor(0x00, 0xFF, 0x00));
  EXPECT_EQ(seen[4], QColor(0x00, 0xFF, 0x00));
  EXPECT_EQ(answer, " 65280");  // Return confirms
}

// At 15 twips a pixel, the top 1500 gives y 100 and the left 3000 gives x 200. Moving to (120, 90)
// saves top 90*15 = 1350 and left 120*15 = 1800. The second run opens where the first one left the
// dialog, and the close box saves (30, 45) as 675 and 450.
TEST_F(ChoixCouleurTest, OpensWhereTheCrossedKeysSayAndSavesThePlaceHoweverItCloses) {
  // [FEN_COUL_X] holds the top, [FEN_COUL_Y] the left, both in twips.
  contexte.parametres = ecrit_champ("[FEN_COUL_X]", contexte.parametres, " 1500");
  contexte.parametres = ecrit_champ("[FEN_COUL_Y]", contexte.parametres, " 3000");
  QPoint opened;
  run("0", [&](QWidget* d) {
    opened = d->pos();
    d->move(120, 90);
    click(d, "btn_annuler");
  });
  EXPECT_EQ(opened, QPoint(200, 100));
  EXPECT_EQ(lit_champ("[FEN_COUL_X]", contexte.parametres), " 1350");
  EXPECT_EQ(lit_champ("[FEN_COUL_Y]", contexte.parametres), " 1800");

  run("0", [&](QWidget* d) {
    opened = d->pos();
    d->move(30, 45);
    d->close();
  });
  EXPECT_EQ(opened, QPoint(120, 90));
  EXPECT_EQ(lit_champ("[FEN_COUL_X]", contexte.parametres), " 675");
  EXPECT_EQ(lit_champ("[FEN_COUL_Y]", contexte.parametres), " 450");
}

// Empty, huge, negative and non-numeric places must each still give a frame inside the screen's
// available area.
TEST_F(ChoixCouleurTest, EmptyOrFarAwayPlacesStillOpenOnTheScreen) {
  const struct {
    const char* x;
    const char* y;
  } cases[] = {{"", ""}, {"900000", "900000"}, {"-45000", "-45000"}, {"1e300", "nan"}};
  for (const auto& c : cases) {
    contexte.parametres = ecrit_champ("[FEN_COUL_X]", contexte.parametres, c.x);
    contexte.parametres = ecrit_champ("[FEN_COUL_Y]", contexte.parametres, c.y);
    QRect frame, screen;
    run("0", [&](QWidget* d) {
      frame = d->frameGeometry();
      screen = d->screen()->availableGeometry();
      click(d, "btn_Ok");
    });
    EXPECT_TRUE(screen.contains(frame)) << c.x << " " << c.y << ": " << frame.x() << "," << frame.y() << " "
                                        << frame.width() << "x" << frame.height() << " in " << screen.width()
                                        << "x" << screen.height();
  }
}
