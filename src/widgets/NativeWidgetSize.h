#pragma once

#include <QSize>
#include <QtGui/qwindowdefs.h>

// The size of the widget with that native identifier (its frame for a top-level window);
// {0, 0} when no widget has it. Programs install it as the platform's window lookup at start.
QSize nativeWidgetSize(WId window);
