/*
 * Checks the window placement helpers: placeWithin as a pure function over rectangles, then
 * centerOnParent, centerOnScreen and keepOnScreen on real dialogs on the primary screen. Each
 * helper is handed to Dialogue, which runs it from its show event, so each test reads the frame
 * geometry after the placement has been applied.
 */
#include <gtest/gtest.h>

#include "WidgetTesting.h"
#include "widgets/WindowPlacement.h"

#include <QDialog>
#include <QScreen>
#include <QTest>

using namespace WidgetTesting;

namespace {

// A dialog that places itself as the editor's dialogs do, once shown.
class Dialogue : public QDialog {
 public:
  Dialogue(QWidget* parent, void (*placement)(QWidget*)) : QDialog(parent), placement_(placement) { resize(200, 100); }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    // This runs after the base show handling, so the placement works on a dialog that already has
    // its size and parent.
    placement_(this);
  }

 private:
  void (*placement_)(QWidget*);
};

class WindowPlacementTest : public WidgetTest {
 protected:
  QRect ecran() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

}  // namespace

TEST(WindowPlacement, AFrameIsBroughtWholeIntoTheAreaMovingAsLittleAsPossible) {
  const QRect area(0, 0, 800, 600);
  const struct {
    const char* name;
    QRect frame;
    QPoint place;
  } cases[] = {
      {"inside, unmoved", QRect(100, 50, 200, 100), QPoint(100, 50)},
      {"past the right and bottom", QRect(700, 550, 200, 100), QPoint(600, 500)},
      {"past the left and top", QRect(-50, -20, 200, 100), QPoint(0, 0)},
      {"flush with the bottom-right corner", QRect(600, 500, 200, 100), QPoint(600, 500)},
      {"larger than the area: its top-left corner in it", QRect(300, 200, 1000, 700), QPoint(0, 0)},
      {"far away", QRect(5000, -4000, 200, 100), QPoint(600, 0)},
  };
  // placeWithin returns the new top-left corner. A 200 × 100 frame at (700, 550) in an 800 × 600
  // area is pulled back to (800 − 200, 600 − 100) = (600, 500); a frame larger than the area is
  // pinned to the area's top-left corner.
  for (const auto& c : cases) EXPECT_EQ(placeWithin(c.frame, area), c.place) << c.name;
  // The area here does not start at the origin, and the answer comes back in the same absolute
  // coordinates, not relative to the area.
  EXPECT_EQ(placeWithin(QRect(0, 0, 200, 100), QRect(1920, 0, 800, 600)), QPoint(1920, 0));
}

TEST_F(WindowPlacementTest, ADialogOpensCentredOnItsParentAndWholeOnTheScreen) {
  QWidget fenetre;
  fenetre.setGeometry(100, 100, 400, 300);
  fenetre.show();
  // Waiting until the window is exposed lets the window system give the parent its frame before
  // the two centres are compared.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  {
    Dialogue d(&fenetre, centerOnParent);
    d.show();
    EXPECT_EQ(d.frameGeometry().center(), fenetre.frameGeometry().center());
  }
  // A parent hanging off the screen: the dialog stays whole on it.
  fenetre.move(ecran().right() - 100, ecran().bottom() - 50);
  {
    Dialogue d(&fenetre, centerOnParent);
    d.show();
    EXPECT_TRUE(ecran().contains(d.frameGeometry())) << d.frameGeometry().x() << "," << d.frameGeometry().y();
  }
}

TEST_F(WindowPlacementTest, ADialogOpensCentredOnTheScreenOrComesBackOntoIt) {
  QWidget fenetre;
  // The parent is never shown, so only the screen decides where these dialogs go.
  fenetre.setGeometry(0, 0, 300, 200);
  {
    Dialogue d(&fenetre, centerOnScreen);
    d.show();
    EXPECT_EQ(d.frameGeometry().center(), ecran().center());
  }
  {
    // A place saved on a larger screen.
    Dialogue d(&fenetre, keepOnScreen);
    // The dialog starts 500 pixels past the screen's bottom-right corner; keepOnScreen must bring
    // the whole frame back onto the screen.
    d.move(ecran().right() + 500, ecran().bottom() + 500);
    d.show();
    EXPECT_TRUE(ecran().contains(d.frameGeometry())) << d.frameGeometry().x() << "," << d.frameGeometry().y();
  }
  {
    // A place on the screen is kept.
    Dialogue d(&fenetre, keepOnScreen);
    d.move(ecran().topLeft() + QPoint(30, 40));
    d.show();
    EXPECT_EQ(d.pos(), ecran().topLeft() + QPoint(30, 40));
  }
}
