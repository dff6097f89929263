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

// The lines an object may snap to: the page's edges and centre, and those of the other objects.
class SnapLines {
 public:
  // The lines of a page of that size and of the objects' zones on it.
  SnapLines(const QSize& page, const QList<QRectF>& objects);

  // Vertical lines (x) and horizontal lines (y), in ascending order.
  const QList<double>& verticals() const { return x_; }
  const QList<double>& horizontals() const { return y_; }

 private:
  QList<double> x_;
  QList<double> y_;
};

// A place after snapping, with the lines it snapped to (none on an axis that did not snap).
struct SnapResult {
  Geometrie geometrie;
  std::optional<double> guideX;
  std::optional<double> guideY;
};

// The place of an object moved to g, snapped on each axis by the smallest shift that brings one
// of its edges or its centre onto a line within the tolerance (the size is kept).
SnapResult snap_move(const Geometrie& g, const SnapLines& lines, double tolerance = kSnapTolerance);
