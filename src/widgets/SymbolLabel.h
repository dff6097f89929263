#pragma once

#include <QColor>
#include <QFont>

class QPainter;

#include "ClickZone.h"

// One Wingdings symbol drawn in colour, sized to its glyph like an auto-sized label (the font's
// ascent plus descent tall, the glyph's advance wide), transparent around the glyph. A left
// click emits clicked(); a shadow that must not be clicked sets Qt::WA_TransparentForMouseEvents.
class SymbolLabel : public ClickZone {
  Q_OBJECT

 public:
  // An empty symbol.
  explicit SymbolLabel(QWidget* parent = nullptr);

  // Shows the Wingdings code (33-255) at that size in points and in that colour, and takes the
  // size of the glyph.
  void setSymbol(int code, double points, const QColor& color);
  // Shows no symbol; the widget keeps its size (a clickable zone).
  void clearSymbol();
  // Changes the colour only.
  void setColor(const QColor& color);

  // The Wingdings code shown (0 when none).
  int code() const { return code_; }
  // The text drawn for it.
  QString text() const { return text_; }
  // The colour of the symbol.
  QColor color() const { return color_; }
  // The size of the glyph.
  QSize sizeHint() const override;

  // The size a symbol label takes for that code at that size in points (remembered per code and
  // size: a page of many symbols measures each glyph once).
  static QSize glyphSize(int code, double points);
  // Paints a symbol as a label of that size at the painter's origin paints it.
  static void paintGlyph(QPainter& painter, const QSize& size, int code, double points, const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int code_ = 0;
  QString text_;
  QFont font_;
  QColor color_ = Qt::black;
};
