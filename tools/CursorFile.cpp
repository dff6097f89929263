#include "CursorFile.h"

#include <QSaveFile>
#include <QtEndian>

namespace {

void put16(QByteArray& out, quint16 v) {
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}

void put32(QByteArray& out, quint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}

// Rows of the AND mask are padded to whole 32-bit words.
int maskStride(int width) { return ((width + 31) / 32) * 4; }

// Colour rows, bottom row first, as premultiplication-free BGRA.
QByteArray colourRows(const QImage& argb) {
  QByteArray out;
  for (int y = argb.height() - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) put32(out, line[x]);
  }
  return out;
}

// Mask rows, bottom row first: a set bit is a transparent pixel.
QByteArray maskRows(const QImage& argb) {
  const int stride = maskStride(argb.width());
  QByteArray out;
  for (int y = argb.height() - 1; y >= 0; --y) {
    QByteArray row(stride, '\0');
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(line[x]) == 0) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    }
    out.append(row);
  }
  return out;
}

}  // namespace

namespace CursorFile {

QByteArray encode(const QImage& picture, QPoint hotSpot) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  const int w = argb.width();
  const int h = argb.height();
  const QByteArray colours = colourRows(argb);
  const QByteArray mask = maskRows(argb);
  const quint32 dibSize = 40 + quint32(colours.size() + mask.size());

  QByteArray out;
  put16(out, 0);  // reserved
  put16(out, 2);  // resource type: cursor
  put16(out, 1);  // one image
  out.append(char(w >= 256 ? 0 : w));
  out.append(char(h >= 256 ? 0 : h));
  out.append(char(0));  // no palette
  out.append(char(0));  // reserved
  put16(out, quint16(hotSpot.x()));
  put16(out, quint16(hotSpot.y()));
  put32(out, dibSize);
  put32(out, 6 + 16);  // the image follows the directory

  put32(out, 40);                 // BITMAPINFOHEADER size
  put32(out, quint32(w));
  put32(out, quint32(h * 2));     // colour rows and mask rows together
  put16(out, 1);                  // planes
  put16(out, 32);                 // bits per pixel
  put32(out, 0);                  // no compression
  put32(out, quint32(colours.size() + mask.size()));
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  out.append(colours);
  out.append(mask);
  return out;
}

bool write(const QString& path, const QImage& picture, QPoint hotSpot) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(encode(picture, hotSpot));
  return file.commit();
}

}  // namespace CursorFile
