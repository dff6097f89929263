/*
 * Checks how a frame widget draws each outline shape inside its bounds with the line colour and
 * width it is given, and how it clamps bad settings. It also checks that a click zone draws
 * nothing yet reports left clicks. The fixture sizes the frame 100 × 60 and sets red lines, so the
 * renders show red on the background colour.
 */
#include <gtest/gtest.h>

#include "WidgetTesting.h"
#include "widgets/ClickZone.h"
#include "widgets/FrameShape.h"

#include <QMouseEvent>

using namespace WidgetTesting;

namespace {

class FrameShapeTest : public WidgetTest {
 protected:
  void SetUp() override {
    frame.resize(100, 60);
    frame.setLineColor(Qt::red);
  }

  FrameShape frame;
};

TEST_F(FrameShapeTest, SquareAndCircleUseTheSmallerSideCentred) {
  for (int shape : {FrameShape::Square, FrameShape::Circle, FrameShape::RoundedSquare}) {
    frame.setShape(shape);
    // The side is min(100, 60) = 60, centred along the longer side: (100 − 60) / 2 = 20, so the
    // shape spans x 20 to 79.
    EXPECT_EQ(frame.outlineBox(), QRect(20, 0, 60, 60)) << shape;
    const QRect ink = inkBox(render(frame), Qt::white);
    EXPECT_NEAR(ink.left(), 20, 1) << shape;
    EXPECT_NEAR(ink.right(), 79, 1) << shape;
  }
  frame.resize(40, 100);
  frame.setShape(FrameShape::Circle);
  // In a 40 × 100 frame the side is 40, and the offset moves to the y axis: (100 − 40) / 2 = 30.
  EXPECT_EQ(frame.outlineBox(), QRect(0, 30, 40, 40));
}

TEST_F(FrameShapeTest, RectangleLineLiesInsideTheBoundsWithItsWidth) {
  for (int width : {1, 3, 5}) {
    frame.setShape(FrameShape::Rectangle);
    frame.setLineWidth(width);
    const QImage image = render(frame);
    EXPECT_EQ(inkBox(image, Qt::white), frame.rect()) << width;
    // For width 3, pixels 0–2 in from the left, right (99 − x) and top edges are red and pixels
    // 3–9 are white, so the line grows inward and never past the bounds.
    for (int x = 0; x < 10; ++x) {
      const QColor expected = x < width ? QColor(Qt::red) : QColor(Qt::white);
      EXPECT_EQ(image.pixelColor(x, 30), expected) << "width " << width << " x " << x;
      EXPECT_EQ(image.pixelColor(99 - x, 30), expected) << "width " << width << " x " << 99 - x;
      EXPECT_EQ(image.pixelColor(50, x), expected) << "width " << width << " y " << x;
    }
  }
}

TEST_F(FrameShapeTest, OvalLineStaysInsideAndTheMiddleIsEmpty) {
  frame.setShape(FrameShape::Oval);
  frame.setLineWidth(4);
  const QImage image = render(frame, Qt::green);
  const QRect ink = inkBox(image, Qt::green);
  EXPECT_TRUE(frame.rect().contains(ink));
  EXPECT_GE(ink.width(), 98);
  // The centre keeps the background, so the oval is outlined, not filled.
  EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::green));  // outside the oval's corners
  EXPECT_EQ(image.pixelColor(50, 1), QColor(Qt::red));   // on the line
}

TEST_F(FrameShapeTest, RoundedRectangleLeavesItsCornersEmpty) {
  frame.setShape(FrameShape::RoundedRectangle);
  frame.setLineWidth(2);
  const QImage image = render(frame);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(50, 0), QColor(Qt::red));
}

TEST_F(FrameShapeTest, UnknownShapeIsARectangleAndWidthIsAtLeastOne) {
  frame.setShape(9);
  frame.setLineWidth(0);
  EXPECT_EQ(frame.shape(), FrameShape::Rectangle);
  EXPECT_EQ(frame.lineWidth(), 1);
  // The frame lets mouse events through to whatever lies below it.
  EXPECT_TRUE(frame.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(FrameShapeTest, ClickZoneDrawsNothingAndReportsClicks) {
  ClickZone zone;
  zone.resize(30, 20);
  // Rendered on green, no pixel of the zone differs from green.
  EXPECT_EQ(countNot(render(zone, Qt::green), Qt::green), 0);
  int clicks = 0;
  QObject::connect(&zone, &ClickZone::clicked, [&clicks] { ++clicks; });
  const QPointF at(10, 10);
  QMouseEvent press(QEvent::MouseButtonPress, at, zone.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, zone.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QMouseEvent rightPress(QEvent::MouseButtonPress, at, zone.mapToGlobal(at), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QMouseEvent rightRelease(QEvent::MouseButtonRelease, at, zone.mapToGlobal(at), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  // The right-button click comes first and must not count, so the single left click that follows
  // gives exactly 1.
  QApplication::sendEvent(&zone, &rightPress);
  QApplication::sendEvent(&zone, &rightRelease);
  EXPECT_EQ(clicks, 0);
  QApplication::sendEvent(&zone, &press);
  QApplication::sendEvent(&zone, &release);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
