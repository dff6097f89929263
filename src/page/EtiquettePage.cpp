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

bool EtiquettePage::peintCommeModele() const {
  const EtiquettePage* l = modele_;
  return l && l->size() == size() && l->wordWrap() == wordWrap() && l->alignment() == alignment() &&
         l->font() == font() && l->underlinedPositions() == underlinedPositions() &&
         l->displayedText() == displayedText();
}

void EtiquettePage::paintEvent(QPaintEvent* event) {
  if (peintCommeModele()) {
    QPainter painter(this);
    painter.setClipRect(rect());
    modele_->drawLines(painter, color(), event->rect());
  } else {
    AccessKeyLabel::paintEvent(event);
  }
  if (!bordure_) return;
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
