#pragma once

#include "LinkDialog.h"

class QCheckBox;
class QLineEdit;

// The skeleton of the links that launch something outside the player (a program, an address, a
// document): an explanation, the typed target, the options "Plein écran" and "Arrêt son", and
// "&Tester", which opens the target at once the way the player will.
class LaunchLinkDialog : public LinkDialog {
  Q_OBJECT

 public:
  // The box where the target is typed.
  QLineEdit* saisieCible() const { return saisie_; }

 protected:
  LaunchLinkDialog(const QString& nom, const QString& titre, int largeur, int hauteur, const QString& cleCible,
                   const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                   LinkDialogServices services, QWidget* parent);

  // Builds the left part: the explanation, the caption of the box, the box (with "&Parcourir"
  // beside it when asked), the options and "&Tester"; then fills the controls from the record.
  void construit_cible(const QString& explication, const QString& legende, const QString& nomSaisie, bool parcourir,
                       bool legendeAGauche);

  // Fills the box from the record (the dialog's own rule).
  virtual void montre_cible();
  // "&Parcourir".
  virtual void parcourt() {}
  // Opens the target, the record's target field being up to date.
  virtual void teste() = 0;

  void aff_cible() override;
  void ecrit_cible() override;

  // A path chosen on this computer as records store it: "\" between folders, no drive letter.
  static QString chemin_enregistre(const QString& chemin);

  QString cleCible_;
  QLineEdit* saisie_ = nullptr;

 private:
  void option(const QString& cle, bool coche);

  QCheckBox* pleinEcran_ = nullptr;
  QCheckBox* arretSon_ = nullptr;
};
