#pragma once

#include <QSize>
#include <QtGui/qwindowdefs.h>

// Native windows known by their identifier, as media channels receive them.
namespace NativeWindow {

// The size of the widget with that native identifier (its frame for a top-level window);
// {0, 0} when no widget has that identifier.
QSize windowSize(WId window);

}  // namespace NativeWindow
