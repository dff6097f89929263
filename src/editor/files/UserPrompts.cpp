/*
 * Default prompts shown as Qt message boxes: a critical box, an information box, and a Yes/No
 * question.
 */
#include "UserPrompts.h"

#include <QMessageBox>

void UserPrompts::error(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::critical(parent, title, text);
}

void UserPrompts::inform(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text);
}

bool UserPrompts::confirm(QWidget* parent, const QString& title, const QString& text) {
  // No is the default button, and any result other than Yes counts as false.
  return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}
