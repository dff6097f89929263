/*
 * Geometry helpers that place a picture or a video inside a box while keeping its proportions,
 * plus the ratio written into an answer.
 */
#include "PreviewFit.h"

#include <cmath>

namespace {

QRect centreVertically(const QRect& box, int height) {
  return QRect(box.left(), box.top() + (box.height() - height) / 2, box.width(), height);
}

QRect centreHorizontally(const QRect& box, int width) {
  return QRect(box.left() + (box.width() - width) / 2, box.top(), width, box.height());
}

}  // namespace

QRect ajuste_image(const QRect& box, double largeur, double hauteur, float seuil) {
  if (largeur <= 0 || hauteur <= 0) return box;
  // The ratio is single precision: 800 × 600 (1.3333334) lies above the threshold 1.3333.
  const float r = float(largeur) / float(hauteur);
  // Example: a 400 × 100 picture in a 200 × 150 box has r = 4, so it gets a height of 50 and a top
  // offset of 50.
  if (hauteur < largeur && r > seuil) return centreVertically(box, int(float(box.width()) / r));
  return centreHorizontally(box, int(float(box.height()) * r));
}

QRect ajuste_video(const QRect& box, double largeur, double hauteur) {
  if (largeur <= 0 || hauteur <= 0) return box;
  if (hauteur < largeur) return centreVertically(box, int(box.width() / (largeur / hauteur)));
  return centreHorizontally(box, int(box.height() / (hauteur / largeur)));
}

double rapport_image(double largeur, double hauteur) {
  if (hauteur <= 0) return 1;
  // Example: 1024 × 768 gives 1333.33…, which is floored to 1333, so the ratio is 1.333.
  return std::floor(largeur / hauteur * 1000) / 1000;
}
