#pragma once

#include <QString>

// How the launching code asks and tells the user: each program hands its own (message boxes
// over its window), tests a recorder. Texts are shown as given.
class UserPrompts {
 public:
  enum class Icon { Information, Warning, Critical };

  virtual ~UserPrompts() = default;

  // Asks a question with the buttons OK and Cancel (question icon); true for OK.
  virtual bool confirm(const QString& title, const QString& question) = 0;

  // Tells the user something, with an OK button.
  virtual void tell(const QString& title, const QString& text, Icon icon) = 0;
};
