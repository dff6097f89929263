// The village map of the demo presentation.
#include "Drawings.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

void label(QPainter& p, QPointF centre, const QString& text, double points, QColor colour,
           bool italic = false) {
  QFont f(QStringLiteral("Liberation Serif"));
  f.setPointSizeF(points);
  f.setItalic(italic);
  f.setBold(!italic);
  p.setFont(f);
  const QRectF box(centre.x() - 120, centre.y() - 20, 240, 40);
  p.setPen(QColor(255, 250, 235, 200));
  p.drawText(box.translated(1, 1), Qt::AlignCenter, text);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

void house(QPainter& p, QPointF at, double size, QColor roof) {
  p.setPen(QPen(QColor(90, 60, 40), 1));
  p.setBrush(QColor(250, 235, 200));
  p.drawRect(QRectF(at.x(), at.y(), size, size * 0.7));
  QPolygonF r;
  r << QPointF(at.x() - 3, at.y()) << QPointF(at.x() + size / 2, at.y() - size * 0.45)
    << QPointF(at.x() + size + 3, at.y());
  p.setBrush(roof);
  p.drawPolygon(r);
}

void forest(QPainter& p, QRectF area) {
  quint32 seed = 11;
  p.setPen(QPen(QColor(30, 90, 40), 1));
  for (int i = 0; i < 70; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double x = area.left() + (seed >> 8) % int(area.width());
    seed = seed * 1103515245u + 12345u;
    const double y = area.top() + (seed >> 8) % int(area.height());
    p.setBrush(QColor(60 + int(seed % 40), 140 + int(seed % 50), 60));
    p.drawEllipse(QPointF(x, y), 11, 11);
  }
}

void compass(QPainter& p, QPointF c, double r) {
  p.setPen(QPen(QColor(90, 60, 40), 1.2));
  p.setBrush(QColor(250, 240, 210));
  p.drawEllipse(c, r, r);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2 - kPi / 2;
    const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * r * 0.95;
    const QPointF side1 = c + QPointF(std::cos(a + kPi / 2), std::sin(a + kPi / 2)) * r * 0.18;
    const QPointF side2 = c + QPointF(std::cos(a - kPi / 2), std::sin(a - kPi / 2)) * r * 0.18;
    QPolygonF arm;
    arm << tip << side1 << c << side2;
    p.setBrush(i == 0 ? QColor(190, 50, 40) : QColor(90, 60, 40));
    p.drawPolygon(arm);
  }
  QFont f(QStringLiteral("Liberation Serif"));
  f.setPointSizeF(13);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(90, 60, 40));
  p.drawText(QRectF(c.x() - 10, c.y() - r - 24, 20, 20), Qt::AlignCenter, QStringLiteral("N"));
}

}  // namespace

namespace Drawings {

QRect schoolOnMap() { return QRect(475, 250, 120, 125); }

QImage villageMap() {
  QImage image(800, 600, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(image.rect(), QColor(243, 230, 196));
  p.setPen(QPen(QColor(150, 110, 60), 6));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(8, 8, 784, 584));
  p.setPen(QPen(QColor(150, 110, 60), 1.5));
  p.drawRect(QRectF(16, 16, 768, 568));

  forest(p, QRectF(40, 110, 230, 170));

  // The pond and the river that leaves it.
  p.setPen(QPen(QColor(70, 120, 180), 2));
  p.setBrush(QColor(140, 190, 235));
  p.drawEllipse(QPointF(680, 150), 70, 45);
  QPainterPath river(QPointF(615, 165));
  river.cubicTo(540, 150, 500, 240, 420, 235);
  river.cubicTo(300, 228, 200, 330, 20, 310);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(140, 190, 235), 18, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(river);

  // Roads, and the bridge where the main road crosses the river.
  p.setPen(QPen(QColor(200, 170, 120), 12, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(40, 380), QPointF(760, 380));
  p.drawLine(QPointF(420, 120), QPointF(420, 560));
  p.setPen(QPen(QColor(110, 80, 50), 3));
  p.drawLine(QPointF(405, 215), QPointF(405, 255));
  p.drawLine(QPointF(435, 215), QPointF(435, 255));

  // The sports ground.
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(QColor(120, 190, 90));
  p.drawRoundedRect(QRectF(620, 250, 110, 60), 22, 22);
  p.drawLine(QPointF(675, 250), QPointF(675, 310));

  // The cartouche where the page shows its text.
  p.setPen(QPen(QColor(150, 110, 60), 2));
  p.setBrush(QColor(252, 244, 222));
  p.drawRoundedRect(QRectF(455, 420, 320, 150), 10, 10);

  const QRect school = schoolOnMap();
  house(p, QPointF(school.left() + 10, school.top() + 50), 100, QColor(184, 67, 47));
  house(p, QPointF(300, 290), 46, QColor(70, 90, 160));   // town hall
  house(p, QPointF(200, 410), 34, QColor(170, 100, 60));  // bakery
  house(p, QPointF(250, 415), 30, QColor(184, 67, 47));
  house(p, QPointF(340, 480), 32, QColor(184, 67, 47));
  house(p, QPointF(320, 150), 30, QColor(170, 100, 60));

  label(p, QPointF(155, 95), QStringLiteral("Forêt des Chênes"), 15, QColor(30, 90, 40), true);
  label(p, QPointF(680, 90), QStringLiteral("Étang"), 14, QColor(40, 80, 140), true);
  label(p, QPointF(110, 335), QStringLiteral("Rivière"), 14, QColor(40, 80, 140), true);
  label(p, QPointF(school.center().x(), school.bottom() + 25), QStringLiteral("École"), 15, QColor(120, 30, 20));
  label(p, QPointF(323, 335), QStringLiteral("Mairie"), 12, QColor(60, 60, 110));
  label(p, QPointF(230, 455), QStringLiteral("Boulangerie"), 12, QColor(110, 70, 30));
  label(p, QPointF(675, 235), QStringLiteral("Stade"), 12, QColor(40, 100, 40));

  compass(p, QPointF(75, 535), 28);
  return image;
}

}  // namespace Drawings
