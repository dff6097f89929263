/*
 * Converts a dialog's kept place between pixel points and twip text in the settings record, at 15
 * twips per pixel: keptPlace reads the two keys, withKeptPlace writes them.
 */
#include "KeptPlace.h"

#include "core/Record.h"

#include <cmath>

namespace {

// A window coordinate kept in twips, in pixels; absurd values fall back to 0.
int pixels_position(const QString& text) {
  const double twips = lit_nombre(text);
  // Written as a negated comparison so that a NaN reading, which fails every comparison, also
  // falls back to 0.
  if (!(std::fabs(twips) < 1e8)) return 0;
  return static_cast<int>(std::lround(twips / 15.0));
}

}  // namespace

QPoint keptPlace(const QString& parametres, const QString& leftKey, const QString& topKey) {
  return {pixels_position(lit_champ(leftKey, parametres)), pixels_position(lit_champ(topKey, parametres))};
}

QString withKeptPlace(const QString& parametres, const QString& leftKey, const QString& topKey, const QPoint& place) {
  const QString r = ecrit_champ(topKey, parametres, texte_nombre(place.y() * 15.0, 7));
  return ecrit_champ(leftKey, r, texte_nombre(place.x() * 15.0, 7));
}
