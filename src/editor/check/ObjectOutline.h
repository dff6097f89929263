#pragma once

#include <QRect>
#include <QWidget>

// A dashed rectangle drawn for a moment over a widget (the page canvas), to show the author where
// an object of a finding is. It lets every mouse event through, and goes by itself.
class ObjectOutline : public QWidget {
  Q_OBJECT

 public:
  // How long an outline stays.
  static constexpr int kDureeMs = 1500;

  // Outlines that zone of the parent for a moment; an outline still shown there goes first.
  static ObjectOutline* montre(QWidget* parent, const QRect& zone, int dureeMs = kDureeMs);

  // The zone outlined, in the parent's coordinates.
  const QRect& zone() const { return zone_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ObjectOutline(QWidget* parent, const QRect& zone);

  QRect zone_;
};
