#include "FrameShape.h"

#include <QPainter>

FrameShape::FrameShape(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameShape::setShape(int shape) {
  shape_ = (shape >= Rectangle && shape <= RoundedSquare) ? shape : Rectangle;
  update();
}

void FrameShape::setLineWidth(int pixels) {
  lineWidth_ = qBound(1, pixels, kMaxLineWidth);
  update();
}

void FrameShape::setLineColor(const QColor& color) {
  color_ = color;
  update();
}

QRect FrameShape::outlineBox() const {
  const QRect whole = rect();
  if (shape_ != Square && shape_ != Circle && shape_ != RoundedSquare) return whole;
  const int side = qMin(whole.width(), whole.height());
  return QRect(whole.x() + (whole.width() - side) / 2, whole.y() + (whole.height() - side) / 2, side, side);
}

void FrameShape::paintEvent(QPaintEvent*) {
  const QRect box = outlineBox();
  if (box.isEmpty()) return;
  QPainter painter(this);
  if (shape_ == Rectangle || shape_ == Square)
    paintRectangle(painter, box);
  else
    paintCurved(painter, box);
}

// Four bands of the line width along the inside of the box, so the edges are exact.
void FrameShape::paintRectangle(QPainter& painter, const QRect& box) const {
  const int w = qMin(lineWidth_, (qMin(box.width(), box.height()) + 1) / 2);
  painter.fillRect(QRect(box.left(), box.top(), box.width(), w), color_);
  painter.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w), color_);
  painter.fillRect(QRect(box.left(), box.top() + w, w, box.height() - 2 * w), color_);
  painter.fillRect(QRect(box.right() - w + 1, box.top() + w, w, box.height() - 2 * w), color_);
}

// Ovals, circles and rounded boxes: a pen centred half its width inside the box.
void FrameShape::paintCurved(QPainter& painter, const QRect& box) const {
  const double half = qMin(lineWidth_, qMin(box.width(), box.height()) / 2) / 2.0;
  const QRectF inner = QRectF(box).adjusted(half, half, -half, -half);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color_, 2 * half, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  if (shape_ == Oval || shape_ == Circle) {
    painter.drawEllipse(inner);
    return;
  }
  // The corners are rounded with ellipses a sixth of the smaller side across.
  const double radius = qMin(box.width(), box.height()) / 12.0;
  painter.drawRoundedRect(inner, radius, radius);
}
