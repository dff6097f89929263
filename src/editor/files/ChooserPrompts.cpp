/*
 * Default prompts of a file chooser: each call builds a MessageBoxes over the given parent and
 * forwards title and text, with the critical or information icon.
 */
#include "ChooserPrompts.h"

#include "widgets/MessageBoxes.h"

void ChooserPrompts::error(QWidget* parent, const QString& title, const QString& text) {
  MessageBoxes(parent).tell(title, text, UserPrompts::Icon::Critical);
}

void ChooserPrompts::inform(QWidget* parent, const QString& title, const QString& text) {
  MessageBoxes(parent).tell(title, text, UserPrompts::Icon::Information);
}

bool ChooserPrompts::confirm(QWidget* parent, const QString& title, const QString& text) {
  return MessageBoxes(parent).ask(title, text);
}
