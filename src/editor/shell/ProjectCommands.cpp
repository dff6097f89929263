#include "ProjectCommands.h"

#include "Editeur_Scenova.h"
#include "Global.h"
#include "core/Couleur.h"
#include "core/DefaultRecords.h"
#include "core/Dossiers.h"
#include "core/Paths.h"
#include "core/Presentations.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString fichier_descr(const QString& dossierPresentation) { return dossierPresentation + QStringLiteral("descr.txt"); }

}  // namespace

ProjectCommands::ProjectCommands(Editeur_Scenova& fenetre) : fenetre_(fenetre) {}

QString ProjectCommands::probleme_dossier(const QString& enregProjet) {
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

QString ProjectCommands::enreg_du_dossier(const QString& dossierProgramme, const QString& dossier, QString* probleme) {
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

void ProjectCommands::nouveau() {
  if (!fenetre_.demande_enregistrer()) return;
  const Dossiers& actuels = fenetre_.contexte().dossiers;
  QString demande = enreg_defaut(genre::kProjet);
  for (;;) {
    const QString reponse = fenetre_.dialogues.projet(demande);
    // The close box of a new project hands back a record without folder: a cancel too.
    if (reponse.isEmpty() || lit_champ(cle::kDossierPresentation, reponse).trimmed().isEmpty()) return;
    const QString probleme = probleme_dossier(reponse);
    Dossiers dossiers = actuels;
    ouvre_dossier_presentation(dossiers, reponse);
    if (!probleme.isEmpty()) {
      fenetre_.message(QMessageBox::Critical, probleme);
    } else if (fichier_existe(fichier_descr(dossiers.presentation))) {
      // Never write over another presentation's description: the author picks another folder.
      const QString autre = lit_champ(cle::kTitrePresentation, lit_enreg_projet(dossiers.presentation)).trimmed();
      fenetre_.message(QMessageBox::Critical,
                       QStringLiteral("Le dossier « %1 » contient déjà la présentation « %2 ».\n"
                                      "Elle ne sera pas remplacée : choisissez un autre nom de dossier.")
                           .arg(lit_champ(cle::kDossierPresentation, reponse).trimmed(), autre));
    } else {
      if (ecrit_descr(dossiers.presentation, reponse) != Ecriture::Ecrite) return;
      ferme_projet();
      fenetre_.set_enreg_projet(reponse);
      ouvre_projet();
      return;
    }
    // Offer the dialog again with what the author typed, the folder left to choose.
    demande = ecrit_champ(cle::kDossierPresentation, reponse, QStringLiteral(" "));
  }
}

void ProjectCommands::ouvrir() {
  if (!fenetre_.demande_enregistrer()) return;
  const QString reponse = fenetre_.dialogues.choix_repertoire();
  if (reponse.trimmed().isEmpty()) return;
  const QString probleme = probleme_dossier(reponse);
  if (!probleme.isEmpty()) {
    fenetre_.message(QMessageBox::Critical, probleme);
    return;
  }
  ferme_projet();
  fenetre_.set_enreg_projet(reponse);
  ouvre_projet();
}

void ProjectCommands::modifier() {
  if (fenetre_.enreg_projet().isEmpty() || !fenetre_.demande_enregistrer()) return;
  QString reponse = fenetre_.dialogues.projet(fenetre_.enreg_projet());
  if (reponse.isEmpty()) return;
  // The folder of an existing project never changes.
  reponse = ecrit_champ(cle::kDossierPresentation, reponse, lit_champ(cle::kDossierPresentation, fenetre_.enreg_projet()));
  if (ecrit_descr(fenetre_.contexte().dossiers.presentation, reponse) == Ecriture::Annulee) return;
  fenetre_.set_enreg_projet(reponse);
  fenetre_.set_titre_projet(lit_champ(cle::kTitrePresentation, reponse));
  fenetre_.couleur_fond(couleur_champ(cle::kCouleurArrierePlan, reponse));
  fenetre_.ecrit_parametres();
  fenetre_.maj_menus();
}

void ProjectCommands::proprietes() {
  if (fenetre_.enreg_projet().isEmpty() || !fenetre_.dialogues.proprietes) return;
  const QString dossier = fenetre_.contexte().dossiers.presentation;
  // The raw record editor writes descr.txt itself: the question comes before it opens.
  if (descr_change(dossier) && !remplacer_descr(dossier)) return;
  const QString avant = fenetre_.enreg_projet();
  QString reponse = fenetre_.dialogues.proprietes(avant);
  if (reponse.isEmpty()) return;
  // What the dialog wrote is this editor's own.
  descr_ = FileStamp::of(fichier_descr(dossier));
  if (reponse == avant) return;
  // The record says where the presentation lies: the folder it is in stays its folder.
  reponse = ecrit_champ(cle::kDossierPresentation, reponse, lit_champ(cle::kDossierPresentation, avant));
  // Without a title the window would take the project for closed while its page is open.
  if (lit_champ(cle::kTitrePresentation, reponse).trimmed().isEmpty()) {
    fenetre_.message(QMessageBox::Warning,
                     QStringLiteral("Le titre de la présentation ne peut pas être vide : les propriétés du projet "
                                    "n'ont pas été changées."));
    return;
  }
  if (ecrit_descr(dossier, reponse) == Ecriture::Annulee) return;
  fenetre_.set_enreg_projet(reponse);
  fenetre_.set_titre_projet(lit_champ(cle::kTitrePresentation, reponse));
  fenetre_.couleur_fond(couleur_champ(cle::kCouleurArrierePlan, reponse));
  fenetre_.maj_menus();
}

void ProjectCommands::ouvre_projet() {
  Dossiers& dossiers = fenetre_.contexte().dossiers;
  const QString& record = fenetre_.enreg_projet();
  ouvre_dossier_presentation(dossiers, record);
  descr_ = FileStamp::of(fichier_descr(dossiers.presentation));
  fenetre_.set_titre_projet(lit_champ(cle::kTitrePresentation, record));
  fenetre_.couleur_fond(couleur_champ(cle::kCouleurArrierePlan, record));
  fenetre_.ajoute_recent(dossiers.presentation);
  fenetre_.montre_recents();
  fenetre_.ouvre_page_depart();
  fenetre_.maj_menus();
}

void ProjectCommands::ferme_projet() {
  descr_ = {};
  fenetre_.set_enreg_projet({});
  fenetre_.set_titre_projet({});
  fenetre_.efface_page();
  fenetre_.maj_menus();
}

ProjectCommands::Ecriture ProjectCommands::ecrit_descr(const QString& dossierPresentation, const QString& record) {
  const QString fichier = fichier_descr(dossierPresentation);
  if (descr_change(dossierPresentation) && !remplacer_descr(dossierPresentation)) return Ecriture::Annulee;
  // The project dialog makes the folders; make sure of them before writing into them.
  QString raison;
  bool ok = true;
  for (const char* sous : kSousDossiers)
    if (!(ok = cree_arborescence(dossierPresentation + QLatin1String(sous), &raison))) break;
  if (ok && ecrit_lignes(fichier, {record}, &raison)) {
    descr_ = FileStamp::of(fichier);
    return Ecriture::Ecrite;
  }
  if (!ok) raison = message_arborescence(dossierPresentation, raison);
  fenetre_.message(QMessageBox::Critical,
                   QStringLiteral("La description de la présentation n'a pas pu être enregistrée.\n") + raison);
  return Ecriture::Echec;
}

bool ProjectCommands::descr_change(const QString& dossierPresentation) const {
  const QString fichier = fichier_descr(dossierPresentation);
  // A description never read in that folder should not be there.
  return (descr_.describes(fichier) ? descr_ : FileStamp::absent(fichier)).changedOnDisk();
}

bool ProjectCommands::remplacer_descr(const QString& dossierPresentation) {
  // Only two answers: the players and the project chooser read descr.txt under that name alone,
  // so there is no other name to save it under.
  const int choix =
      fenetre_.dialogues.choix
          ? fenetre_.dialogues.choix(
                QMessageBox::Warning, Editeur_Scenova::kTitreMessages,
                QStringLiteral("La description de la présentation (descr.txt) a été modifiée sur le disque depuis "
                               "l'ouverture du projet, peut-être dans un autre éditeur.\n\n"
                               "Si vous la remplacez, ces modifications seront perdues. Si vous annulez, le projet "
                               "prend la description enregistrée sur le disque."),
                {QStringLiteral("&Remplacer"), QStringLiteral("&Annuler")})
          : -1;
  if (choix == 0) return true;
  // The author keeps the file: the window takes what it now holds, in this folder.
  const QString fichier = fichier_descr(dossierPresentation);
  QString record = lit_enreg_projet(dossierPresentation);
  descr_ = FileStamp::of(fichier);
  if (!probleme_dossier(record).isEmpty()) return false;
  record = ecrit_champ(cle::kDossierPresentation, record, lit_champ(cle::kDossierPresentation, fenetre_.enreg_projet()));
  if (lit_champ(cle::kTitrePresentation, record).trimmed().isEmpty()) return false;
  fenetre_.set_enreg_projet(record);
  fenetre_.set_titre_projet(lit_champ(cle::kTitrePresentation, record));
  fenetre_.couleur_fond(couleur_champ(cle::kCouleurArrierePlan, record));
  fenetre_.maj_menus();
  return false;
}
