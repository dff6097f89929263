#include "LinkLayer.h"

#include "LinkLayerAccessible.h"

#include <QAccessible>

#include <QApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

namespace {

// Beyond this many zones to repaint, one repaint of the whole layer is cheaper than their union.
constexpr int kZonesAvantTout = 32;

}  // namespace

// The shadows of the frames, under every other control of the page. Each shadow was lowered in
// turn under the others: the last button's lies lowest.
class LinkLayer::FrameShadows : public QWidget {
 public:
  FrameShadows(QWidget* page, const LinkLayer& layer) : QWidget(page), layer_(layer) {
    setObjectName(QStringLiteral("ombres_cadres"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(page->rect());
    lower();
    show();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QRect dirty = event->rect();
    for (int i = layer_.count() - 1; i >= 0; --i) {
      if (!layer_.isShown(i)) continue;
      const LinkLook& l = layer_.look(i);
      if (l.ombreCadre && l.boiteOmbreCadre().intersects(dirty)) peint_ombre_cadre(painter, l);
    }
  }

 private:
  const LinkLayer& layer_;
};

LinkLayer::LinkLayer(QWidget* page) : QWidget(page) {
  setObjectName(QStringLiteral("liens"));
  setMouseTracking(true);
  setGeometry(page->rect());
  ombres_ = new FrameShadows(page, *this);
  page->installEventFilter(this);
  // The window hears when a dialog that blocked it closes.
  if (page->window() != page) page->window()->installEventFilter(this);
  installe_accessibilite_liens();
  raise();
  show();
}

LinkLayer::~LinkLayer() { forgetAccessibles(); }

void LinkLayer::forgetAccessibles() {
  for (const unsigned id : std::as_const(accessibles_)) QAccessible::deleteAccessibleInterface(id);
  accessibles_.clear();
}

QAccessibleInterface* LinkLayer::accessibleButton(int i) {
  if (!isShown(i)) return nullptr;
  if (const auto found = accessibles_.constFind(i); found != accessibles_.cend())
    return QAccessible::accessibleInterface(*found);
  QAccessibleInterface* made = nouvelle_interface_bouton(this, i);
  accessibles_.insert(i, QAccessible::registerAccessibleInterface(made));
  return made;
}

QVector<int> LinkLayer::shownButtons() const {
  QVector<int> shown;
  for (int i = 0; i < count(); ++i)
    if (boutons_[i].shown) shown.append(i);
  return shown;
}

QString LinkLayer::accessibleName(int i) const {
  if (!isShown(i)) return {};
  if (namer_) return namer_(i);
  return boutons_[i].look.bulle;
}

QRect boite_anneau(const QRect& zone) { return zone.adjusted(-4, -4, 4, 4); }

void peint_anneau(QPainter& painter, const QRect& zone) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  // One-pixel outlines at 4, 3, 2 and 1 pixels outside the zone.
  const auto contour = [&](int d, const QColor& colour) {
    painter.setPen(QPen(colour, 1));
    painter.drawRect(QRect(zone.left() - d, zone.top() - d, zone.width() + 2 * d - 1, zone.height() + 2 * d - 1));
  };
  const QColor jaune(255, 214, 0);
  contour(4, Qt::black);
  contour(3, jaune);
  contour(2, jaune);
  contour(1, Qt::black);
  painter.restore();
}

void LinkLayer::setFocusRing(int i) {
  if (!isShown(i)) i = -1;
  if (i == anneau_) return;
  repaintRing();
  anneau_ = i;
  repaintRing();
  if (i >= 0 && QAccessible::isActive()) {
    if (QAccessibleInterface* button = accessibleButton(i)) {
      QAccessibleEvent focus(button, QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
    }
  }
}

void LinkLayer::repaintRing() {
  if (isShown(anneau_)) update(boite_anneau(boutons_[anneau_].look.etendue()));
}

void LinkLayer::activate(int i) {
  // The click may load another page: nothing of this layer is used after it.
  if (isShown(i)) emit clicked(i);
}

void LinkLayer::setLook(int i, const LinkLook& look) {
  if (i >= count()) boutons_.resize(i + 1);
  Bouton& b = boutons_[i];
  if (b.shown) repaint_zone(b.look);
  if (i == anneau_) repaintRing();
  b.look = look;
  b.shown = true;
  repaint_zone(b.look);
  if (i == anneau_) repaintRing();
  followPointerLater();
}

void LinkLayer::hideButton(int i) {
  if (!isShown(i)) return;
  if (i == anneau_) setFocusRing(-1);
  boutons_[i].shown = false;
  repaint_zone(boutons_[i].look);
  followPointerLater();
}

void LinkLayer::clear() {
  if (boutons_.isEmpty()) return;
  forgetAccessibles();
  boutons_.clear();
  presse_ = -1;
  anneau_ = -1;
  if (surBouton_) {
    surBouton_ = false;
    unsetCursor();
  }
  update();
  ombres_->update();
  followPointerLater();
}

void LinkLayer::repaint_zone(const LinkLook& look) {
  // While the page loads with its updates off, nothing is recorded.
  if (!updatesEnabled()) return;
  if (zonesEnAttente_ > kZonesAvantTout) return;
  if (++zonesEnAttente_ > kZonesAvantTout) {
    update();
    ombres_->update();
    return;
  }
  update(look.etendue());
  if (look.ombreCadre) ombres_->update(look.boiteOmbreCadre());
}

int LinkLayer::buttonAt(const QPoint& pos) const {
  for (int i = count() - 1; i >= 0; --i)
    if (boutons_[i].shown && boutons_[i].look.zone.contains(pos)) return i;
  return -1;
}

QWidget* LinkLayer::controlBelow(const QPoint& pos) {
  QWidget* page = parentWidget();
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
  QWidget* below = page->childAt(pos);
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
  return below;
}

void LinkLayer::setButtonCursor(const QCursor& cursor) {
  curseur_ = cursor;
  if (surBouton_) setCursor(curseur_);
}

// One look once the event loop comes round, however many buttons changed meanwhile.
void LinkLayer::followPointerLater() {
  if (suiviPrevu_ || !isVisible()) return;
  suiviPrevu_ = true;
  QMetaObject::invokeMethod(this, &LinkLayer::followPointer, Qt::QueuedConnection);
}

void LinkLayer::followPointer() {
  suiviPrevu_ = false;
  // A press in progress keeps its shape until its release; a dialog open keeps the window's.
  if (!isVisible() || cible_ || presse_ >= 0 || QApplication::activeModalWidget()) return;
  const QPoint global = QCursor::pos();
  const bool over = QApplication::widgetAt(global) == this;
  if (over && underMouse()) {
    takeShapeAt(mapFromGlobal(global));
  } else if (underMouse()) {
    // The page shrank or moved away from under the pointer.
    takeShapeOf(parentWidget());
  } else if (over) {
    // The pointer is over the layer but the window does not know it: a dialog that took it away
    // closed, or the page grew under it. The window is told that the pointer came in, as the
    // window system tells it, so that the layer takes its shape at once.
    QWindow* handle = window()->windowHandle();
    if (!handle) return;
    const QPointF inWindow = handle->mapFromGlobal(QPointF(global));
    QEnterEvent enter(inWindow, inWindow, QPointF(global));
    QCoreApplication::sendEvent(handle, &enter);
  }
}

// The shape of what lies at that point of the layer: a button's, else the control's beneath.
void LinkLayer::takeShapeAt(const QPoint& pos) {
  if (taker_) return;  // the widgets that take the buttons' events have their own shapes
  if (buttonAt(pos) >= 0) {
    pointOverButton();
    return;
  }
  QWidget* below = controlBelow(mapToParent(pos));
  takeShapeOf(below ? below : parentWidget());
}

void LinkLayer::paintEvent(QPaintEvent* event) {
  zonesEnAttente_ = 0;
  QPainter painter(this);
  const QRect dirty = event->rect();
  for (const Bouton& b : std::as_const(boutons_))
    if (b.shown && b.look.etendue().intersects(dirty)) peint_lien(painter, b.look);
  if (isShown(anneau_)) peint_anneau(painter, boutons_[anneau_].look.etendue());
}

// The event goes on to the target, else the control beneath (the page itself when none), which may
// pass it on to the page as usual. True when it was accepted there.
bool LinkLayer::forward(QMouseEvent* event, QWidget* target) {
  if (!target && cible_) target = cible_.data();
  if (!target) {
    QWidget* below = controlBelow(mapToParent(event->position().toPoint()));
    target = below ? below : parentWidget();
  }
  QWidget* page = parentWidget();
  const QPointF inPage = mapToParent(event->position());
  QMouseEvent copy(event->type(), target == page ? inPage : target->mapFrom(page, inPage), event->scenePosition(),
                   event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                   event->pointingDevice());
  QPointer<QWidget> sent = target;
  QCoreApplication::sendEvent(target, &copy);
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) cible_ = sent;
  if (event->buttons() == Qt::NoButton) cible_ = nullptr;
  if (sent) takeShapeOf(sent);
  return copy.isAccepted();
}

// The pointer over the layer takes the shape of the control the events went to.
void LinkLayer::takeShapeOf(QWidget* target) {
  surBouton_ = false;
  if (target != parentWidget() && target->testAttribute(Qt::WA_SetCursor)) setCursor(target->cursor());
  else if (testAttribute(Qt::WA_SetCursor)) unsetCursor();
}

void LinkLayer::mousePressEvent(QMouseEvent* event) {
  const int i = cible_ ? -1 : buttonAt(event->position().toPoint());
  if (i >= 0 && taker_) {
    if (QWidget* w = taker_(i)) forward(event, w);
    event->accept();
    return;
  }
  if (i >= 0) {
    if (event->button() == Qt::LeftButton) presse_ = i;
    // Other buttons go to the page, as a button's zone lets them.
    if (event->button() == Qt::LeftButton) event->accept();
    else event->ignore();
    return;
  }
  forward(event);
  // The layer keeps the mouse until the release, which goes where the press went.
  event->accept();
}

void LinkLayer::mouseMoveEvent(QMouseEvent* event) {
  if (cible_) {
    forward(event);
  } else if (event->buttons() == Qt::NoButton) {
    const int i = buttonAt(event->position().toPoint());
    if (i >= 0 && taker_) {
      if (QWidget* w = taker_(i)) forward(event, w);
    } else if (i >= 0) {
      pointOverButton();
    } else {
      forward(event);
    }
  }
  event->accept();
}

void LinkLayer::mouseReleaseEvent(QMouseEvent* event) {
  if (cible_) {
    forward(event);
    event->accept();
    return;
  }
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  event->accept();
  const int i = std::exchange(presse_, -1);
  // The click may load another page: nothing of this layer is used after it.
  if (isShown(i) && boutons_[i].look.zone.contains(event->position().toPoint())) emit clicked(i);
}

// The pointer reached a button: it takes the buttons' shape (it leaves it in takeShapeOf).
void LinkLayer::pointOverButton() {
  if (surBouton_ && testAttribute(Qt::WA_SetCursor)) return;
  surBouton_ = true;
  setCursor(curseur_);
}

bool LinkLayer::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int i = buttonAt(help->pos());
    QWidget* below = i < 0 ? controlBelow(mapToParent(help->pos())) : nullptr;
    if (i >= 0 && !boutons_[i].look.bulle.isEmpty()) {
      QToolTip::showText(help->globalPos(), boutons_[i].look.bulle, this, boutons_[i].look.zone);
    } else if (below && !below->toolTip().isEmpty()) {
      // The control beneath shows its own.
      QToolTip::showText(help->globalPos(), below->toolTip(), below);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  if (event->type() == QEvent::Leave && surBouton_) {
    surBouton_ = false;
    unsetCursor();
  }
  // The pointer may come back without moving (a tooltip or a dialog it lay on went away).
  if (event->type() == QEvent::Enter) takeShapeAt(static_cast<QEnterEvent*>(event)->position().toPoint());
  return QWidget::event(event);
}

bool LinkLayer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowUnblocked && watched == window()) followPointerLater();
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
    ombres_->setGeometry(parentWidget()->rect());
  }
  return QWidget::eventFilter(watched, event);
}
