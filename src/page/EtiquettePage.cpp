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

namespace {

// Equal lists. Two empty lists are equal without comparing their items: QList's own comparison
// hands memcmp a null pointer for a list that never held anything and another for one emptied.
bool memesPositions(const QList<int>& a, const QList<int>& b) {
  return a.size() == b.size() && (a.isEmpty() || a == b);
}

}  // namespace

bool EtiquettePage::peintCommeModele() const {
  const EtiquettePage* l = modele_;
  return l && l->size() == size() && l->wordWrap() == wordWrap() && l->alignment() == alignment() &&
         l->font() == font() && memesPositions(l->underlinedPositions(), underlinedPositions()) &&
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
