/*
 * Writes the application icons into a folder laid out as the hicolor icon theme: for each entry in
 * kIcons, one SVG under scalable and one PNG at each of seven sizes. Both kinds come from the same
 * draw routine on a 256-unit design square. The SVG maps that square through its view box, and the
 * PNGs scale the painter down to the target side. Writing stops at the first failure, whose
 * message goes to stderr.
 */
#include "Icons.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <cstdio>

namespace {

constexpr int kSide = 256;

// pencil picks the second emblem drawn over the shared screen: the pencil when true, the play
// triangle when false.
struct Icon {
  const char* id;
  const char* title;
  bool pencil;
};

constexpr Icon kIcons[] = {
    {"org.example.scenova.scenova3", "Scenova : lecteur de présentations", false},
    {"org.example.scenova.atelivo3", "Éditeur Scenova : éditeur de présentations", true},
};

// The screen both icons share: a rounded frame, a page with a title band and a picture.
void screen(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(38, 50, 72));
  p.drawRoundedRect(QRectF(16, 36, 224, 168), 18, 18);
  QLinearGradient page(0, 50, 0, 190);
  page.setColorAt(0, QColor(255, 236, 208));
  page.setColorAt(1, QColor(255, 214, 170));
  p.setBrush(page);
  p.drawRoundedRect(QRectF(30, 50, 196, 140), 8, 8);
  p.setBrush(QColor(46, 125, 50));
  p.drawRoundedRect(QRectF(44, 62, 120, 16), 6, 6);
  p.setBrush(QColor(120, 170, 220));
  p.drawRoundedRect(QRectF(44, 90, 70, 86), 6, 6);
  p.setBrush(QColor(38, 50, 72));
  p.drawRect(QRectF(112, 204, 32, 18));
  p.drawRoundedRect(QRectF(76, 218, 104, 14), 7, 7);
}

void playTriangle(QPainter& p) {
  QPainterPath triangle;
  triangle.moveTo(138, 98);
  triangle.lineTo(206, 134);
  triangle.lineTo(138, 170);
  triangle.closeSubpath();
  p.setBrush(QColor(230, 81, 0));
  p.setPen(QPen(QColor(255, 255, 255), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(triangle);
}

void pencil(QPainter& p) {
  p.save();
  // The pencil is drawn upright around the origin, then moved to (176, 140) and turned 45°. save
  // and restore keep that transform off the caller's painter.
  p.translate(176, 140);
  p.rotate(45);
  p.setPen(QPen(QColor(255, 255, 255), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 193, 7));
  p.drawRect(QRectF(-15, -66, 30, 102));
  p.setBrush(QColor(240, 98, 146));
  p.drawRoundedRect(QRectF(-15, -88, 30, 24), 6, 6);
  QPainterPath tip;
  tip.moveTo(-15, 36);
  tip.lineTo(15, 36);
  tip.lineTo(0, 74);
  tip.closeSubpath();
  p.setBrush(QColor(255, 224, 178));
  p.drawPath(tip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(38, 50, 72));
  QPainterPath lead;
  lead.moveTo(-5, 61);
  lead.lineTo(5, 61);
  lead.lineTo(0, 74);
  lead.closeSubpath();
  // The lead is a smaller triangle that shares the tip's point at (0, 74), drawn with no outline.
  p.drawPath(lead);
  p.restore();
}

void draw(QPainter& p, const Icon& icon) {
  p.setRenderHint(QPainter::Antialiasing);
  screen(p);
  if (icon.pencil) pencil(p);
  else playTriangle(p);
}

bool fail(const QString& message) {
  std::fprintf(stderr, "%s\n", qPrintable(message));
  return false;
}

bool writeSvg(const QString& path, const Icon& icon) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kSide, kSide));
  svg.setViewBox(QRect(0, 0, kSide, kSide));
  svg.setTitle(QString::fromUtf8(icon.title));
  QPainter p;
  if (!p.begin(&svg)) return fail(QStringLiteral("cannot write ") + path);
  draw(p, icon);
  // fail always returns false, so this returns true when end() succeeds, and false after printing
  // the message otherwise.
  return p.end() || fail(QStringLiteral("cannot write ") + path);
}

bool writePng(const QString& path, const Icon& icon, int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  // Scaling by side / 256 lets the same coordinates fill any size; side 16, for example, draws at
  // one sixteenth.
  p.scale(double(side) / kSide, double(side) / kSide);
  draw(p, icon);
  p.end();
  return image.save(path, "PNG") || fail(QStringLiteral("cannot write ") + path);
}

}  // namespace

bool writeIcons(const QString& folder) {
  const QDir root(folder);
  const QString scalable = QStringLiteral("hicolor/scalable/apps");
  // mkpath also succeeds when the folder already exists, so writing again into the same folder
  // does not fail here.
  if (!root.mkpath(scalable)) return fail(QStringLiteral("cannot make ") + root.filePath(scalable));
  for (const Icon& icon : kIcons) {
    const QString id = QString::fromLatin1(icon.id);
    if (!writeSvg(root.filePath(scalable + u'/' + id + QStringLiteral(".svg")), icon)) return false;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
      const QString sub = QStringLiteral("hicolor/%1x%1/apps").arg(side);
      if (!root.mkpath(sub)) return fail(QStringLiteral("cannot make ") + root.filePath(sub));
      // A failure returns at once, and any files already written stay on disk.
      if (!writePng(root.filePath(sub + u'/' + id + QStringLiteral(".png")), icon, side)) return false;
    }
  }
  return true;
}
