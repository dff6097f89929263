#include "Couleur.h"

#include "Record.h"

QColor couleur_windows(qint64 colorref) {
  const auto v = static_cast<quint32>(colorref);
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

QColor couleur_champ(const QString& key, const QString& record) {
  // A number no 64-bit integer holds (a damaged record) reads as 0, black.
  const double value = lit_nombre_champ(key, record);
  const bool representable = value > -9.2e18 && value < 9.2e18;
  return couleur_windows(representable ? static_cast<qint64>(value) : 0);
}

qint64 colorref(const QColor& color) {
  return color.red() | (color.green() << 8) | (static_cast<qint64>(color.blue()) << 16);
}
