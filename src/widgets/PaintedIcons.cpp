#include "PaintedIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A picture of that size on that background, drawn by `draw` with antialiasing.
template <typename Draw>
QImage peint(int width, int height, const QColor& background, Draw draw) {
  QImage im(width, height, QImage::Format_ARGB32_Premultiplied);
  im.fill(background);
  QPainter p(&im);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  p.end();
  return im;
}

// A loudspeaker facing right, 13 × 20, whose top-left corner is at (x, y).
QPainterPath haut_parleur(int x, int y) {
  QPainterPath path;
  path.moveTo(x, y + 6);
  path.lineTo(x + 6, y + 6);
  path.lineTo(x + 13, y);
  path.lineTo(x + 13, y + 20);
  path.lineTo(x + 6, y + 14);
  path.lineTo(x, y + 14);
  path.closeSubpath();
  return path;
}

// A file chooser folder button's icon: the folder, and what `draw` adds over it.
template <typename Draw>
QImage peint_dossier(Draw draw) {
  return peint(24, 24, Qt::transparent, [&draw](QPainter& p) {
    p.setPen(QPen(QColor(120, 90, 20), 1));
    p.setBrush(QColor(240, 200, 80));
    QPainterPath folder;
    folder.moveTo(2, 6);
    folder.lineTo(9, 6);
    folder.lineTo(11, 8);
    folder.lineTo(21, 8);
    folder.lineTo(21, 20);
    folder.lineTo(2, 20);
    folder.closeSubpath();
    p.drawPath(folder);
    draw(p);
  });
}

}  // namespace

QImage image_zone_video() {
  static const QImage image = peint(160, 120, QColor(40, 40, 48), [](QPainter& p) {
    // Film edges with their perforations, and a play sign in the middle.
    p.fillRect(0, 0, 160, 14, Qt::black);
    p.fillRect(0, 106, 160, 14, Qt::black);
    p.setBrush(QColor(220, 220, 220));
    p.setPen(Qt::NoPen);
    for (int x = 6; x < 160; x += 16) {
      p.drawRect(x, 4, 8, 6);
      p.drawRect(x, 110, 8, 6);
    }
    QPainterPath play;
    play.moveTo(66, 40);
    play.lineTo(100, 60);
    play.lineTo(66, 80);
    play.closeSubpath();
    p.setBrush(QColor(240, 240, 240));
    p.drawPath(play);
  });
  return image;
}

QImage image_zone_son() {
  static const QImage image = peint(32, 32, QColor(255, 255, 224), [](QPainter& p) {
    // A loudspeaker and two sound waves.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawPath(haut_parleur(5, 6));
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(14, 10, 10, 12), -60 * 16, 120 * 16);
    p.drawArc(QRectF(12, 6, 16, 20), -60 * 16, 120 * 16);
  });
  return image;
}

QImage image_dossier_presentation() {
  static const QImage image = peint_dossier([](QPainter& p) {
    // A page coming out of the folder.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 2.5, 9, 12));
    p.setPen(QPen(QColor(40, 80, 200), 1.5));
    for (double y : {5.5, 8.5, 11.5}) p.drawLine(QPointF(10.5, y), QPointF(15.5, y));
  });
  return image;
}

QImage image_dossier_source() {
  static const QImage image = peint_dossier([](QPainter& p) {
    // An arrow coming back into the folder.
    p.setPen(QPen(QColor(190, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath arrow;
    arrow.moveTo(18, 12);
    arrow.cubicTo(18, 3, 8, 3, 7, 11);
    p.drawPath(arrow);
    p.drawLine(QPointF(7, 11), QPointF(4, 8));
    p.drawLine(QPointF(7, 11), QPointF(10, 8.5));
  });
  return image;
}

QImage image_ecouter() {
  static const QImage image = peint(28, 28, Qt::transparent, [](QPainter& p) {
    // A loudspeaker and two sound waves.
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(QColor(70, 110, 190));
    p.drawPath(haut_parleur(3, 4));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(12, 9, 8, 10), -50 * 16, 100 * 16);
    p.drawArc(QRectF(11, 5, 14, 18), -50 * 16, 100 * 16);
  });
  return image;
}
