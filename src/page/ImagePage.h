#pragma once

#include "widgets/StretchedPicture.h"

// A picture of a page (thumbnail, video placeholder, sound icon), stretched to its size, with an
// optional thin border.
class ImagePage : public StretchedPicture {
  Q_OBJECT

 public:
  explicit ImagePage(QWidget* parent = nullptr);

  // Draws (true) or not a 1-pixel border along the widget's edges.
  void setBordure(bool on);
  bool bordure() const { return bordure_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool bordure_ = false;
};
