#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The editor's command-line actions that open no window: checking a presentation and the help.
struct CheckCommand {
  enum class Action {
    Aucune,    // no such option: the editor starts as usual
    Aide,      // --help
    Verifier,  // --verifier DOSSIER [--format texte|json]
    Erreur,    // an option misused: erreur says how, in French
  };
  Action action = Action::Aucune;
  QString dossier;
  bool json = false;
  QString erreur;
};

// Exit statuses of the command line.
inline constexpr int kSortieSansProbleme = 0;
inline constexpr int kSortieProblemes = 1;
inline constexpr int kSortieIllisible = 2;

// Reads the program's arguments (the program's own name first, as argv gives it).
CheckCommand lit_commande(const QStringList& arguments);

// The French help of the command line.
QString aide_commande();

// What running an action prints and its exit status.
struct CommandOutput {
  int status = kSortieSansProbleme;
  QByteArray sortie;  // standard output
  QByteArray erreurs; // standard error
};

// Runs a command read by lit_commande (not Aucune).
CommandOutput execute_commande(const CheckCommand& command);
