#pragma once

#include "widgets/AnswerDialog.h"

#include <QString>

#include <array>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct EditorContext;

// The page dialog: the page's kind (background picture or plain colour), its size, colour,
// background picture and file name.
class Aspect_Page : public AnswerDialog {
  Q_OBJECT

 public:
  // The five sizes of a plain page, as the size options show them and write them.
  struct Taille {
    const char* legende;
    int largeur;
    int hauteur;
  };
  static const std::array<Taille, 5> kTailles;

  // Shows the dialog modally on a page record; answers the edited record, or the empty string
  // on "&Annuler" or Escape. The close box hands the request back unchanged for an existing page
  // and is a cancel for a new one (blank [FICHIER_PAGE] in the request). A background picture
  // chosen here updates the source folder of pictures in contexte.parametres.
  static QString demande(const QString& echange, EditorContext& contexte, QWidget* parent = nullptr);

  Aspect_Page(const QString& echange, EditorContext& contexte, QWidget* parent);

  // The page record as the dialog holds it now.
  QString enregistrement() const { return enreg_; }

 private:
  void construit();
  QFrame* construit_support_fichier();
  QFrame* construit_support_vide();
  void affiche_page();
  void montre_nom();
  void selectionne_taille();
  void choisit_genre(int genre);
  void choisit_taille(int i);
  void choisit_couleur();
  void choisit_image();
  void montre_couleur(const QColor& couleur);
  void valide();
  bool confirme_remplacement(const QString& nom);

  EditorContext& contexte_;
  QString enreg_;
  QString nomInitial_;  // the page file the record named when the dialog opened
  bool chargement_ = false;

  std::array<QRadioButton*, 2> optionPage_{};
  std::array<QRadioButton*, 5> optionTaille_{};
  QButtonGroup* groupeTaille_;
  QFrame* supportFichier_;
  QFrame* supportVide_;
  QLabel* etiqNomfic_;
  QLabel* etiqLargeur_;
  QLabel* etiqHauteur_;
  QFrame* apercuCoulvide_;
  QLineEdit* saisieNomPage_;
  QPushButton* btnOk_;
};
