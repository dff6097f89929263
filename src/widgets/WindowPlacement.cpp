/*
 * Places dialog windows on screens using frame geometry, so title bars and borders count.
 * placeWithin does the clamping. centerOnParent and keepOnScreen move windows through it, while
 * centerOnScreen moves the centred frame without clamping. Each returns without moving when no
 * screen is found.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QScreen* parentScreen(const QWidget* window) {
  return window->parentWidget() ? window->parentWidget()->screen() : QGuiApplication::primaryScreen();
}

}  // namespace

QPoint placeWithin(const QRect& frame, const QRect& area) {
  QPoint place = frame.topLeft();
  // For an area 1920 wide at x = 0 and a frame 800 wide at x = 1500, x becomes 1120. A frame 2000
  // wide makes the upper bound -80, so max brings x to 0.
  place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
  place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
  return place;
}

void centerOnScreen(QWidget* window) {
  QScreen* screen = parentScreen(window);
  if (!screen) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

void centerOnParent(QWidget* window) {
  QScreen* screen = parentScreen(window);
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  QRect frame = window->frameGeometry();
  const QWidget* parent = window->parentWidget();
  frame.moveCenter(parent ? parent->window()->frameGeometry().center() : area.center());
  window->move(placeWithin(frame, area));
}

void keepOnScreen(QWidget* window) {
  const QRect frame = window->frameGeometry();
  // The screen under the frame's centre comes first; the parent's screen is used only when no
  // screen lies there.
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = parentScreen(window);
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  if (!area.contains(frame)) window->move(placeWithin(frame, area));
}
