#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>

#include <functional>

class LinkLayer;

// The keyboard's road over the page shown: Tab and Shift+Tab move a focus ring over the link
// buttons in their order, then over the picture a link shows (which a click closes), then over the
// navigation buttons shown, and round again; Enter or Space acts as a click on the one with the
// ring. Nothing shows until Tab is first pressed, so a mouse user sees no change.
class ParcoursClavier : public QObject {
  Q_OBJECT

 public:
  // The picture that links show over the page, whether a link shows it now, and what a click on
  // it does.
  ParcoursClavier(LinkLayer* couche, QWidget* navigation, QWidget* image, std::function<bool()> imageDeLien,
                  std::function<void()> fermeImage, QObject* parent);

  // Moves the ring to the next place (Tab) or the previous one (Shift+Tab).
  void avance(bool suivant);
  // Follows the link or navigation button with the ring; false when there is none.
  bool suit();
  // The navigation button with the ring, or null (the link layer tells its own).
  QPushButton* bouton_navigation() const { return bouton_; }
  // The picture has the ring.
  bool sur_image() const { return surImage_ && image_->isVisible() && imageDeLien_(); }

 protected:
  // The picture's ring follows it, and goes with it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Anneau;
  void place_anneau(QPushButton* bouton, bool image);

  LinkLayer* couche_;
  QWidget* navigation_;
  QWidget* image_;
  std::function<bool()> imageDeLien_;
  std::function<void()> fermeImage_;
  Anneau* anneau_;
  Anneau* anneauImage_;
  QPointer<QPushButton> bouton_;
  bool surImage_ = false;
};
