#include "CanvasOverlay.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>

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

void CanvasOverlay::setGuides(std::optional<QLine> verticale, std::optional<QLine> horizontale) {
  // A line on the page's far edge is drawn on its last pixel.
  const auto borne = [this](std::optional<QLine> l) -> std::optional<QLine> {
    if (!l) return std::nullopt;
    return QLine(qBound(0, l->x1(), width() - 1), qBound(0, l->y1(), height() - 1), qBound(0, l->x2(), width() - 1),
                 qBound(0, l->y2(), height() - 1));
  };
  verticale = borne(verticale);
  horizontale = borne(horizontale);
  if (verticale == verticale_ && horizontale == horizontale_) return;
  // Only the lines that changed are painted again, with what lies under them.
  change_guide(verticale_, verticale);
  change_guide(horizontale_, horizontale);
}

void CanvasOverlay::change_guide(std::optional<QLine>& ligne, const std::optional<QLine>& nouvelle) {
  if (ligne == nouvelle) return;
  const QRect avant = ligne ? QRect(ligne->p1(), ligne->p2()).normalized() : QRect();
  const QRect apres = nouvelle ? QRect(nouvelle->p1(), nouvelle->p2()).normalized() : QRect();
  ligne = nouvelle;
  // A line that only grew or shrank along itself (the object moved along it) repaints its ends.
  if (!avant.isEmpty() && !apres.isEmpty() && (avant.width() == 1) == (apres.width() == 1) &&
      (avant.width() == 1 ? avant.left() == apres.left() : avant.top() == apres.top())) {
    const QRegion bouts = QRegion(avant.united(apres)).subtracted(QRegion(avant.intersected(apres)));
    for (const QRect& r : bouts) update(r.adjusted(-1, -1, 1, 1));
    return;
  }
  repaint_guide(avant);
  repaint_guide(apres);
}

void CanvasOverlay::repaint_guide(const QRect& ligne) {
  if (!ligne.isEmpty()) update(ligne.adjusted(-1, -1, 1, 1));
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
  if (verticale_) painter.drawLine(*verticale_);
  if (horizontale_) painter.drawLine(*horizontale_);
}
