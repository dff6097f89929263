#include "AccessKeyLabel.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace {

// A width no text line reaches, for lines that never wrap.
constexpr qreal kUnboundedWidth = 1e7;

// The distance between two baselines: the font's ascent plus descent, in whole pixels so that
// every line sits on the pixel grid.
qreal linePitch(const QFont& font) {
  const QFontMetricsF metrics(font);
  return std::ceil(metrics.ascent() + metrics.descent());
}

}  // namespace

namespace {

// What assistive technologies see of a label: a static text, read as it is drawn.
class EtiquetteAccessible : public QAccessibleWidget {
 public:
  explicit EtiquetteAccessible(AccessKeyLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    QString shown = static_cast<const AccessKeyLabel*>(widget())->displayedText();
    return shown.replace(QChar(0x2028), u'\n');
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (static_cast<const AccessKeyLabel*>(widget())->decorative()) s.invisible = true;
    return s;
  }
};

QAccessibleInterface* fabriqueEtiquette(const QString& className, QObject* object) {
  if (className == QLatin1String("AccessKeyLabel") && object && object->isWidgetType())
    return new EtiquetteAccessible(static_cast<AccessKeyLabel*>(object));
  return nullptr;
}

}  // namespace

AccessKeyLabel::AccessKeyLabel(QWidget* parent) : QWidget(parent) {
  static const bool accessible = [] {
    QAccessible::installFactory(fabriqueEtiquette);
    return true;
  }();
  (void)accessible;
  setAttribute(Qt::WA_TransparentForMouseEvents);
  layout_.setCacheEnabled(true);
  changed();
}

void AccessKeyLabel::setText(const QString& text) {
  // A page shows one text file in many records: the same shared string is handed again and
  // again, and comparing its characters each time would cost as much as the rest of the record.
  if ((text.constData() == text_.constData() && text.size() == text_.size()) || text == text_) return;
  text_ = text;
  parseText();
  changed();
}

void AccessKeyLabel::setFont(const QFont& font) {
  if (font == font_ && font.resolveMask() == font_.resolveMask()) return;
  font_ = font;
  changed();
}

void AccessKeyLabel::setColor(const QColor& color) {
  color_ = color;
  update();
}

void AccessKeyLabel::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment & Qt::AlignHorizontal_Mask;
  changed();
}

void AccessKeyLabel::setWordWrap(bool on) {
  wordWrap_ = on;
  changed();
}

void AccessKeyLabel::setAccessKeys(bool on) {
  accessKeys_ = on;
  parseText();
  changed();
}

// Turns the stored text into the drawn characters and the underlined positions.
void AccessKeyLabel::parseText() {
  shown_.clear();
  shown_.reserve(text_.size());
  underlined_.clear();
  bool underlineNext = false;
  for (qsizetype i = 0; i < text_.size(); ++i) {
    const QChar c = text_[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < text_.size() && text_[i + 1] == u'\n') ++i;
      shown_ += QChar::LineSeparator;
      underlineNext = false;
      continue;
    }
    if (accessKeys_ && c == u'&' && !underlineNext) {
      if (i + 1 < text_.size() && text_[i + 1] == u'&') {
        shown_ += u'&';
        ++i;
      } else {
        underlineNext = true;
      }
      continue;
    }
    if (underlineNext) underlined_.append(int(shown_.size()));
    underlineNext = false;
    shown_ += c;
  }
}

// Marks the layout stale; an auto-sized label takes its new size at once.
void AccessKeyLabel::changed() {
  layoutValid_ = false;
  if (!wordWrap_) resize(textSize());
  updateGeometry();
  update();
}

void AccessKeyLabel::resizeEvent(QResizeEvent* event) {
  if (wordWrap_ && width() != laidOutWidth_) layoutValid_ = false;
  QWidget::resizeEvent(event);
}

