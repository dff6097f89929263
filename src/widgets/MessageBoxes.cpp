#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QMessageBox>

MessageBoxes::MessageBoxes(QWidget* parent) : parent_(parent) {}

bool MessageBoxes::confirm(const QString& title, const QString& question) {
  QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Ok | QMessageBox::Cancel, parent_);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
  return box.exec() == QMessageBox::Ok;
}

void MessageBoxes::tell(const QString& title, const QString& text, Icon icon) {
  QMessageBox::Icon shown = QMessageBox::Information;
  if (icon == Icon::Warning) shown = QMessageBox::Warning;
  if (icon == Icon::Critical) shown = QMessageBox::Critical;
  QMessageBox box(shown, title, text, QMessageBox::Ok, parent_);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
}
