/*
 * Checks that the picture loader decodes BMP, JPEG, PNG, the first frame of a GIF and a hand-built
 * metafile. It trusts file content over the extension and finds a file whatever its letter case.
 * Missing, damaged, non-image or oversized input must give a null image. Test files are built in
 * memory and written to the fixture's temporary directory.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "WidgetTesting.h"
#include "platform/Pictures.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageWriter>

using namespace WidgetTesting;

namespace {

// A picture with a red left half and a blue right half, encoded in a format.
QByteArray encoded(const char* format, int width = 40, int height = 20) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QPainter painter(&image);
  // width / 2 is the split: with the default 40 columns, x 0–19 are red and x 20–39 are blue.
  painter.fillRect(0, 0, width / 2, height, Qt::red);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// One metafile record: its size in 16-bit words, its function and its parameters.
void record(QDataStream& out, quint16 function, std::initializer_list<qint16> parameters) {
  // The size counts the 32-bit size field as two words and the function as one, plus one word per
  // parameter; the window-extent record, with two parameters, gives 5.
  out << quint32(3 + parameters.size()) << function;
  for (qint16 p : parameters) out << p;
}

// A metafile of 100 × 50 units at 96 units per inch: a white background and a red rectangle
// from (20, 10) to (80, 40), both without outline.
QByteArray redRectangleMetafile() {
  QByteArray records;
  QDataStream out(&records, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  record(out, 0x020B, {0, 0});                   // window origin
  record(out, 0x020C, {50, 100});                // window extent
  record(out, 0x02FA, {5, 0, 0, 0, 0});          // pen: null style
  record(out, 0x012D, {0});                      // select it
  record(out, 0x02FC, {0, -1, 0x00FF, 0});       // brush 1: solid white
  record(out, 0x02FC, {0, 0x00FF, 0x0000, 0});   // brush 2: solid red (COLORREF 0x0000FF)
  record(out, 0x012D, {1});
  record(out, 0x041B, {51, 101, 0, 0});          // rectangle: bottom, right, top, left
  record(out, 0x012D, {2});
  record(out, 0x041B, {40, 80, 10, 20});
  record(out, 0x0000, {});                       // end of file

  QByteArray file;
  QDataStream head(&file, QIODevice::WriteOnly);
  head.setByteOrder(QDataStream::LittleEndian);
  // The ten header words are XORed into the checksum written right after them.
  const quint16 key[] = {0xCDD7, 0x9AC6, 0, 0, 0, 100, 50, 96, 0, 0};
  quint16 checksum = 0;
  for (quint16 k : key) {
    head << k;
    checksum ^= k;
  }
  head << checksum;
  // 9 + records.size() / 2 is the nine 16-bit words written in this statement plus the records,
  // converted from bytes to words.
  head << quint16(1) << quint16(9) << quint16(0x0300) << quint32(9 + records.size() / 2) << quint16(3)
       << quint32(8) << quint16(0);
  return file + records;
}

// An animated GIF of 4 × 2 pixels: a red frame, then a blue one.
QByteArray redThenBlueGif() {
  static const unsigned char bytes[] = {
      0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x02, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45,
      0x54, 0x53, 0x43, 0x41, 0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00,
      0x00, 0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 0x00, 0x02, 0x03, 0x84, 0x6f, 0x05, 0x00, 0x21, 0xf9,
      0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 0x80,
      0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x02, 0x03, 0x84, 0x6f, 0x05, 0x00, 0x3b};
  // QByteArray copies the static table into its own storage.
  return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class PicturesTest : public WidgetTest {
 protected:
  TempDir dir;
};

TEST_F(PicturesTest, ReadsBmpJpegAndPng) {
  for (const char* format : {"bmp", "jpg", "png"}) {
    const QImage image = loadPicture(dir.write(QStringLiteral("image.") + format, encoded(format)));
    ASSERT_FALSE(image.isNull()) << format;
    EXPECT_EQ(image.size(), QSize(40, 20)) << format;
    const QColor left = image.pixelColor(5, 10);
    const QColor right = image.pixelColor(35, 10);
    // Thresholds rather than exact colours leave room for JPEG's lossy coding. (5, 10) lies in the
    // red half and (35, 10) in the blue half.
    EXPECT_GT(left.red(), 200) << format;
    EXPECT_LT(left.blue(), 60) << format;
    EXPECT_GT(right.blue(), 200) << format;
  }
}

TEST_F(PicturesTest, ReadsTheFirstFrameOfAGif) {
  const QImage image = loadPicture(dir.write("anime.gif", redThenBlueGif()));
  ASSERT_EQ(image.size(), QSize(4, 2));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
}

TEST_F(PicturesTest, ContentDecidesOverTheExtension) {
  EXPECT_EQ(loadPicture(dir.write("vraiment_bmp.jpg", encoded("bmp"))).size(), QSize(40, 20));
}

TEST_F(PicturesTest, FindsTheFileInAnotherLetterCase) {
  dir.write("chat.jpg", encoded("jpg"));
  EXPECT_FALSE(loadPicture(dir.path() + "Chat.JPG").isNull());
}

TEST_F(PicturesTest, DrawsAMetafileAtItsOwnSize) {
  const QImage image = loadPicture(dir.write("dessin.wmf", redRectangleMetafile()));
  ASSERT_FALSE(image.isNull());
  EXPECT_NEAR(image.width(), 100, 2);
  EXPECT_NEAR(image.height(), 50, 2);
  // (50, 25) lies inside the rectangle from (20, 10) to (80, 40). (3, 3) lies outside it on the
  // white background, so its green and blue stay high.
  const QColor inside = image.pixelColor(50, 25);
  const QColor corner = image.pixelColor(3, 3);
  EXPECT_GT(inside.red(), 200);
  EXPECT_LT(inside.green(), 60);
  EXPECT_GT(corner.green(), 200);
  EXPECT_GT(corner.blue(), 200);
}

TEST_F(PicturesTest, MissingOrDamagedFilesGiveNoPicture) {
  QByteArray cutJpeg = encoded("jpg");
  cutJpeg.truncate(30);
  QByteArray cutMetafile = redRectangleMetafile();
  // The first 40 bytes are the whole file header: 20 key bytes, 2 checksum bytes and the 18 bytes
  // of the nine-word block. The cut copy therefore keeps every header byte and no records. The
  // damaged copy below has intact headers but only 0xFF in its records.
  cutMetafile.truncate(40);
  QByteArray badMetafile = redRectangleMetafile();
  for (int i = 40; i < badMetafile.size(); ++i) badMetafile[i] = char(0xFF);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"vide.bmp", QByteArray()},
      {"texte.gif", QByteArray("ceci n'est pas une image")},
      {"coupe.jpg", cutJpeg},
      {"coupe.wmf", cutMetafile},
      {"abime.wmf", badMetafile},
  };
  for (const auto& c : cases) EXPECT_TRUE(loadPicture(dir.write(c.name, c.bytes)).isNull()) << c.name;
  EXPECT_TRUE(loadPicture(dir.path() + "absente.bmp").isNull());
  // A directory named like a picture and an empty path both give a null image too.
  EXPECT_TRUE(loadPicture(dir.mkdir("dossier.bmp")).isNull());
  EXPECT_TRUE(loadPicture(QString()).isNull());
}

TEST_F(PicturesTest, RefusesAbsurdSizesWithoutDecoding) {
  // A BMP header announcing 20000 × 20000 pixels, followed by almost nothing.
  QByteArray bmp;
  QDataStream out(&bmp, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("BM", 2);
  // A 14-byte file header comes before the 40-byte info header, so the pixel data starts at 54 and
  // the file declares 16 bytes after it.
  out << quint32(54 + 16) << quint32(0) << quint32(54);
  out << quint32(40) << qint32(20000) << qint32(20000) << quint16(1) << quint16(24) << quint32(0) << quint32(0)
      << qint32(0) << qint32(0) << quint32(0) << quint32(0);
  out << quint32(0) << quint32(0) << quint32(0) << quint32(0);
  // 20000 × 20000 pixels at 24 bits would need 1.2 billion bytes of pixel data, yet only 16 bytes
  // follow.
  EXPECT_TRUE(loadPicture(dir.write("geante.bmp", bmp)).isNull());
}

}  // namespace
