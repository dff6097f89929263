#pragma once

#include "Dossiers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The command line both programs share: a presentation folder to open or play, the folder of
// the presentations (--dossier), the page to start at (--page, the player only), --help and
// --version. The editor's actions that open no window (check/CheckCommand) are read before it.
struct ProgramCommand {
  enum class Program { Lecteur, Editeur };
  enum class Action {
    Demarre,  // the program starts
    Aide,     // --help
    Version,  // --version
    Erreur,   // an option misused or unknown: erreur says how, in French
  };
  Action action = Action::Demarre;
  // --dossier DOSSIER: the folder of the presentations; empty when not given.
  QString dossierProgramme;
  // DOSSIER: a presentation folder or its descr.txt; empty when not given.
  QString presentation;
  // --page FICHIER.dat: the page the player starts at; empty when not given.
  QString page;
  QString erreur;
};

// Reads the program's arguments (the program's own name first, as argv gives it). Qt's own
// options (-platform offscreen, -style fusion, ...) are left to Qt.
ProgramCommand lit_ligne_commande(const QStringList& arguments, ProgramCommand::Program programme);

// The French help of the player's command line.
QString aide_lecteur();

// The version of both programs, as the build sets it.
QString version_programmes();

// The line that --version prints.
QString texte_version(ProgramCommand::Program programme);

// A presentation named on the command line, checked before any window opens.
struct PresentationDemandee {
  // The presentation's folder, absolute, with a trailing separator.
  QString dossier;
  // The page file to start at, found in its scenario folder; empty for the start page.
  QString page;
  // Why it cannot be opened, in French; empty when it can.
  QString erreur;
};

// Finds the presentation of a folder or of its descr.txt, and the page file given with --page
// (a bare name, or a file of the presentation's scenario folder, letter case as the player
// allows; a symbolic link out of the presentation is refused). Something there of the wrong kind
// is named for what it is. Reads nothing but folder listings.
PresentationDemandee trouve_presentation_demandee(const QString& presentation, const QString& page);

struct ProgramFolderRequest;

// What a program's start makes of its command line, before any window opens.
struct ProgramStart {
  // -1: the program goes on and opens its window; else it ends at once with this exit status,
  // after printing sortie on standard output and erreurs on standard error.
  int status = -1;
  QByteArray sortie;
  QByteArray erreurs;
  // The folders the program works with: those of the program folder rule; with a presentation
  // given, its parent folder stands for the presentations' folder.
  Dossiers dossiers;
  // The presentation folder given and the page file to start at (empty when not given).
  QString presentation;
  QString page;
};

// Reads the command line, works out the folders from it and the request (its dossierOption is
// replaced by --dossier), checks a presentation given, and makes the user's folder at its first
// start. Help prints aide. Bad values end with status 2 and a French message, creating nothing.
ProgramStart demarrage_programme(const QStringList& arguments, ProgramCommand::Program programme,
                                 ProgramFolderRequest request, const QString& aide);

// The start of the running program: its arguments, its folder (/proc/self/exe), SCENOVA_DOSSIER
// and the home, read once; what demarrage_programme prints is printed. Called by main before any
// window-system connection.
ProgramStart demarrage_du_processus(int argc, char** argv, ProgramCommand::Program programme, const QString& aide);
