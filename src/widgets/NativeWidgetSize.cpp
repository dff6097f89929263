/*
 * A zero identifier is not looked up; a top-level window is measured with its frame, a child
 * widget without.
 */
#include "NativeWidgetSize.h"

#include <QWidget>

QSize nativeWidgetSize(WId window) {
  const QWidget* widget = window ? QWidget::find(window) : nullptr;
  if (!widget) return {0, 0};
  return widget->isWindow() ? widget->frameGeometry().size() : widget->size();
}
