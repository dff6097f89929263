/*
 * Builds the lines an object may snap to, and snaps a moved object to them on each axis. The
 * constructor gathers the page's and each object's low edge, centre and high edge as lines. It
 * keeps them as two position lists sorted ascending, each beside its stretch list in the same
 * order. snap_move asks nearest_shift for the smallest shift of one of the object's features onto
 * a line, then builds the guide from the snapped place.
 */
#include "Snapping.h"

#include <algorithm>
#include <cmath>

namespace {

// One line before sorting: its position across the axis and the stretch it covers along it.
struct Line {
  double at;
  SnapLines::Stretch stretch;
};

// Three lines per page or object: low edge, centre and high edge, all with the same stretch.
void add_lines(QList<Line>& lines, double low, double length, SnapLines::Stretch stretch) {
  lines << Line{low, stretch} << Line{low + length / 2, stretch} << Line{low + length, stretch};
}

void sort_lines(QList<Line>& lines, QList<double>* at, QList<SnapLines::Stretch>* stretches) {
  // Sorting one list of pairs keeps each position beside its stretch, and the stable sort leaves
  // equal positions in the order they were added.
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.at < b.at; });
  at->reserve(lines.size());
  stretches->reserve(lines.size());
  for (const Line& l : lines) {
    at->append(l.at);
    stretches->append(l.stretch);
  }
}

// The shift that brings one of the features (edge, centre, edge) onto the nearest line within
// the tolerance, and the index of that line; none when no feature comes near enough. On equal
// distances the first feature wins.
std::optional<std::pair<double, qsizetype>> nearest_shift(const QList<double>& lines, double low, double length,
                                                          double tolerance) {
  std::optional<std::pair<double, qsizetype>> best;
  for (const double feature : {low, low + length / 2, low + length}) {
    const auto it = std::lower_bound(lines.cbegin(), lines.cend(), feature);
    // The line at or after the feature, then the one before it; at the start there is no line
    // before, so cend stands in and is skipped.
    for (auto candidate : {it, it == lines.cbegin() ? lines.cend() : std::prev(it)}) {
      if (candidate == lines.cend()) continue;
      const double shift = *candidate - feature;
      if (std::abs(shift) > tolerance) continue;
      // The strict comparison keeps the earlier candidate on equal distances.
      if (!best || std::abs(shift) < std::abs(best->first)) best = std::pair{shift, candidate - lines.cbegin()};
    }
  }
  return best;
}

// The guide along a line: over the moved object's stretch and the line's own.
SnapGuide guide(double at, const SnapLines::Stretch& line, double low, double length) {
  // Example: line stretch 0 to 300, object top 350 and height 20 give a guide from 0 to 370.
  return SnapGuide{at, std::min(line.from, low), std::max(line.to, low + length)};
}

}  // namespace

SnapLines::SnapLines(const QSize& page, const QList<QRectF>& objects) {
  QList<Line> x;
  QList<Line> y;
  // Three lines for the page plus three for each object.
  x.reserve(3 * (objects.size() + 1));
  y.reserve(3 * (objects.size() + 1));
  // The page's vertical lines run its full height, its horizontal lines its full width.
  add_lines(x, 0, page.width(), {0, double(page.height())});
  add_lines(y, 0, page.height(), {0, double(page.width())});
  for (const QRectF& zone : objects) {
    add_lines(x, zone.x(), zone.width(), {zone.top(), zone.bottom()});
    add_lines(y, zone.y(), zone.height(), {zone.left(), zone.right()});
  }
  sort_lines(x, &x_, &xStretch_);
  sort_lines(y, &y_, &yStretch_);
}

SnapResult snap_move(const Geometrie& g, const SnapLines& lines, double tolerance) {
  SnapResult out{g, std::nullopt, std::nullopt};
  // A position that is not finite is returned as given, with no guides.
  if (!std::isfinite(g.gauche) || !std::isfinite(g.haut)) return out;
  const auto x = nearest_shift(lines.verticals(), g.gauche, g.largeur, tolerance);
  const auto y = nearest_shift(lines.horizontals(), g.haut, g.hauteur, tolerance);
  if (x) out.geometrie.gauche += x->first;
  if (y) out.geometrie.haut += y->first;
  // Guides are taken from the snapped place, so they reach the object where it lands.
  const Geometrie& n = out.geometrie;
  if (x)
    out.guideX = guide(lines.verticals().at(x->second), lines.verticalStretches().at(x->second), n.haut, n.hauteur);
  if (y)
    out.guideY =
        guide(lines.horizontals().at(y->second), lines.horizontalStretches().at(y->second), n.gauche, n.largeur);
  return out;
}
