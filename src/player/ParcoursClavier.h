#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>

class LinkLayer;

// The keyboard's road over the page shown: Tab and Shift+Tab move a focus ring over the link
// buttons in their order, then over the navigation buttons shown, and round again; Enter or Space
// follows the one with the ring as a click does. Nothing shows until Tab is first pressed, so a
// mouse user sees no change.
class ParcoursClavier : public QObject {
  Q_OBJECT

 public:
  ParcoursClavier(LinkLayer* couche, QWidget* navigation, QObject* parent);

  // Moves the ring to the next place (Tab) or the previous one (Shift+Tab).
  void avance(bool suivant);
  // Follows the link or navigation button with the ring; false when there is none.
  bool suit();
  // The navigation button with the ring, or null (the link layer tells its own).
  QPushButton* bouton_navigation() const { return bouton_; }

 private:
  class Anneau;
  void place_anneau(QPushButton* bouton);

  LinkLayer* couche_;
  QWidget* navigation_;
  Anneau* anneau_;
  QPointer<QPushButton> bouton_;
};
