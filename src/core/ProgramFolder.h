#pragma once

#include "Dossiers.h"

#include <QString>

// Where the programs keep the presentations and find their own files.
//
// A program folder that holds "_ressources/" (the build's folder, a USB key) is the folder of
// the presentations, as it always was. An installed program (no "_ressources/" beside it) keeps
// the presentations in a folder of the user's: "--dossier DOSSIER", else SCENOVA_DOSSIER, else
// ~/Scenova/, and reads its own files (documentation, pointer, fond.jpg, the editor's default
// files, the demo) from the shared folder of the installation, "../../share/scenova/" from the
// programs' folder. A program folder may also be given with "--dossier" to a portable program:
// its own files then stay beside it.

// What decides the folders; the program's start fills it from its command line and environment.
struct ProgramFolderRequest {
  // The running program's folder.
  QString programDir;
  // "--dossier DOSSIER"; empty when not given.
  QString dossierOption;
  // SCENOVA_DOSSIER; empty when not set. Only an installed program follows it.
  QString environment;
  // The user's home folder.
  QString home;
  // The installation's shared folder; empty for the one beside the programs' folder.
  QString sharedDir;
};

// The folders that follow from a request.
struct ProgramFolder {
  // programme: the presentations; ressources: the programs' own files (documentation, pointer);
  // defaut: the editor's settings, inside the presentations' folder; partage: fond.jpg, the demo
  // and "_ressources/" as they are shipped.
  Dossiers dossiers;
  // The presentations' folder is the user's ~/Scenova/, made at the first start.
  bool dossierUtilisateur = false;
  // Why the request is refused, in French; empty when it is not.
  QString erreur;

  bool ok() const { return erreur.isEmpty(); }
};

// The name of the presentations' folder in the user's home.
inline constexpr auto kDossierUtilisateur = "Scenova";

// The installation's shared folder seen from the programs' folder.
QString sharedDirFor(const QString& programDir);

// The folders a request leads to, or a French refusal (a folder given that is missing, is a file
// or cannot be written to). Nothing is created.
ProgramFolder resolveProgramFolder(const ProgramFolderRequest& request);

// Makes the user's ~/Scenova/ at its first start, with a copy of the demo presentation, and its
// "_ressources/defaut/" with the shipped default files whenever that folder is missing. A folder
// given with "--dossier" or SCENOVA_DOSSIER, and a portable program folder, are left as they are.
// False, with a French explanation, when something cannot be made.
bool prepareProgramFolder(const ProgramFolder& folder, QString* erreur);
