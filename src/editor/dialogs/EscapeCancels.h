#pragma once

#include <QDialog>
#include <QKeyEvent>
#include <QString>

// Escape, without modifiers, cancels an editor dialog: its answer is cleared and it is rejected.
// The close box rejects too but keeps whatever answer the dialog gives for it. True when the key
// was Escape; the dialog passes any other key on to QDialog.
inline bool echap_annule(QDialog* dialog, QKeyEvent* event, QString& reponse) {
  if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) return false;
  reponse.clear();
  dialog->reject();
  return true;
}
