#include "Pictures.h"

#include "FileSystem.h"
#include "MetafileRenderer.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// Metafiles are small; anything larger than this is not one we show.
constexpr qint64 kMaxMetafileBytes = 64 * 1024 * 1024;

// True when the bytes start like a Windows metafile, with or without its placeable header.
bool looksLikeMetafile(const QByteArray& head) {
  static const QByteArray placeable("\xD7\xCD\xC6\x9A", 4);
  if (head.startsWith(placeable)) return true;
  // Plain header: type 1 (memory) or 2 (disk), header size 9 words, version 0x0100 or 0x0300.
  if (head.size() < 6) return false;
  const auto word = [&](int i) { return quint8(head[i]) | (quint8(head[i + 1]) << 8); };
  return (word(0) == 1 || word(0) == 2) && word(2) == 9 && (word(4) == 0x0100 || word(4) == 0x0300);
}

// The format of a usual picture, known from its first bytes as Qt's own decoders know it; empty
// for any other. A known format goes straight to its decoder, so that Qt does not load every
// decoder it has to ask each whether it reads the file.
QByteArray knownFormat(const QByteArray& head) {
  if (head.startsWith("\xFF\xD8")) return "jpeg";
  if (head.startsWith("\x89PNG\r\n\x1A\n")) return "png";
  if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return "gif";
  if (head.startsWith("BM")) return "bmp";
  return {};
}

// A picture that Qt decodes itself, whatever its extension says, refusing absurd sizes before
// decoding.
QImage readRasterPicture(const QString& path, const QByteArray& head) {
  const QByteArray format = knownFormat(head);
  QImageReader reader(path, format);
  if (format.isEmpty())
    reader.setDecideFormatFromContent(true);
  else
    reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(false);
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)) return {};
  QImage image = reader.read();
  if (image.width() > kMaxPictureSide || image.height() > kMaxPictureSide) return {};
  return image;
}

}  // namespace

QImage loadPicture(const QString& path) {
  if (path.trimmed().isEmpty() || !FileSystem::fileExists(path)) return {};
  const QString resolved = FileSystem::resolveCase(path);
  QByteArray head;
  if (!FileSystem::readBytes(resolved, &head, 22)) return {};
  if (!looksLikeMetafile(head)) return readRasterPicture(resolved, head);
  QByteArray bytes;
  if (!FileSystem::readBytes(resolved, &bytes, kMaxMetafileBytes + 1) || bytes.size() > kMaxMetafileBytes) return {};
  MetafileRenderer* renderer = metafileRenderer();
  return renderer ? renderer->render(bytes) : QImage();
}
