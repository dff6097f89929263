/*
 * Draws the inherited stretched picture and then, when the border flag is set, a black one-pixel
 * rectangle just inside the edges.
 */
#include "ImagePage.h"

#include <QPainter>

ImagePage::ImagePage(QWidget* parent) : StretchedPicture(parent) {}

void ImagePage::setBordure(bool on) {
  if (bordure_ == on) return;
  bordure_ = on;
  update();
}

void ImagePage::paintEvent(QPaintEvent* event) {
  StretchedPicture::paintEvent(event);
  if (!bordure_) return;
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
