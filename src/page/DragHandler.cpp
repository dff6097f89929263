#include "DragHandler.h"

#include "PageLimits.h"

#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace {

Qt::CursorShape forme(int pointer) {
  switch (pointer) {
    case pointeur::kDeplace: return Qt::SizeAllCursor;
    case pointeur::kRedimVertical: return Qt::SizeVerCursor;
    case pointeur::kRedimHorizontal: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
  }
}

// The control's place during a drag: fractions rounded, sizes kept within a page.
QRect rectangle(const Geometrie& g) {
  return QRect(PageLimits::place(g.gauche), PageLimits::place(g.haut), PageLimits::length(g.largeur),
               PageLimits::length(g.hauteur));
}

}  // namespace

void DragHandler::handle(QWidget* control, QMouseEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove: move(control, event); break;
    case QEvent::MouseButtonRelease:
      if (event->button() == Qt::LeftButton && drag_.control == control) release(control);
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (event->button() == Qt::LeftButton) press(control, event);
      break;
    default: break;
  }
}

void DragHandler::press(QWidget* control, QMouseEvent* event) {
  const std::optional<Grip> grip = owner_.grip(control);
  if (!grip) return;
  drag_ = Drag{control, grip->geometrie, grip->args, grip->geometrie, std::round(event->position().x() * kTwipsPerPixel),
               std::round(event->position().y() * kTwipsPerPixel), false};
  owner_.dragStarted(control, grip->geometrie);
}

void DragHandler::move(QWidget* w, QMouseEvent* event) {
  const bool gauche = event->buttons() & Qt::LeftButton;
  if (gauche && drag_.control != w) return;
  if (!gauche && event->buttons() != Qt::NoButton) return;
  // A move with the left button held goes on with the drag; without one, the pointer follows
  // the zone of the control as it is now.
  std::optional<Grip> grip;
  if (gauche) grip = Grip{drag_.geometrie, drag_.args};
  else grip = owner_.grip(w);
  if (!grip) return;
  const Geometrie& g = grip->geometrie;
  // The pointer within the control as its fractional place has it, in twips.
  const double x = (event->position().x() + w->x() - g.gauche) * kTwipsPerPixel;
  const double y = (event->position().y() + w->y() - g.haut) * kTwipsPerPixel;
  const int avant = pointers_.value(w, pointeur::kDefaut);
  const ResultatDeplacement res =
      deplace_objet(g, avant, gauche ? 1 : 0, x, y, grip->args, drag_.souris_x, drag_.souris_y);
  if (res.pointeur != avant || !w->testAttribute(Qt::WA_SetCursor)) {
    pointers_.insert(w, res.pointeur);
    w->setCursor(forme(res.pointeur));
  }
  if (!gauche) return;
  // The pointer's geometry is kept as it is: the next move starts from it, never from a snapped
  // place, so that a snap lets go as soon as the pointer leaves the line.
  drag_.geometrie = res.geometrie;
  drag_.place = res.pointeur == pointeur::kDeplace ? owner_.placeMove(w, res.geometrie, event->modifiers())
                                                   : res.geometrie;
  drag_.moved = true;
  const QRect r = rectangle(drag_.place);
  if (w->geometry() != r) w->setGeometry(r);
  owner_.dragMoved(w, drag_.place);
}

void DragHandler::release(QWidget* control) {
  const Drag fini = drag_;
  drag_ = Drag{};
  owner_.dragEnded(control, fini.place, fini.moved);
}
