#include "Presentations.h"

#include "Paths.h"
#include "Record.h"
#include "RecordKeys.h"
#include "TextFiles.h"

#include <QDir>

#include <algorithm>

namespace {

// Folder names in the order of a Windows folder listing: compared letter by letter in capitals
// (so "_images" comes after "Zoo"), ties broken by the exact names.
bool avant(const QString& a, const QString& b) {
  const int c = a.toUpper().compare(b.toUpper(), Qt::CaseSensitive);
  return c != 0 ? c < 0 : a < b;
}

// A presentation's record names its folder: a bare folder name of the program folder. A path,
// "..", "." or nothing names no presentation.
bool nom_dossier_valide(const QString& name) {
  const QString t = name.trimmed();
  return !t.isEmpty() && t != u"." && nom_nu(name);
}

}  // namespace

QString entree_liste(const QString& titre, const QString& dossier) {
  return titre.leftJustified(kLargeurTitre, u' ', true) + dossier;
}

QString dossier_entree(const QString& entree) { return entree.mid(kLargeurTitre); }

QStringList liste_presentations(const QString& dossierProgramme) {
  QStringList entries;
  const QString programme = avec_separateur(dossierProgramme);
  QStringList folders = QDir(programme).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
  std::sort(folders.begin(), folders.end(), avant);
  for (const QString& folder : folders) {
    const QString dossier = programme + folder + QDir::separator();
    const QString descr = dossier + QStringLiteral("descr.txt");
    if (!fichier_existe(descr)) continue;
    const QString record = lit_premiere_ligne(descr);
    if (!nom_dossier_valide(lit_champ(cle::kDossierPresentation, record))) continue;
    entries.append(entree_liste(lit_champ(cle::kTitrePresentation, record), dossier));
  }
  return entries;
}

QString lit_enreg_projet(const QString& dossier) {
  return lit_premiere_ligne(avec_separateur(dossier) + QStringLiteral("descr.txt"));
}
