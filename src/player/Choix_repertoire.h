#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
struct Dossiers;

// The small dialog in which the user picks one of the presentations found beside the player.
// (The editor's dialog of the same name, in editor/files, chooses the project to open.)
class Choix_repertoire : public QDialog {
  Q_OBJECT

 public:
  // The author's web site, opened by the address at the foot of the dialog.
  static const QString kAdresseAuteur;

  Choix_repertoire(const QStringList& entrees, const Dossiers& dossiers, QWidget* parent);

  // Shows the list modally; the chosen presentation's project record, or the empty string.
  static QString choisit(const QStringList& entrees, const Dossiers& dossiers, QWidget* parent);

  // The project record chosen, or the empty string.
  QString enreg_projet() const { return enregProjet_; }

 private:
  void choisit_entree(QListWidgetItem* item);

  const Dossiers& dossiers_;
  QListWidget* liste_;
  QString enregProjet_;
};
