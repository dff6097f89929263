#pragma once

#include <QString>

class QWidget;

// The project chooser: lists the presentations of the program folder.
class Choix_repertoire {
 public:
  // Shows the chooser modally; answers the project record (first line of descr.txt) of the
  // chosen presentation, or the empty string when cancelled (the close box included).
  static QString demande(const QString& dossierProgramme, QWidget* parent = nullptr);
};
