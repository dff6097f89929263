#pragma once

#include <QRect>

// Where a picture or a video is placed inside a preview box, keeping its proportions.

// Picture threshold of the picture chooser and of the page chooser.
inline constexpr float kSeuilImage = 1.3333f;
inline constexpr float kSeuilPage = 1.333f;

// A picture of largeur × hauteur pixels in the box: a landscape picture whose ratio is above the
// threshold takes the box's width and is centred vertically; any other takes the box's height and
// is centred horizontally. The box itself when a side is not positive.
QRect ajuste_image(const QRect& box, double largeur, double hauteur, float seuil);

// A video of largeur × hauteur in the box: a landscape video takes the box's width (centred
// vertically), any other the box's height (centred horizontally).
QRect ajuste_video(const QRect& box, double largeur, double hauteur);

// The width-to-height ratio handed back for a picture: cut (not rounded) to three decimals;
// 1 when the height is not positive.
double rapport_image(double largeur, double hauteur);
