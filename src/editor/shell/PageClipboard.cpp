#include "PageClipboard.h"

#include "PageDocument.h"
#include "core/Record.h"
#include "core/RecordKeys.h"

namespace {

const QString kFinLigne = QStringLiteral("\r\n");

}  // namespace

void PageClipboard::copie_toute_page(const PageDocument& doc) {
  const Page page = doc.exporte();
  QString texte;
  for (const QString& r : page.enregistrements()) texte += r + kFinLigne;
  presse_ = texte;
}

void PageClipboard::copie_liens(const PageDocument& doc) {
  for (int i = 0; i < doc.nb_slots(); ++i) {
    const PageDocument::Etat e = doc.bouton(i);
    if (e.present) presse_ += e.enreg + kFinLigne;
  }
}

bool PageClipboard::colle(PageDocument& doc) const {
  if (!doc.a_une_page() || presse_.isEmpty()) return false;
  QList<PageDocument::Changement> changements;
  // The records are the lines of the clipboard; a "|" is added at the end so that a last record
  // without its line end still ends its last field, and a tail of three characters or fewer
  // holds no record.
  const QString texte = presse_ + u'|';
  qsizetype debut = 0;
  while (texte.size() - debut > 3) {
    qsizetype fin = texte.indexOf(kFinLigne, debut);
    if (fin < 0) fin = texte.size();
    const QString r = texte.mid(debut, fin - debut);
    debut = fin + kFinLigne.size();
    PageDocument::Cible c;
    if (!PageDocument::cible_du_type(lit_champ(cle::kType, r), &c)) continue;
    QString enreg = r;
    // The pasted look must not rename the page: saving would write over the page it came from.
    if (c.objet == PageDocument::Objet::Page)
      enreg = ecrit_champ(cle::kFichierPage, r, lit_champ(cle::kFichierPage, doc.page()));
    changements.append({c, {true, enreg}});
  }
  doc.applique(changements, QStringLiteral("Coller"));
  return true;
}
