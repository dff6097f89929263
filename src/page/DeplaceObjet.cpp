/*
 * Turns each mouse move over a page control into a new place, size and pointer shape, and writes
 * places back into records. deplace_objet works in pixels while the pointer arrives in twips. The
 * shape chosen while no button is held carries into the press and decides whether a left drag
 * moves the control or resizes one side. arguments_deplacement chooses, by record type, whether a
 * resize keeps a ratio or is refused.
 */
#include "DeplaceObjet.h"

#include "core/Record.h"
#include "core/RecordKeys.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

// Significant digits of the place and size fields (single-precision values).
constexpr int kChiffres = 7;

// A ratio that can be divided by and multiplied with; a record without one (or 0) keeps none.
bool rapport_valable(double r) { return std::isfinite(r) && r > 0; }

// Whole pixels, halves away from zero, as the readout shows them.
QString nombre_affiche(double v) {
  // A NaN or infinite value shows as 0. A rounded -0.4 gives -0.0, which compares equal to 0 and
  // is written as "0", never "-0".
  if (!std::isfinite(v)) v = 0;
  const double r = std::round(v);
  return QString::number(r == 0 ? 0.0 : r, 'f', 0);
}

// A place moved by d along one side, kept between 0 and the place that leaves an object of that
// length at the page's far edge (0 when it is longer than the page), unless it already lies
// beyond: it then moves only back towards the page.
double borne(double place, double d, double longueur, double page) {
  // Example: page 800, length 100, so fin is 700. Place 650 moved by 100 stops at 700. Place 750,
  // already beyond, moved by 10 stays at 750, since max(place, fin) is 750.
  const double fin = std::max(0.0, page - longueur);
  const double v = place + d;
  if (d > 0) return std::min(v, std::max(place, fin));
  // Place -20 moved by -5 stays at -20, never going further off the page.
  if (d < 0) return std::max(v, std::min(place, 0.0));
  return place;
}

}  // namespace

ResultatDeplacement deplace_objet(const Geometrie& g, int pointeurCourant, int boutons, double x,
                                  double y, const ArgumentsDeplacement& args, double souris_x,
                                  double souris_y) {
  ResultatDeplacement out{g, pointeurCourant};
  const double p = x / kTwipsPerPixel;
  const double q = y / kTwipsPerPixel;
  const double W = g.largeur;
  const double H = g.hauteur;
  Geometrie& n = out.geometrie;

  // With no button held, only the pointer shape changes. With a 100-pixel-wide control the side
  // zones are 10 pixels, so p = 5 asks for a horizontal resize. Sides win over the top and bottom
  // edges in the corners.
  if (boutons == 0) {
    int voulu;
    if (p < kBordure || p > W - kBordure) {
      voulu = pointeur::kRedimHorizontal;
    } else if (q < kBordure || q > H - kBordure) {
      voulu = pointeur::kRedimVertical;
    } else {
      out.pointeur = pointeur::kDefaut;
      return out;
    }
    // An object that only moves keeps the shape it had in a resize zone.
    if (!args.sans_redim) out.pointeur = voulu;
    return out;
  }
  // Any other combination of buttons leaves the geometry and shape as they were.
  if (boutons != 1) return out;

  // A press away from the edges, where the shape was left at default, starts a move.
  if (out.pointeur == pointeur::kDefaut) out.pointeur = pointeur::kDeplace;
  const bool rapport = args.garde_rapport && rapport_valable(args.rapport);
  switch (out.pointeur) {
    case pointeur::kDeplace:
      // The control shifts by how far the pointer is from where the press took it. Pressed at 300
      // twips (20 px), a pointer now at 25 px moves the left edge by 5.
      n.gauche = g.gauche + p - souris_x / kTwipsPerPixel;
      n.haut = g.haut + q - souris_y / kTwipsPerPixel;
      break;
    case pointeur::kRedimHorizontal:
      // The half holding the pointer picks the edge. With W = 100 and p = 30, the left edge moves
      // by 30 and the width becomes 70.
      if (p > W / 2) {
        n.largeur = p;
      } else {
        n.gauche = g.gauche + p;
        n.largeur = W - p;
      }
      if (n.largeur < kTailleMinimum) n.largeur = kTailleMinimum;
      // Width 160 with ratio 1.5 gives height floor(106.67) = 106.
      if (rapport) n.hauteur = std::floor(n.largeur / args.rapport);
      break;
    case pointeur::kRedimVertical:
      if (q > H / 2) {
        n.hauteur = q;
      } else {
        n.haut = g.haut + q;
        n.hauteur = H - q;
      }
      if (n.hauteur < kTailleMinimum) n.hauteur = kTailleMinimum;
      if (rapport) n.largeur = std::floor(n.hauteur * args.rapport);
      break;
    default:
      break;
  }
  return out;
}

