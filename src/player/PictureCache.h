#pragma once

#include <QCache>
#include <QImage>
#include <QString>

// The pictures of the pages seen lately, decoded once: going back to a page does not decode its
// background and thumbnail again. A changed file (other size or date) is read anew.
class PictureCache {
 public:
  // The picture of a file, as loadPicture gives it.
  QImage load(const QString& path);

 private:
  // Decoded pictures kept, in kilobytes.
  static constexpr int kCapaciteKo = 96 * 1024;

  QCache<QString, QImage> cache_{kCapaciteKo};
};
