#pragma once

#include "widgets/AnswerDialog.h"

#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct EditorContext;

// The project dialog: title, folder, background musics, colour and player options of a
// presentation.
class Projet : public AnswerDialog {
  Q_OBJECT

 public:
  // The sound chooser the music buttons ask: takes a request record, answers the result or "".
  using ChoixSon = std::function<QString(const QString& requete, QWidget* parent)>;

  // Shows the dialog modally on a project record; answers the edited record, or the empty string
  // when cancelled. The close box hands the request back unchanged, except for a new project
  // (blank [DOSSIER_PRESENTATION] in the request), where it is a cancel. The music choices update
  // the source folder of sounds in contexte.parametres. choixSon replaces the sound chooser
  // (Selection_fichier_son::demande when empty).
  static QString demande(const QString& echange, EditorContext& contexte, QWidget* parent = nullptr,
                         const ChoixSon& choixSon = {});

  // The folder name derived from a title: blanks become "_", the letters "A" to "z" stay,
  // French accented small letters lose their accent, everything else is dropped.
  static QString folderNameFromTitle(const QString& titre);

  // Why a folder name cannot name a presentation folder, in French; empty when it can.
  static QString folderNameProblem(const QString& nom);

  Projet(const QString& echange, EditorContext& contexte, const ChoixSon& choixSon, QWidget* parent);

 private:
  void construit();
  QWidget* construit_parametres();
  void affiche_projet();
  void titre_modifie(const QString& texte);
  void cree_dossier();
  void dossier_pret(const QString& nom);
  void montre_dossier_pret();
  void choisit_musique(int i);
  void choisit_couleur();
  void coche(const QString& cle, bool etat);
  void signale(const QString& texte);
  void erreur(const QString& texte);
  bool cree_sous_dossiers(const QString& dossier);

  EditorContext& contexte_;
  ChoixSon choixSon_;
  QString enreg_;
  QLineEdit* saisieTitre_;
  QLineEdit* saisieDossier_;
  QPushButton* btnCreerDossier_;
  QLabel* avertissement_;
  QFrame* supportParametres_;
  std::array<QLabel*, 4> saisieMusique_{};
  std::array<QLabel*, 4> volumeGauche_{};
  std::array<QLabel*, 4> volumeDroit_{};
  QFrame* apercuCouleur_;
  QCheckBox* cocheBarre_;
  QCheckBox* cocheBoutons_;
  QPushButton* btnOk_;
};
