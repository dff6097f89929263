/*
 * Caches decoded pictures under a key of absolute path, size and modification time, so an edited
 * file misses the cache.
 */
#include "PictureCache.h"

#include "platform/FileSystem.h"
#include "platform/Pictures.h"

#include <QDateTime>
#include <QFileInfo>

QImage PictureCache::load(const QString& path) {
  if (path.isEmpty()) return {};
  const QFileInfo info(FileSystem::resolveCase(path));
  if (!info.isFile()) return {};
  const QString key = info.absoluteFilePath() + u'|' + QString::number(info.size()) + u'|' +
                      QString::number(info.lastModified().toMSecsSinceEpoch());
  if (const QImage* cached = cache_.object(key)) return *cached;
  QImage picture = loadPicture(info.absoluteFilePath());
  if (!picture.isNull()) {
    // Cost in kilobytes, at least 1 and capped at the capacity, so a picture bigger than the cache
    // still fits, alone.
    const qsizetype kilobytes = qMax<qsizetype>(1, picture.sizeInBytes() / 1024);
    cache_.insert(key, new QImage(picture), static_cast<int>(qMin<qsizetype>(kilobytes, kCapaciteKo)));
  }
  return picture;
}
