#pragma once

#include "TextFormatDialog.h"

class QComboBox;
class QLineEdit;
class QToolButton;

// The title format dialog: the title line, its font, size, bold, italic, underline, colour and
// shadow, each change shown at once on the canvas.
class titre_forme : public TextFormatDialog {
  Q_OBJECT

 public:
  // The sizes offered: 16 to 64 in steps of 4.
  static const std::array<int, 13> kTailles;

  // Shows the dialog modally on a title record; every change goes through apercu at once.
  // Answers the confirmed record (also written, line emptied, as the model TITRE.TXT), or "" when
  // cancelled by "&Annuler", Escape or the close box, after apercu has been given the record as
  // it came. The window's place is kept in contexte.parametres either way.
  static QString demande(const QString& enreg, EditorContext& contexte, const Apercu& apercu,
                         QWidget* parent = nullptr);

  titre_forme(const QString& enreg, EditorContext& contexte, const Apercu& apercu, QWidget* parent = nullptr);

  // The index of the size entry a stored size selects: the first entry v with
  // taille - 1 < v < taille + 1, else the first entry.
  static int entree_taille(double taille);

  // The last hint given for a character refused in the title line.
  QString refus() const { return refus_; }

 private:
  void construit();
  void initialise_titre();
  // A refused character: a beep and the reason under the title line, kept for refus().
  void signale_refus(const QString& raison);

  QLineEdit* saisieTitre_;
  QComboBox* listeTailles_;
  QToolButton* cocheSouligne_;
  QString refus_;
  bool chargement_ = false;
};
