#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The editor's command-line actions that open no window: checking a presentation, saving the
// map of its pages, and the help.
struct CheckCommand {
  enum class Action {
    Aucune,    // no such option: the editor starts as usual
    Aide,      // --help
    Verifier,  // --verifier DOSSIER [--format texte|json]
    Plan,      // --plan DOSSIER FICHIER.svg|FICHIER.png
    ExporterWeb,  // --exporter-web DOSSIER DESTINATION
    Erreur,    // an option misused: erreur says how, in French
  };
  Action action = Action::Aucune;
  QString dossier;
  bool json = false;
  // The picture the map is saved in (--plan), the folder of the web export (--exporter-web).
  QString fichier;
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

// Draws the map of the presentation in a folder into a picture file; false, with a French
// explanation, when it cannot (this library draws nothing: the program hands it the drawing).
using DessinePlan = std::function<bool(const QString& dossier, const QString& fichier, QString* erreur)>;

// Exports the presentation in a folder for web browsers into a destination folder (this library
// does not export: the program hands it the export).
using ExportePourLeWeb = std::function<CommandOutput(const QString& dossier, const QString& destination)>;

// Runs a command read by lit_commande (not Aucune); Plan draws with dessinePlan, ExporterWeb
// exports with exporte.
CommandOutput execute_commande(const CheckCommand& command, const DessinePlan& dessinePlan = {},
                               const ExportePourLeWeb& exporte = {});
