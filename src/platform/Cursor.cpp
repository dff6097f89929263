/*
 * Reads and writes mouse pointer files. A read parses the pointer directory and keeps entries
 * whose bytes lie inside the file. It picks the entry whose width is nearest 32 and rewraps that
 * image as a one-image icon file for Qt's icon decoder. It then clamps the directory's hot spot
 * into the decoded image. A write builds a one-entry pointer file around a 32-bit bitmap with its
 * AND mask and saves it through FileSystem::writeBytesSafely. loadCursor turns a failed read into
 * the fallback shape.
 */
#include "Cursor.h"

#include "FileSystem.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>
#include <QPixmap>

#include <cstdlib>

namespace {

constexpr quint16 kCursorType = 2;
constexpr quint16 kIconType = 1;
constexpr int kDirectoryHeaderBytes = 6;
constexpr int kEntryBytes = 16;
constexpr int kBitmapHeaderBytes = 40;
// The directory's size bytes hold 0 for this side, and no larger side is accepted.
constexpr int kMaxSide = 256;
constexpr int kPreferredSide = 32;
// A pointer file larger than this is not a pointer.
constexpr qint64 kMaxCursorBytes = 4 * 1024 * 1024;

// One image of the directory.
struct Entry {
  int width = 0;
  int height = 0;
  QPoint hotSpot;
  quint32 size = 0;
  quint32 offset = 0;
};

// Little-endian; callers check that the bytes lie inside data.
quint16 word(const QByteArray& data, qsizetype at) {
  return quint8(data[at]) | (quint8(data[at + 1]) << 8);
}

quint32 dword(const QByteArray& data, qsizetype at) {
  return word(data, at) | (quint32(word(data, at + 2)) << 16);
}

// The entries of a pointer directory; empty when the bytes are not a pointer file.
QList<Entry> readDirectory(const QByteArray& data) {
  // The reserved word must be 0 and the type 2, so icon files (type 1) are refused.
  if (data.size() < kDirectoryHeaderBytes || word(data, 0) != 0 || word(data, 2) != kCursorType) return {};
  const int count = word(data, 4);
  // Every entry of the count must fit in the data before any is read.
  if (count == 0 || data.size() < kDirectoryHeaderBytes + qsizetype(count) * kEntryBytes) return {};
  QList<Entry> entries;
  for (int i = 0; i < count; ++i) {
    const qsizetype at = kDirectoryHeaderBytes + qsizetype(i) * kEntryBytes;
    Entry entry;
    entry.width = quint8(data[at]) ? quint8(data[at]) : kMaxSide;
    entry.height = quint8(data[at + 1]) ? quint8(data[at + 1]) : kMaxSide;
    // In a pointer directory these two words hold the hot spot.
    entry.hotSpot = QPoint(word(data, at + 4), word(data, at + 6));
    entry.size = dword(data, at + 8);
    entry.offset = dword(data, at + 12);
    // Entries that are empty or run past the end are skipped; comparing size with the room left
    // after offset avoids overflowing offset plus size.
    if (entry.size == 0 || entry.offset > quint64(data.size()) || entry.size > quint64(data.size()) - entry.offset)
      continue;
    entries.append(entry);
  }
  return entries;
}

// The entry whose width is nearest to the usual pointer size.
Entry nearestToPointerSize(const QList<Entry>& entries) {
  // Needs a non-empty list; the strict comparison keeps the first of equal distances (widths 48,
  // 32, 16 pick 32).
  Entry best = entries.first();
  for (const Entry& entry : entries)
    if (std::abs(entry.width - kPreferredSide) < std::abs(best.width - kPreferredSide)) best = entry;
  return best;
}

// Decodes one entry's image by handing it to the icon reader as a one-image icon file.
QImage decodeEntry(const QByteArray& data, const Entry& entry) {
  const QByteArray image = data.mid(entry.offset, entry.size);
  const bool png = image.startsWith("\x89PNG");
  quint16 bitCount = 32;
  // The bit count lies at byte 14 of the bitmap header; a PNG or a short image keeps 32.
  if (!png && image.size() >= kBitmapHeaderBytes) bitCount = word(image, 14);
  QByteArray icon;
  QDataStream out(&icon, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint16(0) << kIconType << quint16(1);
  // A 256 side is written as 0, planes as 1, and the image starts right after the 22 bytes of
  // header and entry.
  out << quint8(entry.width % kMaxSide) << quint8(entry.height % kMaxSide) << quint8(0) << quint8(0)
      << quint16(1) << bitCount << quint32(image.size()) << quint32(kDirectoryHeaderBytes + kEntryBytes);
  icon.append(image);
  QBuffer buffer(&icon);
  QImageReader reader(&buffer, "ico");
  reader.setAutoDetectImageFormat(false);  // the icon decoder alone: no other decoder is loaded to be asked
  QImage result = reader.read();
  // Refuses a decoded picture larger than any entry could describe.
  if (result.width() > kMaxSide || result.height() > kMaxSide) return {};
  return result;
}

// The bytes of a 32-bit bottom-up bitmap with its AND mask (set where the image is clear).
QByteArray bitmapWithMask(const QImage& argb) {
  const int w = argb.width();
  const int h = argb.height();
  // Mask rows are padded to four bytes: 20 pixels take 4 bytes, 33 take 8.
  const int maskStride = ((w + 31) / 32) * 4;
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  // The height is doubled because the header counts the colour rows and the mask rows together.
  out << quint32(kBitmapHeaderBytes) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
      << quint32(w * h * 4 + maskStride * h) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
  // Rows go bottom-up, as bitmaps store them.
  for (int y = h - 1; y >= 0; --y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < w; ++x) out << quint32(line[x]);  // BGRA in memory order
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray mask(maskStride, '\0');
    const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < w; ++x)
      if (qAlpha(line[x]) == 0) mask[x / 8] = char(quint8(mask[x / 8]) | (0x80 >> (x % 8)));
    out.writeRawData(mask.constData(), mask.size());
  }
  return bytes;
}

}  // namespace

