#pragma once

#include "widgets/AnswerDialog.h"

#include <QString>

class QFontMetrics;
class QListWidget;
class QPushButton;

// The project chooser: lists the presentations of the program folder.
class Choix_repertoire : public AnswerDialog {
  Q_OBJECT

 public:
  // Shows the chooser modally; answers the project record (first line of descr.txt) of the
  // chosen presentation, or the empty string when cancelled (the close box included).
  static QString demande(const QString& dossierProgramme, QWidget* parent = nullptr);

  Choix_repertoire(const QString& dossierProgramme, QWidget* parent);

  // How a list line shows in that width: its title column narrowed to `colonne` characters
  // (blanks only go), then the folder's path, cut at its start when it does not fit, so that the
  // folder's own name shows (two presentations of one title stay apart).
  static QString ligne_affichee(const QString& ligne, int colonne, const QFontMetrics& metrics, int largeur);
  // What the list's line i shows now.
  QString ligne_visible(int i) const;
  // The characters of the title column as the list shows it: the longest title and two blanks,
  // at most the column's full width, so that the paths line up with room to show.
  int colonne() const { return colonne_; }

 private:
  void remplit_liste();
  void valide();
  void refuse(const QString& texte);

  QString dossierProgramme_;
  int colonne_;
  QListWidget* liste_;
  QPushButton* btnOk_;
};
