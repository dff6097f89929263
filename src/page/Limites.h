#pragma once

#include <QtGlobal>

#include <cmath>

// Numbers read from records are outside input: a damaged or hand-made page may hold any value.
// Every place, size, line width and font size taken from a record goes through one of these
// where it is used, so that arithmetic on it never overflows an int and nothing drawn is larger
// than a window can be.
namespace limites {

// Largest place or size on a page, in pixels, either sign (a 16-bit window coordinate).
inline constexpr int kMaxPixels = 32767;
// Largest font size, in points.
inline constexpr double kMaxPoints = 1000.0;

// The value within [low, high], rounded to the nearest integer; 0 (within the range) when it is
// not a number.
inline int borne(double value, int low, int high) {
  if (std::isnan(value)) return qBound(low, 0, high);
  return static_cast<int>(std::nearbyint(qBound<double>(low, value, high)));
}

// A place on the page, in pixels.
inline int place(double value) { return borne(value, -kMaxPixels, kMaxPixels); }
// A width or height, in pixels; negative sizes count as empty.
inline int longueur(double value) { return borne(value, 0, kMaxPixels); }
// A font size in points, sign kept.
inline double points(double value) {
  if (std::isnan(value)) return 0.0;
  return qBound(-kMaxPoints, value, kMaxPoints);
}

}  // namespace limites
