#pragma once

#include "widgets/AnswerDialog.h"

#include <QString>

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

 private:
  void remplit_liste();
  void valide();
  void refuse(const QString& texte);

  QString dossierProgramme_;
  QListWidget* liste_;
  QPushButton* btnOk_;
};
