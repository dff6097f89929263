#pragma once

#include "widgets/AccessKeyLabel.h"

#include <QPointer>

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
  // The label this one is the shadow of (null: none). While both show the same text in the same
  // font, size and alignment, the shadow paints with the label's lines: the text is laid out
  // once for both.
  void setModele(const EtiquettePage* label) { modele_ = label; }
  // The shadow paints with its label's lines now.
  bool peintCommeModele() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool bordure_ = false;
  bool touchesAcces_ = true;
  QPointer<const EtiquettePage> modele_;
};