bool readCursor(const QString& curPath, QImage* image, QPoint* hotSpot) {
  QByteArray data;
  // The read is capped so that an oversized file is never loaded whole.
  if (curPath.trimmed().isEmpty() || !FileSystem::fileExists(curPath) ||
      !FileSystem::readBytes(curPath, &data, kMaxCursorBytes))
    return false;
  const QList<Entry> entries = readDirectory(data);
  if (entries.isEmpty()) return false;
  const Entry entry = nearestToPointerSize(entries);
  QImage decoded = decodeEntry(data, entry);
  if (decoded.isNull()) return false;
  *image = decoded;
  *hotSpot = QPoint(qBound(0, entry.hotSpot.x(), decoded.width() - 1), qBound(0, entry.hotSpot.y(), decoded.height() - 1));
  return true;
}

QCursor loadCursor(const QString& curPath, Qt::CursorShape fallback) {
  QImage image;
  QPoint hotSpot;
  if (!readCursor(curPath, &image, &hotSpot)) return QCursor(fallback);
  return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

bool writeCursor(const QString& path, const QImage& image, QPoint hotSpot) {
  if (image.isNull() || image.width() > kMaxSide || image.height() > kMaxSide) return false;
  // ARGB32 lets each scan line be read as QRgb values.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  const QByteArray bitmap = bitmapWithMask(argb);
  QByteArray file;
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint16(0) << kCursorType << quint16(1);
  // The hot spot is clamped into the image, as readCursor does.
  out << quint8(argb.width() % kMaxSide) << quint8(argb.height() % kMaxSide) << quint8(0) << quint8(0)
      << quint16(qBound(0, hotSpot.x(), argb.width() - 1)) << quint16(qBound(0, hotSpot.y(), argb.height() - 1))
      << quint32(bitmap.size()) << quint32(kDirectoryHeaderBytes + kEntryBytes);
  file.append(bitmap);
  return FileSystem::writeBytesSafely(path, file);
}
