#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

// A picture read for a preview: its own size, and its pixels decoded no larger than the place it
// is shown in, so that a huge picture never has to be decoded whole.
struct PicturePreview {
  QSize taille;   // the picture's own size in pixels; invalid when the file is not a picture
  QImage image;   // the picture at (about) the size of `place`; null when it cannot be decoded
};

// Reads the picture of a file to be shown in the rectangle that `ajuste` gives for its size.
PicturePreview readPreview(const QString& path, const std::function<QRect(QSize)>& ajuste);

// The size of the picture in a file, read from its header alone; invalid when it is not one.
QSize pictureSize(const QString& path);

// True when decoding the picture, even scaled down, means reading all of its pixels and would
// keep the window waiting: a huge picture in a format other than JPEG.
bool decodesSlowly(const QString& path, QSize taille);
