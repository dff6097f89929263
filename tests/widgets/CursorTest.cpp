/*
 * Tests writing a pointer image with its hot spot to a .cur file, reading it back, and turning the
 * file into a QCursor. It also covers the fallbacks for missing, damaged or unsuitable files. Each
 * test writes into the fixture's own temporary directory, so files from one test never reach
 * another.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "WidgetTesting.h"
#include "platform/Cursor.h"

#include <QPixmap>

using namespace WidgetTesting;

namespace {

// A 32 × 32 pointer: a transparent field with an opaque black hand-like block.
QImage pointerImage() {
  // The black block covers x 8–13 and y 2–15. The white block covers x 8–23 and y 14–27 and is
  // painted second, so rows 14 and 15 of the black block end up white. The checks below read (10,
  // 5) for black, (20, 20) for white and (0, 0) for transparency, all clear of that overlap.
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.fillRect(8, 2, 6, 14, Qt::black);
  painter.fillRect(8, 14, 16, 14, Qt::white);
  painter.end();
  return image;
}

class CursorTest : public WidgetTest {
 protected:
  TempDir dir;
};

TEST_F(CursorTest, RoundTripKeepsTheHotSpotAndThePixels) {
  const QString path = dir.path() + "pointeur.cur";
  ASSERT_TRUE(writeCursor(path, pointerImage(), QPoint(10, 3)));
  const QByteArray bytes = dir.read("pointeur.cur");
  // Guards the bytes[2] read below.
  ASSERT_GE(bytes.size(), 22);
  EXPECT_EQ(bytes[2], 2);  // a pointer, not an icon

  QImage image;
  QPoint hotSpot;
  ASSERT_TRUE(readCursor(path, &image, &hotSpot));
  EXPECT_EQ(hotSpot, QPoint(10, 3));
  ASSERT_EQ(image.size(), QSize(32, 32));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(image.pixelColor(10, 5), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::white));

  const QCursor cursor = loadCursor(path);
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(10, 3));
  EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
}

TEST_F(CursorTest, FindsTheFileInAnotherLetterCase) {
  ASSERT_TRUE(writeCursor(dir.path() + "pointeur.cur", pointerImage(), QPoint(1, 2)));
  EXPECT_EQ(loadCursor(dir.path() + "POINTEUR.CUR").hotSpot(), QPoint(1, 2));
}

// Each damaged copy starts from a good file and breaks one thing: it is empty, cut to 10 or 60
// bytes, has its type byte changed, or has an offset moved past the end.
TEST_F(CursorTest, MissingOrDamagedFilesGiveTheFallback) {
  ASSERT_TRUE(writeCursor(dir.path() + "bon.cur", pointerImage(), QPoint(1, 2)));
  const QByteArray good = dir.read("bon.cur");
  QByteArray icon = good;
  icon[2] = 1;  // an icon file is not a pointer
  QByteArray badOffset = good;
  badOffset[18] = char(0x7F);  // image offset far past the end
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {{"vide.cur", QByteArray()},
               {"court.cur", good.left(10)},
               {"coupe.cur", good.left(60)},
               {"icone.cur", icon},
               {"decale.cur", badOffset}};
  for (const auto& c : cases) {
    const QString path = dir.write(c.name, c.bytes);
    QImage image;
    QPoint hotSpot;
    EXPECT_FALSE(readCursor(path, &image, &hotSpot)) << c.name;
    EXPECT_EQ(loadCursor(path, Qt::CrossCursor).shape(), Qt::CrossCursor) << c.name;
  }
  // With no fallback argument, a missing file gives a pointing hand.
  EXPECT_EQ(loadCursor(dir.path() + "absent.cur").shape(), Qt::PointingHandCursor);
}

TEST_F(CursorTest, RefusesImagesThatCannotBePointers) {
  EXPECT_FALSE(writeCursor(dir.path() + "nul.cur", QImage(), QPoint()));
  EXPECT_FALSE(writeCursor(dir.path() + "grand.cur", QImage(300, 300, QImage::Format_ARGB32), QPoint()));
}

}  // namespace
