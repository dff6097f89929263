#pragma once

#include <QByteArray>
#include <QImage>

// What draws Windows metafiles: libwmf, in the metafile module, loaded the first time a
// metafile is shown.
class MetafileRenderer {
 public:
  virtual ~MetafileRenderer() = default;

  // The metafile drawn at its own size (at the page's resolution); a null image when it cannot
  // be drawn or is larger than kMaxPictureSide on a side.
  virtual QImage render(QByteArray bytes) = 0;
};

// The metafile module's renderer; nullptr when the module cannot be loaded.
MetafileRenderer* metafileRenderer();
