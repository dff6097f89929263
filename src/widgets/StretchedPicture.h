#pragma once

#include <QImage>
#include <QPixmap>

#include "ClickZone.h"

// A picture stretched to the widget's own size (smoothly), over whatever lies behind it where
// the picture is transparent; a left click emits clicked(). A box that fits on the screen keeps
// a scaled copy of the picture; a larger one stretches it while painting, so that memory never
// grows with the size of the box.
class StretchedPicture : public ClickZone {
  Q_OBJECT

 public:
  // An empty picture.
  explicit StretchedPicture(QWidget* parent = nullptr);

  // Shows this picture (a null image shows nothing).
  void setImage(const QImage& image);
  // The picture shown, at its own size.
  QImage image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const QPixmap& scaled();
  bool keepsScaledCopy() const;

  QImage image_;
  QPixmap scaled_;
};
