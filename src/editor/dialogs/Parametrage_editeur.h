#pragma once

#include "widgets/AnswerDialog.h"

#include <QHash>
#include <QString>

class QCheckBox;

// The customisation dialog: which menus the editor offers (a teacher can restrict them for
// pupils), and the reset of the editor's remembered files.
class Parametrage_editeur : public AnswerDialog {
  Q_OBJECT

 public:
  // The flags the dialog writes on "&Ok", in the order missing keys are appended.
  static const QStringList kOrdreCles;

  // Shows the dialog modally on a settings record; answers the record with its flags set on
  // "&Ok", the empty string on "&Annuler" or Escape, and the request unchanged when the window's
  // close box closes it. "&Réinitialiser l'Editeur" deletes the files of the defaults folder.
  static QString demande(const QString& echange, const QString& dossierDefaut, QWidget* parent = nullptr);

  Parametrage_editeur(const QString& echange, const QString& dossierDefaut, QWidget* parent = nullptr);

  // The check box that edits a key, or null.
  QCheckBox* coche(const QString& key) const { return coches_.value(key); }

 private:
  void aff_parametrage();
  void ok();
  void reinitialise();

  QString tag_;
  QString dossierDefaut_;
  QHash<QString, QCheckBox*> coches_;
};
