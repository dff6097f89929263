#pragma once

#include "core/FileStamp.h"

#include <QString>

class Editeur_Scenova;

// The project commands of the main window: create, open and modify a presentation, and what
// opening and closing one does to the window.
class ProjectCommands {
 public:
  explicit ProjectCommands(Editeur_Scenova& fenetre);

  // "Créer un nouveau projet": the project dialog on the default record, the folder's
  // descr.txt written, the project opened.
  void nouveau();
  // "Ouvrir un projet existant": the project chooser, then the chosen project opened.
  void ouvrir();
  // "Modifier le projet": the project dialog on the open project, descr.txt and the settings
  // written again.
  void modifier();

  // "&Propriétés" beside the page: the raw record editor on the project record, descr.txt
  // written again with the answer.
  void proprietes();

  // Opens the project whose record the window holds.
  void ouvre_projet();
  // Forgets the open project.
  void ferme_projet();

  // The message shown when a project record names no usable folder; empty when it does.
  static QString probleme_dossier(const QString& enregProjet);

  // The project record of a presentation folder of the program folder, naming that folder even
  // when its descr.txt still names another (a folder copied or renamed by hand). Empty, with the
  // message to show in probleme, when the folder holds no usable description or lies elsewhere.
  static QString enreg_du_dossier(const QString& dossierProgramme, const QString& dossier, QString* probleme);

 private:
  enum class Ecriture { Ecrite, Echec, Annulee };

  // Writes descr.txt, first asking when it changed on disk since the project was opened or the
  // file last written; a failure is said.
  Ecriture ecrit_descr(const QString& dossierPresentation, const QString& record);
  // True when descr.txt of that folder changed on disk since it was read or last written.
  bool descr_change(const QString& dossierPresentation) const;
  // descr.txt changed on disk since it was read or written: asks whether to replace it; false
  // when the author keeps the file, whose record then becomes the open project's.
  bool remplacer_descr(const QString& dossierPresentation);

  Editeur_Scenova& fenetre_;
  // descr.txt of the open project as it was read or last written.
  FileStamp descr_;
};
