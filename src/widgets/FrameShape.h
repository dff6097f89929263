#pragma once

#include <QColor>
#include <QWidget>

// The outline of a frame button, drawn like a Windows shape control: the line lies inside the
// widget's rectangle, the inside stays transparent and mouse events pass through.
class FrameShape : public QWidget {
  Q_OBJECT

 public:
  // The outline kinds, numbered as they are stored.
  enum Shape { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
  // Widest line drawn, in pixels: the range of a window-system coordinate.
  static constexpr int kMaxLineWidth = 32767;

  // A 1-pixel black rectangle.
  explicit FrameShape(QWidget* parent = nullptr);

  // Sets the outline kind (0-5; other values draw a rectangle).
  void setShape(int shape);
  // Sets the line width in pixels (at least 1, at most kMaxLineWidth).
  void setLineWidth(int pixels);
  // Sets the line colour.
  void setLineColor(const QColor& color);

  // The outline kind.
  int shape() const { return shape_; }
  // The line width in pixels.
  int lineWidth() const { return lineWidth_; }
  // The line colour.
  QColor lineColor() const { return color_; }
  // The box the outline is drawn around: the whole widget, or for a square or circle the
  // largest centred square.
  QRect outlineBox() const;

  // Paints that outline in a box of that size at the painter's origin, as the widget paints it.
  static void paint(QPainter& painter, const QSize& size, int shape, int lineWidth, const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int shape_ = Rectangle;
  int lineWidth_ = 1;
  QColor color_ = Qt::black;
};
