#pragma once

#include "DeplaceObjet.h"

#include <QList>
#include <QRectF>
#include <QSize>

#include <optional>

// Snapping of an object that the mouse moves: its left edge, centre and right edge (top, middle
// and bottom) are drawn to the nearest line of the page or of the other objects within a few
// pixels, so that objects line up without counting pixels.

// How near, in pixels, an edge or a centre must come to a line to snap to it.
inline constexpr double kSnapTolerance = 5.0;

// The lines an object may snap to: the page's edges and centre, and those of the other objects,
// each with the stretch of the page or object it belongs to along it (for the guide drawn).
class SnapLines {
 public:
  // The lines of a page of that size and of the objects' zones on it.
  SnapLines(const QSize& page, const QList<QRectF>& objects);

  // Vertical lines (x) and horizontal lines (y), in ascending order.
  const QList<double>& verticals() const { return x_; }
  const QList<double>& horizontals() const { return y_; }

  // The stretch of a line along it: from and to, in pixels.
  struct Stretch {
    double from = 0;
    double to = 0;
  };
  // The stretches of the lines above, in the same order (a vertical line's from top to bottom).
  const QList<Stretch>& verticalStretches() const { return xStretch_; }
  const QList<Stretch>& horizontalStretches() const { return yStretch_; }

 private:
  QList<double> x_;
  QList<double> y_;
  QList<Stretch> xStretch_;
  QList<Stretch> yStretch_;
};

// A guide line: where it lies across its axis, and from where to where it goes along it.
struct SnapGuide {
  double at = 0;
  double from = 0;
  double to = 0;
};

// A place after snapping, with the guides of the lines it snapped to (none on an axis that did
// not snap): each goes along both the moved object and the page or object it lines up with.
struct SnapResult {
  Geometrie geometrie;
  std::optional<SnapGuide> guideX;  // a vertical line
  std::optional<SnapGuide> guideY;  // a horizontal line
};

// The place of an object moved to g, snapped on each axis by the smallest shift that brings one
// of its edges or its centre onto a line within the tolerance (the size is kept).
SnapResult snap_move(const Geometrie& g, const SnapLines& lines, double tolerance = kSnapTolerance);
