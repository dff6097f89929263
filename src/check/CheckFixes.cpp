#include "CheckFixes.h"

#include "core/Guillemets.h"
#include "core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kInutilises = QStringLiteral("_inutilises");


FixResult refus(const QString& message) { return {false, message}; }

// A free name in a folder: the name itself, else "nom (2).ext", "nom (3).ext"...
QString nomLibre(const QDir& dossier, const QString& nom) {
  if (!QFileInfo::exists(dossier.filePath(nom)) && !QFileInfo(dossier.filePath(nom)).isSymLink()) return nom;
  const QFileInfo info(nom);
  const QString base = info.completeBaseName();
  const QString ext = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
  for (int i = 2;; ++i) {
    const QString essai = QStringLiteral("%1 (%2)%3").arg(base).arg(i).arg(ext);
    if (!QFileInfo::exists(dossier.filePath(essai)) && !QFileInfo(dossier.filePath(essai)).isSymLink()) return essai;
  }
}

}  // namespace

FixResult renomme_casse(const QString& chemin, const QString& nomEnregistre) {
  const QFileInfo info(chemin);
  const QString ancien = info.fileName();
  if (!info.isFile()) return refus(QStringLiteral("Le fichier %1 n’existe plus.").arg(entre_guillemets(ancien)));
  if (!nom_nu(nomEnregistre) || ancien.compare(nomEnregistre, Qt::CaseInsensitive) != 0 || ancien == nomEnregistre)
    return refus(QStringLiteral("Le nom %1 n’est pas le nom %2 écrit autrement.").arg(entre_guillemets(nomEnregistre), entre_guillemets(ancien)));
  const QDir dossier = info.dir();
  const QString cible = dossier.filePath(nomEnregistre);
  // On a case-sensitive disk another file may already bear the wanted name.
  if (QFileInfo(cible).exists() && QFileInfo(cible).canonicalFilePath() != info.canonicalFilePath())
    return refus(QStringLiteral("Un autre fichier s’appelle déjà %1 : rien n’a été renommé.").arg(entre_guillemets(nomEnregistre)));
  if (!QFileInfo(dossier.absolutePath()).isWritable())
    return refus(QStringLiteral("La présentation est en lecture seule : %1 ne peut pas être renommé.").arg(entre_guillemets(ancien)));
  // Through a temporary name, so that a disk that ignores letter case renames too.
  const QString temporaire = dossier.filePath(nomLibre(dossier, nomEnregistre + QStringLiteral(".renommage")));
  if (!QFile::rename(chemin, temporaire))
    return refus(QStringLiteral("%1 n’a pas pu être renommé.").arg(entre_guillemets(ancien)));
  if (!QFile::rename(temporaire, cible)) {
    QFile::rename(temporaire, chemin);
    return refus(QStringLiteral("%1 n’a pas pu être renommé.").arg(entre_guillemets(ancien)));
  }
  return {true, QStringLiteral("%1 a été renommé %2.").arg(entre_guillemets(ancien), entre_guillemets(nomEnregistre))};
}

FixResult range_inutilises(const QString& dossierPresentation, const QStringList& chemins) {
  const QDir presentation(dossierPresentation);
  const QString racine = avec_separateur(presentation.canonicalPath());
  if (!QFileInfo(presentation.absolutePath()).isWritable())
    return refus(QStringLiteral("La présentation est en lecture seule : aucun fichier n’a été rangé."));
  QStringList ranges;
  for (const QString& chemin : chemins) {
    const QFileInfo info(chemin);
    // Only a regular file of a subfolder of the presentation, never through a symbolic link.
    const QString dossier = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!info.isFile() || info.isSymLink() || !avec_separateur(dossier).startsWith(racine) ||
        avec_separateur(dossier) == racine || QFileInfo(dossier).fileName() == kInutilises)
      return refus(QStringLiteral("%1 n’est pas un fichier des dossiers de la présentation : rangement arrêté.%2")
                       .arg(entre_guillemets(chemin), ranges.isEmpty() ? QString() : QStringLiteral(" Déjà rangés : %1.").arg(ranges.join(u", "))));
    const QString sousDossier = QFileInfo(dossier).fileName();
    const QString cibleDossier = presentation.filePath(kInutilises + u'/' + sousDossier);
    if (!QDir().mkpath(cibleDossier))
      return refus(QStringLiteral("Le dossier « %1 » n’a pas pu être créé.").arg(kInutilises + u'/' + sousDossier));
    const QDir cible(cibleDossier);
    const QString nom = nomLibre(cible, info.fileName());
    if (!QFile::rename(info.absoluteFilePath(), cible.filePath(nom)))
      return refus(QStringLiteral("%1 n’a pas pu être déplacé.%2")
                       .arg(entre_guillemets(info.fileName()), ranges.isEmpty() ? QString() : QStringLiteral(" Déjà rangés : %1.").arg(ranges.join(u", "))));
    ranges << entre_guillemets(sousDossier + u'/' + info.fileName());
  }
  return {true, QStringLiteral("%1 fichier(s) rangé(s) dans « %2 » : %3.")
                    .arg(ranges.size())
                    .arg(kInutilises, ranges.join(u", "))};
}
