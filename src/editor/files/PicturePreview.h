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
PicturePreview lit_apercu(const QString& path, const std::function<QRect(QSize)>& ajuste);
