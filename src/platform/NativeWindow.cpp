#include "NativeWindow.h"

#include <QWidget>

namespace NativeWindow {

QSize windowSize(WId window) {
  if (window == 0) return {0, 0};
  const QWidget* widget = QWidget::find(window);
  if (!widget) return {0, 0};
  return widget->isWindow() ? widget->frameGeometry().size() : widget->size();
}

}  // namespace NativeWindow
