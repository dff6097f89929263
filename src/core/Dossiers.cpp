/*
 * Builds the folder variables in two steps. dossiers_programme sets the program-side folders; then
 * the presentation folder is set, by ouvre_dossier_presentation or directly by the caller, and
 * fixe_dossiers derives the eight subfolders from it. fixe_dossiers must follow every change of
 * presentation.
 */
#include "Dossiers.h"

#include "Paths.h"
#include "Record.h"
#include "RecordKeys.h"

#include <QDir>

namespace {

QString sub(const QString& folder, const char* name) {
  // folder must already end with a separator; the appended one keeps every variable ready for a
  // name to be added.
  return folder + QLatin1String(name) + QDir::separator();
}

}  // namespace

Dossiers dossiers_programme(const QString& programFolder) {
  Dossiers d;
  d.programme = avec_separateur(programFolder);
  d.ressources = sub(d.programme, "_ressources");
  d.defaut = sub(d.ressources, "defaut");
  d.partage = d.programme;
  return d;
}

void ouvre_dossier_presentation(Dossiers& d, const QString& enregProjet) {
  d.presentation = d.programme + lit_champ(cle::kDossierPresentation, enregProjet) +
                   QDir::separator();
  fixe_dossiers(d);
}

void fixe_dossiers(Dossiers& d) {
  d.scenario = sub(d.presentation, "scenario");
  d.image = sub(d.presentation, "image");
  d.vignette = sub(d.presentation, "vignette");
  d.texte = sub(d.presentation, "texte");
  d.son = sub(d.presentation, "son");
  d.video = sub(d.presentation, "video");
  d.exe = sub(d.presentation, "exe");
  d.document = sub(d.presentation, "document");
}

// Built without touching the disk, so the file may not exist.
QString page_depart(const Dossiers& d) { return d.scenario + QStringLiteral("depart.dat"); }
