/*
 * Paints the bundled pictures with QPainter in fixed pixel coordinates. Small helpers in the
 * unnamed namespace each draw one element (sky, sun, cloud, tree, school building, blackboard,
 * easel, flower) at a given place and scale. The public functions compose these elements on a
 * fresh canvas from back to front, so later calls cover earlier ones. Most helpers set the pen and
 * brush they need and leave them set for whatever is drawn next. Only hand returns extra data, its
 * hot spot, through an optional pointer.
 */
#include "Drawings.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The format defaults to RGB32; only hand asks for ARGB32, and so only hand keeps a transparent
// background.
QImage canvas(int w, int h, QImage::Format format = QImage::Format_RGB32) {
  QImage image(w, h, format);
  image.fill(Qt::transparent);
  return image;
}

QFont font(const char* family, double points, bool bold = false) {
  QFont f(QString::fromLatin1(family));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

// Text drawn centred on a point, with a soft shadow below and right of it.
void shadowedText(QPainter& p, QPointF centre, const QString& text, const QFont& f,
                  const QBrush& fill, QColor shadow, double offset) {
  // The text is laid out at the origin on its baseline, then its bounding box's centre is moved
  // onto centre. For example, text whose box is centred at (100, −20) and drawn at (310, 160) is
  // shifted by (210, 180). The shadow is the same path offset down and right, painted first so the
  // text covers it.
  QPainterPath path;
  path.addText(0, 0, f, text);
  const QRectF box = path.boundingRect();
  path.translate(centre - box.center());
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawPath(path.translated(offset, offset));
  p.setBrush(fill);
  p.drawPath(path);
}

void sky(QPainter& p, QRectF area, QColor top, QColor bottom) {
  // The gradient runs from the area's top edge to its bottom edge, so only the vertical position
  // sets the colour.
  QLinearGradient g(area.topLeft(), area.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(area, g);
}

void sun(QPainter& p, QPointF centre, double radius) {
  p.setPen(QPen(QColor(255, 214, 80), radius / 8, Qt::SolidLine, Qt::RoundCap));
  // Twelve rays are drawn 30° (π/6) apart, from 1.25 to 1.6 radii out. With radius 30, each ray
  // runs from 37.5 to 48 pixels from the centre and is 3.75 pixels thick.
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    const QPointF dir(std::cos(a), std::sin(a));
    p.drawLine(centre + dir * radius * 1.25, centre + dir * radius * 1.6);
  }
  QRadialGradient g(centre, radius);
  g.setColorAt(0, QColor(255, 245, 170));
  g.setColorAt(1, QColor(255, 200, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
}

void cloud(QPainter& p, QPointF at, double size) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 230));
  // The cloud is four overlapping ellipses whose offsets and radii are all multiples of size, so a
  // cloud grows evenly in every direction.
  p.drawEllipse(at, size, size * 0.6);
  p.drawEllipse(at + QPointF(size * 0.8, size * 0.1), size * 0.8, size * 0.5);
  p.drawEllipse(at + QPointF(-size * 0.8, size * 0.15), size * 0.7, size * 0.45);
  p.drawEllipse(at + QPointF(size * 0.2, -size * 0.35), size * 0.6, size * 0.5);
}

void tree(QPainter& p, QPointF base, double height) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 80, 45));
  // Every measure scales with height. Height 160 gives a trunk 19.2 wide and 72 tall standing on
  // base, with leaf blobs centred up to 128 above base.
  p.drawRect(QRectF(base.x() - height * 0.06, base.y() - height * 0.45, height * 0.12, height * 0.45));
  const QColor leaves[] = {QColor(46, 125, 50), QColor(67, 160, 71), QColor(56, 142, 60)};
  const QPointF blobs[] = {{0, -0.62}, {-0.18, -0.5}, {0.18, -0.52}, {0, -0.8}};
  for (int i = 0; i < 4; ++i) {
    // There are four blobs but three greens, so the fourth blob reuses the first colour.
    p.setBrush(leaves[i % 3]);
    p.drawEllipse(base + blobs[i] * height, height * 0.22, height * 0.2);
  }
}

