#include "CanvasOverlay.h"

#include <QEvent>
#include <QPainter>

namespace {

// The guides' colour: a bright blue that shows on light and dark pages alike.
const QColor kCouleurGuide(0x00, 0x9C, 0xFF);

}  // namespace

CanvasOverlay::CanvasOverlay(QWidget* canvas) : QWidget(canvas) {
  setObjectName(QStringLiteral("repere_selection"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(canvas->rect());
  canvas->installEventFilter(this);
  show();
}

bool CanvasOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}

// A pixel outside the object, so that its own edge stays visible.
QRect CanvasOverlay::cadre() const { return selection_.adjusted(-2, -2, 1, 1); }

void CanvasOverlay::setSelection(const QRect& zone) {
  if (zone == selection_) return;
  if (!selection_.isEmpty()) update(cadre().adjusted(-1, -1, 1, 1));
  selection_ = zone;
  if (!selection_.isEmpty()) update(cadre().adjusted(-1, -1, 1, 1));
}

void CanvasOverlay::setGuides(std::optional<int> x, std::optional<int> y) {
  if (x == guideX_ && y == guideY_) return;
  repaint_guides();
  // A line on the page's far edge is drawn on its last pixel.
  guideX_ = x ? std::optional<int>(qBound(0, *x, width() - 1)) : std::nullopt;
  guideY_ = y ? std::optional<int>(qBound(0, *y, height() - 1)) : std::nullopt;
  repaint_guides();
}

void CanvasOverlay::repaint_guides() {
  if (guideX_) update(QRect(*guideX_ - 1, 0, 3, height()));
  if (guideY_) update(QRect(0, *guideY_ - 1, width(), 3));
}

void CanvasOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!selection_.isEmpty()) {
    // Black dashes over white show on any page.
    const QRect r = cadre();
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(r);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(r);
  }
  painter.setPen(QPen(kCouleurGuide, 1));
  if (guideX_) painter.drawLine(*guideX_, 0, *guideX_, height());
  if (guideY_) painter.drawLine(0, *guideY_, width(), *guideY_);
}
