#pragma once

#include <QFont>
#include <QString>

// Fonts as the earlier version drew them: sizes in points on a 96-dpi screen, so a font of
// n points is n × 96 / 72 pixels high whatever the screen's own resolution.

// Pixels per point on the page.
inline constexpr double kPixelsParPoint = 96.0 / 72.0;

// Largest font size drawn, in points (over 1300 pixels high: taller than any screen).
inline constexpr double kMaxFontPoints = 1000.0;

// The installed family that stands for a family named by a record or a dialog ("MS Sans Serif",
// "Courier", ...); an empty name stands for Arial.
QString famille_installee(const QString& family);

// A font of that family and size in points, with pixel metrics fixed as on Windows; a size beyond
// what can be drawn is brought back to kMaxFontPoints.
QFont police(const QString& family, double points, bool bold = false, bool italic = false,
             bool underline = false);