// A school building: walls, red roof, windows, door, clock, sign and flag, filling the box.
void schoolBuilding(QPainter& p, QRectF box) {
  const double w = box.width();
  const double h = box.height();
  // The walls fill the lower 70% of the box. The upper 30% holds the roof, whose peak sits 4%
  // below the top and which overhangs the walls by 4% of the width on each side.
  const QRectF walls(box.left(), box.top() + h * 0.3, w, h * 0.7);
  p.setPen(QPen(QColor(120, 90, 60), 1.5));
  p.setBrush(QColor(242, 217, 166));
  p.drawRect(walls);

  QPolygonF roof;
  roof << QPointF(box.left() - w * 0.04, walls.top()) << QPointF(box.center().x(), box.top() + h * 0.04)
       << QPointF(box.right() + w * 0.04, walls.top());
  p.setBrush(QColor(184, 67, 47));
  p.drawPolygon(roof);

  // Flag on the roof.
  const QPointF pole(box.center().x(), box.top() + h * 0.04);
  p.setPen(QPen(QColor(80, 80, 80), 2));
  // The pole rises 14% of the height above the roof's peak. The three stripes, each 3% of the
  // width, start one pixel right of the pole at its top.
  p.drawLine(pole, pole - QPointF(0, h * 0.14));
  const double fw = w * 0.03;
  const QColor stripes[] = {QColor(0, 85, 164), Qt::white, QColor(239, 65, 53)};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    p.setBrush(stripes[i]);
    p.drawRect(QRectF(pole.x() + 1 + i * fw, pole.y() - h * 0.14, fw, h * 0.06));
  }

  // Clock under the roof's top.
  const QPointF clock(box.center().x(), walls.top() - h * 0.1);
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  p.setBrush(Qt::white);
  // The face has a radius of 5.5% of the height, and the hands reach 4% up and 3% right, so they
  // stay inside it.
  p.drawEllipse(clock, h * 0.055, h * 0.055);
  p.drawLine(clock, clock + QPointF(0, -h * 0.04));
  p.drawLine(clock, clock + QPointF(h * 0.03, 0));

  // Two rows of windows, with the door in the middle of the ground floor.
  p.setPen(QPen(Qt::white, 2));
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 4; ++col) {
      // The two middle ground-floor windows are skipped to leave room for the door.
      if (row == 1 && (col == 1 || col == 2)) continue;
      // Columns start 7% in and step 23.5% of the width, each window 15% wide, so the fourth
      // window ends at 92.5%. The two rows are 30% of the height apart.
      const QRectF win(walls.left() + w * (0.07 + col * 0.235), walls.top() + h * (0.1 + row * 0.3),
                       w * 0.15, h * 0.17);
      p.setBrush(QColor(159, 211, 240));
      p.drawRect(win);
      p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
    }
  }
  // The door stands on the walls' bottom edge and is 30% of the box tall. Its top is therefore at
  // 70% of the height, just under the sign, which spans 60% to 68%.
  const QRectF door(box.center().x() - w * 0.08, walls.bottom() - h * 0.3, w * 0.16, h * 0.3);
  p.setPen(QPen(QColor(90, 55, 30), 1.5));
  p.setBrush(QColor(122, 74, 42));
  p.drawRect(door);
  p.setBrush(QColor(230, 190, 60));
  p.drawEllipse(QPointF(door.right() - w * 0.025, door.center().y()), 2.5, 2.5);

  // The sign over the door.
  const QRectF sign(box.center().x() - w * 0.16, walls.top() + h * 0.3, w * 0.32, h * 0.08);
  p.setBrush(QColor(30, 60, 120));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(sign, 3, 3);
  p.setPen(Qt::white);
  // The point size follows the box height: a box 330 high gives about 14.9 points, and one 200
  // high gives 9.
  p.setFont(font("Liberation Sans", h * 0.045, true));
  p.drawText(sign, Qt::AlignCenter, QStringLiteral("ÉCOLE"));
}

void blackboard(QPainter& p, QRectF frame) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(133, 87, 45));
  p.drawRoundedRect(frame, 8, 8);
  // The writing surface is inset 14 pixels, so the wooden frame shows around it.
  const QRectF board = frame.adjusted(14, 14, -14, -14);
  QLinearGradient g(board.topLeft(), board.bottomRight());
  g.setColorAt(0, QColor(47, 93, 58));
  g.setColorAt(1, QColor(33, 70, 44));
  p.setBrush(g);
  p.drawRect(board);
  // Chalk tray with two sticks of chalk.
  p.setBrush(QColor(110, 70, 35));
  // The tray straddles the frame's bottom edge, 30 pixels in from each side, and both chalk sticks
  // rest on it.
  p.drawRect(QRectF(frame.left() + 30, frame.bottom() - 4, frame.width() - 60, 10));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(frame.left() + 60, frame.bottom() - 6, 22, 5), 2, 2);
  p.setBrush(QColor(255, 230, 120));
  p.drawRoundedRect(QRectF(frame.left() + 95, frame.bottom() - 6, 18, 5), 2, 2);
}

