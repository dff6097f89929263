#include "PicturePreview.h"

#include "platform/FileSystem.h"
#include "platform/Pictures.h"

#include <QImageReader>

PicturePreview lit_apercu(const QString& path, const std::function<QRect(QSize)>& ajuste) {
  PicturePreview preview;
  const QString local = FileSystem::resolveCase(path);
  QImageReader reader(local);
  reader.setAutoTransform(false);
  const QSize size = reader.canRead() ? reader.size() : QSize();
  if (size.isValid() && !size.isEmpty()) {
    preview.taille = size;
    const QSize shown = ajuste(size).size();
    // Decoded at the size shown; formats that cannot scale while decoding are refused by the
    // reader's allocation limit rather than filling the memory.
    if (shown.isValid() && shown.width() < size.width() && shown.height() < size.height())
      reader.setScaledSize(shown);
    preview.image = reader.read();
    return preview;
  }
  // Windows metafiles and what the reader does not know.
  preview.image = loadPicture(local);
  if (!preview.image.isNull()) preview.taille = preview.image.size();
  return preview;
}
