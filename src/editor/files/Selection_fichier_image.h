#pragma once

#include "FileSelectionDialog.h"

class QFrame;
class QLabel;
class StretchedPicture;

// The picture member of the file selection family: shows the selected picture fitted in its
// preview box with its size, and copies it into the presentation.
class Selection_fichier_image : public FileSelectionDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a request record ([FILTRE], [DOSSIER_SOURCE],
  // [DOSSIER_DESTINATION], [RENOMME], [FICHIER], [LARGEUR], [HAUTEUR], [RAPPORT]); answers the
  // request with [FICHIER], [RAPPORT], [LARGEUR], [HAUTEUR] and [DOSSIER_SOURCE] set, or the
  // empty string when cancelled (the close box included).
  static QString demande(const QString& echange, QWidget* parent = nullptr);

  explicit Selection_fichier_image(const QString& requete, QWidget* parent = nullptr);

  // Measures the picture and shows it fitted in the preview box, decoding it no larger than
  // shown; a file that is not a picture is reported and leaves the preview empty.
  void aff_apercu_image(const QString& path);

 protected:
  void avantClic() override;
  void apercu() override;
  void videApercu() override;
  void majSelectionMembre(bool selectionne) override;
  bool accepteFichier(const QString& source) override;
  void champsMembre(QString& reponse) override;

 private:
  void retireApercu();

  QFrame* cadreApercu_;
  StretchedPicture* apercu_;
  QLabel* etiqLargeur_;
  QLabel* etiqHauteur_;
  QString lu_;  // the file whose picture the preview holds
};
