#include "LinkActions.h"

#include "EditorEnvironment.h"
#include "Modeles.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"

#include <cmath>

using Objet = PageDocument::Objet;

namespace {

// What a new link copies from the page's own object of the matching kind, so that it shows its
// content at the same place and in the same style.
struct Copie {
  const QString& type;
  Objet objet;
  QList<QString> champs;
};

const QList<Copie>& copies() {
  static const QList<Copie> table = {
      {genre::kLienTexte,
       Objet::Texte,
       {cle::kX, cle::kY, cle::kLargeur, cle::kHauteur, cle::kPolice, cle::kGras, cle::kItalique, cle::kTaille,
        cle::kAlignement, cle::kCouleur, cle::kOmbre, cle::kOmbreCouleur}},
      {genre::kLienVignette, Objet::Vignette, {cle::kX, cle::kY, cle::kLargeur, cle::kHauteur, cle::kRapport}},
      {genre::kLienVideo, Objet::Video, {cle::kX, cle::kY, cle::kLargeur, cle::kHauteur, cle::kRapport}},
  };
  return table;
}

}  // namespace

LinkActions::LinkActions(EditorEnvironment& env) : env_(env) {}

const LinkRecordDialog& LinkActions::dialogue(const QString& type) const {
  static const LinkRecordDialog kAucun;
  // The end-of-presentation link has no dialog of its own: only its look is chosen.
  if (type == genre::kLienSortie) return env_.dialogues().aspect_bouton;
  if (genre::est_lien(type)) return env_.dialogues().lien;
  return kAucun;
}

QString LinkActions::enreg_nouveau(const QString& type) const {
  // Page links keep no model: nom_modele is empty and the default record is the start.
  QString enreg = enreg_depart(env_.contexte().dossiers.defaut, type);
  for (const Copie& copie : copies()) {
    if (copie.type != type) continue;
    const PageDocument::Etat objet = env_.document().unique(copie.objet);
    if (!objet.present) break;
    for (const QString& key : copie.champs)
      if (a_champ(key, objet.enreg)) enreg = ecrit_champ(key, enreg, lit_champ(key, objet.enreg));
  }
  return enreg;
}

QString LinkActions::regle_carre(const QString& record) {
  const double forme = std::floor(lit_nombre_champ(cle::kBtnFormeCadre, record));
  if (std::fmod(forme + 1, 2.0) != 0) return record;
  return ecrit_champ(cle::kBtnLargeur, record, lit_champ(cle::kBtnHauteur, record));
}

int LinkActions::ajoute(const QString& type) {
  PageDocument& doc = env_.document();
  const LinkRecordDialog& dlg = dialogue(type);
  if (!dlg || !doc.a_une_page()) return -1;
  const QString reponse = dlg(enreg_nouveau(type), LinkRequest::New);
  // A cancel, the close box included, adds nothing: the free slot stays free for the next button.
  if (reponse.isEmpty()) return -1;
  const QString enreg = regle_carre(reponse);
  const int slot = doc.ajoute_bouton(enreg, QStringLiteral("Ajouter un lien"));
  env_.memorise_modele(enreg);
  return slot;
}

void LinkActions::modifie(int slot) {
  PageDocument& doc = env_.document();
  const PageDocument::Etat etat = doc.bouton(slot);
  if (!etat.present) return;
  const LinkRecordDialog& dlg = dialogue(lit_champ(cle::kType, etat.enreg));
  if (!dlg) return;
  const QString reponse = dlg(etat.enreg, LinkRequest::Existing);
  if (reponse.isEmpty() || reponse == etat.enreg) return;
  doc.pose({Objet::Bouton, slot}, reponse, QStringLiteral("Modifier le lien"));
}
