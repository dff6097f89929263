#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>

// Windows mouse pointer files (".cur"): an icon directory of type 2 whose entries carry the hot
// spot, each image a BMP (colour bits and an AND mask) or a PNG.

// Reads the image nearest to 32 × 32 pixels of a pointer file and its hot spot; false when the
// file is missing or is not a readable pointer.
bool readCursor(const QString& curPath, QImage* image, QPoint* hotSpot);

// The pointer of a ".cur" file (letter case resolved) with its hot spot; the fallback shape
// when the file is missing or unreadable.
QCursor loadCursor(const QString& curPath, Qt::CursorShape fallback = Qt::PointingHandCursor);

// Writes a pointer file holding one 32-bit image (at most 256 × 256) with its hot spot; false
// when the image is unusable or the file cannot be written.
bool writeCursor(const QString& path, const QImage& image, QPoint hotSpot);
