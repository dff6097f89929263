#pragma once

#include "widgets/Fonts.h"

#include <QtGlobal>

#include <cmath>

// Numbers read from records are outside input: a damaged or hand-made page may hold any value,
// "99999999999" or "-1e300" as readily as "120". Every place, size, line width and font size
// taken from a record goes through one of these functions where it is used, so that arithmetic
// on it never overflows an int and nothing drawn is larger than a window can be.
namespace PageLimits {

// Largest place or size on a page, in pixels, either sign: the range of a window-system
// coordinate (16-bit signed), far beyond any screen. Sums of two such values stay in an int.
inline constexpr int kMaxPixels = 32767;

// Largest font size, in points: the largest a font is drawn.
inline constexpr double kMaxPoints = kMaxFontPoints;

// The value within [low, high], rounded to the nearest integer; 0 when it is not a number
// (clamped to the range).
inline int bounded(double value, int low, int high) {
  if (std::isnan(value)) return qBound(low, 0, high);
  return static_cast<int>(std::nearbyint(qBound<double>(low, value, high)));
}

// A place on the page (x or y of an object), in pixels.
inline int place(double value) { return bounded(value, -kMaxPixels, kMaxPixels); }

// A width or height on the page, in pixels; negative sizes count as empty.
inline int length(double value) { return bounded(value, 0, kMaxPixels); }

// A line width in pixels: no wider than a page.
inline int lineWidth(double value) { return bounded(value, 0, kMaxPixels); }

// A font size in points, sign kept (a negative size is drawn at its absolute value).
inline double points(double value) {
  if (std::isnan(value)) return 0.0;
  return qBound(-kMaxPoints, value, kMaxPoints);
}

}  // namespace PageLimits
