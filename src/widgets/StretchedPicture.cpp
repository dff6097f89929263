#include "StretchedPicture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace {

// The size of the screen the widget shows on; a common screen size when it has none.
QSize screenSize(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  return screen ? screen->size() : QSize(1920, 1200);
}

}  // namespace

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

bool StretchedPicture::keepsScaledCopy() const {
  const QSize screen = screenSize(*this);
  return width() <= screen.width() && height() <= screen.height();
}

// The picture at the widget's size, scaled once per size or picture.
const QPixmap& StretchedPicture::scaled() {
  if (scaled_.isNull() && !image_.isNull() && !size().isEmpty())
    scaled_ = QPixmap::fromImage(image_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  return scaled_;
}

void StretchedPicture::paintEvent(QPaintEvent* event) {
  if (image_.isNull() || size().isEmpty()) return;
  QPainter painter(this);
  if (keepsScaledCopy()) {
    painter.drawPixmap(0, 0, scaled());
    return;
  }
  // A box larger than the screen is never scaled whole (a 30000 × 30000 box would take
  // gigabytes): the picture is stretched while painting, over the painted part only.
  scaled_ = QPixmap();
  painter.setClipRect(event->rect());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(rect()), image_, QRectF(image_.rect()));
}
