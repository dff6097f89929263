// The mouse on the controls of a page: pointer shapes, one drag from press to release, and what
// the handler leaves alone.
#include "page/DragHandler.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// An owner that lets every control be taken at its widget's place, except those it refuses,
// and writes down what it hears.
struct Owner : DragHandler::Owner {
  std::optional<DragHandler::Grip> grip(QWidget* control) override {
    ++grips;
    if (refused.contains(control)) return std::nullopt;
    return DragHandler::Grip{Geometrie{double(control->x()), double(control->y()), double(control->width()),
                                       double(control->height())},
                             args};
  }
  void dragStarted(QWidget*, const Geometrie& g) override { heard << QStringLiteral("start %1,%2").arg(g.gauche).arg(g.haut); }
  void dragMoved(QWidget*, const Geometrie& g) override {
    heard << QStringLiteral("move %1,%2 %3x%4").arg(g.gauche).arg(g.haut).arg(g.largeur).arg(g.hauteur);
  }
  void dragEnded(QWidget*, const Geometrie& g, bool moved) override {
    heard << QStringLiteral("end %1,%2 %3").arg(g.gauche).arg(g.haut).arg(moved);
  }

  ArgumentsDeplacement args;
  QList<QWidget*> refused;
  QStringList heard;
  int grips = 0;
};

struct Page {
  Page() {
    fond.resize(400, 300);
    a = new QWidget(&fond);
    a->setGeometry(100, 100, 60, 40);
    b = new QWidget(&fond);
    b->setGeometry(200, 100, 60, 40);
  }
  QWidget fond;
  QWidget* a;
  QWidget* b;
};

