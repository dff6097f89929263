#include "SymbolLabel.h"

#include "Fonts.h"
#include "platform/Wingdings.h"

#include <QFontMetrics>
#include <QPainter>

SymbolLabel::SymbolLabel(QWidget* parent) : ClickZone(parent), font_(police(wingdingsFamily(), 8)) {}

void SymbolLabel::setSymbol(int code, double points, const QColor& color) {
  code_ = code;
  text_ = wingdingsText(code);
  font_ = police(wingdingsFamily(), points);
  color_ = color;
  resize(sizeHint());
  update();
}

void SymbolLabel::clearSymbol() {
  code_ = 0;
  text_.clear();
  update();
}

void SymbolLabel::setColor(const QColor& color) {
  color_ = color;
  update();
}

QSize SymbolLabel::sizeHint() const {
  const QFontMetrics metrics(font_);
  return QSize(text_.isEmpty() ? 0 : metrics.horizontalAdvance(text_), metrics.ascent() + metrics.descent());
}

void SymbolLabel::paintEvent(QPaintEvent*) {
  if (text_.isEmpty()) return;
  QPainter painter(this);
  painter.setFont(font_);
  painter.setPen(color_);
  painter.drawText(QPointF((width() - QFontMetricsF(font_).horizontalAdvance(text_)) / 2.0, QFontMetricsF(font_).ascent()),
                   text_);
}
