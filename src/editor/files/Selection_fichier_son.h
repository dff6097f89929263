#pragma once

#include <QString>

class QWidget;

// The sound member of the file selection family: lists sounds, lets the author listen to one and
// set its volumes, and copies it into the presentation.
class Selection_fichier_son {
 public:
  // Shows the dialog modally on a request record ([FILTRE], [DOSSIER_SOURCE],
  // [DOSSIER_DESTINATION], [RENOMME], [FICHIER], [VOLUME_G], [VOLUME_D]); answers the request
  // with [FICHIER], the volumes and [DOSSIER_SOURCE] set, or the empty string when cancelled
  // (the close box included).
  static QString demande(const QString& echange, QWidget* parent = nullptr);
};
