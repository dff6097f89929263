#pragma once

#include "Apparence.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// What a link-button record draws in one look, worked out once from the record: the hot zone with
// its symbol (or, in the editor, its filled caption), the symbol's shadow, the frame and the
// frame's shadow, and the tooltip. A slot of widgets shows it (the editor, the dialogs' previews)
// and the page's link layer paints it (the player); both draw it with the same painting code.
struct LinkLook {
  // The clickable zone: the record's place and size, or at that place a symbol's own size.
  QRect zone;
  // A Wingdings symbol in the zone, its code, size in points and colour.
  bool symbole = false;
  int code = 0;
  double points = 0;
  QColor couleur;
  // The editor's fill of an invisible zone (invalid: none), its caption, and the thin border.
  QColor fond;
  bool legende = false;
  bool bordure = false;
  // The symbol's shadow: the same code at its own size, in that box.
  bool ombreSymbole = false;
  double pointsOmbre = 0;
  QRect ombre;
  QColor couleurOmbre;
  // The frame around the zone: its kind (0-5), line width in pixels (as drawn: at least 1) and colour.
  bool cadre = false;
  int forme = 0;
  int epaisseur = 1;
  QColor couleurCadre;
  // The frame's shadow: the frame moved by its line width, drawn under the page's other controls.
  bool ombreCadre = false;
  QColor couleurOmbreCadre;
  // The tooltip (empty: none).
  QString bulle;

  QRect boiteOmbreCadre() const { return zone.translated(epaisseur, epaisseur); }
  // Everything the button draws above the page's controls: zone, frame and symbol shadow.
  QRect etendue() const;
};

// The look of a link-button record.
LinkLook aspect_lien(const QString& record, const Apparence& apparence);

// What a screen reader says of a link button: its tooltip, else its kind and target in French.
QString nom_accessible_lien(const QString& record);

// The caption of an invisible zone in the editor, and its font.
QString legende_zone_invisible();
QFont police_zone_invisible();

// Paints a button as its widgets paint, in their stacking order: the frame, the symbol's
// shadow, then the zone with its symbol. Each part is clipped to its own box.
void peint_lien(QPainter& painter, const LinkLook& look);
// Paints the frame's shadow of a button, if it has one.
void peint_ombre_cadre(QPainter& painter, const LinkLook& look);
