#pragma once

#include <QString>

class QWidget;

// How a file chooser tells and asks the user; message boxes by default, scripted in tests.
class UserPrompts {
 public:
  virtual ~UserPrompts() = default;
  // An error message with the error icon.
  virtual void error(QWidget* parent, const QString& title, const QString& text);
  // A message with the information icon and a single OK button.
  virtual void inform(QWidget* parent, const QString& title, const QString& text);
  // A question answered "Oui" (true) or "Non" (false).
  virtual bool confirm(QWidget* parent, const QString& title, const QString& text);
};
