#pragma once

#include "system/UserPrompts.h"

class QWidget;

// Asks and tells the user in modal message boxes over a window, with French buttons.
class MessageBoxes : public UserPrompts {
 public:
  explicit MessageBoxes(QWidget* parent);

  bool confirm(const QString& title, const QString& question) override;
  void tell(const QString& title, const QString& text, Icon icon) override;

 private:
  QWidget* parent_;
};
