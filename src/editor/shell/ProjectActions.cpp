#include "ProjectActions.h"

#include "EditorEnvironment.h"
#include "Global.h"
#include "Project.h"
#include "core/DefaultRecords.h"
#include "core/Dossiers.h"
#include "core/Paths.h"
#include "core/Presentations.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "editor/EditorContext.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString fichier_descr(const QString& dossierPresentation) { return Project::fichier_descr(dossierPresentation); }

}  // namespace

ProjectActions::ProjectActions(EditorEnvironment& env) : env_(env) {}

QString ProjectActions::probleme_dossier(const QString& enregProjet) {
  const QString dossier = lit_champ(cle::kDossierPresentation, enregProjet);
  if (dossier.trimmed().isEmpty())
    return QStringLiteral("La description de cette présentation (descr.txt) ne nomme pas son dossier : "
                          "elle ne peut pas être ouverte.");
  if (!nom_nu(dossier) || dossier.contains(u':'))
    return QStringLiteral("Le nom de dossier « %1 » ne convient pas : il ne doit contenir ni « / », ni « \\ », "
                          "ni « : », et ne peut pas être « . » ou « .. ».")
        .arg(dossier);
  return {};
}

QString ProjectActions::enreg_du_dossier(const QString& dossierProgramme, const QString& dossier, QString* probleme) {
  probleme->clear();
  QString record = lit_enreg_projet(dossier);
  *probleme = probleme_dossier(record);
  if (!probleme->isEmpty()) return {};
  // Every folder of a presentation follows from the program folder and the folder's name.
  const QFileInfo info(QDir::cleanPath(dossier));
  if (QFileInfo(info.absolutePath()).canonicalFilePath() != QFileInfo(dossierProgramme).canonicalFilePath()) {
    *probleme = QStringLiteral("La présentation « %1 » n'est pas dans le dossier du programme (%2) : "
                               "elle ne peut pas être ouverte d'ici.")
                    .arg(QDir::toNativeSeparators(dossier), QDir::toNativeSeparators(dossierProgramme));
    return {};
  }
  // A folder copied or renamed by hand still names its old folder: the project opened must be
  // the one chosen, never the one whose name the record kept.
  const QString nomEnreg = lit_champ(cle::kDossierPresentation, record);
  const QString cheminEnreg = FileSystem::resolveCase(avec_separateur(dossierProgramme) + nomEnreg);
  if (QFileInfo(cheminEnreg).canonicalFilePath() != info.canonicalFilePath())
    record = ecrit_champ(cle::kDossierPresentation, record, info.fileName());
  return record;
}

void ProjectActions::nouveau() {
  if (!env_.demande_enregistrer()) return;
  const Dossiers& actuels = env_.contexte().dossiers;
  QString demande = enreg_defaut(genre::kProjet);
  for (;;) {
    const QString reponse = env_.dialogues().projet(demande);
    // The close box of a new project hands back a record without folder: a cancel too.
    if (reponse.isEmpty() || lit_champ(cle::kDossierPresentation, reponse).trimmed().isEmpty()) return;
    const QString probleme = probleme_dossier(reponse);
    Dossiers dossiers = actuels;
    ouvre_dossier_presentation(dossiers, reponse);
    if (!probleme.isEmpty()) {
      env_.message(QMessageBox::Critical, probleme);
    } else if (fichier_existe(fichier_descr(dossiers.presentation))) {
      // Never write over another presentation's description: the author picks another folder.
      const QString autre = lit_champ(cle::kTitrePresentation, lit_enreg_projet(dossiers.presentation)).trimmed();
      env_.message(QMessageBox::Critical,
                    QStringLiteral("Le dossier « %1 » contient déjà la présentation « %2 ».\n"
                                   "Elle ne sera pas remplacée : choisissez un autre nom de dossier.")
                        .arg(lit_champ(cle::kDossierPresentation, reponse).trimmed(), autre));
    } else {
      if (ecrit_descr(dossiers.presentation, reponse) != Ecriture::Ecrite) return;
      env_.projet().ferme();
      env_.projet().ouvre(reponse);
      return;
    }
    // Offer the dialog again with what the author typed, the folder left to choose.
    demande = ecrit_champ(cle::kDossierPresentation, reponse, QStringLiteral(" "));
  }
}

void ProjectActions::ouvrir() {
  if (!env_.demande_enregistrer()) return;
  const QString reponse = env_.dialogues().choix_repertoire();
  if (reponse.trimmed().isEmpty()) return;
  const QString probleme = probleme_dossier(reponse);
  if (!probleme.isEmpty()) {
    env_.message(QMessageBox::Critical, probleme);
    return;
  }
  env_.projet().ferme();
  env_.projet().ouvre(reponse);
}

