#pragma once

#include <QString>

class QWidget;

// How a file chooser tells and asks the user over one of its windows: by default through the
// programs' one set of message boxes (widgets/MessageBoxes, the user prompts of platform/),
// scripted in tests.
class ChooserPrompts {
 public:
  virtual ~ChooserPrompts() = default;
  // An error message with the error icon.
  virtual void error(QWidget* parent, const QString& title, const QString& text);
  // A message with the information icon and a single OK button.
  virtual void inform(QWidget* parent, const QString& title, const QString& text);
  // A question answered "Oui" (true) or "Non" (false).
  virtual bool confirm(QWidget* parent, const QString& title, const QString& text);
};
