#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextLayout>
#include <QWidget>

class QPainter;

// A transparent text label like a Windows label: only its text is drawn, over whatever lies
// behind it, and mouse events pass through it.
//
// "&" marks an access key: a single "&" is not shown and underlines the next character, "&&"
// shows one "&", a "&" at the very end shows nothing. CR LF, LF or a lone CR start a new line.
//
// Two modes: auto-size (titles), where each text line is one line and the widget takes the size
// of its text; and word wrap (text zones), where the widget keeps its size, lines wrap at word
// boundaries within its width (a word wider than the width is broken) and lines below its
// height are cut.
class AccessKeyLabel : public QWidget {
  Q_OBJECT

 public:
  // An empty auto-sized label, left aligned, black, access keys on.
  explicit AccessKeyLabel(QWidget* parent = nullptr);

  // Sets the text as stored (with its "&" markers).
  void setText(const QString& text);
  // Sets the font.
  void setFont(const QFont& font);
  // Sets the text colour.
  void setColor(const QColor& color);
  // Sets the horizontal alignment (Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter).
  void setAlignment(Qt::Alignment alignment);
  // Word wrap within a fixed size (true) or auto-size (false).
  void setWordWrap(bool on);
  // Auto-size (true) or word wrap within a fixed size (false).
  void setAutoSize(bool on) { setWordWrap(!on); }
  // Whether "&" marks access keys (true, the default) or is shown as typed (false).
  void setAccessKeys(bool on);

  // The text as stored.
  QString text() const { return text_; }
  // The font.
  QFont font() const { return font_; }
  // The text colour.
  QColor color() const { return color_; }
  // The horizontal alignment.
  Qt::Alignment alignment() const { return alignment_; }
  // True in word-wrap mode.
  bool wordWrap() const { return wordWrap_; }
  // A label that only repeats another one (a shadow): assistive technologies pass over it.
  void setDecorative(bool on) { decorative_ = on; }
  bool decorative() const { return decorative_; }
  // The characters drawn, the markers removed, line breaks as U+2028.
  QString displayedText() const { return shown_; }
  // Positions in displayedText() of the underlined characters.
  QList<int> underlinedPositions() const { return underlined_; }
  // The number of laid-out lines (all of them, including those cut at the height).
  int lineCount() const;
  // The size the text takes: widest line by the height of all lines.
  QSize textSize() const;
  // In auto-size mode the text size; otherwise the current size.
  QSize sizeHint() const override;
  // Draws the lines of the text that cross `dirty` (widget coordinates) in that colour. A
  // shadow showing the same text at the same size draws with its label's lines this way, so
  // that the text is laid out once for both.
  void drawLines(QPainter& painter, const QColor& color, const QRect& dirty) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void parseText();
  void changed();
  // Lays the text out; a painting needs the wrapped lines only down to the height.
  void ensureLayout(bool whole = true) const;
  QSizeF layoutLines(qreal lineWidth, qreal maxHeight) const;
  void layoutWrapped(bool whole) const;
  void layoutAutoSized() const;

  QString text_;
  QString shown_;
  QList<int> underlined_;
  QFont font_;
  QColor color_ = Qt::black;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  bool wordWrap_ = false;
  bool accessKeys_ = true;
  bool decorative_ = false;

  mutable QTextLayout layout_;
  mutable bool layoutValid_ = false;
  mutable int laidOutWidth_ = -1;
  // The height the lines were laid out to, or -1 when the whole text is.
  mutable int laidOutHeight_ = -1;
  mutable QSizeF textSize_;
};
