#pragma once

#include "FileSelectionDialog.h"

class QPushButton;
class QWidget;
class VolumeBars;

// The sound member of the file selection family: lists sounds, lets the author listen to one and
// set its volumes, and copies it into the presentation.
class Selection_fichier_son : public FileSelectionDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a request record ([FILTRE], [DOSSIER_SOURCE],
  // [DOSSIER_DESTINATION], [RENOMME], [FICHIER], [VOLUME_G], [VOLUME_D]); answers the request
  // with [FICHIER], the volumes and [DOSSIER_SOURCE] set, or the empty string when cancelled
  // (the close box included).
  static QString demande(const QString& echange, QWidget* parent = nullptr);

  explicit Selection_fichier_son(const QString& requete, QWidget* parent = nullptr);
  ~Selection_fichier_son() override;

  // "Ecouter": plays the selected sound with the chosen volumes; a sound that cannot be opened
  // is not played.
  void ecouter();

  VolumeBars* volumes() const { return volumes_; }

 protected:
  void majSelectionMembre(bool selectionne) override;
  void avantCopie(const QString& target) override;
  void champsMembre(QString& reponse) override;
  void fermeCanal() override;

 private:
  QPushButton* btnApercu_;
  QWidget* supportSon_;
  VolumeBars* volumes_;
};
