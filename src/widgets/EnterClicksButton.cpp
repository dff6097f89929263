#include "EnterClicksButton.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

// A button that acts when clicked (not a toggle), in a dialog, and able to act now.
QAbstractButton* actionButton(QObject* watched) {
  QAbstractButton* button = qobject_cast<QPushButton*>(watched);
  if (!button) button = qobject_cast<QToolButton*>(watched);
  if (!button || button->isCheckable() || !button->isEnabled() || !button->isVisible()) return nullptr;
  if (!qobject_cast<QDialog*>(button->window())) return nullptr;
  return button;
}

bool isEnter(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Return) return key.modifiers() == Qt::NoModifier;
  if (key.key() == Qt::Key_Enter) return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  return false;
}

}  // namespace

EnterClicksButton::EnterClicksButton(QObject* parent) : QObject(parent) {}

bool EnterClicksButton::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (!isEnter(*key)) return false;
  QAbstractButton* button = actionButton(watched);
  // Only the button the key was meant for: the focus widget, not a parent the key reached later.
  if (!button || !button->hasFocus()) return false;
  // A held key clicks once, as Space does.
  if (!key->isAutoRepeat()) button->click();
  return true;
}
