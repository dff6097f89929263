/*
 * Paints a LinkLook in stacking order: the frame, the symbol's shadow, then the zone's fill and
 * symbol. Each part is translated to its own box and clipped to it. The frame's shadow is painted
 * on its own. etendue gives the area these parts cover above the page's controls.
 */
#include "LinkLook.h"

#include "BoutonPage.h"
#include "widgets/FrameShape.h"
#include "widgets/SymbolLabel.h"

#include <QPainter>

QRect LinkLook::etendue() const {
  QRect r = zone;
  // The frame is drawn inside the zone, so only the symbol's shadow can reach beyond it.
  if (ombreSymbole) r |= ombre;
  return r;
}

namespace {

// Paints within a box as a widget there paints: from its corner, clipped to it.
template <typename Paint>
void dans_boite(QPainter& painter, const QRect& box, Paint paint) {
  // An empty box draws nothing; save and restore keep one part's translation and clip from
  // reaching the next.
  if (box.isEmpty()) return;
  painter.save();
  painter.translate(box.topLeft());
  painter.setClipRect(QRect(QPoint(0, 0), box.size()), Qt::IntersectClip);
  paint();
  painter.restore();
}

}  // namespace

void peint_lien(QPainter& painter, const LinkLook& l) {
  if (l.cadre)
    dans_boite(painter, l.zone, [&] { FrameShape::paint(painter, l.zone.size(), l.forme, l.epaisseur, l.couleurCadre); });
  if (l.ombreSymbole)
    dans_boite(painter, l.ombre,
               [&] { SymbolLabel::paintGlyph(painter, l.ombre.size(), l.code, l.pointsOmbre, l.couleurOmbre); });
  dans_boite(painter, l.zone, [&] {
    if (l.fond.isValid() || l.legende || l.bordure) {
      static const QFont kLegende = police_zone_invisible();
      BoutonPage::paintZone(painter, l.zone.size(), l.fond, l.legende ? legende_zone_invisible() : QString(), kLegende,
                            Qt::black, l.bordure);
    }
    if (l.symbole) SymbolLabel::paintGlyph(painter, l.zone.size(), l.code, l.points, l.couleur);
  });
}

void peint_ombre_cadre(QPainter& painter, const LinkLook& l) {
  if (!l.cadre || !l.ombreCadre) return;
  const QRect box = l.boiteOmbreCadre();
  dans_boite(painter, box, [&] { FrameShape::paint(painter, box.size(), l.forme, l.epaisseur, l.couleurOmbreCadre); });
}
