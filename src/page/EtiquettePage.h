#pragma once

#include "widgets/AccessKeyLabel.h"

// A title or text-zone label of a page, with an optional thin border drawn around it.
class EtiquettePage : public AccessKeyLabel {
  Q_OBJECT

 public:
  explicit EtiquettePage(QWidget* parent = nullptr);

  // Draws (true) or not a 1-pixel border along the widget's edges.
  void setBordure(bool on);
  bool bordure() const { return bordure_; }
  // Whether "&" marks access keys (true, the default) or shows as typed; the same value again
  // changes nothing (the text is not laid out anew).
  void setTouchesAcces(bool on);
  bool touchesAcces() const { return touchesAcces_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool bordure_ = false;
  bool touchesAcces_ = true;
};
