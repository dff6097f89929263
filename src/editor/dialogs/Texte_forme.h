#pragma once

#include "TextFormatDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

// The text-zone format dialog: font, size, bold, italic, alignment, colour and shadow of the
// zone, and the text file it shows, each change shown at once on the canvas.
class Texte_forme : public TextFormatDialog {
  Q_OBJECT

 public:
  // The sizes offered: 7 to 24; the box of the list may show a stored size the list lacks.
  static const std::array<int, 18> kTailles;

  // Shows the dialog modally on a text-zone record, or on the zone of a text link; every change
  // goes through apercu at once. Answers the confirmed record (a text zone's also written, file
  // name blanked, as the model TEXTE.TXT; a text link's leaves the model alone), or
  // "" when cancelled by "&Annuler", Escape or the close box, after apercu has been given the
  // record as it came. The window's place and the text source folder are kept in
  // contexte.parametres.
  static QString demande(const QString& enreg, EditorContext& contexte, const Apercu& apercu,
                         QWidget* parent = nullptr);

  Texte_forme(const QString& enreg, EditorContext& contexte, const Apercu& apercu, QWidget* parent = nullptr);

  // The text file chooser ("<- &Parcourir"): a request record in, the answer or "" out.
  void setSelectionTexte(const RecordDialog& selection) { selectionTexte_ = selection; }
  // The text entry dialog ("&Créer/Editer"): the record in, the record naming the text saved or
  // "" out. Without one the button is disabled.
  void setSaisieTexte(const RecordDialog& saisie);

  // The request handed to the text file chooser for the record and settings as they stand.
  QString requete_parcourir() const;

  // The last reason given for a size typed in the size box that was not taken.
  QString refus() const { return refus_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  void construit();
  void initialise_texte();
  void parcourir();
  void editer();
  void montre_nom(const QString& nom);
  // Takes the size typed in the size box when it differs from the record's; a text that is no
  // size of the list is refused (its reason kept for refus()), and the box shows the record's
  // size again. False when refused.
  bool prend_taille_saisie();
  // Tells why a typed size was refused, then gives the box the keyboard again.
  void dit_refus();

  RecordDialog selectionTexte_;
  RecordDialog saisieTexte_;
  QLabel* saisieNomfic_;
  QPushButton* btnParcourir_;
  QPushButton* btnEditer_;
  QComboBox* listeTailles_;
  std::array<QToolButton*, 3> optionAlignement_{};
  QButtonGroup* groupeAlignement_;
  bool finSaisie_ = false;
  bool ferme_ = false;  // closing: the box losing the keyboard then takes nothing
  QString refus_;
};
