#pragma once

#include "FileSelectionDialog.h"

// The document member of the file selection family: lists documents and copies the chosen one
// into the presentation, or, when its box is unchecked, names it where it lies.
class Selection_fichier_document : public FileSelectionDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a request record ([FILTRE], [DOSSIER_SOURCE],
  // [DOSSIER_DESTINATION], [RENOMME], [FICHIER]); answers the request with [FICHIER] (a bare name
  // when copied or already in the destination, else the full path) and [DOSSIER_SOURCE] set, or
  // the empty string when cancelled (the close box included).
  static QString demande(const QString& echange, QWidget* parent = nullptr);

  explicit Selection_fichier_document(const QString& requete, QWidget* parent = nullptr);
};
