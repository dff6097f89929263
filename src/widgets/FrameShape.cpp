/*
 * Draws a frame button's outline inside the widget's rectangle. The setters bring the shape and
 * width into range, store them and schedule a repaint. paintEvent passes the stored values to the
 * static paint, which any caller can use to draw the same outline with its own painter. paint
 * chooses the box (the whole rectangle, or a centred square), then fills straight outlines with
 * four bands or strokes curved ones with an antialiased pen kept inside the box.
 */
#include "FrameShape.h"

#include <QPainter>

FrameShape::FrameShape(QWidget* parent) : QWidget(parent) {
  // Clicks on the outline or on its transparent inside reach the widgets underneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {

int validShape(int shape) {
  // Any value outside 0-5 becomes Rectangle, so a stored shape is always one of the six kinds.
  return (shape >= FrameShape::Rectangle && shape <= FrameShape::RoundedSquare) ? shape : FrameShape::Rectangle;
}

// A width of 0 or less becomes 1.
int validWidth(int pixels) { return qBound(1, pixels, FrameShape::kMaxLineWidth); }

QRect boxOf(const QRect& whole, int shape) {
  // Only Square, Circle and RoundedSquare use a square box. For a 100 × 60 widget, side is 60 and
  // the box is (20, 0, 60, 60).
  if (shape != FrameShape::Square && shape != FrameShape::Circle && shape != FrameShape::RoundedSquare) return whole;
  const int side = qMin(whole.width(), whole.height());
  return QRect(whole.x() + (whole.width() - side) / 2, whole.y() + (whole.height() - side) / 2, side, side);
}

// Four bands of the line width along the inside of the box, so the edges are exact.
void paintRectangle(QPainter& painter, const QRect& box, int lineWidth, const QColor& color) {
  // The band width is capped at half the smaller side, rounded up. For a 10 × 6 box and width 5, w
  // is (6 + 1) / 2 = 3, so the top and bottom bands meet and the side bands are 0 tall.
  const int w = qMin(lineWidth, (qMin(box.width(), box.height()) + 1) / 2);
  painter.fillRect(QRect(box.left(), box.top(), box.width(), w), color);
  painter.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w), color);
  painter.fillRect(QRect(box.left(), box.top() + w, w, box.height() - 2 * w), color);
  painter.fillRect(QRect(box.right() - w + 1, box.top() + w, w, box.height() - 2 * w), color);
}

// Ovals, circles and rounded boxes: a pen centred half its width inside the box.
void paintCurved(QPainter& painter, const QRect& box, int shape, int lineWidth, const QColor& color) {
  // The pen is centred half its width inside the box, so its outer edge lies on the box edge. For
  // width 4 on a 100 × 60 box, half is 2 and the pen is 4 wide. The width is capped at half the
  // smaller side.
  const double half = qMin(lineWidth, qMin(box.width(), box.height()) / 2) / 2.0;
  const QRectF inner = QRectF(box).adjusted(half, half, -half, -half);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color, 2 * half, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  if (shape == FrameShape::Oval || shape == FrameShape::Circle) {
    painter.drawEllipse(inner);
  } else {
    // The corners are rounded with ellipses a sixth of the smaller side across.
    const double radius = qMin(box.width(), box.height()) / 12.0;
    painter.drawRoundedRect(inner, radius, radius);
  }
  painter.restore();
}

}  // namespace

void FrameShape::setShape(int shape) {
  shape_ = validShape(shape);
  update();
}

void FrameShape::setLineWidth(int pixels) {
  lineWidth_ = validWidth(pixels);
  update();
}

void FrameShape::setLineColor(const QColor& color) {
  color_ = color;
  update();
}

QRect FrameShape::outlineBox() const { return boxOf(rect(), shape_); }

void FrameShape::paint(QPainter& painter, const QSize& size, int shape, int lineWidth, const QColor& color) {
  shape = validShape(shape);
  lineWidth = validWidth(lineWidth);
  const QRect box = boxOf(QRect(QPoint(0, 0), size), shape);
  // A zero width or height paints nothing.
  if (box.isEmpty()) return;
  if (shape == Rectangle || shape == Square)
    paintRectangle(painter, box, lineWidth, color);
  else
    paintCurved(painter, box, shape, lineWidth, color);
}

void FrameShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint(painter, size(), shape_, lineWidth_, color_);
}
