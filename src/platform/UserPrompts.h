#pragma once

#include <QString>

// How code that runs without windows asks and tells the user, the stand-in for the message boxes:
// each program hands its own (message boxes over its window, widgets/MessageBoxes), tests a
// recorder. Texts are shown as given.
class UserPrompts {
 public:
  enum class Icon { Information, Warning, Critical };

  virtual ~UserPrompts() = default;

  // Asks a question with the buttons OK and Cancel (question icon); true for OK.
  virtual bool confirm(const QString& title, const QString& question) = 0;

  // Asks a question with the buttons Yes and No, No being the default (question icon); true for
  // Yes. Unanswered, as by default, it is a No.
  virtual bool ask(const QString& /*title*/, const QString& /*question*/) { return false; }

  // Tells the user something, with an OK button.
  virtual void tell(const QString& title, const QString& text, Icon icon) = 0;
};
