/*
 * Shows a PlanDrawing through a single scene item whose paint asks the drawing for the exposed
 * rectangle only. montre clears the scene first, then replaces the drawing and the item, and fits
 * the view. ajuste fits again on each resize until the wheel sets zoomChoisi_. Tooltips and
 * double-clicks map the pointer into scene coordinates and ask the drawing what lies there.
 */
#include "PlanWidget.h"

#include "PlanDrawing.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QStyleOptionGraphicsItem>
#include <QToolTip>
#include <QWheelEvent>
#include <QtMath>

namespace {

// The zoom steps of the wheel, and how far it goes.
constexpr double kZoomStep = 1.15;
constexpr double kMinZoom = 0.05;
constexpr double kMaxZoom = 4.0;

}  // namespace

// The map as one item of the scene, drawn part by part as it comes into view.
class PlanWidget::Item : public QGraphicsItem {
 public:
  explicit Item(const PlanDrawing& plan) : plan_(plan) {}
  QRectF boundingRect() const override { return QRectF(QPointF(), plan_.size()); }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override {
    plan_.draw(*painter, option->exposedRect);
  }

 private:
  const PlanDrawing& plan_;
};

PlanWidget::PlanWidget(QWidget* parent) : QGraphicsView(parent) {
  setObjectName(QStringLiteral("plan"));
  setScene(new QGraphicsScene(this));
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  setDragMode(QGraphicsView::ScrollHandDrag);
  setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  setBackgroundBrush(Qt::white);
}

PlanWidget::~PlanWidget() {
  // The item draws from the plan: it goes first.
  scene()->clear();
}

void PlanWidget::montre(const PageGraph& graph, PagePictures& pictures) {
  // Clearing deletes the old item before plan_ is replaced, since the item holds a reference into
  // it.
  scene()->clear();
  item_ = nullptr;
  plan_ = std::make_unique<PlanDrawing>(graph, pictures);
  item_ = new Item(*plan_);
  // The flag makes the option carry the exposed rectangle that paint hands on to the drawing.
  item_->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
  scene()->addItem(item_);
  scene()->setSceneRect(item_->boundingRect());
  ajuste();
}

void PlanWidget::ajuste() {
  if (zoomChoisi_ || !item_) return;
  const QRectF carte = sceneRect();
  // The room the map has once the scroll bars are gone, a pixel spared for rounding.
  const QSize vue = maximumViewportSize() - QSize(2, 2);
  if (carte.isEmpty() || vue.isEmpty()) return;
  // A 1600×900 map in an 800×600 view gives min(0.5, 0.667) = 0.5; a 400×300 map gives 2, capped
  // at 1 so it never shows larger than its own size.
  const double f = qBound(kMinZoom, qMin(1.0, qMin(vue.width() / carte.width(), vue.height() / carte.height())), 1.0);
  setTransform(QTransform::fromScale(f, f));
}

void PlanWidget::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  ajuste();
}

double PlanWidget::zoom() const { return transform().m11(); }

void PlanWidget::wheelEvent(QWheelEvent* event) {
  // 120 is one wheel notch; smaller deltas truncate to zero and scroll instead.
  const int steps = event->angleDelta().y() / 120;
  if (steps == 0) {
    QGraphicsView::wheelEvent(event);
    return;
  }
  zoomChoisi_ = true;
  // At zoom 3.9, one step up gives 4.485, bounded to 4.0; scale is relative, so the factor is
  // 4.0/3.9, anchored under the mouse.
  const double wanted = qBound(kMinZoom, zoom() * qPow(kZoomStep, steps), kMaxZoom);
  const double factor = wanted / zoom();
  scale(factor, factor);
  event->accept();
}

bool PlanWidget::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip && plan_) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString texte = plan_->infoBulle(mapToScene(help->pos()));
    if (texte.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), texte, viewport());
    // Consumed here, so the base view shows no tooltip of its own.
    return true;
  }
  return QGraphicsView::viewportEvent(event);
}

void PlanWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (plan_ && event->button() == Qt::LeftButton) {
    const QString fichier = plan_->pageAt(mapToScene(event->position().toPoint()));
    if (!fichier.isEmpty()) {
      emit pageDemandee(fichier);
      event->accept();
      return;
    }
  }
  QGraphicsView::mouseDoubleClickEvent(event);
}
