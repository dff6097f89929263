#pragma once

#include "ApercuAspect.h"
#include "DialogSeams.h"
#include "platform/UserPrompts.h"
#include "widgets/AnswerDialog.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class PartieSon;
class PartieZone;
struct EditorContext;

// The skeleton of the link dialogs: the left part that each dialog fills, a grey line, the button
// "Aspect du bouton" over the look preview, "&Annuler" and "&Ok". The window's record (the link
// record being edited) is the truth: every control shows one of its fields.
//
// The answer once the dialog has closed: the edited record, "" for "&Annuler" or Escape, and the
// request as it came for the close box ("" for a new link, which the seams' request marks).
class LinkDialog : public AnswerDialog {
  Q_OBJECT

 public:
  // The record as the dialog holds it now.
  QString enregistrement() const { return enreg_; }

  // Sets every control and the preview from the record.
  void aff_lien();

  ApercuAspect* apercu() const { return apercu_; }

  // The background of the bordered labels that show a value no one can type (a file name, a
  // size, a volume).
  static const QColor kFondLectureSeule;

  // The push button of the link dialogs, of the common least size.
  static QPushButton* bouton(const QString& nom, const QString& texte, QWidget* parent);
  // A chooser's request: its fields in the order given.
  static QString requete(std::initializer_list<std::pair<QString, QString>> champs);

 protected:
  LinkDialog(const QString& nom, const QString& titre, int largeur, int hauteur, const QString& enreg,
             EditorContext& contexte, const LinkDialogSeams& seams, LinkDialogServices services, QWidget* parent);

  // Builds the left part into its grid; called once by each dialog's constructor, which then
  // calls aff_lien.
  void termine();

  // The dialog's own part of aff_lien: the target and option controls from the record.
  virtual void aff_cible() = 0;
  // What "&Ok" writes into the record before answering.
  virtual void ecrit_cible() {}
  // Whether "&Ok" may answer the record as it now stands; a dialog that asks first keeps the
  // window open on a "Non".
  virtual bool accepte() { return true; }

  // Helpers for the dialogs.
  QGridLayout* gauche() const { return gauche_; }
  // A caption and its readout, added to a row.
  QLabel* lecture(QHBoxLayout* rangee, const QString& nom, const QString& legende, int largeur = 600);
  // Runs a chooser on a request while the dialog waits for it.
  QString choisit(const LinkDialogServices::Chooser& chooser, const QString& requete);
  // Writes the answer's source folder (empty when it has none) into a source key of the settings.
  void retient_source(const QString& cleSource, const QString& reponse);
  // The record with [HAUTEUR] = [LARGEUR] / [RAPPORT] when that ratio is a positive number.
  static QString recalcule_hauteur(const QString& enreg);
  // A one-line entry that refuses what records cannot store.
  QLineEdit* saisie(const QString& nom, QWidget* parent, int longueurMax = 0);
  // Tells why a typed character was refused.
  void signale(const QString& texte);
  // The prompts of the launch tests.
  UserPrompts& prompts();
  // "Parcourir" of a sound part: the sound chooser, then its name and volumes into the record.
  void choisit_son(const PartieSon& son);
  // "Positionner": the size and position dialog on the record.
  void positionne();
  // "Jouer un son" clicked: unchecking empties the record's sound.
  void coche_son(const PartieSon& son, bool coche);

  EditorContext& contexte_;
  LinkDialogSeams seams_;
  LinkDialogServices services_;
  QString enreg_;

 private:
  void construit(int largeur, int hauteur);
  void aspect_bouton();
  void valide();

  QSize client_;
  QGridLayout* gauche_ = nullptr;
  ApercuAspect* apercu_ = nullptr;
  QLabel* avertissement_ = nullptr;
  std::unique_ptr<UserPrompts> promptsPropres_;
};
