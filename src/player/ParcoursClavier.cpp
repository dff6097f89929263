#include "ParcoursClavier.h"

#include "page/LinkLayer.h"

#include <QAccessible>
#include <QPainter>
#include <QPushButton>

// The ring over a navigation button, drawn inside its bounds.
class ParcoursClavier::Anneau : public QWidget {
 public:
  explicit Anneau(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("anneau_navigation"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    peint_anneau(painter, rect().adjusted(4, 4, -4, -4));
  }
};

ParcoursClavier::ParcoursClavier(LinkLayer* couche, QWidget* navigation, QObject* parent)
    : QObject(parent), couche_(couche), navigation_(navigation), anneau_(new Anneau(navigation)) {}

void ParcoursClavier::avance(bool suivant) {
  // The places in their order: the link buttons shown, then the navigation buttons shown.
  struct Place {
    int lien = -1;
    QPushButton* bouton = nullptr;
  };
  QVector<Place> places;
  for (const int i : couche_->shownButtons()) places.append({i, nullptr});
  if (navigation_->isVisible())
    for (QPushButton* b : navigation_->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
      if (b->isVisible() && b->isEnabled()) places.append({-1, b});
  if (places.isEmpty()) return;

  int ici = -1;
  for (int k = 0; k < places.size() && ici < 0; ++k)
    if ((places[k].lien >= 0 && places[k].lien == couche_->focusRing()) || (places[k].bouton && places[k].bouton == bouton_))
      ici = k;
  const int n = static_cast<int>(places.size());
  const int la = ici < 0 ? (suivant ? 0 : n - 1) : (ici + (suivant ? 1 : n - 1)) % n;
  couche_->setFocusRing(places[la].lien);
  place_anneau(places[la].bouton);
}

void ParcoursClavier::place_anneau(QPushButton* bouton) {
  bouton_ = bouton;
  if (!bouton) {
    anneau_->hide();
    return;
  }
  anneau_->setGeometry(bouton->geometry());
  anneau_->raise();
  anneau_->show();
  if (QAccessible::isActive()) {
    QAccessibleEvent focus(bouton, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

bool ParcoursClavier::suit() {
  if (bouton_ && bouton_->isVisible()) {
    bouton_->click();
    return true;
  }
  const int i = couche_->focusRing();
  if (i < 0) return false;
  couche_->activate(i);
  return true;
}
