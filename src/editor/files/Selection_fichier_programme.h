#pragma once

#include "FileSelectionDialog.h"

// The program member of the file selection family: chooses a program (or, with a filter without
// "exe", a page or a file of a known type) where it lies; nothing is copied.
class Selection_fichier_programme : public FileSelectionDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a request record ([FILTRE], [DOSSIER_SOURCE], [RENOMME],
  // [FICHIER]); answers the request with [FICHIER] = the full path and [DOSSIER_SOURCE] = its
  // folder, or the empty string when cancelled (the close box included).
  static QString demande(const QString& echange, QWidget* parent = nullptr);

  explicit Selection_fichier_programme(const QString& requete, QWidget* parent = nullptr);
};
