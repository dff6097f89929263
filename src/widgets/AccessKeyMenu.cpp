/*
 * Treats a plain letter or digit as an access key, ignoring Shift and the keypad flag. It counts
 * the enabled, visible, non-separator entries whose mnemonic matches. Exactly one match is
 * triggered through the base menu. No match, several matches, or any other key goes to QMenu
 * unchanged.
 */
#include "AccessKeyMenu.h"

#include <QKeyEvent>
#include <QKeySequence>

AccessKeyMenu::AccessKeyMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

void AccessKeyMenu::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (text.size() == 1 && text.at(0).isLetterOrNumber() && modifiers == Qt::NoModifier) {
    const QChar key = text.at(0).toUpper();
    QAction* only = nullptr;
    int count = 0;
    for (QAction* action : actions()) {
      if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
      const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
      // The mnemonic's combined key code holds the character in its low 16 bits. Both sides are
      // upper-cased, so "a" and "A" match the same entry.
      if (mnemonic.isEmpty() || QChar((mnemonic[0].toCombined() & 0xffff)).toUpper() != key) continue;
      only = action;
      ++count;
    }
    if (count == 1) {
      // Highlight it and press Return: the menu then closes and triggers it as a click would.
      setActiveAction(only);
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QMenu::keyPressEvent(&enter);
      return;
    }
  }
  QMenu::keyPressEvent(event);
}