// Lays the text out again when it, its font, its mode or (in word wrap) the width changed; a
// hidden widget gets no resize event, so the width is compared here.
void AccessKeyLabel::ensureLayout(bool whole) const {
  const bool enough = laidOutHeight_ < 0 || (!whole && laidOutHeight_ >= height());
  if (layoutValid_ && enough && !(wordWrap_ && width() != laidOutWidth_)) return;
  layout_.clearLayout();
  layout_.setText(shown_);
  layout_.setFont(font_);
  QList<QTextLayout::FormatRange> formats;
  for (int position : underlined_) {
    QTextLayout::FormatRange range;
    range.start = position;
    range.length = 1;
    range.format.setFontUnderline(true);
    formats.append(range);
  }
  layout_.setFormats(formats);
  laidOutHeight_ = -1;
  if (wordWrap_)
    layoutWrapped(whole);
  else
    layoutAutoSized();
  layoutValid_ = true;
}

// Lays the text out in lines of that width, one line pitch apart; the widest line by their height.
QSizeF AccessKeyLabel::layoutLines(qreal lineWidth, qreal maxHeight) const {
  const qreal pitch = linePitch(font_);
  qreal y = 0;
  qreal widest = 0;
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(lineWidth);
    line.setPosition(QPointF(0, y));
    y += pitch;
    widest = qMax(widest, line.naturalTextWidth());
    if (y >= maxHeight) break;
  }
  layout_.endLayout();
  return QSizeF(widest, y);
}

// Lines wrapped within the widget's width, aligned by the layout itself.
void AccessKeyLabel::layoutWrapped(bool whole) const {
  QTextOption option(alignment_);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout_.setTextOption(option);
  laidOutWidth_ = width();
  // Lines below the height are never drawn: a long text is laid out whole only when asked for
  // its size or its line count.
  if (!whole) laidOutHeight_ = qMax(0, height());
  textSize_ = layoutLines(qMax(1, width()), whole ? kUnboundedWidth : laidOutHeight_);
}

// One line per text line, then each moved across the widest line by the alignment.
void AccessKeyLabel::layoutAutoSized() const {
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::NoWrap);
  layout_.setTextOption(option);
  const QSizeF laidOut = layoutLines(kUnboundedWidth, kUnboundedWidth);
  const qreal widest = laidOut.width();
  const qreal y = layout_.lineCount() == 0 ? linePitch(font_) : laidOut.height();
  for (int i = 0; i < layout_.lineCount(); ++i) {
    QTextLine line = layout_.lineAt(i);
    const qreal room = widest - line.naturalTextWidth();
    const qreal x = alignment_ & Qt::AlignRight ? room : alignment_ & Qt::AlignHCenter ? room / 2 : 0;
    line.setPosition(QPointF(x, line.y()));
  }
  textSize_ = QSizeF(widest, y);
}

int AccessKeyLabel::lineCount() const {
  ensureLayout();
  return layout_.lineCount();
}

QSize AccessKeyLabel::textSize() const {
  ensureLayout();
  // A widget is never larger than QWIDGETSIZE_MAX; the bound also keeps the conversion defined.
  const auto whole = [](qreal v) { return int(qBound<qreal>(0, std::ceil(v), QWIDGETSIZE_MAX)); };
  return QSize(whole(textSize_.width()), whole(textSize_.height()));
}

QSize AccessKeyLabel::sizeHint() const { return wordWrap_ ? size() : textSize(); }

void AccessKeyLabel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRect(rect());
  drawLines(painter, color_, event->rect());
}

void AccessKeyLabel::drawLines(QPainter& painter, const QColor& color, const QRect& dirty) const {
  ensureLayout(false);
  painter.setPen(color);
  for (int i = 0; i < layout_.lineCount(); ++i) {
    const QTextLine line = layout_.lineAt(i);
    if (line.y() >= height() || line.y() >= dirty.bottom() + 1) break;
    if (line.y() + line.height() < dirty.top()) continue;
    line.draw(&painter, QPointF(0, 0));
  }
}
