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

// A picture that Qt decodes itself, refusing absurd sizes before decoding.
QImage readRasterPicture(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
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
  if (!looksLikeMetafile(head)) return readRasterPicture(resolved);
  QByteArray bytes;
  if (!FileSystem::readBytes(resolved, &bytes, kMaxMetafileBytes + 1) || bytes.size() > kMaxMetafileBytes) return {};
  MetafileRenderer* renderer = metafileRenderer();
  return renderer ? renderer->render(bytes) : QImage();
}
