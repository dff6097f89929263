#include "BoutonPage.h"

#include <QPainter>

BoutonPage::BoutonPage(QWidget* parent) : SymbolLabel(parent) {}

void BoutonPage::setLegende(const QString& texte, const QFont& font, const QColor& color) {
  if (texte == legende_ && font == policeLegende_ && color == couleurLegende_) return;
  legende_ = texte;
  policeLegende_ = font;
  couleurLegende_ = color;
  update();
}

void BoutonPage::setFond(const QColor& color) {
  if (color == fond_) return;
  fond_ = color;
  update();
}

void BoutonPage::setBordure(bool on) {
  if (bordure_ == on) return;
  bordure_ = on;
  update();
}

void BoutonPage::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    if (fond_.isValid()) painter.fillRect(rect(), fond_);
    if (!legende_.isEmpty()) {
      painter.setFont(policeLegende_);
      painter.setPen(couleurLegende_);
      painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, legende_);
    }
    if (bordure_) {
      painter.setPen(Qt::black);
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
  SymbolLabel::paintEvent(event);
}