std::optional<ArgumentsDeplacement> arguments_deplacement(const QString& record,
                                                          const Geometrie& g) {
  const QString type = lit_champ(cle::kType, record);
  if (type == genre::kVignette || type == genre::kVideo)
    return ArgumentsDeplacement{true, lit_nombre_champ(cle::kRapport, record), false};
  if (type == genre::kTexte) return ArgumentsDeplacement{false, 1, false};
  if (type == genre::kTitre || type == genre::kSon) return ArgumentsDeplacement{false, 1, true};
  if (!genre::est_lien(type)) return std::nullopt;

  const QString aspect = lit_champ(cle::kBtnAspect, record);
  if (aspect == u"invisible") return ArgumentsDeplacement{false, 1, false};
  if (aspect == u"symbole") return ArgumentsDeplacement{false, 1, true};
  if (aspect == u"cadre") {
    // Squares, circles and rounded squares (the odd shapes) keep their proportions.
    if (lit_entier_champ(cle::kBtnFormeCadre, record) % 2 != 0)
      return ArgumentsDeplacement{true, g.hauteur != 0 ? g.largeur / g.hauteur : 0, false};
    return ArgumentsDeplacement{false, 1, false};
  }
  // A link with any other aspect cannot be dragged.
  return std::nullopt;
}

QString texte_position(const Geometrie& g) {
  return nombre_affiche(g.gauche) + u',' + nombre_affiche(g.haut);
}

QString texte_taille(const Geometrie& g) {
  return nombre_affiche(g.largeur) + u'x' + nombre_affiche(g.hauteur);
}

QString memorise_position(const QString& record, const Geometrie& g) {
  QString r = ecrit_champ(cle::kX, record, texte_nombre(g.gauche, kChiffres));
  r = ecrit_champ(cle::kY, r, texte_nombre(g.haut, kChiffres));
  const QString type = lit_champ(cle::kType, record);
  // Only these kinds record a size. The others keep whatever their size fields hold.
  if (type == genre::kVignette || type == genre::kVideo || type == genre::kTexte) {
    r = ecrit_champ(cle::kLargeur, r, texte_nombre(g.largeur, kChiffres));
    r = ecrit_champ(cle::kHauteur, r, texte_nombre(g.hauteur, kChiffres));
  }
  return r;
}

QString memorise_bouton(const QString& record, const Geometrie& g) {
  QString r = ecrit_champ(cle::kBtnX, record, texte_nombre(g.gauche, kChiffres));
  r = ecrit_champ(cle::kBtnY, r, texte_nombre(g.haut, kChiffres));
  r = ecrit_champ(cle::kBtnLargeur, r, texte_nombre(g.largeur, kChiffres));
  return ecrit_champ(cle::kBtnHauteur, r, texte_nombre(g.hauteur, kChiffres));
}

QString decale_position(const QString& record, double dx, double dy) {
  const bool lien = genre::est_lien(lit_champ(cle::kType, record));
  const QString& cleX = lien ? cle::kBtnX : cle::kX;
  const QString& cleY = lien ? cle::kBtnY : cle::kY;
  const QString r = ecrit_champ(cleX, record, texte_nombre(lit_nombre_champ(cleX, record) + dx, kChiffres));
  return ecrit_champ(cleY, r, texte_nombre(lit_nombre_champ(cleY, r) + dy, kChiffres));
}

QString decale_dans_page(const QString& record, double dx, double dy, const QSizeF& taille, const QSize& page) {
  const bool lien = genre::est_lien(lit_champ(cle::kType, record));
  const double x = lit_nombre_champ(lien ? cle::kBtnX : cle::kX, record);
  const double y = lit_nombre_champ(lien ? cle::kBtnY : cle::kY, record);
  // A side whose recorded place is not a finite number is not moved. bx and by are the shifts that
  // borne allows, not the new places.
  const double bx = std::isfinite(x) ? borne(x, dx, taille.width(), page.width()) - x : 0;
  const double by = std::isfinite(y) ? borne(y, dy, taille.height(), page.height()) - y : 0;
  // With nothing to move, the record comes back as it was, not rewritten.
  if (bx == 0 && by == 0) return record;
  return decale_position(record, bx, by);
}

QPointF place_dans_page(const Geometrie& g, const QSize& page) {
  const QPointF ici(g.gauche, g.haut);
  // An empty page or a place that is not a finite number is returned unchanged.
  if (page.isEmpty() || !std::isfinite(g.gauche) || !std::isfinite(g.haut)) return ici;
  // An object without a size is the point of its top-left corner.
  const QRectF objet(ici, QSizeF(std::max(g.largeur, 1.0), std::max(g.hauteur, 1.0)));
  if (objet.intersects(QRectF(QPointF(0, 0), QSizeF(page)))) return ici;
  // On an 800x600 page, a 100x50 object at (900, -80) comes back to (700, 0). For an object larger
  // than the page, the upper bound becomes 0.
  return QPointF(std::clamp(g.gauche, 0.0, std::max(0.0, page.width() - g.largeur)),
                 std::clamp(g.haut, 0.0, std::max(0.0, page.height() - g.hauteur)));
}
