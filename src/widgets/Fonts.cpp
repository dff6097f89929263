#include "Fonts.h"

#include <QtMath>

QFont police(const QString& family, double points, bool bold, bool italic, bool underline) {
  QFont font(family.trimmed().isEmpty() ? QStringLiteral("Arial") : family.trimmed());
  font.setPixelSize(qMax(1, qRound(qAbs(points) * kPixelsParPoint)));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}
