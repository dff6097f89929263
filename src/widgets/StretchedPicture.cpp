#include "StretchedPicture.h"

#include <QPainter>

StretchedPicture::StretchedPicture(QWidget* parent) : ClickZone(parent) {}

void StretchedPicture::setImage(const QImage& image) {
  image_ = image;
  scaled_ = QPixmap();
  update();
}

void StretchedPicture::resizeEvent(QResizeEvent* event) {
  if (scaled_.size() != size()) scaled_ = QPixmap();
  ClickZone::resizeEvent(event);
}

// The picture at the widget's size, scaled once per size or picture.
const QPixmap& StretchedPicture::scaled() {
  if (scaled_.isNull() && !image_.isNull() && !size().isEmpty())
    scaled_ = QPixmap::fromImage(image_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  return scaled_;
}

void StretchedPicture::paintEvent(QPaintEvent*) {
  const QPixmap& picture = scaled();
  if (picture.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture);
}
