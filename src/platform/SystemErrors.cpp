/*
 * Turns system error numbers, QFileDevice errors and system error texts into short French
 * explanations. A number is looked up in kReasons, and the first matching row wins. A file's
 * errorString is turned back into a number by matching it against the text Qt gives each number
 * from 1 to 255. Only when nothing matches does the coarse FileError explain the error. An unknown
 * nonzero number gets a generic text that carries the number.
 */
#include "SystemErrors.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <cerrno>

namespace SystemErrors {

namespace {

// A row of kReasons pairs an errno value with its explanation in UTF-8.
struct Entry {
  int error;
  const char* reason;
};

// Written for a teacher copying a presentation to a USB key: what happened and, where it helps,
// what to look at.
const Entry kReasons[] = {
    {ENOSPC, "le disque est plein"},
    {EDQUOT, "le quota de disque de l'utilisateur est atteint"},
    {EFBIG, "le fichier dépasse la taille qu'accepte ce disque ou ce compte"},
    {ENAMETOOLONG, "le nom est trop long"},
    {EACCES, "le droit d'accès est refusé (droit d'écrire ou de lire refusé)"},
    {EPERM, "l'opération n'est pas permise"},
    {EROFS, "le support est en lecture seule (clé ou carte verrouillée ?)"},
    {ENOENT, "fichier ou dossier introuvable"},
    {ENOTDIR, "dossier introuvable : un élément du chemin est un fichier"},
    {EISDIR, "ce nom est celui d'un dossier, pas d'un fichier"},
    {EEXIST, "un fichier de ce nom existe déjà"},
    {ENOTEMPTY, "le dossier n'est pas vide"},
    {EMFILE, "trop de fichiers ouverts"},
    {ENFILE, "trop de fichiers ouverts sur le système"},
    {EIO, "erreur de lecture ou d'écriture sur le support (retiré ou abîmé ?)"},
    {ENXIO, "le support n'est plus disponible"},
    {ENODEV, "le support n'est plus disponible"},
    {ESTALE, "le support n'est plus accessible (dossier réseau déconnecté ?)"},
    {EBUSY, "le fichier ou le support est occupé"},
    {ETXTBSY, "le fichier est en cours d'utilisation"},
    {EXDEV, "le fichier ne peut pas être déplacé d'un support à un autre"},
    {ELOOP, "le chemin tourne en rond (trop de liens symboliques)"},
    {EINVAL, "ce nom ou cette opération n'est pas accepté par le support"},
    {ENOMEM, "la mémoire est insuffisante"},
    {EAGAIN, "la ressource est momentanément indisponible"},
    {EINTR, "l'opération a été interrompue"},
    {EMLINK, "le dossier contient trop d'éléments"},
    {ETIMEDOUT, "le support ne répond pas"},
};

// The system's own text of each error number, as Qt reports it, back to the number.
const QHash<QString, int>& numbersByText() {
  // The table is built once, on first use. When two numbers share a text, the lower one keeps it,
  // and empty texts are left out, so an empty errorString maps to 0.
  static const QHash<QString, int> table = [] {
    QHash<QString, int> t;
    for (int e = 1; e < 256; ++e) {
      const QString text = qt_error_string(e);
      if (!text.isEmpty() && !t.contains(text)) t.insert(text, e);
    }
    return t;
  }();
  return table;
}

}  // namespace

// Example: reason(0) gives the unexpected-error text, and a number outside the table, such as
// 9999, gives the generic text with 9999 in it.
QString reason(int error) {
  for (const Entry& e : kReasons)
    if (e.error == error) return QString::fromUtf8(e.reason);
  if (error == 0) return QStringLiteral("erreur inattendue du système");
  return QStringLiteral("erreur du système n° %1").arg(error);
}

QString reasonForPath(int error, const QString& path) {
  // For a missing file, the parent folder decides: with no folder /tmp/x, "/tmp/x/y.txt" gives
  // "dossier introuvable". A relative path is taken from the current folder.
  if (error == ENOENT && !path.isEmpty()) {
    const QString folder = QFileInfo(QDir::cleanPath(path)).absolutePath();
    return QFileInfo(folder).isDir() ? QStringLiteral("fichier introuvable") : QStringLiteral("dossier introuvable");
  }
  return reason(error);
}

// UnspecifiedError and values outside the enum fall through to the unexpected-error text.
QString reason(QFileDevice::FileError error) {
  switch (error) {
    case QFileDevice::NoError: return QStringLiteral("aucune erreur");
    case QFileDevice::ReadError: return QStringLiteral("erreur de lecture");
    case QFileDevice::WriteError: return QStringLiteral("erreur d'écriture (disque plein ou protégé ?)");
    case QFileDevice::FatalError: return QStringLiteral("erreur grave du support");
    case QFileDevice::ResourceError: return QStringLiteral("le disque est plein ou la mémoire est insuffisante");
    case QFileDevice::OpenError: return QStringLiteral("le fichier ne peut pas être ouvert");
    case QFileDevice::AbortError: return QStringLiteral("l'opération a été abandonnée");
    case QFileDevice::TimeOutError: return QStringLiteral("le support ne répond pas");
    case QFileDevice::RemoveError: return QStringLiteral("le fichier ne peut pas être supprimé");
    case QFileDevice::RenameError: return QStringLiteral("le fichier ne peut pas être renommé");
    case QFileDevice::PositionError: return QStringLiteral("erreur de position dans le fichier");
    case QFileDevice::ResizeError: return QStringLiteral("la taille du fichier ne peut pas être changée");
    case QFileDevice::PermissionsError: return QStringLiteral("les droits du fichier ne peuvent pas être changés");
    case QFileDevice::CopyError: return QStringLiteral("le fichier ne peut pas être copié");
    case QFileDevice::UnspecifiedError: break;
  }
  return QStringLiteral("erreur inattendue du système");
}

int errorNumberOf(const QFileDevice& file) {
  // The result is 0 when the text matches no system text, so numbers above 255 are never found.
  return numbersByText().value(file.errorString(), 0);
}

QString reasonOf(const QFileDevice& file) {
  const int error = errorNumberOf(file);
  // A matched number wins, and the file's name then tells a missing file from a missing folder.
  return error != 0 ? reasonForPath(error, file.fileName()) : reason(file.error());
}

QString reasonForText(const QString& systemText) {
  // The text is trimmed first; an unknown text gives 0 and so the unexpected-error text.
  return reason(numbersByText().value(systemText.trimmed(), 0));
}

}  // namespace SystemErrors
