/*
 * Locates and reads the pages of a presentation folder. ouvre_presentation runs first and turns a
 * folder or its descr.txt into the absolute folder path that the constructor expects. The
 * constructor derives the folder variables once, and depart, cible and fichiersPages look up page
 * files in the scenario folder those variables hold. litPage rejects a page whose records hold a
 * NUL and turns every failure into a French message.
 */
#include "PresentationPages.h"

#include "core/Page.h"
#include "core/Paths.h"
#include "core/Record.h"
#include "core/RecordKeys.h"

#include <QDir>

namespace {

constexpr auto kDescr = "descr.txt";

// A page read from a binary file holds NUL characters, which no record holds.
bool estBinaire(const Page& page) {
  // One NUL in any record marks the page as binary; a page with no records counts as text.
  for (const QString& record : page.enregistrements())
    if (record.contains(QChar(0))) return true;
  return false;
}

}  // namespace

PresentationPages::PresentationPages(const QString& dossier) {
  // The presentation folder is set from the given path rather than from a project record, and the
  // subfolders are then derived from it.
  d_ = dossiers_programme(dossier_parent(avec_separateur(dossier)));
  d_.presentation = avec_separateur(dossier);
  fixe_dossiers(d_);
}

RecordFile PresentationPages::depart() const {
  return trouve_fichier(d_, FileKind::Scenario, QStringLiteral("depart.dat"));
}

RecordFile PresentationPages::cible(const QString& record) const {
  const QString name = lit_champ(cle::kFichierPage, record);
  // A blank page name gives an empty RecordFile instead of a lookup.
  if (name.trimmed().isEmpty()) return {};
  return trouve_fichier(d_, FileKind::Scenario, name);
}

QFileInfoList PresentationPages::fichiersPages() const {
  QFileInfoList pages;
  // Hidden and system files are listed too, sorted with letter case ignored.
  const QFileInfoList fichiers =
      QDir(d_.scenario).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& info : fichiers)
    if (info.fileName().endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive)) pages << info;
  return pages;
}

bool PresentationPages::contient(const QFileInfo& info) const {
  return est_dans_dossier(info.absoluteFilePath(), d_.presentation);
}

bool PresentationPages::litPage(const QString& chemin, Page* page, QString* erreur, FileStamp* stamp) {
  QString texte;
  // When lit_page leaves texte empty, as for a binary page that was read without error, the
  // generic message explains the failure.
  if (lit_page(chemin, page, kPlayerPageLimit, &texte, stamp) && !estBinaire(*page)) return true;
  if (texte.isEmpty()) texte = QStringLiteral("Le fichier ne contient pas du texte.");
  if (erreur) *erreur = texte;
  return false;
}

bool ouvre_presentation(const QString& dossier, QString* chemin, QString* erreur) {
  QFileInfo info(dossier);
  if (info.isFile() && info.fileName().compare(QLatin1String(kDescr), Qt::CaseInsensitive) == 0)
    info = QFileInfo(info.absolutePath());
  *chemin = info.absoluteFilePath();
  if (!info.exists()) {
    *erreur = QStringLiteral("Le dossier « %1 » n’existe pas.").arg(dossier);
    return false;
  }
  // Something else bears the name (a file, a pipe...): said as the player says it.
  if (!info.isDir()) {
    *erreur = QStringLiteral("« %1 » n’est ni le dossier d’une présentation ni son fichier descr.txt.")
                  .arg(QDir::toNativeSeparators(QDir::cleanPath(*chemin)));
    return false;
  }
  // Listing a folder needs both read and execute permission.
  if (!info.isReadable() || !info.isExecutable()) {
    *erreur = QStringLiteral("Le dossier « %1 » ne peut pas être lu.").arg(*chemin);
    return false;
  }
  if (!trouve_fichier(*chemin, QString::fromLatin1(kDescr)).found()) {
    *erreur = QStringLiteral("Le dossier « %1 » n’est pas une présentation : il ne contient pas de fichier « descr.txt ».").arg(*chemin);
    return false;
  }
  return true;
}
