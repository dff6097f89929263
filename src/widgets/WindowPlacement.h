#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a dialog opens on the screen. Each is called from the dialog's showEvent, once the frame
// it will have is known.

// The top-left corner that brings a frame whole into an area, moving it as little as possible; a
// frame larger than the area keeps its top-left corner in it.
QPoint placeWithin(const QRect& frame, const QRect& area);

// Centres a window on the available area of the screen its parent is on (the primary screen
// when it has no parent).
void centerOnScreen(QWidget* window);

// Centres a window on the window of its parent (on the screen when it has none), whole on the
// parent's screen.
void centerOnParent(QWidget* window);

// Brings a window that does not lie whole on a screen (a place saved on a screen that is gone,
// or a larger one) back onto the screen under its middle, or its parent's screen.
void keepOnScreen(QWidget* window);
