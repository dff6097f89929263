#pragma once

#include <QObject>

// Makes Enter (Return, or the keypad's Enter) click the push button that has the keyboard focus in
// a dialog, as Space does and as on the desktop. Every other key, and Enter anywhere else (a text
// box, a list, a check box, a toggle button), goes where it went: Enter in a one-line box still
// clicks the dialog's default button. Installed once on the application.
class EnterClicksButton : public QObject {
 public:
  explicit EnterClicksButton(QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
