#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

// Helpers shared by the widget tests: one application for the whole binary, and pictures of
// widgets drawn over a known background.
namespace WidgetTesting {

// Creates the application on first use.
inline void ensureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "widgets_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

// A test whose members may be widgets: the application exists before they are made.
class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() { ensureApplication(); }
};

// The widget drawn over a uniform background, at one pixel per device pixel.
inline QImage render(QWidget& widget, const QColor& background = Qt::white) {
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(background);
  QPainter painter(&image);
  widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  painter.end();
  return image;
}

// Number of pixels of the image that differ from the colour.
inline int countNot(const QImage& image, const QColor& color, const QRect& area = QRect()) {
  const QRect box = area.isNull() ? image.rect() : area.intersected(image.rect());
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (image.pixelColor(x, y) != color) ++count;
  return count;
}

// The smallest rectangle holding every pixel that differs from the colour (null when none).
inline QRect inkBox(const QImage& image, const QColor& color) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != color) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace WidgetTesting
