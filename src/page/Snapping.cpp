#include "Snapping.h"

#include <algorithm>
#include <cmath>

namespace {

void add_lines(QList<double>& lines, double low, double length) {
  lines << low << low + length / 2 << low + length;
}

// The shift that brings one of the features (edge, centre, edge) onto the nearest line within
// the tolerance, and that line; none when no feature comes near enough. On equal distances the
// first feature wins.
std::optional<std::pair<double, double>> nearest_shift(const QList<double>& lines, double low, double length,
                                                       double tolerance) {
  std::optional<std::pair<double, double>> best;
  for (const double feature : {low, low + length / 2, low + length}) {
    const auto it = std::lower_bound(lines.cbegin(), lines.cend(), feature);
    for (auto candidate : {it, it == lines.cbegin() ? lines.cend() : std::prev(it)}) {
      if (candidate == lines.cend()) continue;
      const double shift = *candidate - feature;
      if (std::abs(shift) > tolerance) continue;
      if (!best || std::abs(shift) < std::abs(best->first)) best = std::pair{shift, *candidate};
    }
  }
  return best;
}

}  // namespace

SnapLines::SnapLines(const QSize& page, const QList<QRectF>& objects) {
  x_.reserve(3 * (objects.size() + 1));
  y_.reserve(3 * (objects.size() + 1));
  add_lines(x_, 0, page.width());
  add_lines(y_, 0, page.height());
  for (const QRectF& zone : objects) {
    add_lines(x_, zone.x(), zone.width());
    add_lines(y_, zone.y(), zone.height());
  }
  std::sort(x_.begin(), x_.end());
  std::sort(y_.begin(), y_.end());
}

SnapResult snap_move(const Geometrie& g, const SnapLines& lines, double tolerance) {
  SnapResult out{g, std::nullopt, std::nullopt};
  if (!std::isfinite(g.gauche) || !std::isfinite(g.haut)) return out;
  if (const auto x = nearest_shift(lines.verticals(), g.gauche, g.largeur, tolerance)) {
    out.geometrie.gauche += x->first;
    out.guideX = x->second;
  }
  if (const auto y = nearest_shift(lines.horizontals(), g.haut, g.hauteur, tolerance)) {
    out.geometrie.haut += y->first;
    out.guideY = y->second;
  }
  return out;
}
