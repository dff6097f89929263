#include "ExportDestination.h"

#include "core/Guillemets.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The path with its symbolic links resolved as far as the folders exist.
QString cheminReel(const QString& chemin) {
  QString existant = QDir::cleanPath(chemin);
  QString reste;
  while (!QFileInfo::exists(existant)) {
    const qsizetype barre = existant.lastIndexOf(u'/');
    if (barre <= 0) return QDir::cleanPath(chemin);
    reste = existant.mid(barre) + reste;
    existant = existant.left(barre);
  }
  return QDir::cleanPath(QFileInfo(existant).canonicalFilePath() + reste);
}

bool dans(const QString& chemin, const QString& dossier) {
  return chemin == dossier || chemin.startsWith(dossier.endsWith(u'/') ? dossier : dossier + u'/');
}

QString cite(const QString& chemin) { return entre_guillemets(QDir::toNativeSeparators(chemin)); }

}  // namespace

ExportDestination::ExportDestination(const QString& destination)
    : chemin_(destination.trimmed().isEmpty() ? QString() : QDir::cleanPath(QFileInfo(destination).absoluteFilePath())) {}

ExportDestination::~ExportDestination() = default;

bool ExportDestination::accepte(const QString& presentation, QString* erreur) const {
  if (chemin_.isEmpty()) {
    *erreur = QStringLiteral("Choisissez le dossier où exporter la présentation.");
    return false;
  }
  const QString reel = cheminReel(chemin_);
  const QString source = cheminReel(QFileInfo(presentation).absoluteFilePath());
  if (dans(reel, source)) {
    *erreur = QStringLiteral("Le dossier d’export %1 est à l’intérieur de la présentation : choisissez un dossier en dehors de %2.")
                  .arg(cite(chemin_), cite(source));
    return false;
  }
  // Replacing a folder that holds the presentation would take the presentation with it.
  if (dans(source, reel)) {
    *erreur = QStringLiteral("La présentation est à l’intérieur du dossier %1 : choisissez un dossier d’export en dehors d’elle.")
                  .arg(cite(chemin_));
    return false;
  }
  const QFileInfo info(chemin_);
  if (!info.exists()) return true;
  if (!info.isDir()) {
    *erreur = QStringLiteral("%1 est un fichier, pas un dossier : choisissez un autre nom pour l’export.").arg(cite(chemin_));
    return false;
  }
  const QDir dossier(chemin_);
  const QStringList contenu = dossier.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  if (contenu.isEmpty() || QFileInfo(dossier.filePath(QLatin1String(kMarqueExport))).isFile()) return true;
  *erreur = QStringLiteral("Le dossier %1 contient déjà d’autres fichiers qu’un export : choisissez un dossier vide, "
                           "un nouveau dossier ou celui d’un export précédent.")
                .arg(cite(chemin_));
  return false;
}

bool ExportDestination::prepare(QString* erreur) {
  const QFileInfo info(chemin_);
  const QString parent = info.absolutePath();
  if (!QDir().mkpath(parent)) {
    *erreur = QStringLiteral("Le dossier %1 ne peut pas être créé.").arg(cite(parent));
    return false;
  }
  temporaire_ = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/.") + info.fileName() + QStringLiteral("-XXXXXX"));
  if (!temporaire_->isValid()) {
    *erreur = QStringLiteral("Impossible d’écrire dans le dossier %1 : %2.").arg(cite(parent), temporaire_->errorString());
    temporaire_.reset();
    return false;
  }
  // The folder is read by web servers and by the other users of a computer, as any folder.
  QFile::setPermissions(temporaire_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  return true;
}

QString ExportDestination::dossierTemporaire() const {
  return temporaire_ ? temporaire_->path() + u'/' : QString();
}

bool ExportDestination::remplace(QString* erreur) {
  if (!temporaire_) return false;
  QDir parent = QFileInfo(chemin_).absoluteDir();
  const QString nom = QFileInfo(chemin_).fileName();
  QString ancien;
  if (QFileInfo::exists(chemin_)) {
    ancien = parent.filePath(QStringLiteral(".%1-ancien-%2").arg(nom).arg(QDateTime::currentMSecsSinceEpoch()));
    if (!QDir().rename(chemin_, ancien)) {
      *erreur = QStringLiteral("L’export précédent %1 ne peut pas être remplacé (dossier protégé ou ouvert ailleurs).").arg(cite(chemin_));
      return false;
    }
  }
  if (!QDir().rename(temporaire_->path(), chemin_)) {
    if (!ancien.isEmpty()) QDir().rename(ancien, chemin_);
    *erreur = QStringLiteral("Le dossier %1 ne peut pas être écrit.").arg(cite(chemin_));
    return false;
  }
  temporaire_->setAutoRemove(false);
  temporaire_.reset();
  if (!ancien.isEmpty()) QDir(ancien).removeRecursively();
  return true;
}
