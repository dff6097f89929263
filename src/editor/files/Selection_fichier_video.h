#pragma once

#include "FileSelectionDialog.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class VolumeBars;

// The video member of the file selection family: plays the selected video inside the dialog with
// its volumes, measures its size, and copies it into the presentation.
class Selection_fichier_video : public FileSelectionDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a request record ([FILTRE], [DOSSIER_SOURCE],
  // [DOSSIER_DESTINATION], [RENOMME], [FICHIER], [LARGEUR], [HAUTEUR], [RAPPORT], [VOLUME_G],
  // [VOLUME_D]); answers the request with [FICHIER], [RAPPORT], [LARGEUR], [HAUTEUR], the volumes
  // and [DOSSIER_SOURCE] set, or the empty string when cancelled (the close box included).
  static QString demande(const QString& echange, QWidget* parent = nullptr);

  explicit Selection_fichier_video(const QString& requete, QWidget* parent = nullptr);
  ~Selection_fichier_video() override;

  // "A&perçu": plays the selected video in the preview area; a video that cannot be opened is
  // reported.
  void apercu_video();
  // Closes the preview channel when the preview area is shown.
  void ferme_apercu();
  // Fits the preview area in the preview box by the measured size.
  void ajuste_apercu();
  // Width over height of the selected video, measured on the preview channel; 1 when it cannot
  // be measured.
  float rapport_video();

  VolumeBars* volumes() const { return volumes_; }

 protected:
  void avantClic() override;
  void majSelectionMembre(bool selectionne) override;
  void champsMembre(QString& reponse) override;
  void fermeCanal() override;

 private:
  bool ouvreApercu();

  QFrame* cadreApercu_;
  QWidget* apercuVideo_;
  QLabel* etiqLargeur_;
  QLabel* etiqHauteur_;
  QPushButton* btnApercu_;
  VolumeBars* volumes_;
};