void easel(QPainter& p, QRectF picture) {
  p.setPen(QPen(QColor(120, 78, 40), 7, Qt::SolidLine, Qt::RoundCap));
  const QPointF top(picture.center().x(), picture.top() - 18);
  // The two front legs splay past the picture's sides and reach 120 below it; the third, shorter
  // leg goes straight down to 100 below.
  p.drawLine(top, QPointF(picture.left() - 6, picture.bottom() + 120));
  p.drawLine(top, QPointF(picture.right() + 6, picture.bottom() + 120));
  p.drawLine(top, QPointF(picture.center().x(), picture.bottom() + 100));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 100, 55));
  p.drawRect(QRectF(picture.left() - 14, picture.bottom() + 2, picture.width() + 28, 10));
  p.setBrush(Qt::white);
  // The white mat is painted last and extends 6 pixels past the picture on each side, so it hides
  // the legs where they cross the picture's area.
  p.drawRect(picture.adjusted(-6, -6, 6, 6));
}

void petal(QPainter& p, QPointF at, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5;
    // Five circles are placed 72° apart, 4 pixels from the centre, and the yellow heart is painted
    // over them.
    p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * 4, 3.5, 3.5);
  }
  p.setBrush(QColor(255, 220, 60));
  p.drawEllipse(at, 2.5, 2.5);
}

}  // namespace

namespace Drawings {

QImage splash() {
  QImage image = canvas(640, 400);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  sky(p, image.rect(), QColor(27, 42, 107), QColor(91, 42, 134));

  // A fixed seed and a linear congruential step give the same 90 stars on every run. Each star
  // uses two steps: one for x, in 0 to 639, and one for y, in 0 to 259. Its alpha, from 90 to 239,
  // comes from the second step.
  quint32 seed = 7;
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 90; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double x = (seed >> 8) % 640;
    seed = seed * 1103515245u + 12345u;
    const double y = (seed >> 8) % 260;
    p.setBrush(QColor(255, 255, 255, 90 + int(seed % 150)));
    p.drawEllipse(QPointF(x, y), 1.2, 1.2);
  }

  // Hills and a film strip that runs across them.
  QPainterPath hills(QPointF(0, 400));
  hills.lineTo(0, 320);
  hills.cubicTo(160, 270, 280, 350, 420, 300);
  hills.cubicTo(520, 265, 590, 290, 640, 280);
  hills.lineTo(640, 400);
  p.setBrush(QColor(20, 24, 60));
  p.drawPath(hills);

  p.save();
  // The strip is drawn in a frame centred at (320, 330) and turned 6° anticlockwise. save and
  // restore keep that transform away from the drawing that follows.
  p.translate(320, 330);
  p.rotate(-6);
  p.setBrush(QColor(15, 15, 20));
  // At 720 pixels wide, the strip runs past both edges of the 640-pixel image even when tilted.
  p.drawRect(QRectF(-360, -26, 720, 52));
  const QColor frames[] = {QColor(240, 180, 60), QColor(90, 170, 230), QColor(120, 200, 110),
                           QColor(230, 100, 110)};
  for (int i = 0; i < 12; ++i) {
    p.setBrush(frames[i % 4]);
    // Twelve frames sit on a 60-pixel pitch, from x = −350 to 358, each with a sprocket hole above
    // and below it.
    p.drawRect(QRectF(-350 + i * 60, -16, 48, 32));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(-346 + i * 60, -24, 8, 5));
    p.drawRect(QRectF(-346 + i * 60, 19, 8, 5));
  }
  p.restore();

  sun(p, QPointF(545, 80), 30);

  // The gradient spans y 120 to 200 in image coordinates, which brackets the title centred at y
  // 160.
  QLinearGradient gold(0, 120, 0, 200);
  gold.setColorAt(0, QColor(255, 236, 140));
  gold.setColorAt(1, QColor(240, 160, 40));
  shadowedText(p, QPointF(310, 160), QStringLiteral("Scenova 3"), font("Liberation Sans", 62, true),
               gold, QColor(0, 0, 0, 150), 4);
  shadowedText(p, QPointF(310, 228), QStringLiteral("Présentations multimédias pour la classe"),
               font("Liberation Sans", 17), QColor(235, 235, 255), QColor(0, 0, 0, 120), 2);
  return image;
}

