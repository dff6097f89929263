#pragma once

#include <QRect>
#include <QWidget>

#include <optional>

// What the canvas draws over the page for the author alone: the thin dashed outline of the
// selected object and the guide lines of a move that snapped. It covers its parent, stays above
// the page's controls and lets every mouse event through to them.
class CanvasOverlay : public QWidget {
  Q_OBJECT

 public:
  explicit CanvasOverlay(QWidget* canvas);

  // Outlines that zone of the canvas (empty: no outline).
  void setSelection(const QRect& zone);
  const QRect& selection() const { return selection_; }
  // Draws a vertical line at x and a horizontal line at y across the page (none: no line).
  void setGuides(std::optional<int> x, std::optional<int> y);
  std::optional<int> guideX() const { return guideX_; }
  std::optional<int> guideY() const { return guideY_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect cadre() const;
  void repaint_guides();

  QRect selection_;
  std::optional<int> guideX_;
  std::optional<int> guideY_;
};