void send(DragHandler& h, QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
  h.handle(w, &e);
}
void hover(DragHandler& h, QWidget* w, QPointF at) { send(h, w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
void press(DragHandler& h, QWidget* w, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
  send(h, w, QEvent::MouseButtonPress, at, b, b);
}
void drag(DragHandler& h, QWidget* w, QPointF at) { send(h, w, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
void release(DragHandler& h, QWidget* w, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
  send(h, w, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
}

TEST(DragHandler, ThePointerFollowsTheZoneUnderIt) {
  const struct {
    const char* where;
    QPointF at;
    bool moveOnly;
    Qt::CursorShape shape;
  } cases[] = {
      {"middle", {30, 20}, false, Qt::ArrowCursor},
      {"left edge", {3, 20}, false, Qt::SizeHorCursor},
      {"right edge", {57, 20}, false, Qt::SizeHorCursor},
      {"top edge", {30, 2}, false, Qt::SizeVerCursor},
      {"bottom edge", {30, 38}, false, Qt::SizeVerCursor},
      // An object that only moves keeps the arrow along its edges.
      {"edge of a title", {3, 20}, true, Qt::ArrowCursor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    Page page;
    Owner owner;
    owner.args.sans_redim = c.moveOnly;
    DragHandler h(owner);
    hover(h, page.a, c.at);
    EXPECT_TRUE(page.a->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(page.a->cursor().shape(), c.shape);
    EXPECT_TRUE(owner.heard.isEmpty());
  }
}

TEST(DragHandler, ADragMovesTheControlAndEndsWhereThePointerLeftIt) {
  Page page;
  Owner owner;
  DragHandler h(owner);
  hover(h, page.a, {30, 20});
  press(h, page.a, {30, 20});
  EXPECT_EQ(h.control(), page.a);
  drag(h, page.a, {40, 25});
  // The next move is relative to the control's new place: the pointer is 10,5 further again.
  drag(h, page.a, {30.5, 20});
  release(h, page.a, {30.5, 20});
  // The widget stands at the place rounded (halves to even), the owner hears the fraction.
  EXPECT_EQ(page.a->geometry(), QRect(110, 105, 60, 40));
  EXPECT_EQ(page.a->cursor().shape(), Qt::SizeAllCursor);
  EXPECT_EQ(owner.heard, (QStringList{QStringLiteral("start 100,100"), QStringLiteral("move 110,105 60x40"),
                                      QStringLiteral("move 110.5,105 60x40"), QStringLiteral("end 110.5,105 1")}));
  EXPECT_EQ(h.control(), nullptr);
}

TEST(DragHandler, APressAndReleaseWithoutMoveEndsUnmoved) {
  Page page;
  Owner owner;
  DragHandler h(owner);
  press(h, page.a, {30, 20});
  release(h, page.a, {30, 20});
  EXPECT_EQ(owner.heard, (QStringList{QStringLiteral("start 100,100"), QStringLiteral("end 100,100 0")}));
  EXPECT_EQ(page.a->geometry(), QRect(100, 100, 60, 40));
}

TEST(DragHandler, WhatDoesNotTakeAControl) {
  Page page;
  Owner owner;
  owner.refused = {page.b};
  DragHandler h(owner);
  // A control that cannot be dragged: no drag, no pointer.
  press(h, page.b, {30, 20});
  hover(h, page.b, {3, 20});
  EXPECT_EQ(h.control(), nullptr);
  EXPECT_FALSE(page.b->testAttribute(Qt::WA_SetCursor));
  // The right button neither takes a control nor ends a drag.
  press(h, page.a, {30, 20}, Qt::RightButton);
  EXPECT_EQ(h.control(), nullptr);
  press(h, page.a, {30, 20});
  release(h, page.a, {30, 20}, Qt::RightButton);
  EXPECT_EQ(h.control(), page.a);
  // Moves with the left button over another control than the one taken change nothing; nor do
  // moves with the right button held.
  drag(h, page.b, {40, 20});
  send(h, page.a, QEvent::MouseMove, {50, 30}, Qt::NoButton, Qt::RightButton);
  EXPECT_EQ(page.a->geometry(), QRect(100, 100, 60, 40));
  EXPECT_EQ(page.b->geometry(), QRect(200, 100, 60, 40));
  // A drag forgotten (the page shown anew) ends with no word to the owner.
  h.cancel();
  release(h, page.a, {30, 20});
  EXPECT_EQ(owner.heard, QStringList{QStringLiteral("start 100,100")});
}

TEST(DragHandler, DuringADragTheOwnerIsNotAskedAgain) {
  // The grip of a drag is the one taken at the press (the canvas reads it from the record once).
  Page page;
  Owner owner;
  DragHandler h(owner);
  press(h, page.a, {30, 20});
  const int atPress = owner.grips;
  for (int x = 31; x < 40; ++x) drag(h, page.a, {double(x), 20});
  EXPECT_EQ(owner.grips, atPress);
}

}  // namespace

TEST(DragHandler, TheOwnerPlacesMovesButNotResizesAndThePointerStaysItsOwn) {
  // An owner that moves every place 7 px right, as snapping might, and hears the keys held.
  struct Placing : Owner {
    Geometrie placeMove(QWidget*, const Geometrie& g, Qt::KeyboardModifiers m) override {
      modifiers = m;
      return Geometrie{g.gauche + 7, g.haut, g.largeur, g.hauteur};
    }
    Qt::KeyboardModifiers modifiers;
  };
  Page page;
  Placing owner;
  DragHandler h(owner);
  press(h, page.a, {30, 20});
  QMouseEvent alt(QEvent::MouseMove, QPointF(40, 20), page.a->mapToGlobal(QPointF(40, 20)), Qt::NoButton,
                  Qt::LeftButton, Qt::AltModifier);
  h.handle(page.a, &alt);
  EXPECT_EQ(owner.modifiers, Qt::AltModifier);
  // The pointer moved 10 px: the owner's place is 117, and the control stands there.
  EXPECT_EQ(page.a->geometry(), QRect(117, 100, 60, 40));
  // The next move starts from the pointer, not from the placed control: 5 px more is 115 + 7.
  drag(h, page.a, {28, 20});
  EXPECT_EQ(page.a->geometry(), QRect(122, 100, 60, 40));
  release(h, page.a, {28, 20});
  EXPECT_EQ(owner.heard.constLast(), QStringLiteral("end 122,100 1"));

  // A resize from the right edge is left as the pointer makes it: the edge under the pointer.
  hover(h, page.b, {57, 20});
  press(h, page.b, {57, 20});
  drag(h, page.b, {67, 20});
  release(h, page.b, {67, 20});
  EXPECT_EQ(page.b->geometry(), QRect(200, 100, 67, 40));
}
