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
    QPainterPath hautParleur;
    hautParleur.moveTo(5, 12);
    hautParleur.lineTo(11, 12);
    hautParleur.lineTo(18, 6);
    hautParleur.lineTo(18, 26);
    hautParleur.lineTo(11, 20);
    hautParleur.lineTo(5, 20);
    hautParleur.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawPath(hautParleur);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(14, 10, 10, 12), -60 * 16, 120 * 16);
    p.drawArc(QRectF(12, 6, 16, 20), -60 * 16, 120 * 16);
  });
  return image;
}