QImage schoolYard() {
  QImage image = canvas(1024, 640);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  sky(p, QRectF(0, 0, 1024, 470), QColor(46, 110, 200), QColor(190, 228, 250));
  sun(p, QPointF(590, 80), 38);
  cloud(p, QPointF(330, 70), 40);
  cloud(p, QPointF(820, 60), 34);

  QPainterPath hills(QPointF(0, 470));
  hills.cubicTo(250, 390, 520, 430, 700, 400);
  hills.cubicTo(850, 380, 960, 410, 1024, 400);
  hills.lineTo(1024, 640);
  hills.lineTo(0, 640);
  QLinearGradient grass(0, 400, 0, 640);
  grass.setColorAt(0, QColor(120, 196, 84));
  grass.setColorAt(1, QColor(70, 145, 50));
  p.setPen(Qt::NoPen);
  p.setBrush(grass);
  p.drawPath(hills);

  tree(p, QPointF(515, 470), 160);
  tree(p, QPointF(1000, 480), 180);
  // The building is drawn after the trees, so it hides the part of the tree at x 1000 that it
  // overlaps.
  schoolBuilding(p, QRectF(660, 180, 320, 330));

  // The path along the bottom, where the link buttons stand.
  QPainterPath path(QPointF(0, 555));
  path.cubicTo(300, 540, 700, 560, 1024, 545);
  path.lineTo(1024, 640);
  path.lineTo(0, 640);
  p.setBrush(QColor(232, 211, 160));
  p.drawPath(path);
  p.setBrush(QColor(210, 185, 130));
  // Thirty pebbles are placed 34 pixels apart, their heights staggered in three steps of 9.
  for (int i = 0; i < 30; ++i) p.drawEllipse(QPointF(20 + i * 34, 600 + (i % 3) * 9), 4, 2.5);

  const QColor flowers[] = {QColor(240, 90, 120), QColor(255, 255, 255), QColor(170, 110, 230)};
  // i * 11 % 140 groups as (i * 11) % 140, so x wraps around: i = 13 gives 143 % 140 = 3, that is,
  // x = 503.
  for (int i = 0; i < 14; ++i) petal(p, QPointF(500 + i * 11 % 140, 505 + (i * 7) % 40), flowers[i % 3]);

  // The blackboard and easel are drawn last so they stand in front of the grass and the path.
  blackboard(p, QRectF(20, 90, 460, 450));
  easel(p, QRectF(505, 300, 160, 120));
  return image;
}

QImage school() {
  QImage image = canvas(400, 300);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  sky(p, QRectF(0, 0, 400, 230), QColor(80, 150, 225), QColor(205, 235, 252));
  sun(p, QPointF(60, 55), 24);
  cloud(p, QPointF(300, 50), 22);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(100, 175, 70));
  p.drawRect(QRectF(0, 230, 400, 70));
  p.setBrush(QColor(180, 180, 180));
  p.drawRect(QRectF(0, 262, 400, 38));
  p.setPen(QPen(Qt::white, 3, Qt::DashLine));
  p.drawLine(QPointF(0, 281), QPointF(400, 281));
  tree(p, QPointF(40, 250), 110);
  tree(p, QPointF(365, 252), 120);
  schoolBuilding(p, QRectF(95, 60, 210, 200));
  return image;
}

