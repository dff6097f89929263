#include "Presentations.h"

#include "Paths.h"
#include "Record.h"
#include "TextFiles.h"

#include <QDir>

QString entree_liste(const QString& titre, const QString& dossier) {
  return titre.leftJustified(kLargeurTitre, u' ', true) + dossier;
}

QString dossier_entree(const QString& entree) { return entree.mid(kLargeurTitre); }

QStringList liste_presentations(const QString& dossierProgramme) {
  QStringList entries;
  const QString programme = avec_separateur(dossierProgramme);
  const QStringList folders = QDir(programme).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& folder : folders) {
    const QString dossier = programme + folder + QDir::separator();
    const QString descr = dossier + QStringLiteral("descr.txt");
    if (!fichier_existe(descr)) continue;
    const QString titre = lit_champ(QStringLiteral("[TITRE_PRESENTATION]"), lit_premiere_ligne(descr));
    entries.append(entree_liste(titre, dossier));
  }
  return entries;
}

QString lit_enreg_projet(const QString& dossier) {
  return lit_premiere_ligne(avec_separateur(dossier) + QStringLiteral("descr.txt"));
}
