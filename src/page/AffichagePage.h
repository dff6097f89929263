#pragma once

#include "Apparence.h"
#include "LinkLook.h"

#include <QRect>
#include <QString>

class BoutonPage;
class EtiquettePage;
class FrameShape;
class ImagePage;
class QColor;
class QImage;
class QPainter;
class QWidget;
class SymbolLabel;

// Turning object records into the look of the widgets that show them. The caller owns the
// widgets and reads the files (pictures, texts); these functions only set what a record says,
// with every number clamped to what a page can hold.

// The four widgets of one link button: the hot zone, the symbol's shadow, the frame and the
// frame's shadow. The last three are made the first time a look needs them (null until then).
struct LinkSlot {
  BoutonPage* btn = nullptr;
  SymbolLabel* ombre = nullptr;
  FrameShape* cadre = nullptr;
  FrameShape* cadreOmbre = nullptr;
};

// Makes the hidden hot zone of button slot i on the page widget.
LinkSlot createLinkSlot(QWidget* fond, int i);
// Hides the four widgets of a slot.
void cache_bouton(const LinkSlot& slot);

// Makes a hidden title or text label. A shadow (ombre true) lets the mouse through to what lies
// behind it, unless that look's shadows stop clicks.
EtiquettePage* cree_etiquette(QWidget* fond, const QString& nom, bool retour_ligne, bool ombre,
                              const Apparence& apparence = Apparence::Editeur);

// The place and size fields [X], [Y], [LARGEUR], [HAUTEUR] of a record, clamped.
QRect rectangle_objet(const QString& record);

// Paints the part `zone` of a page's background: its picture where the picture reaches, its
// colour elsewhere.
void peint_fond(QPainter& painter, const QRect& zone, const QImage& image, const QColor& couleur);

// Shows a title record on its label and shadow.
void montre_titre(EtiquettePage* etiquette, EtiquettePage* ombre, const QString& record, const Apparence& apparence);

// Shows a text-zone record on its label and shadow; contenu is the text file's content, null
// when the record names no file (the caption and font then stay as they were).
void montre_texte(EtiquettePage* etiquette, EtiquettePage* ombre, const QString& record, const QString* contenu,
                  const Apparence& apparence);

// Places a picture (thumbnail or video) at its record's place and size and shows it.
void montre_image(ImagePage* image, const QString& record, const Apparence& apparence);

// Shows link button record on its slot: the hot zone at its place, then its look and tooltip.
void montre_bouton(LinkSlot& slot, const QString& record, const Apparence& apparence);
// Shows a button's look on its slot: the hot zone, then around it the frame and its shadow, the
// symbol's shadow, or the filled zone of an invisible button in the editor.
void montre_aspect(LinkSlot& slot, const LinkLook& look);
// Gives a hot zone the place, symbol, caption, fill and border of a look, leaving it shown or hidden.
void montre_zone(BoutonPage* btn, const LinkLook& look);