void ProjectActions::ouvre_dossier(const QString& dossier) {
  if (!est_dossier(dossier)) return;
  QString probleme;
  const QString record = enreg_du_dossier(env_.contexte().dossiers.programme, dossier, &probleme);
  if (!probleme.isEmpty()) {
    env_.message(QMessageBox::Critical, probleme);
    return;
  }
  env_.projet().ferme();
  env_.projet().ouvre(record);
}

void ProjectActions::modifier() {
  if (env_.projet().enreg().isEmpty() || !env_.demande_enregistrer()) return;
  QString reponse = env_.dialogues().projet(env_.projet().enreg());
  if (reponse.isEmpty()) return;
  // The folder of an existing project never changes.
  reponse =
      ecrit_champ(cle::kDossierPresentation, reponse, lit_champ(cle::kDossierPresentation, env_.projet().enreg()));
  if (ecrit_descr(env_.contexte().dossiers.presentation, reponse) == Ecriture::Annulee) return;
  env_.projet().remplace(reponse);
  env_.ecrit_parametres();
}

void ProjectActions::proprietes() {
  if (env_.projet().enreg().isEmpty() || !env_.dialogues().proprietes) return;
  const QString dossier = env_.contexte().dossiers.presentation;
  // The raw record editor writes descr.txt itself: the question comes before it opens.
  if (env_.projet().descr_change(dossier) && !remplacer_descr(dossier)) return;
  const QString avant = env_.projet().enreg();
  QString reponse = env_.dialogues().proprietes(avant);
  if (reponse.isEmpty()) return;
  // What the dialog wrote is this editor's own.
  env_.projet().retient_descr(dossier);
  if (reponse == avant) return;
  // The record says where the presentation lies: the folder it is in stays its folder.
  reponse = ecrit_champ(cle::kDossierPresentation, reponse, lit_champ(cle::kDossierPresentation, avant));
  // Without a title the window would take the project for closed while its page is open.
  if (lit_champ(cle::kTitrePresentation, reponse).trimmed().isEmpty()) {
    env_.message(QMessageBox::Warning,
                  QStringLiteral("Le titre de la présentation ne peut pas être vide : les propriétés du projet "
                                 "n'ont pas été changées."));
    return;
  }
  if (ecrit_descr(dossier, reponse) == Ecriture::Annulee) return;
  env_.projet().remplace(reponse);
}

ProjectActions::Ecriture ProjectActions::ecrit_descr(const QString& dossierPresentation, const QString& record) {
  const QString fichier = fichier_descr(dossierPresentation);
  if (env_.projet().descr_change(dossierPresentation) && !remplacer_descr(dossierPresentation))
    return Ecriture::Annulee;
  // The project dialog makes the folders; make sure of them before writing into them.
  QString raison;
  bool ok = true;
  for (const char* sous : kSousDossiers)
    if (!(ok = cree_arborescence(dossierPresentation + QLatin1String(sous), &raison))) break;
  if (ok && ecrit_lignes(fichier, {record}, &raison)) {
    env_.projet().retient_descr(dossierPresentation);
    return Ecriture::Ecrite;
  }
  if (!ok) raison = message_arborescence(dossierPresentation, raison);
  env_.message(QMessageBox::Critical,
                QStringLiteral("La description de la présentation n'a pas pu être enregistrée.\n") + raison);
  return Ecriture::Echec;
}

bool ProjectActions::remplacer_descr(const QString& dossierPresentation) {
  // Only two answers: the players and the project chooser read descr.txt under that name alone,
  // so there is no other name to save it under.
  const int choix =
      env_.dialogues().choix
          ? env_.dialogues().choix(
                QMessageBox::Warning, EditorEnvironment::kTitreMessages,
                QStringLiteral("La description de la présentation (descr.txt) a été modifiée sur le disque depuis "
                               "l'ouverture du projet, peut-être dans un autre éditeur.\n\n"
                               "Si vous la remplacez, ces modifications seront perdues. Si vous annulez, le projet "
                               "prend la description enregistrée sur le disque."),
                {QStringLiteral("&Remplacer"), QStringLiteral("&Annuler")})
          : -1;
  if (choix == 0) return true;
  // The author keeps the file: the project takes what it now holds, in this folder.
  QString record = lit_enreg_projet(dossierPresentation);
  env_.projet().retient_descr(dossierPresentation);
  if (!probleme_dossier(record).isEmpty()) return false;
  record = ecrit_champ(cle::kDossierPresentation, record, lit_champ(cle::kDossierPresentation, env_.projet().enreg()));
  if (lit_champ(cle::kTitrePresentation, record).trimmed().isEmpty()) return false;
  env_.projet().remplace(record);
  return false;
}
