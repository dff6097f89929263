#pragma once

#include "FileSelectionDialog.h"

class QPlainTextEdit;

// The text member of the file selection family: lists text files, shows the beginning of the
// selected one, and copies it into the presentation.
class Selection_fichier_texte : public FileSelectionDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a request record ([FILTRE], [DOSSIER_SOURCE],
  // [DOSSIER_DESTINATION], [RENOMME], [FICHIER]); answers the request with [FICHIER] and
  // [DOSSIER_SOURCE] set, or the empty string when cancelled (the close box included).
  static QString demande(const QString& echange, QWidget* parent = nullptr);

  explicit Selection_fichier_texte(const QString& requete, QWidget* parent = nullptr);

  // Shows the beginning of the text file in the preview box.
  void aff_apercu_texte(const QString& path);

 protected:
  void apercu() override;
  void videApercu() override;
  void majSelectionMembre(bool selectionne) override;

 private:
  QPlainTextEdit* apercuTexte_;
};
