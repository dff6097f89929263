#include "PaintedIcons.h"

#include <QPainter>
#include <QPainterPath>

QImage image_zone_video() {
  static const QImage image = [] {
    QImage im(160, 120, QImage::Format_ARGB32_Premultiplied);
    im.fill(QColor(40, 40, 48));
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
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
    return im;
  }();
  return image;
}

QImage image_zone_son() {
  static const QImage image = [] {
    QImage im(32, 32, QImage::Format_ARGB32_Premultiplied);
    im.fill(QColor(255, 255, 224));
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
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
    return im;
  }();
  return image;
}
