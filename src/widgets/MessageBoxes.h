#pragma once

#include "platform/UserPrompts.h"

#include <QMessageBox>
#include <QStringList>

class QWidget;

// Asks and tells the user in modal message boxes over a window, with French buttons. Every box
// of the programs sets its text here, so that a long file name or path wraps and the box stays
// on the screen.
class MessageBoxes : public UserPrompts {
 public:
  explicit MessageBoxes(QWidget* parent);

  bool confirm(const QString& title, const QString& question) override;
  bool ask(const QString& title, const QString& question) override;
  void tell(const QString& title, const QString& text, Icon icon) override;

  // The text with a break chance inside every long run without blanks (a path, a file name), so
  // that a box can wrap it; the text reads the same.
  static QString wrappable(const QString& text);
  // Sets a box's text as plain text that wraps, the box no wider than its screen.
  static void setText(QMessageBox& box, const QString& text);
  // Asks with answers of the caller's own, the first being the default and the last the cancel
  // (Escape or the close box); the index of the answer chosen.
  static int choose(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                    const QStringList& answers);

 private:
  QWidget* parent_;
};
