// Snapping a moved object to the lines of its page and of the other objects.
#include "page/Snapping.h"

#include <gtest/gtest.h>

namespace {

std::string str(const std::optional<double>& v) { return v ? std::to_string(*v) : std::string("none"); }
std::string str(const std::optional<SnapGuide>& g) { return str(g ? std::optional<double>(g->at) : std::nullopt); }

}  // namespace

TEST(Snapping, EdgesAndCentresSnapToTheNearestLineWithinFivePixels) {
  // A 640 x 480 page with one object at (100, 50), 200 x 100: vertical lines 0, 100, 200, 300,
  // 320, 640; horizontal lines 0, 50, 100, 150, 240, 480. The moved object is 60 x 40.
  const SnapLines lines(QSize(640, 480), {QRectF(100, 50, 200, 100)});
  const struct {
    const char* what;
    double x, y;
    double wantX, wantY;
    std::optional<double> guideX, guideY;
  } cases[] = {
      {"far from every line", 400, 300, 400, 300, std::nullopt, std::nullopt},
      {"left edge 4 px right of the page's edge", 4, 300, 0, 300, 0.0, std::nullopt},
      {"left edge 5 px left of the page's edge: still snaps", -5, 300, 0, 300, 0.0, std::nullopt},
      {"left edge 5.5 px away: free", 5.5, 300, 5.5, 300, std::nullopt, std::nullopt},
      {"right edge near the page's right edge", 577, 300, 580, 300, 640.0, std::nullopt},
      {"centre near the page's centre (both axes)", 288, 222, 290, 220, 320.0, 240.0},
      {"top edge near the object's bottom", 400, 153, 400, 150, std::nullopt, 150.0},
      {"bottom edge near the object's top", 400, 8.5, 400, 10, std::nullopt, 50.0},
      {"centre near the object's centre", 172, 300, 170, 300, 200.0, std::nullopt},
      // Left edge 5 px from 300, centre 5 px from 320: on equal distances the edge wins.
      {"edge and centre equally near", 295, 300, 300, 300, 300.0, std::nullopt},
      {"negative places snap too", 400, -3, 400, 0, std::nullopt, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SnapResult r = snap_move(Geometrie{c.x, c.y, 60, 40}, lines);
    EXPECT_DOUBLE_EQ(r.geometrie.gauche, c.wantX);
    EXPECT_DOUBLE_EQ(r.geometrie.haut, c.wantY);
    // The size never changes.
    EXPECT_EQ(r.geometrie.largeur, 60);
    EXPECT_EQ(r.geometrie.hauteur, 40);
    EXPECT_EQ(str(r.guideX), str(c.guideX));
    EXPECT_EQ(str(r.guideY), str(c.guideY));
  }
}

TEST(Snapping, LinesOfManyObjectsAndOddInput) {
  // Lines come sorted whatever the order of the objects, with the page's first.
  const SnapLines lines(QSize(100, 80), {QRectF(60, 10, 10, 10), QRectF(-20, 5, 10, 4)});
  EXPECT_EQ(lines.verticals(), (QList<double>{-20, -15, -10, 0, 50, 60, 65, 70, 100}));
  EXPECT_EQ(lines.horizontals(), (QList<double>{0, 5, 7, 9, 10, 15, 20, 40, 80}));
  // Left edge 3 px from one line, right edge 1 px from another: the nearer wins.
  const SnapLines deux(QSize(640, 480), {QRectF(103, 400, 0, 0), QRectF(161, 400, 0, 0)});
  const SnapResult proche = snap_move(Geometrie{100, 300, 60, 40}, deux);
  EXPECT_EQ(proche.geometrie.gauche, 101);
  EXPECT_EQ(str(proche.guideX), str(161.0));
  // A place that is not a number is left alone rather than snapped.
  const SnapResult nan = snap_move(Geometrie{std::nan(""), 3, 10, 10}, lines);
  EXPECT_TRUE(std::isnan(nan.geometrie.gauche));
  EXPECT_FALSE(nan.guideX);
  // A tolerance of 0 snaps only what is exactly on a line.
  EXPECT_EQ(str(snap_move(Geometrie{1, 1, 10, 10}, lines, 0).guideX), "none");
  EXPECT_EQ(str(snap_move(Geometrie{50, 1, 10, 10}, lines, 0).guideX), str(50.0));
}

TEST(Snapping, AGuideGoesAlongTheMovedObjectAndWhatItLinesUpWith) {
  const SnapLines lines(QSize(640, 480), {QRectF(100, 50, 200, 100)});
  // Its top on the object's bottom: the horizontal guide from the object's left to the moved
  // object's right.
  const SnapResult dessous = snap_move(Geometrie{400, 153, 60, 40}, lines);
  ASSERT_TRUE(dessous.guideY);
  EXPECT_EQ(dessous.guideY->at, 150);
  EXPECT_EQ(dessous.guideY->from, 100);
  EXPECT_EQ(dessous.guideY->to, 460);
  // Its centre on the page's centre: the vertical guide crosses the whole page.
  const SnapResult centre = snap_move(Geometrie{288, 400, 60, 40}, lines);
  ASSERT_TRUE(centre.guideX);
  EXPECT_EQ(centre.guideX->from, 0);
  EXPECT_EQ(centre.guideX->to, 480);
  // An object partly off the page stretches the guide past it.
  const SnapResult haut = snap_move(Geometrie{102, -30, 60, 40}, lines);
  ASSERT_TRUE(haut.guideX);
  EXPECT_EQ(haut.guideX->at, 100);
  EXPECT_EQ(haut.guideX->from, -30);
  EXPECT_EQ(haut.guideX->to, 150);
}
