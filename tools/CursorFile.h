#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

// Windows mouse pointer files (.cur): one 32-bit image with its AND mask and hot spot.
namespace CursorFile {

// The bytes of a .cur file holding the picture (at most 256 x 256) with that hot spot.
QByteArray encode(const QImage& picture, QPoint hotSpot);

// Writes the .cur file; false when it could not be written.
bool write(const QString& path, const QImage& picture, QPoint hotSpot);

}  // namespace CursorFile
