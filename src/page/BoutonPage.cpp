/*
 * Keeps the editor's extras of a link hot zone (fill, caption, border) and paints them beneath the
 * symbol that SymbolLabel draws. Each setter repaints only when its value changes. paintZone is
 * static, so the same drawing can serve any painter and size.
 */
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

void BoutonPage::paintZone(QPainter& painter, const QSize& size, const QColor& fond, const QString& caption,
                           const QFont& captionFont, const QColor& captionColor, bool bordure) {
  const QRect zone(QPoint(0, 0), size);
  if (fond.isValid()) painter.fillRect(zone, fond);
  if (!caption.isEmpty()) {
    painter.setFont(captionFont);
    painter.setPen(captionColor);
    painter.drawText(zone, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
  }
  if (bordure) {
    painter.setPen(Qt::black);
    // Shrinking the rectangle by one pixel on the right and bottom keeps the pen's outline inside
    // the widget.
    painter.drawRect(zone.adjusted(0, 0, -1, -1));
  }
}

void BoutonPage::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    paintZone(painter, size(), fond_, caption_, captionFont_, captionColor_, bordure_);
  }
  SymbolLabel::paintEvent(event);
}
