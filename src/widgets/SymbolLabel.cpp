/*
 * Draws one Wingdings glyph, either in a SymbolLabel or through the static paintGlyph, both by way
 * of drawGlyph, so the two look alike. Three function-local caches hold fonts by point size,
 * prepared QStaticText layouts by text and font, and glyph sizes by code and size. Nothing here
 * removes entries from them. A glyph is centred across the given width and aligned to the top.
 */
#include "SymbolLabel.h"

#include "Fonts.h"
#include "platform/Wingdings.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStaticText>

#include <utility>

namespace {

// The symbol fonts made so far, by size in points: a font and its metrics are made once.
const QFont& symbolFont(double points) {
  static QHash<double, QFont> fonts;
  auto it = fonts.constFind(points);
  if (it == fonts.constEnd()) it = fonts.insert(points, police(wingdingsFamily(), points));
  return *it;
}

QSize glyphBox(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  // Empty text measures 0 wide but still a full line tall.
  return QSize(text.isEmpty() ? 0 : metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
}

// A symbol laid out once for its font: a page of many symbols draws each from its layout.
struct Glyph {
  QStaticText text;
  double advance = 0;
};

const Glyph& glyph(const QString& text, const QFont& font) {
  static QHash<std::pair<QString, QFont>, Glyph> glyphs;
  const std::pair<QString, QFont> key(text, font);
  auto it = glyphs.constFind(key);
  if (it == glyphs.constEnd()) {
    Glyph g;
    g.text = QStaticText(text);
    g.text.setTextFormat(Qt::PlainText);
    // Laying the text out once, for the identity transform and this font, lets every later draw
    // reuse that layout.
    g.text.prepare(QTransform(), font);
    g.advance = QFontMetricsF(font).horizontalAdvance(text);
    it = glyphs.insert(key, g);
  }
  return *it;
}

void drawGlyph(QPainter& painter, const QSize& size, const QString& text, const QFont& font, const QColor& color) {
  if (text.isEmpty()) return;
  const Glyph& g = glyph(text, font);
  painter.setFont(font);
  painter.setPen(color);
  // For a width of 20 and an advance of 14, the glyph starts at x = 3. QStaticText is placed by
  // its top-left corner, so the glyph's line fills the label from the top.
  painter.drawStaticText(QPointF((size.width() - g.advance) / 2.0, 0), g.text);
}

}  // namespace

// The widget starts with an 8-point symbol font and no text.
SymbolLabel::SymbolLabel(QWidget* parent) : ClickZone(parent), font_(police(wingdingsFamily(), 8)) {}

void SymbolLabel::setSymbol(int code, double points, const QColor& color) {
  code_ = code;
  text_ = wingdingsText(code);
  font_ = police(wingdingsFamily(), points);
  color_ = color;
  // The label takes the glyph's size each time its symbol changes; clearSymbol and setColor leave
  // the size as it is.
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

QSize SymbolLabel::sizeHint() const { return glyphBox(font_, text_); }

QSize SymbolLabel::glyphSize(int code, double points) {
  static QHash<std::pair<int, double>, QSize> sizes;
  const std::pair<int, double> key(code, points);
  auto it = sizes.constFind(key);
  // The size comes from the cached font for that size, so it matches what paintGlyph draws.
  if (it == sizes.constEnd()) it = sizes.insert(key, glyphBox(symbolFont(points), wingdingsText(code)));
  return *it;
}

void SymbolLabel::paintGlyph(QPainter& painter, const QSize& size, int code, double points, const QColor& color) {
  drawGlyph(painter, size, wingdingsText(code), symbolFont(points), color);
}

void SymbolLabel::paintEvent(QPaintEvent*) {
  if (text_.isEmpty()) return;
  QPainter painter(this);
  drawGlyph(painter, size(), text_, font_, color_);
}
