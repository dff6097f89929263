#include "BoutonPage.h"

#include <QPainter>

BoutonPage::BoutonPage(QWidget* parent) : SymbolLabel(parent) {}

void BoutonPage::setCaption(const QString& text, const QFont& font, const QColor& color) {
  if (text == caption_ && font == captionFont_ && color == captionColor_) return;
  caption_ = text;
  captionFont_ = font;
  captionColor_ = color;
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
    if (!caption_.isEmpty()) {
      painter.setFont(captionFont_);
      painter.setPen(captionColor_);
      painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption_);
    }
    if (bordure_) {
      painter.setPen(Qt::black);
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
  SymbolLabel::paintEvent(event);
}
