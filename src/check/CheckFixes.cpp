#include "CheckFixes.h"

#include "PresentationPages.h"

#include "core/Guillemets.h"
#include "core/Page.h"
#include "core/Paths.h"
#include "core/Record.h"
#include "core/RecordFile.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "platform/SystemErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kInutilises = QStringLiteral("_inutilises");

FixResult refus(const QString& message) { return {false, message}; }

// A folder opened without following a symbolic link; closed when it goes.
class Dossier {
 public:
  Dossier() = default;
  explicit Dossier(int fd) : fd_(fd) {}
  ~Dossier() {
    if (fd_ >= 0) ::close(fd_);
  }
  Dossier(Dossier&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Dossier& operator=(Dossier&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  Dossier(const Dossier&) = delete;
  Dossier& operator=(const Dossier&) = delete;

  bool ouvert() const { return fd_ >= 0; }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

QByteArray nomSysteme(const QString& nom) { return QFile::encodeName(nom); }

// What bears a name in a folder, the name's symbolic link itself rather than where it leads.
// False (errno set) when nothing can be said of it.
bool etat(const Dossier& dossier, const QString& nom, struct stat* st) {
  return ::fstatat(dossier.fd(), nomSysteme(nom).constData(), st, AT_SYMLINK_NOFOLLOW) == 0;
}

// True when nothing at all bears the name, not even a dangling symbolic link.
bool libre(const Dossier& dossier, const QString& nom) {
  struct stat st {};
  return !etat(dossier, nom, &st) && errno == ENOENT;
}

QDateTime modification(const struct stat& st) {
  return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000);
}

// True when the file is still the one seen (always, when it was not seen).
bool commeVu(const struct stat& st, const FichierVu& vu) {
  return vu.taille < 0 || (qint64(st.st_size) == vu.taille && modification(st) == vu.modifie);
}

// Opens a folder found in another one, refusing a symbolic link; erreur says why in French,
// naming the folder as affiche (its name when empty).
Dossier ouvreDans(const Dossier& parent, const QString& nom, QString* erreur, const QString& affiche = {}) {
  const QString dit = entre_guillemets(affiche.isEmpty() ? nom : affiche);
  const int fd = ::openat(parent.fd(), nomSysteme(nom).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) return Dossier(fd);
  const int raison = errno;
  struct stat st {};
  if (etat(parent, nom, &st) && S_ISLNK(st.st_mode))
    *erreur = QStringLiteral("Le dossier %1 est un lien symbolique").arg(dit);
  else if (raison == ENOENT)
    *erreur = QStringLiteral("Le dossier %1 n’existe plus").arg(dit);
  else
    *erreur = QStringLiteral("Le dossier %1 ne peut pas être ouvert (%2)").arg(dit, SystemErrors::reason(raison));
  return {};
}

// A file of the presentation: its folder, opened from the presentation's folder down without
// following any symbolic link, its name there, and its path from the presentation's folder.
struct Place {
  Dossier dossier;
  QStringList dossiers;  // the folders on the way ("vignette")
  QString nom;
  QString relatif;  // "vignette/chat.png"
};

// Finds where a path lies in the presentation; false, with erreur (a French clause without its
// final period), when it lies outside or a folder on the way is a link or missing.
bool place(const QString& racine, const QString& chemin, Place* place, QString* erreur) {
  const QString relatif = QDir(QDir::cleanPath(racine)).relativeFilePath(QDir::cleanPath(QFileInfo(chemin).absoluteFilePath()));
  if (relatif.isEmpty() || relatif == QLatin1String("..") || relatif.startsWith(QLatin1String("../")) ||
      QDir::isAbsolutePath(relatif) || relatif == QLatin1String(".")) {
    *erreur = QStringLiteral("%1 n’est pas un fichier de la présentation").arg(entre_guillemets(chemin));
    return false;
  }
  QStringList parts = relatif.split(u'/');
  place->nom = parts.takeLast();
  place->dossiers = parts;
  place->relatif = relatif;
  Dossier dossier(::open(nomSysteme(racine).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dossier.ouvert()) {
    *erreur = QStringLiteral("Le dossier de la présentation ne peut pas être ouvert (%1)").arg(SystemErrors::reason(errno));
    return false;
  }
  for (const QString& part : std::as_const(parts)) {
    dossier = ouvreDans(dossier, part, erreur);
    if (!dossier.ouvert()) return false;
  }
  place->dossier = std::move(dossier);
  return true;
}

// Why the file at a place is not the regular file the report saw; empty when it is.
QString fichierChange(const Place& p, const FichierVu& vu) {
  struct stat st {};
  if (!etat(p.dossier, p.nom, &st)) {
    if (errno == ENOENT) return QStringLiteral("Le fichier %1 n’existe plus").arg(entre_guillemets(p.relatif));
    return QStringLiteral("Le fichier %1 ne peut pas être lu (%2)").arg(entre_guillemets(p.relatif), SystemErrors::reason(errno));
  }
  if (S_ISLNK(st.st_mode)) return QStringLiteral("%1 est un lien symbolique").arg(entre_guillemets(p.relatif));
  if (!S_ISREG(st.st_mode)) return QStringLiteral("%1 n’est pas un fichier").arg(entre_guillemets(p.relatif));
  if (!commeVu(st, vu)) return QStringLiteral("Le fichier %1 a changé depuis la vérification").arg(entre_guillemets(p.relatif));
  return {};
}

// Renames within the presentation, never over anything (a dangling symbolic link included): true
// when done; false with errno set. A disk that cannot refuse to overwrite by itself is looked at
// just before.
bool renommeSansEcraser(const Dossier& de, const QString& ancien, const Dossier& vers, const QString& nouveau) {
  const QByteArray a = nomSysteme(ancien);
  const QByteArray n = nomSysteme(nouveau);
  if (::renameat2(de.fd(), a.constData(), vers.fd(), n.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (!libre(vers, nouveau)) {
    errno = EEXIST;
    return false;
  }
  return ::renameat(de.fd(), a.constData(), vers.fd(), n.constData()) == 0;
}

// A name with " (2)", " (3)"... before its extension.
QString numerote(const QString& nom, int i) {
  const QFileInfo info(nom);
  const QString ext = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
  return QStringLiteral("%1 (%2)%3").arg(info.completeBaseName()).arg(i).arg(ext);
}

// A folder of the presentation's folder made if missing, then opened; never a symbolic link.
Dossier dossierFait(const Dossier& parent, const QString& nom, const QString& affiche, QString* erreur) {
  if (::mkdirat(parent.fd(), nomSysteme(nom).constData(), 0777) != 0 && errno != EEXIST) {
    *erreur = QStringLiteral("Le dossier %1 n’a pas pu être créé (%2)").arg(entre_guillemets(affiche), SystemErrors::reason(errno));
    return {};
  }
  return ouvreDans(parent, nom, erreur, affiche);
}

QString dejaRanges(const QStringList& ranges) {
  return ranges.isEmpty() ? QString() : QStringLiteral(" Déjà rangés : %1.").arg(ranges.join(u", "));
}

}  // namespace

FichierVu fichier_vu(const QString& chemin) {
  struct stat st {};
  if (::lstat(nomSysteme(chemin).constData(), &st) != 0) return {};
  return {qint64(st.st_size), modification(st)};
}

FixResult renomme_casse(const QString& dossierPresentation, const QString& chemin, const QString& nomEnregistre,
                        const FichierVu& vu) {
  const QString ancien = QFileInfo(chemin).fileName();
  if (!nom_nu(nomEnregistre) || ancien.compare(nomEnregistre, Qt::CaseInsensitive) != 0 || ancien == nomEnregistre)
    return refus(QStringLiteral("Le nom %1 n’est pas le nom %2 écrit autrement.").arg(entre_guillemets(nomEnregistre), entre_guillemets(ancien)));
  Place p;
  QString erreur;
  if (!place(dossierPresentation, chemin, &p, &erreur)) return refus(erreur + QStringLiteral(" : rien n’a été renommé."));
  // The file as it is now: still the regular file the report saw.
  struct stat source {};
  if (!etat(p.dossier, p.nom, &source) && errno == ENOENT)
    return refus(QStringLiteral("Le fichier %1 n’existe plus.").arg(entre_guillemets(ancien)));
  if (const QString change = fichierChange(p, vu); !change.isEmpty())
    return refus(change + QStringLiteral(" : rien n’a été renommé."));
  // The wanted name: free, or (on a disk that ignores letter case) the file itself.
  struct stat cible {};
  if (etat(p.dossier, nomEnregistre, &cible)) {
    if (S_ISLNK(cible.st_mode))
      return refus(QStringLiteral("Un lien symbolique s’appelle déjà %1 : rien n’a été renommé.").arg(entre_guillemets(nomEnregistre)));
    if (cible.st_dev != source.st_dev || cible.st_ino != source.st_ino)
      return refus(QStringLiteral("Un autre fichier s’appelle déjà %1 : rien n’a été renommé.").arg(entre_guillemets(nomEnregistre)));
  }
  if (::faccessat(p.dossier.fd(), ".", W_OK, 0) != 0)
    return refus(QStringLiteral("La présentation est en lecture seule : %1 ne peut pas être renommé.").arg(entre_guillemets(ancien)));
  // Through a temporary name, so that a disk that ignores letter case renames too.
  QString temporaire = nomEnregistre + QStringLiteral(".renommage");
  for (int i = 2; !libre(p.dossier, temporaire); ++i) temporaire = numerote(nomEnregistre + QStringLiteral(".renommage"), i);
  if (!renommeSansEcraser(p.dossier, p.nom, p.dossier, temporaire))
    return refus(QStringLiteral("%1 n’a pas pu être renommé : %2.").arg(entre_guillemets(ancien), SystemErrors::reason(errno)));
  if (!renommeSansEcraser(p.dossier, temporaire, p.dossier, nomEnregistre)) {
    const int raison = errno;
    renommeSansEcraser(p.dossier, temporaire, p.dossier, p.nom);
    return refus(QStringLiteral("%1 n’a pas pu être renommé : %2.").arg(entre_guillemets(ancien), SystemErrors::reason(raison)));
  }
  return {true, QStringLiteral("%1 a été renommé %2.").arg(entre_guillemets(ancien), entre_guillemets(nomEnregistre))};
}

FixResult range_inutilises(const QString& dossierPresentation, const QStringList& chemins, const QList<FichierVu>& vus) {
  if (!QFileInfo(QDir(dossierPresentation).absolutePath()).isWritable())
    return refus(QStringLiteral("La présentation est en lecture seule : aucun fichier n’a été rangé."));
  QStringList ranges;
  for (qsizetype i = 0; i < chemins.size(); ++i) {
    const QString& chemin = chemins.at(i);
    const auto arret = [&ranges](const QString& pourquoi) {
      return refus(pourquoi + QStringLiteral(" : rangement arrêté.") + dejaRanges(ranges));
    };
    // Only a regular file of a subfolder of the presentation, never through a symbolic link.
    Place p;
    QString erreur;
    if (!place(dossierPresentation, chemin, &p, &erreur)) return arret(erreur);
    if (p.dossiers.size() != 1 || p.dossiers.first() == kInutilises)
      return arret(QStringLiteral("%1 n’est pas un fichier des dossiers de la présentation").arg(entre_guillemets(chemin)));
    if (const QString change = fichierChange(p, vus.value(i)); !change.isEmpty()) return arret(change);
    const QString sousDossier = p.dossiers.first();
    Dossier racine(::open(nomSysteme(dossierPresentation).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!racine.ouvert()) return arret(QStringLiteral("Le dossier de la présentation ne peut pas être ouvert (%1)").arg(SystemErrors::reason(errno)));
    const Dossier inutilises = dossierFait(racine, kInutilises, kInutilises, &erreur);
    if (!inutilises.ouvert()) return arret(erreur);
    const Dossier cible = dossierFait(inutilises, sousDossier, kInutilises + u'/' + sousDossier, &erreur);
    if (!cible.ouvert()) return arret(erreur);
    // The first free name; one taken in between is passed over, never written over.
    QString nom = p.nom;
    bool fait = false;
    for (int n = 2; !fait; ++n) {
      if (libre(cible, nom)) {
        fait = renommeSansEcraser(p.dossier, p.nom, cible, nom);
        if (!fait && errno != EEXIST)
          return arret(QStringLiteral("%1 n’a pas pu être déplacé (%2)").arg(entre_guillemets(p.nom), SystemErrors::reason(errno)));
      }
      if (!fait) nom = numerote(p.nom, n);
    }
    ranges << entre_guillemets(p.relatif);
  }
  return {true, QStringLiteral("%1 fichier(s) rangé(s) dans « %2 » : %3.")
                    .arg(ranges.size())
                    .arg(kInutilises, ranges.join(u", "))};
}

FixResult recible_liens(const QString& dossierPresentation, const FileStamp& lue, const QList<Reciblage>& liens) {
  if (lue.isNull())
    return refus(QStringLiteral("Cette page n’a pas été lue dans son fichier : enregistrez-la, puis vérifiez de nouveau la présentation."));
  const QString nomPage = QFileInfo(lue.path()).fileName();
  const QString rien = QStringLiteral(" : rien n’a été modifié.");
  Place p;
  QString erreur;
  if (!place(dossierPresentation, lue.path(), &p, &erreur)) return refus(erreur + rien);
  struct stat st {};
  if (!etat(p.dossier, p.nom, &st) && errno == ENOENT)
    return refus(QStringLiteral("La page %1 n’existe plus").arg(entre_guillemets(nomPage)) + rien);
  if (const QString change = fichierChange(p, {}); !change.isEmpty()) return refus(change + rien);
  if (lue.changedOnDisk())
    return refus(QStringLiteral("La page %1 a changé depuis la vérification").arg(entre_guillemets(nomPage)) + rien +
                 QStringLiteral(" Vérifiez de nouveau la présentation."));
  // The editor's own reading: a page too large to be read whole is never written back cut short.
  Page page;
  if (!lit_page(lue.path(), &page, kEditorPageLimit, &erreur))
    return refus(QStringLiteral("La page %1 ne peut pas être lue. %2").arg(entre_guillemets(nomPage), erreur));
  QStringList records = page.enregistrements();
  const PresentationPages pages(dossierPresentation);
  QStringList faits;
  for (const Reciblage& lien : liens) {
    if (lien.ligne < 0 || lien.ligne >= records.size() || page.type(lien.ligne) != genre::kLienPage ||
        lit_champ(cle::kFichierPage, records.at(lien.ligne)) != lien.ancienne)
      return refus(QStringLiteral("Le lien de la ligne %1 de la page %2 n’est plus celui de la vérification")
                       .arg(lien.ligne + 1)
                       .arg(entre_guillemets(nomPage)) +
                   rien);
    const RecordFile nouvelle = trouve_fichier(pages.dossiers(), FileKind::Scenario, lien.nouvelle);
    if (lien.nouvelle.contains(u'|') || nouvelle.status != RecordFile::Status::Found || QFileInfo(nouvelle.path).isSymLink() ||
        !pages.contient(QFileInfo(nouvelle.path)))
      return refus(QStringLiteral("La page %1 n’existe plus").arg(entre_guillemets(lien.nouvelle)) + rien);
    records[lien.ligne] = ecrit_champ(cle::kFichierPage, records.at(lien.ligne), lien.nouvelle);
    faits << QStringLiteral("Dans la page %1, le lien vers %2 mène maintenant à %3.")
                 .arg(entre_guillemets(nomPage), entre_guillemets(lien.ancienne), entre_guillemets(lien.nouvelle));
  }
  if (!ecrit_lignes(lue.path(), records, &erreur))
    return refus(QStringLiteral("La page %1 n’a pas pu être enregistrée : rien n’a été modifié. %2").arg(entre_guillemets(nomPage), erreur));
  return {true, faits.join(u'\n')};
}
