#pragma once

#include <QString>

class EditorEnvironment;

// The project actions of the editor's menus: create, open and modify a presentation, and open
// one of the recent list. The open project itself is the environment's Project.
class ProjectActions {
 public:
  explicit ProjectActions(EditorEnvironment& env);

  // "Créer un nouveau projet": the project dialog on the default record, the folder's
  // descr.txt written, the project opened.
  void nouveau();
  // "Ouvrir un projet existant": the project chooser, then the chosen project opened.
  void ouvrir();
  // "Modifier le projet": the project dialog on the open project, descr.txt and the settings
  // written again.
  void modifier();
  // Opens the presentation of that folder of the program folder, as a recent entry does; a
  // folder that is gone does nothing, one without a usable description is said.
  void ouvre_dossier(const QString& dossier);

  // "&Propriétés" beside the page: the raw record editor on the project record, descr.txt
  // written again with the answer.
  void proprietes();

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
  // descr.txt changed on disk since it was read or written: asks whether to replace it; false
  // when the author keeps the file, whose record then becomes the open project's.
  bool remplacer_descr(const QString& dossierPresentation);

  EditorEnvironment& env_;
};
