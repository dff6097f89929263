/*
 * Keeps the last kEntrees presentation folders as one record in Récent.txt of the defaults folder.
 * lit reads the fields back in order, ajoute moves a folder to the front, and enregistrement
 * builds the line that replaces the file's whole content.
 */
#include "RecentList.h"

#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"

RecentList::RecentList(const QString& dossierDefaut) : dossierDefaut_(dossierDefaut) {}

QString RecentList::fichier() const { return dossierDefaut_ + QStringLiteral("Récent.txt"); }

bool RecentList::lit(QStringList* dossiers) const {
  // Cleared first, so a caller gets an empty list when the file is missing.
  dossiers->clear();
  if (!fichier_existe(fichier())) return false;
  const QString record = lit_premiere_ligne(fichier());
  for (int n = 1; n <= kEntrees; ++n) dossiers->append(lit_champ(cle::recent(n), record));
  return true;
}

bool RecentList::ajoute(const QString& dossier, QString* errorText) const {
  QStringList champs;
  // An unreadable or missing file starts from kEntrees empty fields, so the indexing below stays
  // in range.
  if (!lit(&champs)) champs = QStringList(kEntrees, QString());
  int p = kEntrees;
  for (int i = 0; i < kEntrees; ++i) {
    // A folder already listed moves up instead of appearing twice: with A, B, C, D and C asked
    // for, p is 3, the loop copies B into the third field and A into the second, giving C, A, B,
    // D.
    if (champs[i].compare(dossier, Qt::CaseInsensitive) == 0) {
      p = i + 1;
      break;
    }
  }
  for (int i = p; i >= 2; --i)
    if (!champs[i - 2].isEmpty()) champs[i - 1] = champs[i - 2];
  champs[0] = dossier;
  return ecrit_lignes(fichier(), {enregistrement(champs)}, errorText);
}

QString RecentList::enregistrement(const QStringList& dossiers) {
  QString record;
  for (int n = 1; n <= kEntrees; ++n) record += cle::recent(n) + dossiers.value(n - 1) + u'|';
  return record;
}
