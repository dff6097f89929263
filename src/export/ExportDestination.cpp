#include "ExportDestination.h"

#include "core/Guillemets.h"
#include "platform/FileSystem.h"
#include "platform/SystemErrors.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <cerrno>

namespace {

// The longest name of a file or folder, in bytes, on the systems an export is written to.
constexpr qsizetype kNomMax = 255;
// What the export's own names add to the destination's name: "." before it, and after it at
// most "-ancien-" and the 19 digits of a time.
constexpr qsizetype kAjoutMax = 1 + 8 + 19;
constexpr auto kAncien = "ancien-";
constexpr auto kVerrou = "export.lock";

qsizetype octets(const QString& nom) { return QFile::encodeName(nom).size(); }

// The destination's name as the export's own names beside it carry it: the name itself, or for
// a long name its start and a short fingerprint of the whole, so that they stay within the
// limit.
QString souche(const QString& nom) {
  if (octets(nom) + kAjoutMax <= kNomMax) return nom;
  const QString empreinte =
      QString::fromLatin1(QCryptographicHash::hash(nom.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
  const qsizetype place = kNomMax - kAjoutMax - 1 - empreinte.size();
  QString debut;
  for (qsizetype i = 0; i < nom.size();) {
    const qsizetype n = nom.at(i).isHighSurrogate() && i + 1 < nom.size() ? 2 : 1;
    if (octets(debut + nom.mid(i, n)) > place) break;
    debut += nom.mid(i, n);
    i += n;
  }
  return debut + u'-' + empreinte;
}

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

// The nearest folder of the path (the path itself or one above it) that exists.
QString existantLePlusProche(const QString& chemin) {
  QString existant = QDir::cleanPath(chemin);
  while (!QFileInfo::exists(existant)) {
    const qsizetype barre = existant.lastIndexOf(u'/');
    if (barre <= 0) return QStringLiteral("/");
    existant = existant.left(barre);
  }
  return existant;
}

bool dans(const QString& chemin, const QString& dossier) {
  return chemin == dossier || chemin.startsWith(dossier.endsWith(u'/') ? dossier : dossier + u'/');
}

QString cite(const QString& chemin) { return entre_guillemets(QDir::toNativeSeparators(chemin)); }

// True when the folder is one an export wrote: a folder (not a link) that holds the export's
// marker, or nothing at all.
bool ecritParUnExport(const QString& dossier) {
  const QFileInfo info(dossier);
  if (info.isSymLink() || !info.isDir()) return false;
  const QFileInfo marque(QDir(dossier).filePath(QLatin1String(kMarqueExport)));
  if (marque.isFile() && !marque.isSymLink()) return true;
  return info.isReadable() && QDir(dossier).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Removes a file, or a folder and everything in it, never following a symbolic link (a link is
// removed, not what it leads to); false, with the system's reason in French, when something
// stays.
bool supprime(const QString& chemin, QString* raison) {
  const QFileInfo info(chemin);
  if (info.isSymLink() || !info.isDir()) {
    QFile fichier(chemin);
    if (fichier.remove()) return true;
    *raison = SystemErrors::reasonOf(fichier);
    return false;
  }
  bool tout = true;
  const QFileInfoList contenu =
      QDir(chemin).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& element : contenu) tout = supprime(element.filePath(), raison) && tout;
  if (!tout) return false;
  errno = 0;
  if (QDir().rmdir(chemin)) return true;
  *raison = SystemErrors::reasonForPath(errno, chemin);
  return false;
}

}  // namespace

ExportDestination::ExportDestination(const QString& destination)
    : chemin_(destination.trimmed().isEmpty() ? QString() : QDir::cleanPath(QFileInfo(destination).absoluteFilePath())) {
  if (chemin_.isEmpty()) return;
  const QFileInfo info(chemin_);
  parent_ = info.absolutePath();
  prefixe_ = u'.' + souche(info.fileName()) + u'-';
}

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
  if (octets(info.fileName()) > kNomMax) {
    *erreur = QStringLiteral("Le dossier %1 ne peut pas être créé : %2 (%3 octets au plus). Choisissez un nom plus court.")
                  .arg(cite(chemin_), SystemErrors::reason(ENAMETOOLONG))
                  .arg(kNomMax);
    return false;
  }
  if (!info.exists()) {
    // A file (or a pipe, a device...) where a folder of the path should be.
    const QString existant = existantLePlusProche(info.absolutePath());
    if (QFileInfo(existant).isDir()) return true;
    *erreur = QStringLiteral("%1 n’est pas un dossier : choisissez un autre emplacement pour l’export.").arg(cite(existant));
    return false;
  }
  if (info.isFile()) {
    *erreur = QStringLiteral("%1 est un fichier, pas un dossier : choisissez un autre nom pour l’export.").arg(cite(chemin_));
    return false;
  }
  if (!info.isDir()) {
    *erreur = QStringLiteral("%1 n’est pas un dossier : choisissez un autre nom pour l’export.").arg(cite(chemin_));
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

QString ExportDestination::cheminVerrou() const { return parent_ + u'/' + prefixe_ + QLatin1String(kVerrou); }

void ExportDestination::range(QStringList* restes) {
  if (chemin_.isEmpty()) return;
  if (verrou_) {
    rangeReserve(temporaire_ ? temporaire_->path() : QString(), restes);
    return;
  }
  QLockFile verrou(cheminVerrou());
  verrou.setStaleLockTime(0);  // held as long as an export runs: only a dead export's lock is stale
  if (verrou.tryLock(0)) rangeReserve({}, restes);
}

void ExportDestination::rangeReserve(const QString& garde, QStringList* restes) {
  const QRegularExpression nomAExport(QStringLiteral("^%1(?:[A-Za-z0-9]{6}|%2([0-9]{1,19}))$")
                                          .arg(QRegularExpression::escape(prefixe_), QLatin1String(kAncien)));
  QStringList temporaires;
  QMap<qint64, QString> anciens;  // by the time they were set aside
  const QStringList noms =
      QDir(parent_).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  for (const QString& nom : noms) {
    const QRegularExpressionMatch nomTrouve = nomAExport.match(nom);
    const QString chemin = parent_ + u'/' + nom;
    if (!nomTrouve.hasMatch() || QDir::cleanPath(chemin) == QDir::cleanPath(garde) || !ecritParUnExport(chemin)) continue;
    if (nomTrouve.capturedLength(1) > 0) anciens.insert(nomTrouve.captured(1).toLongLong(), chemin);
    else temporaires << chemin;
  }
  // The destination missing while an earlier export lies aside: an export was killed between
  // setting the earlier one aside and putting its own in place. The earlier one goes back.
  const QFileInfo destination(chemin_);
  if (!destination.exists() && !destination.isSymLink() && !anciens.isEmpty()) {
    const QString dernier = anciens.take(anciens.lastKey());
    if (!QDir().rename(dernier, chemin_) && restes)
      restes->append(QStringLiteral("L’export précédent, mis de côté dans %1 par un export interrompu, n’a pas pu être remis "
                                    "à sa place %2 (dossier protégé ou ouvert ailleurs ?).")
                         .arg(cite(dernier), cite(chemin_)));
  }
  for (const QString& reste : temporaires + anciens.values()) {
    QString raison;
    if (!supprime(reste, &raison) && restes)
      restes->append(
          QStringLiteral("Le dossier %1, laissé par un export interrompu, n’a pas pu être supprimé : %2.").arg(cite(reste), raison));
  }
}

bool ExportDestination::prepare(QString* erreur, QStringList* restes) {
  QString raison;
  if (!cree_arborescence(parent_, &raison)) {
    *erreur = QStringLiteral("Le dossier %1 ne peut pas être créé. %2").arg(cite(parent_), raison);
    return false;
  }
  temporaire_ = std::make_unique<QTemporaryDir>(parent_ + u'/' + prefixe_ + QStringLiteral("XXXXXX"));
  if (!temporaire_->isValid()) {
    *erreur = QStringLiteral("Impossible d’écrire dans le dossier %1 : %2.")
                  .arg(cite(parent_), SystemErrors::reasonForText(temporaire_->errorString()));
    temporaire_.reset();
    return false;
  }
  // The folder is read by web servers and by the other users of a computer, as any folder.
  QFile::setPermissions(temporaire_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  // The marker first: a folder that an export killed half-way leaves is then known as its own.
  QFile marque(temporaire_->filePath(QLatin1String(kMarqueExport)));
  const QByteArray texte("Dossier d'un export web de Scenova : il est remplac\xc3\xa9 entier \xc3\xa0 chaque export.\r\n");
  if (!marque.open(QIODevice::WriteOnly) || marque.write(texte) != texte.size() || !marque.flush()) {
    *erreur = QStringLiteral("Impossible d’écrire dans le dossier %1 : %2.").arg(cite(parent_), SystemErrors::reasonOf(marque));
    marque.close();
    temporaire_.reset();
    return false;
  }
  marque.close();
  verrou_ = std::make_unique<QLockFile>(cheminVerrou());
  verrou_->setStaleLockTime(0);
  if (!verrou_->tryLock(0)) {
    if (verrou_->error() == QLockFile::LockFailedError)
      *erreur = QStringLiteral("Un autre export vers %1 est en cours : attendez qu’il se termine, puis recommencez.").arg(cite(chemin_));
    else
      *erreur = QStringLiteral("Impossible d’écrire dans le dossier %1 : %2.")
                    .arg(cite(parent_), SystemErrors::reason(verrou_->error() == QLockFile::PermissionError ? EACCES : 0));
    verrou_.reset();
    temporaire_.reset();
    return false;
  }
  rangeReserve(temporaire_->path(), restes);
  if (!remplacable(erreur)) {
    temporaire_.reset();
    verrou_.reset();
    return false;
  }
  return true;
}

bool ExportDestination::remplacable(QString* erreur) const {
  const QFileInfo info(chemin_);
  if (info.isSymLink() || !info.isDir()) return true;
  // Each folder of the earlier export must let its content go, or it could be set aside but not
  // removed.
  QStringList aVoir{chemin_};
  while (!aVoir.isEmpty()) {
    const QString dossier = aVoir.takeLast();
    const QFileInfo d(dossier);
    if (!d.isReadable() || !d.isWritable() || !d.isExecutable()) {
      if (dossier == chemin_)
        *erreur = QStringLiteral("L’export précédent %1 est protégé en écriture : il ne peut pas être remplacé. "
                                 "Rendez-le modifiable ou choisissez un autre dossier.")
                      .arg(cite(chemin_));
      else
        *erreur = QStringLiteral("L’export précédent %1 ne peut pas être remplacé : le dossier %2 qu’il contient est protégé "
                                 "en écriture. Rendez-le modifiable ou choisissez un autre dossier.")
                      .arg(cite(chemin_), cite(QDir(chemin_).relativeFilePath(dossier)));
      return false;
    }
    const QFileInfoList sous =
        QDir(dossier).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& s : sous) aVoir << s.filePath();
  }
  return true;
}

QString ExportDestination::dossierTemporaire() const {
  return temporaire_ ? temporaire_->path() + u'/' : QString();
}

bool ExportDestination::remplace(QString* erreur, QStringList* restes) {
  if (!temporaire_) return false;
  QString ancien;
  const QFileInfo info(chemin_);
  if (info.exists() || info.isSymLink()) {
    ancien = parent_ + u'/' + prefixe_ + QLatin1String(kAncien) + QString::number(QDateTime::currentMSecsSinceEpoch());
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
  QString raison;
  if (!ancien.isEmpty() && !supprime(ancien, &raison) && restes)
    restes->append(QStringLiteral("L’export précédent, mis de côté dans %1, n’a pas pu être supprimé : %2. "
                                  "Le prochain export vers ce dossier essaiera de nouveau.")
                       .arg(cite(ancien), raison));
  return true;
}
