#include "ObjectOutline.h"

#include <QPainter>
#include <QTimer>

ObjectOutline::ObjectOutline(QWidget* parent, const QRect& zone) : QWidget(parent), zone_(zone) {
  setObjectName(QStringLiteral("contour_objet"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(parent->rect());
}

ObjectOutline* ObjectOutline::montre(QWidget* parent, const QRect& zone, int dureeMs) {
  for (ObjectOutline* ancien : parent->findChildren<ObjectOutline*>(Qt::FindDirectChildrenOnly)) delete ancien;
  auto* outline = new ObjectOutline(parent, zone);
  outline->raise();
  outline->show();
  QTimer::singleShot(dureeMs, outline, &QObject::deleteLater);
  return outline;
}

void ObjectOutline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A little outside the object, so that its own edge stays visible; white under red dashes
  // shows on a dark page as on a light one.
  const QRect cadre = zone_.adjusted(-3, -3, 2, 2);
  painter.setPen(QPen(Qt::white, 3));
  painter.drawRect(cadre);
  painter.setPen(QPen(QColor(0xD0, 0x10, 0x10), 3, Qt::DashLine));
  painter.drawRect(cadre);
}
