/*
 * Builds, on each Tab, the ordered list of places (link buttons from the layer, the link picture,
 * then visible enabled navigation buttons), finds where the ring is now and steps round. A link
 * button's ring is kept by the layer as its focusRing; the other two are Anneau widgets laid over
 * their target. suit acts on whichever place holds the ring. An event filter on the picture keeps
 * its ring on it and takes the ring away when the picture hides.
 */
#include "ParcoursClavier.h"

#include "page/LinkLayer.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QPushButton>

// The ring over a navigation button or the picture, drawn inside its bounds.
class ParcoursClavier::Anneau : public QWidget {
 public:
  Anneau(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Inset by 4 pixels on each side, so the ring stays inside its target's bounds.
    peint_anneau(painter, rect().adjusted(4, 4, -4, -4));
  }
};

ParcoursClavier::ParcoursClavier(LinkLayer* couche, QWidget* navigation, QWidget* image,
                                 std::function<bool()> imageDeLien, std::function<void()> fermeImage, QObject* parent)
    : QObject(parent), couche_(couche), navigation_(navigation), image_(image), imageDeLien_(std::move(imageDeLien)),
      fermeImage_(std::move(fermeImage)),
      anneau_(new Anneau(navigation, QStringLiteral("anneau_navigation"))),
      anneauImage_(new Anneau(image->parentWidget(), QStringLiteral("anneau_image"))) {
  image_->installEventFilter(this);
}

bool ParcoursClavier::eventFilter(QObject* watched, QEvent* event) {
  if (watched == image_ && surImage_) {
    if (event->type() == QEvent::Hide) place_anneau(nullptr, false);
    else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) anneauImage_->setGeometry(image_->geometry());
  }
  return QObject::eventFilter(watched, event);
}

void ParcoursClavier::avance(bool suivant) {
  // The places in their order: the link buttons shown, then the navigation buttons shown.
  struct Place {
    int lien = -1;
    QPushButton* bouton = nullptr;
    bool image = false;
  };
  QVector<Place> places;
  for (const int i : couche_->shownButtons()) places.append({i, nullptr, false});
  if (image_->isVisible() && imageDeLien_()) places.append({-1, nullptr, true});
  if (navigation_->isVisible())
    for (QPushButton* b : navigation_->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
      if (b->isVisible() && b->isEnabled()) places.append({-1, b, false});
  if (places.isEmpty()) return;

  // The current place is the first that matches; with no match (no ring shown yet, or its target
  // gone) it stays -1.
  int ici = -1;
  for (int k = 0; k < places.size() && ici < 0; ++k)
    if ((places[k].lien >= 0 && places[k].lien == couche_->focusRing()) ||
        (places[k].bouton && places[k].bouton == bouton_) || (places[k].image && sur_image()))
      ici = k;
  const int n = static_cast<int>(places.size());
  // Adding n - 1 modulo n steps back without going negative: with 4 places and the ring at 0,
  // Shift+Tab gives 3; with no ring, Tab starts at 0 and Shift+Tab at n - 1.
  const int la = ici < 0 ? (suivant ? 0 : n - 1) : (ici + (suivant ? 1 : n - 1)) % n;
  couche_->setFocusRing(places[la].lien);
  place_anneau(places[la].bouton, places[la].image);
}

void ParcoursClavier::place_anneau(QPushButton* bouton, bool image) {
  bouton_ = bouton;
  surImage_ = image;
  anneau_->setVisible(bouton != nullptr);
  anneauImage_->setVisible(image);
  QWidget* cible = bouton;
  if (bouton) {
    anneau_->setGeometry(bouton->geometry());
    anneau_->raise();
  } else if (image) {
    // Above the picture and the link buttons laid over it.
    anneauImage_->setGeometry(image_->geometry());
    anneauImage_->raise();
    cible = image_;
  }
  // Only a navigation button or the picture is announced here, and only while accessibility is
  // active.
  if (cible && QAccessible::isActive()) {
    QAccessibleEvent focus(cible, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

bool ParcoursClavier::suit() {
  // The picture comes first: its ring is taken away before fermeImage_ closes it.
  if (sur_image()) {
    place_anneau(nullptr, false);
    fermeImage_();
    return true;
  }
  if (bouton_ && bouton_->isVisible()) {
    bouton_->click();
    return true;
  }
  const int i = couche_->focusRing();
  // No ring anywhere: false lets Scenova's key handler leave the key unhandled.
  if (i < 0) return false;
  couche_->activate(i);
  return true;
}
