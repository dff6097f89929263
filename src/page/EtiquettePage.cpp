#include "EtiquettePage.h"

#include <QPainter>

EtiquettePage::EtiquettePage(QWidget* parent) : AccessKeyLabel(parent) {}

void EtiquettePage::setBordure(bool on) {
  if (bordure_ == on) return;
  bordure_ = on;
  update();
}

void EtiquettePage::setTouchesAcces(bool on) {
  if (touchesAcces_ == on) return;
  touchesAcces_ = on;
  setAccessKeys(on);
}

void EtiquettePage::paintEvent(QPaintEvent* event) {
  AccessKeyLabel::paintEvent(event);
  if (!bordure_) return;
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
