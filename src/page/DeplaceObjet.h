#pragma once

#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

// Moving and resizing an object of a page with the mouse, as pure geometry: the drag handler
// hands in the control's place, the pointer and the drag state, and takes back the new place and
// pointer.

// Pointer shapes that carry the drag state of a control.
namespace pointeur {
inline constexpr int kDefaut = 0;
inline constexpr int kDeplace = 5;      // four-way move
inline constexpr int kRedimVertical = 7;
inline constexpr int kRedimHorizontal = 9;
}  // namespace pointeur

// Twips in one canvas pixel, for the pointer positions the mouse handlers hand in.
inline constexpr double kTwipsPerPixel = 15.0;
// Width of the resize zone along each side of a control, in pixels.
inline constexpr double kBordure = 150.0 / kTwipsPerPixel;
// Smallest width or height a resize leaves, in pixels (26.666…).
inline constexpr double kTailleMinimum = 400.0 / kTwipsPerPixel;

// A control's place and size on the canvas, in pixels (fractions kept).
struct Geometrie {
  double gauche = 0;
  double haut = 0;
  double largeur = 0;
  double hauteur = 0;
  bool operator==(const Geometrie&) const = default;
};

// How one kind of object may be dragged.
struct ArgumentsDeplacement {
  bool garde_rapport = false;  // a resize keeps width / height = rapport
  double rapport = 1;
  bool sans_redim = false;  // the object only moves
  bool operator==(const ArgumentsDeplacement&) const = default;
};

// The place and pointer shape after one mouse move.
struct ResultatDeplacement {
  Geometrie geometrie;
  int pointeur = pointeur::kDefaut;
};

// One mouse move over a control. boutons: the buttons held (1 = the left one); x, y: the pointer
// within the control in twips; souris_x, souris_y: where the left press took the control, in
// twips. Without a button the pointer shape follows the zone under the pointer; with the left
// button the control moves or the edge nearest the pointer's half follows it. No clamping to the
// page: places may become negative.
ResultatDeplacement deplace_objet(const Geometrie& g, int pointeurCourant, int boutons, double x,
                                  double y, const ArgumentsDeplacement& args, double souris_x,
                                  double souris_y);

// The drag arguments of an object from its record (and, for a framed button, its current size);
// none for a button whose look cannot be dragged.
std::optional<ArgumentsDeplacement> arguments_deplacement(const QString& record,
                                                          const Geometrie& g);

// Status-bar readouts during a drag: "left,top" and "widthxheight", in whole pixels.
QString texte_position(const Geometrie& g);
QString texte_taille(const Geometrie& g);

// The record with the control's place written back ([X], [Y]; and [LARGEUR], [HAUTEUR] for a
// picture thumbnail, a video or a text zone), in record number text.
QString memorise_position(const QString& record, const Geometrie& g);
// A link button's record with [BTN_X], [BTN_Y], [BTN_LARGEUR], [BTN_HAUTEUR] written back.
QString memorise_bouton(const QString& record, const Geometrie& g);
// The record of an object moved by (dx, dy) pixels from the place it records: [BTN_X], [BTN_Y]
// for a link button, [X], [Y] for any other object; its size stays as it is.
QString decale_position(const QString& record, double dx, double dy);
// The same move kept on a page of that size, for an object of that size: the move stops at the
// page's edges, so that the whole object stays on the page when it fits, and its top-left corner
// when it is larger. A move never takes an object further off the page than it already is, and a
// side it does not move along stays as it is.
QString decale_dans_page(const QString& record, double dx, double dy, const QSizeF& taille, const QSize& page);
// Where an object placed at g shows on a page of that size: its own place while any of it is on
// the page; when it is wholly off, the nearest place where the whole object is on the page, or its
// top-left corner when it is larger than the page.
QPointF place_dans_page(const Geometrie& g, const QSize& page);
