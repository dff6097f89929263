#include "Couleur.h"

#include "Record.h"

QColor couleur_windows(qint64 colorref) {
  const auto v = static_cast<quint32>(colorref);
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

QColor couleur_champ(const QString& key, const QString& record) {
  return couleur_windows(static_cast<qint64>(lit_nombre_champ(key, record)));
}

qint64 colorref(const QColor& color) {
  return color.red() | (color.green() << 8) | (static_cast<qint64>(color.blue()) << 16);
}
