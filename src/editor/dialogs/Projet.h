#pragma once

#include <QString>

class QWidget;
struct EditorContext;

// The project dialog: title, folder, background musics, colour and player options of a
// presentation.
class Projet {
 public:
  // Shows the dialog modally on a project record; answers the edited record, or the empty string
  // when cancelled. The close box hands the request back unchanged, except for a new project
  // (blank [DOSSIER_PRESENTATION] in the request), where it is a cancel. The music choices update
  // the source folder of sounds in contexte.parametres.
  static QString demande(const QString& echange, EditorContext& contexte, QWidget* parent = nullptr);
};
