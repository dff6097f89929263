#pragma once

#include "DeplaceObjet.h"

#include <QHash>
#include <qnamespace.h>

#include <optional>

class QMouseEvent;
class QObject;
class QWidget;

// The mouse on the controls of a page that the author moves and resizes: the pointer shape that
// follows the zone under it, a left press that takes a control, the moves that place it (fractions
// kept, the widget at the rounded place) and the release that ends the drag. The owner of the
// controls says how each may be taken and hears when a drag starts, moves and ends.
class DragHandler {
 public:
  // How a control may be taken: its place and size, and how it may be dragged.
  struct Grip {
    Geometrie geometrie;
    ArgumentsDeplacement args;
  };

  // The owner of the controls.
  class Owner {
   public:
    virtual ~Owner() = default;
    // How a control may be taken now; none when it cannot be dragged.
    virtual std::optional<Grip> grip(QWidget* control) = 0;
    // A left press took a control at that place.
    virtual void dragStarted(QWidget* control, const Geometrie& g) = 0;
    // The drag moved or resized the control, already placed, to g.
    virtual void dragMoved(QWidget* control, const Geometrie& g) = 0;
    // The left button was released over the control: the drag ends at g; moved is false when no
    // mouse move came between the press and the release.
    virtual void dragEnded(QWidget* control, const Geometrie& g, bool moved) = 0;
    // Where a move (not a resize) that the pointer takes to g places the control, with those
    // keys held: g itself unless the owner snaps it elsewhere.
    virtual Geometrie placeMove(QWidget* control, const Geometrie& g, Qt::KeyboardModifiers modifiers) {
      Q_UNUSED(control);
      Q_UNUSED(modifiers);
      return g;
    }
  };

  explicit DragHandler(Owner& owner) : owner_(owner) {}

  // Takes a mouse event of a control: a move, a press or double-click of the left button, or its
  // release. Other buttons change nothing.
  void handle(QWidget* control, QMouseEvent* event);
  // The control being dragged, or null.
  QWidget* control() const { return drag_.control; }
  // Forgets a drag under way (the page is shown anew).
  void cancel() { drag_ = Drag{}; }

 private:
  struct Drag {
    QWidget* control = nullptr;
    Geometrie geometrie;
    ArgumentsDeplacement args;
    // Where the control is placed: the pointer's geometry above, or the owner's snapped place.
    Geometrie place;
    // Where the press took the control, in twips.
    double souris_x = 0;
    double souris_y = 0;
    bool moved = false;
  };

  void press(QWidget* control, QMouseEvent* event);
  void move(QWidget* control, QMouseEvent* event);
  void release(QWidget* control);

  Owner& owner_;
  Drag drag_;
  // The pointer shape of each control, as the last move left it.
  QHash<QObject*, int> pointers_;
};
