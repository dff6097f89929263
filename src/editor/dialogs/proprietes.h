#pragma once

#include "widgets/AnswerDialog.h"

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
struct EditorContext;

// The raw properties window: every field of one record (a page object, a link, the page or the
// project), one row per field, the values editable by hand when the settings allow it.
class proprietes : public AnswerDialog {
  Q_OBJECT

 public:
  // One row: the field's key with its brackets, and its value.
  struct Ligne {
    QString cle;
    QString valeur;
    friend bool operator==(const Ligne&, const Ligne&) = default;
  };

  // The warning shown once a value has been changed.
  static const QString kAvertissement;

  // Shows the window modally on a record; answers the record rebuilt from the rows on
  // "&Mettre à jour", or the empty string on "&Fermer", Escape or the close box. "&Mettre à jour"
  // is offered only when [MODIFIER_PROPRIETES_OBJETS] of contexte.parametres is not 0. A project
  // record (no [TYPE], a [DOSSIER_PRESENTATION]) is also written to descr.txt of the open
  // presentation before the window closes (its folder name stays as it is); when that fails the
  // window says so and stays open.
  static QString demande(const QString& enreg, EditorContext& contexte, QWidget* parent = nullptr);

  proprietes(const QString& enreg, EditorContext& contexte, QWidget* parent = nullptr);

  // The rows of a record: cut at each "|"; the key is the field up to its first "]" (empty when
  // it has none), the value the rest. Text after the last "|" is a field too.
  static QList<Ligne> lignes(const QString& enreg);
  // The record of the rows: each key, value and "|", in row order.
  static QString assemble(const QList<Ligne>& lignes);
  // True for the project's own record.
  static bool est_enreg_projet(const QString& enreg);

  // The rows as they are now.
  QList<Ligne> lignes_saisies() const;

 signals:
  // A character was refused where it was typed (the window beeps and says why).
  void refus(const QString& raison);

 private:
  void construit(const QList<Ligne>& lignes);
  void modifie();
  void met_a_jour();

  EditorContext& contexte_;
  bool projet_;
  QList<QLabel*> etiqEtiquette_;
  QList<QLineEdit*> saisieContenu_;
  QLabel* etiqAvertissement_;
  QPushButton* btnOk_;
};
