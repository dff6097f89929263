/*
 * Decides where the presentations, the shipped files and the editor's defaults live, and makes the
 * user's folder when it is needed. resolveProgramFolder only reads the disk: a "_ressources/"
 * folder beside the program marks it portable, and the presentations' folder comes from --dossier,
 * else the environment, else the home, each checked in turn. prepareProgramFolder takes that
 * result and writes only for the user's folder in the home, so it runs after resolveProgramFolder
 * has succeeded.
 */
#include "ProgramFolder.h"

#include "Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr auto kRessources = "_ressources";

// Always ends with a separator, so calls chain: sub(sub(p, kRessources), "defaut") gives p's
// "_ressources/defaut/".
QString sub(const QString& folder, const char* name) {
  return avec_separateur(folder) + QLatin1String(name) + QDir::separator();
}

// A relative folder is taken from the working directory, and ".." steps are removed as text, so
// "a/../b" run in /home/u gives /home/u/b.
QString absolu(const QString& folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

// A folder given by the user: it must exist, be a folder and take new files. Empty when it does.
QString probleme_dossier_donne(const QString& dossier, const QString& origine) {
  const QFileInfo info(dossier);
  if (!info.exists())
    return QStringLiteral("Le dossier « %1 » (%2) n’existe pas.").arg(QDir::toNativeSeparators(dossier), origine);
  if (!info.isDir())
    return QStringLiteral("« %1 » (%2) n’est pas un dossier.").arg(QDir::toNativeSeparators(dossier), origine);
  if (!info.isReadable() || !info.isExecutable() || !info.isWritable())
    return QStringLiteral("Le dossier « %1 » (%2) ne peut pas être modifié : choisissez un dossier où vous pouvez "
                          "écrire.")
        .arg(QDir::toNativeSeparators(dossier), origine);
  return {};
}

// Copies a shipped folder's tree into the presentations' folder; files already there are kept.
bool copie_livree(const QString& source, const QString& destination, QString* erreur) {
  const QString echec = copie_arborescence(source, destination);
  if (echec.isEmpty()) return true;
  *erreur = QStringLiteral("« %1 » ne peut pas être copié dans le dossier des présentations.")
                .arg(QDir::toNativeSeparators(echec));
  return false;
}

}  // namespace

// cleanPath folds the ".." as text, without following links: "/usr/lib/scenova" gives
// "/usr/share/scenova".
QString sharedDirFor(const QString& programDir) {
  return QDir::cleanPath(programDir + QStringLiteral("/../../share/scenova"));
}

ProgramFolder resolveProgramFolder(const ProgramFolderRequest& request) {
  ProgramFolder result;
  const bool portable = QFileInfo(sub(request.programDir, kRessources)).isDir();
  // A portable program without --dossier takes every folder from its own, and SCENOVA_DOSSIER is
  // never looked at.
  if (portable && request.dossierOption.isEmpty()) {
    result.dossiers = dossiers_programme(request.programDir);
    return result;
  }
  // With --dossier, a portable program still reads its shipped files beside itself; an installed
  // one reads them from sharedDir, or else from the folder derived from its own.
  result.dossiers.partage = avec_separateur(portable ? request.programDir
                                            : (request.sharedDir.isEmpty() ? sharedDirFor(request.programDir)
                                                                           : request.sharedDir));
  QString dossier;
  if (!request.dossierOption.isEmpty()) {
    dossier = absolu(request.dossierOption);
    result.erreur = probleme_dossier_donne(dossier, QStringLiteral("option --dossier"));
  } else if (!request.environment.isEmpty()) {
    dossier = absolu(request.environment);
    result.erreur = probleme_dossier_donne(dossier, QStringLiteral("variable SCENOVA_DOSSIER"));
  } else {
    if (request.home.isEmpty() || !QFileInfo(request.home).isDir()) {
      result.erreur = QStringLiteral("Le dossier personnel est introuvable : donnez le dossier des présentations "
                                     "avec --dossier DOSSIER.");
      return result;
    }
    // ~/Scenova/ may not exist yet, since prepareProgramFolder makes it later, so only something
    // else bearing that name is refused here.
    dossier = absolu(QDir(request.home).filePath(QLatin1String(kDossierUtilisateur)));
    result.dossierUtilisateur = true;
    const QFileInfo info(dossier);
    if (info.exists() && !info.isDir())
      result.erreur = QStringLiteral("« %1 » n’est pas un dossier : les présentations ne peuvent pas y être rangées.")
                          .arg(QDir::toNativeSeparators(dossier));
  }
  // On a refusal only partage is filled; programme, ressources and defaut stay empty.
  if (!result.ok()) return result;
  result.dossiers.programme = avec_separateur(dossier);
  result.dossiers.ressources = sub(result.dossiers.partage, kRessources);
  // defaut sits under the presentations' folder, not the shared one: with programme
  // "/home/u/Scenova/" it is "/home/u/Scenova/_ressources/defaut/".
  result.dossiers.defaut = sub(sub(result.dossiers.programme, kRessources), "defaut");
  return result;
}

bool prepareProgramFolder(const ProgramFolder& folder, QString* erreur) {
  if (!folder.dossierUtilisateur) return true;
  const QString programme = folder.dossiers.programme;
  // The demo is copied only when the folder is made here, so a demo deleted later is not brought
  // back.
  if (!QFileInfo(programme).isDir()) {
    if (!QDir().mkpath(programme)) {
      *erreur = QStringLiteral("Le dossier des présentations « %1 » ne peut pas être créé.")
                    .arg(QDir::toNativeSeparators(programme));
      return false;
    }
    const QString demo = folder.dossiers.partage + QStringLiteral("demo");
    if (QFileInfo(demo).isDir() && !copie_livree(demo, programme + QStringLiteral("demo"), erreur)) return false;
  }
  // Checked at every start: a missing defaut folder is refilled from the shipped one, or made
  // empty when none is shipped.
  if (QFileInfo(folder.dossiers.defaut).isDir()) return true;
  const QString livres = sub(sub(folder.dossiers.partage, kRessources), "defaut");
  if (QFileInfo(livres).isDir()) return copie_livree(livres, folder.dossiers.defaut, erreur);
  if (QDir().mkpath(folder.dossiers.defaut)) return true;
  *erreur = QStringLiteral("Le dossier « %1 » ne peut pas être créé.").arg(QDir::toNativeSeparators(folder.dossiers.defaut));
  return false;
}
