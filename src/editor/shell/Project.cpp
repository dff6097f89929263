/*
 * Holds the open presentation's record, title and descr.txt stamp, announcing each change by a
 * signal. Opening sets the shared folders from the record before the stamp is taken; closing
 * clears record, title and stamp.
 */
#include "Project.h"

#include "core/Couleur.h"
#include "core/Record.h"
#include "core/RecordKeys.h"

Project::Project(Dossiers& dossiers, QObject* parent) : QObject(parent), dossiers_(dossiers) {}

bool Project::ouvert() const { return !titre_.trimmed().isEmpty(); }

QColor Project::couleur() const { return couleur_champ(cle::kCouleurArrierePlan, enreg_); }

void Project::ouvre(const QString& record) {
  enreg_ = record;
  // Must come before retient_descr, which reads dossiers_.presentation to find descr.txt.
  ouvre_dossier_presentation(dossiers_, record);
  retient_descr(dossiers_.presentation);
  titre_ = lit_champ(cle::kTitrePresentation, record);
  emit opened();
}

void Project::ferme() {
  descr_ = {};
  enreg_.clear();
  titre_.clear();
  emit closed();
}

void Project::remplace(const QString& record) {
  enreg_ = record;
  titre_ = lit_champ(cle::kTitrePresentation, record);
  emit changed();
}

void Project::set_titre(const QString& titre) {
  titre_ = titre;
  emit changed();
}

QString Project::fichier_descr(const QString& dossierPresentation) {
  // No separator is added, so the folder is expected to end with one.
  return dossierPresentation + QStringLiteral("descr.txt");
}

bool Project::descr_change(const QString& dossierPresentation) const {
  const QString fichier = fichier_descr(dossierPresentation);
  // A stamp of another file is replaced by an absent one, so any existing descr.txt there counts
  // as changed.
  return (descr_.describes(fichier) ? descr_ : FileStamp::absent(fichier)).changedOnDisk();
}

void Project::retient_descr(const QString& dossierPresentation) {
  descr_ = FileStamp::of(fichier_descr(dossierPresentation));
}
