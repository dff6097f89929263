#include <gtest/gtest.h>

#include "WidgetTesting.h"
#include "widgets/StretchedPicture.h"

using namespace WidgetTesting;

namespace {

// A picture whose left half is red and right half blue.
QImage halves(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QPainter painter(&image);
  painter.fillRect(0, 0, width / 2, height, Qt::red);
  return image;
}

class StretchedPictureTest : public WidgetTest {
 protected:
  StretchedPicture picture;
};

TEST_F(StretchedPictureTest, FillsItsBox) {
  picture.setImage(halves(10, 4));
  for (const QSize size : {QSize(200, 120), QSize(30, 300)}) {
    picture.resize(size);
    const QImage image = render(picture, Qt::green);
    EXPECT_EQ(countNot(image, Qt::green), size.width() * size.height()) << size.width();
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(size.width() - 2, size.height() - 2), QColor(Qt::blue));
  }
}

// A box far larger than the screen (a damaged record may ask for 30000 × 30000) draws the
// picture stretched where it is painted, as a small box does.
TEST_F(StretchedPictureTest, BoxLargerThanTheScreenIsStretchedWhilePainting) {
  picture.setImage(halves(10, 4));
  picture.resize(30000, 30000);
  // Points well inside each half: across the middle the smooth stretch blends the two colours.
  for (const QPoint at : {QPoint(0, 0), QPoint(9000, 20000), QPoint(20000, 100), QPoint(29900, 29900)}) {
    QImage part(100, 100, QImage::Format_ARGB32);
    part.fill(Qt::green);
    QPainter painter(&part);
    picture.render(&painter, QPoint(), QRegion(QRect(at, QSize(100, 100))));
    painter.end();
    EXPECT_EQ(countNot(part, Qt::green), 100 * 100) << at.x() << "," << at.y();
    const QColor expected = at.x() < 15000 ? QColor(Qt::red) : QColor(Qt::blue);
    EXPECT_EQ(part.pixelColor(0, 0), expected) << at.x();
    EXPECT_EQ(part.pixelColor(99, 99), expected) << at.x();
  }
}

TEST_F(StretchedPictureTest, NoPictureDrawsNothing) {
  picture.resize(50, 50);
  EXPECT_EQ(countNot(render(picture, Qt::green), Qt::green), 0);
  picture.setImage(halves(4, 4));
  picture.setImage(QImage());
  EXPECT_EQ(countNot(render(picture, Qt::green), Qt::green), 0);
}

TEST_F(StretchedPictureTest, TransparentPartsShowWhatIsBehind) {
  QImage image(4, 4, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  picture.setImage(image);
  picture.resize(40, 40);
  EXPECT_EQ(countNot(render(picture, Qt::green), Qt::green), 0);
}

}  // namespace
