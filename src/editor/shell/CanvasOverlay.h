#pragma once

#include <QLine>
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
  // Draws a vertical and a horizontal guide line (none: no line).
  void setGuides(std::optional<QLine> verticale, std::optional<QLine> horizontale);
  const std::optional<QLine>& verticale() const { return verticale_; }
  const std::optional<QLine>& horizontale() const { return horizontale_; }
  // Where the vertical line lies across (x), and the horizontal one (y).
  std::optional<int> guideX() const { return verticale_ ? std::optional<int>(verticale_->x1()) : std::nullopt; }
  std::optional<int> guideY() const { return horizontale_ ? std::optional<int>(horizontale_->y1()) : std::nullopt; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect cadre() const;
  void change_guide(std::optional<QLine>& ligne, const std::optional<QLine>& nouvelle);
  void repaint_guide(const QRect& ligne);

  QRect selection_;
  std::optional<QLine> verticale_;
  std::optional<QLine> horizontale_;
};
