#pragma once

#include "widgets/AnswerDialog.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
struct EditorContext;

// The editor's one colour picker: a palette of 42 cells, a swatch and a hexadecimal readout.
// The window opens where the author last left it.
class Choix_couleur : public AnswerDialog {
  Q_OBJECT

 public:
  // Recolours, live, whatever shows the colour being chosen (a label, a shape...).
  using CibleCouleur = std::function<void(const QColor&)>;

  // A live target that recolours a widget as the earlier editor did: its text colour, the line of
  // a frame shape, and its palette's background. Nothing happens once the widget is gone.
  static CibleCouleur cible_widget(QWidget* widget);

  // Columns and rows of the palette, and the size of one cell in pixels.
  static constexpr int kColonnes = 14;
  static constexpr int kRangees = 3;
  static constexpr int kLargeurCase = 13;
  static constexpr int kHauteurCase = 14;

  // Shows the chooser modally on a colour (decimal COLORREF text, blank or not); answers the
  // chosen colour as number text (" 255"), the empty string on "&Annuler" or Escape, and the
  // request unchanged when the window's close box is used. cible_couleur, when given, receives
  // each colour picked. The window's position is kept in contexte.parametres either way.
  static QString demande(const QString& echange, EditorContext& contexte,
                         const CibleCouleur& cible_couleur = {}, QWidget* parent = nullptr);

  // The RGB colour of a palette cell (column 0-13, row 0-2).
  static QColor couleur_case(int colonne, int rangee);
  // The palette picture: 182 × 42 pixels of flat cells.
  static QImage image_palette();
  // The COLORREF of a colour as the readout shows it: upper-case hexadecimal, no leading zeros.
  static QString texte_hexa(const QColor& color);

  Choix_couleur(const QString& echange, EditorContext& contexte, const CibleCouleur& cible_couleur,
                QWidget* parent);

  // The colour in the swatch.
  QColor couleur() const { return couleur_; }
  // The answer (see AnswerDialog) is, until the dialog closes, the request, which is what the
  // close box hands back.

  // Picks the colour at a pixel of the palette box, as a mouse press there does.
  void choisit_pixel(const QPoint& pixel);

 private:
  class Palette;

  void montre_couleur(const QColor& color);

  EditorContext& contexte_;
  CibleCouleur cible_;
  QColor couleur_;
  Palette* palette_;
  QWidget* modele_;
  QLabel* hexa_;
};
