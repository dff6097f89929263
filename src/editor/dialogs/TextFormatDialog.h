#pragma once

#include "DialogSeams.h"
#include "widgets/AnswerDialog.h"

#include <QString>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QRadioButton;
class QToolButton;
struct EditorContext;

// What the title and text-zone format dialogs share. Both edit an object record live: every
// change is written into the record at once and shown on the canvas through the preview, so the
// page is the preview. "&Ok" keeps the record and stores it as the model of the next object of
// its kind; "&Annuler", Escape and the close box put back the record as it came and show it
// again. The window opens where the author last closed it (the X key of the settings holds the
// top, the Y key the left, both in twips).
class TextFormatDialog : public AnswerDialog {
  Q_OBJECT

 public:
  // The three font buttons, in index order: each writes its face name into [POLICE].
  static const std::array<QString, 3> kPolices;

  // The record as the dialog holds it now.
  QString enregistrement() const { return enreg_; }
  // The answer (see AnswerDialog) is the confirmed record, or "" when cancelled; any closing
  // keeps the window's place in the settings.

  // "&Annuler", Escape and the close box: the record as it came, shown again; answers "".
  void reject() override;

 protected:
  // The record, the settings keys of the window's top and left, and the model written on
  // confirmation ("TITRE", "TEXTE") with the kind of record it keeps ("titre", "texte").
  TextFormatDialog(const QString& enreg, EditorContext& contexte, const Apercu& apercu, const QString& cleHaut,
                   const QString& cleGauche, const QString& modele, const QString& genreModele, QWidget* parent);

  // Writes a field into the record and shows the record on the canvas.
  void ecrit(const QString& key, const QString& value);
  // Shows the record on the canvas as it stands.
  void montre();

  // Builds the controls both dialogs have; the subclass lays them out.
  void construit_commun();
  // Sets the font buttons, the bold, italic and shadow boxes from the record.
  void initialise_commun();
  // The size list's value written as number text.
  void choisit_taille(int taille);
  // The pictures of the picture buttons.
  enum class Dessin { Gras, Italique, Souligne, Couleur, Ombre, CouleurOmbre, Gauche, Droite, Centre };
  // A picture button: a check box (checkable) or a push button, with Alt + key as access key.
  QToolButton* bouton_image(const QString& name, Dessin dessin, const QString& tooltip, Qt::Key key,
                            bool checkable);
  // Confirms: writes the model record when the record is of the model's kind (a text link's
  // zone, formatted here too, is no model of the page's text zones), answers the record and
  // closes.
  void confirme(const QString& enregModele);

  EditorContext& contexte_;
  Apercu apercu_;
  QString enreg_;
  const QString original_;  // the undo copy, as the record came

  std::array<QRadioButton*, 3> optionPolice_{};
  QButtonGroup* groupePolice_ = nullptr;
  QToolButton* cocheGras_ = nullptr;
  QToolButton* cocheItalique_ = nullptr;
  QToolButton* cocheOmbre_ = nullptr;
  QToolButton* btnCouleur_ = nullptr;
  QToolButton* btnOmbre_ = nullptr;
  QAbstractButton* btnOk_ = nullptr;
  QAbstractButton* btnAnnuler_ = nullptr;

 private:
  void choisit_couleur(const QString& key, const QString& depart);

  QString cleHaut_;
  QString cleGauche_;
  QString modele_;
  QString genreModele_;
};
