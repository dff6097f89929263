/*
 * Reads, completes and writes the per-kind model records. A table maps each kind to its model name
 * and to the fields emptied before saving. Reading accepts only a printable line of the same kind
 * and fills in absent fields from the default record. Writing does nothing for a kind missing from
 * the table.
 */
#include "Modeles.h"

#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"

#include <QList>

namespace {

// One row per kind that keeps a model; nom is the name handed to the model file reader and writer.
struct Modele {
  const QString& type;
  const char* nom;
  QList<QString> vides;  // fields emptied in the model
};

const QList<Modele>& modeles() {
  static const QList<Modele> table = {
      {genre::kTitre, "TITRE", {cle::kLigneTitre}},
      {genre::kTexte, "TEXTE", {cle::kFichierTexte}},
      {genre::kLienTexte, "LIEN_TEXTE", {cle::kFichierTexte, cle::kFichierSon, cle::kInfoBulle}},
      {genre::kLienVignette, "LIEN_VIGNETTE", {cle::kFichierVignette, cle::kFichierSon, cle::kInfoBulle}},
      {genre::kLienVideo, "LIEN_VIDEO", {cle::kFichierVideo, cle::kInfoBulle}},
      {genre::kLienSon, "LIEN_SON", {cle::kFichierSon, cle::kInfoBulle}},
      {genre::kLienApplication, "LIEN_APPLICATION", {cle::kFichierApplication, cle::kInfoBulle}},
      {genre::kLienWeb, "LIEN_WEB", {cle::kLigneAdresse, cle::kInfoBulle}},
      {genre::kLienDocument, "LIEN_DOCUMENT", {cle::kFichierDocument, cle::kInfoBulle}},
      {genre::kLienSortie, "LIEN_SORTIE", {}},
  };
  return table;
}

// A linear search; any kind not in the table gives null.
const Modele* modele_de(const QString& type) {
  for (const Modele& m : modeles())
    if (m.type == type) return &m;
  return nullptr;
}

// A line that can be a record: not empty, ended by "|", and free of the control characters a
// binary file brings.
bool ligne_de_record(const QString& line) {
  if (line.isEmpty() || !line.endsWith(u'|')) return false;
  // Tab is the only character below 0x20 allowed; DEL and U+FFFD, which decoding puts in place of
  // bad bytes, also reject the line.
  for (QChar c : line)
    if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F || c == QChar::ReplacementCharacter) return false;
  return true;
}

}  // namespace

QString nom_modele(const QString& type) {
  const Modele* m = modele_de(type);
  return m ? QString::fromLatin1(m->nom) : QString();
}

// A key counts only at the record's start or right after a "|", so its text inside another field's
// value is not taken for a field.
bool a_champ(const QString& key, const QString& record) {
  return record.startsWith(key) || record.contains(u'|' + key);
}

QString lit_modele_valable(const QString& dossierDefaut, const QString& type) {
  const QString nom = nom_modele(type);
  if (nom.isEmpty()) return {};
  QString record = lit_modele(dossierDefaut, nom);
  // A file holding a record of another kind is dropped whole rather than completed.
  if (!ligne_de_record(record) || lit_champ(cle::kType, record) != type) return {};
  // A model written by another version may lack fields: they take their default value, so that
  // every reader finds each field of the kind.
  const QString defaut = enreg_defaut(type);
  for (const QString& champ : defaut.split(u'|', Qt::SkipEmptyParts)) {
    // For a default field "[X]12" the key is "[X]"; when the record lacks it, the whole field,
    // value included, is appended.
    const qsizetype fin = champ.indexOf(u']');
    if (fin < 0) continue;
    const QString key = champ.left(fin + 1);
    if (!a_champ(key, record)) record += champ + u'|';
  }
  return record;
}

QString enreg_depart(const QString& dossierDefaut, const QString& type) {
  const QString modele = lit_modele_valable(dossierDefaut, type);
  // An empty model means none is usable, so the default record is the start.
  return modele.isEmpty() ? enreg_defaut(type) : modele;
}

QString enreg_modele(const QString& record) {
  const Modele* m = modele_de(lit_champ(cle::kType, record));
  if (!m) return record;
  QString out = record;
  // A field the record lacks is left absent rather than added empty.
  for (const QString& key : m->vides)
    if (a_champ(key, out)) out = ecrit_champ(key, out, QString());
  return out;
}

bool ecrit_modele_de(const QString& dossierDefaut, const QString& record, QString* errorText) {
  const QString nom = nom_modele(lit_champ(cle::kType, record));
  // A kind with no model counts as a success, so callers report nothing.
  if (nom.isEmpty()) return true;
  return ecrit_modele(dossierDefaut, nom, enreg_modele(record), errorText);
}
