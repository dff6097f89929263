#pragma once

#include <QMenu>

// A menu whose "&" keys act on the entries that can act: when only one enabled, visible entry
// has the pressed access key, the key triggers it, even where a disabled entry shares the key
// (a plain menu then only moves the highlight between the two).
class AccessKeyMenu : public QMenu {
 public:
  explicit AccessKeyMenu(const QString& title, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
