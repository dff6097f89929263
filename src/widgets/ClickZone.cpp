/*
 * Emits clicked() only when a left press and its release both happen inside the zone. The release
 * always clears pressed_. Other buttons go on to QWidget.
 */
#include "ClickZone.h"

#include <QMouseEvent>

ClickZone::ClickZone(QWidget* parent) : QWidget(parent) {}

void ClickZone::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void ClickZone::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  const bool wasPressed = pressed_;
  pressed_ = false;
  event->accept();
  if (wasPressed && rect().contains(event->position().toPoint())) emit clicked();
}
