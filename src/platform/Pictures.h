#pragma once

#include <QImage>
#include <QString>

// Pictures of a presentation: BMP, JPEG, GIF (first frame), PNG and Windows metafiles (WMF).

// Largest width or height of a picture that is loaded; bigger ones are refused.
inline constexpr int kMaxPictureSide = 16384;

// The picture of a file (letter case resolved) at its own size; a null image when the file is
// missing, unreadable, corrupt or larger than kMaxPictureSide on a side.
QImage loadPicture(const QString& path);
