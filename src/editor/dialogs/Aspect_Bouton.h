#pragma once

#include "DialogSeams.h"
#include "page/AffichagePage.h"
#include "widgets/AnswerDialog.h"

#include <QString>

#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
struct EditorContext;

// The look of a link's hot zone: invisible, a drawn frame (shape, line width, colour, shadow) or
// one symbol (code, size, colour, shadow), with a live preview, and the link's tooltip. Only the
// look fields and the tooltip of the link record change.
class Aspect_Bouton : public AnswerDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a whole link record; answers the edited record on "&Ok", the
  // empty string on "&Annuler" or Escape, and the request unchanged when the close box is used
  // (the empty string on a new link).
  static QString demande(const QString& enreg, EditorContext& contexte, QWidget* parent = nullptr,
                         LinkRequest request = LinkRequest::Existing);

  // The character codes of the symbol list, in the list's order: 255 down to 39, then 37 down
  // to 33 (the ampersand, 38, is left out).
  static const std::vector<int>& codes_symboles();
  // The texts of the size list, in points.
  static const std::array<const char*, 10> kTailles;
  // Characters the tooltip box takes at most.
  static constexpr int kLongueurInfoBulle = 64;

  // The dialog set from the record, not yet shown.
  Aspect_Bouton(const QString& enreg, EditorContext& contexte, QWidget* parent,
                LinkRequest request = LinkRequest::Existing);

  // The link record as the dialog holds it now.
  QString enregistrement() const { return enreg_; }

 private:
  void construit();
  QFrame* construit_support_cadre(QWidget* parent);
  QWidget* construit_support_symbole(QWidget* parent);
  void chargement_listes();

  // Sets every control and the preview from the record.
  void aff_aspect();
  void aff_cadre();
  void aff_symbole();
  // Centres the frame preview in the preview area and lays its shadow beside it.
  void place_cadre();
  // Centres the symbol preview in the preview area and lays its shadow beside it.
  void place_symbole();
  // The hot zone, frame and shadows of the preview drawn from the record by the page code.
  void montre_apercu(int largeur, int hauteur);

  void choisit_aspect(int i);
  void ecrit_nombre(const QString& cle, double valeur);
  void choisit_couleur(const QString& cle);

  EditorContext& contexte_;
  QString enreg_;
  bool chargement_ = false;

  QWidget* supportTitre_;
  LinkSlot apercu_;
  std::array<QRadioButton*, 3> optionAspect_{};
  QButtonGroup* groupeAspect_;
  QFrame* supportCadre_;
  QWidget* supportSymbole_;
  std::array<QToolButton*, 6> optionForme_{};
  QButtonGroup* groupeForme_;
  std::array<QToolButton*, 5> optionEpaisseur_{};
  QButtonGroup* groupeEpaisseur_;
  QCheckBox* cocheCadreOmbre_;
  QPushButton* btnCadreCouleurOmbre_;
  QComboBox* listeSymboles_;
  QComboBox* listeTailles_;
  QCheckBox* cocheOmbre_;
  QPushButton* btnCouleurOmbre_;
  QLineEdit* saisieInfoBulle_;
};
