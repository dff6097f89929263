#pragma once

#include <QWidget>

// A transparent zone that reports left clicks: the clickable part of invisible and frame
// buttons, and the base of the clickable symbol and picture. It draws nothing itself.
class ClickZone : public QWidget {
  Q_OBJECT

 public:
  // An empty zone inside the parent.
  explicit ClickZone(QWidget* parent = nullptr);

 signals:
  // A left button was pressed and released over the zone.
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};
