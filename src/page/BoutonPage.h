#pragma once

#include "widgets/SymbolLabel.h"

#include <QString>

class QPainter;

// The hot zone of a link button: a symbol, or a transparent zone, that reports clicks. The editor
// may also give it a thin border, a filled background and a centred caption.
class BoutonPage : public SymbolLabel {
  Q_OBJECT

 public:
  explicit BoutonPage(QWidget* parent = nullptr);

  // A centred caption drawn in that font and colour (empty: none).
  void setCaption(const QString& text, const QFont& font, const QColor& color);
  QString caption() const { return caption_; }
  // Fills the zone with that colour (an invalid colour: transparent).
  void setFond(const QColor& color);
  QColor fond() const { return fond_; }
  // Draws (true) or not a 1-pixel border along the widget's edges.
  void setBordure(bool on);
  bool bordure() const { return bordure_; }

  // Paints what the zone adds under its symbol (fill, caption, border) in a zone of that size at
  // the painter's origin.
  static void paintZone(QPainter& painter, const QSize& size, const QColor& fond, const QString& caption,
                        const QFont& captionFont, const QColor& captionColor, bool bordure);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QFont captionFont_;
  QColor captionColor_;
  QColor fond_;
  bool bordure_ = false;
};