QImage cat() {
  QImage image = canvas(320, 240);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  sky(p, image.rect(), QColor(255, 214, 170), QColor(250, 160, 140));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 70, 140));
  p.drawEllipse(QPointF(160, 215), 120, 28);  // cushion

  const QColor fur(232, 154, 74);
  const QColor stripe(190, 105, 40);
  // Tail curling round the cushion.
  QPainterPath tail(QPointF(205, 200));
  tail.cubicTo(270, 205, 285, 150, 255, 120);
  p.setPen(QPen(fur, 16, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The tail is drawn before the body, so the body hides the tail's root.
  p.drawPath(tail);

  p.setPen(Qt::NoPen);
  p.setBrush(fur);
  p.drawEllipse(QPointF(160, 160), 58, 52);  // body
  p.drawEllipse(QPointF(130, 205), 18, 10);  // paws
  p.drawEllipse(QPointF(190, 205), 18, 10);
  p.setBrush(stripe);
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(160, 125 + i * 20), 40 - i * 4, 4);

  // Head and ears.
  p.setBrush(fur);
  QPolygonF left, right;
  left << QPointF(112, 80) << QPointF(118, 25) << QPointF(148, 60);
  right << QPointF(208, 80) << QPointF(202, 25) << QPointF(172, 60);
  p.drawPolygon(left);
  p.drawPolygon(right);
  // The head is drawn after the ears, so it covers their bases.
  p.drawEllipse(QPointF(160, 85), 52, 44);
  p.setBrush(QColor(250, 175, 185));
  QPolygonF innerLeft, innerRight;
  innerLeft << QPointF(120, 70) << QPointF(123, 38) << QPointF(141, 60);
  innerRight << QPointF(200, 70) << QPointF(197, 38) << QPointF(179, 60);
  p.drawPolygon(innerLeft);
  p.drawPolygon(innerRight);
  p.setBrush(QColor(255, 235, 210));
  p.drawEllipse(QPointF(160, 104), 24, 16);  // muzzle

  // Eyes, nose, mouth and whiskers.
  for (double x : {140.0, 180.0}) {
    p.setBrush(QColor(110, 190, 80));
    p.drawEllipse(QPointF(x, 80), 9, 11);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x, 80), 3, 9);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x + 3, 76), 2, 2);
  }
  QPolygonF nose;
  nose << QPointF(153, 96) << QPointF(167, 96) << QPointF(160, 104);
  p.setBrush(QColor(230, 110, 130));
  p.drawPolygon(nose);
  p.setPen(QPen(QColor(90, 50, 30), 1.8));
  p.setBrush(Qt::NoBrush);
  // Arc angles are in sixteenths of a degree: each arc starts at 180° and spans 180°
  // anticlockwise, which traces the lower half of its ellipse. The two halves meet at x 160, under
  // the nose.
  p.drawArc(QRectF(148, 100, 12, 10), 180 * 16, 180 * 16);
  p.drawArc(QRectF(160, 100, 12, 10), 180 * 16, 180 * 16);
  p.setPen(QPen(QColor(80, 80, 80), 1.2));
  // There are three whiskers per side, 4 pixels apart at the muzzle and 9 apart at the tips, so
  // they fan out.
  for (int i = -1; i <= 1; ++i) {
    p.drawLine(QPointF(140, 104 + i * 4), QPointF(95, 98 + i * 9));
    p.drawLine(QPointF(180, 104 + i * 4), QPointF(225, 98 + i * 9));
  }
  return image;
}

QImage hand(QPoint* hotSpot) {
  QImage image = canvas(32, 32, QImage::Format_ARGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel shift puts integer coordinates on pixel centres, so the thin outline falls
  // crisply on whole pixels.
  p.translate(0.5, 0.5);

  // Index finger, three curled fingers, palm and thumb, merged into one outline.
  const QRectF parts[] = {{9, 1, 5, 17}, {13, 10, 5, 9}, {17, 11, 5, 9}, {21, 13, 5, 8}, {9, 15, 17, 14}};
  const double radii[] = {2.5, 2.5, 2.5, 2.5, 5};
  QPainterPath shape;
  // Uniting the parts into one path gives a single outline, with no seams where the fingers meet
  // the palm.
  for (int i = 0; i < 5; ++i) {
    QPainterPath part;
    part.addRoundedRect(parts[i], radii[i], radii[i]);
    shape = shape.united(part);
  }
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-3, -2.5, 9, 5), 2.5, 2.5);
  // The thumb is built around the origin, and the transform turns it 45° before moving it to (7,
  // 20).
  shape = shape.united(QTransform().translate(7, 20).rotate(45).map(thumb));

  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  p.drawPath(shape);
  p.setPen(QPen(QColor(0, 0, 0, 160), 0.8));
  p.drawLine(QPointF(17.5, 15), QPointF(17.5, 19));
  p.drawLine(QPointF(21.5, 16), QPointF(21.5, 20));
  p.drawLine(QPointF(13.5, 14), QPointF(13.5, 18));
  // (11, 1) is the top of the index finger, whose rectangle spans x 9 to 14 and starts at y 1. A
  // null pointer skips this step.
  if (hotSpot) *hotSpot = QPoint(11, 1);
  return image;
}

}  // namespace Drawings
