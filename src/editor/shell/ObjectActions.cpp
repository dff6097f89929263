#include "ObjectActions.h"

#include "EditorEnvironment.h"
#include "Modeles.h"
#include "core/DefaultRecords.h"
#include "core/Paths.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "page/PageLimits.h"

#include <cmath>

using Objet = PageDocument::Objet;

namespace {

// The record with [RAPPORT] taken from a chooser's answer and [HAUTEUR] made to match it at the
// width the record keeps. A ratio that is not a positive number (missing, zero, negative), or so
// small that no page could hold the height, would give a meaningless height: both fields then
// stay as they were.
QString applique_rapport(QString enreg, const QString& reponse) {
  const QString rapport = lit_champ(cle::kRapport, reponse);
  const double r = lit_nombre(rapport);
  if (!(r > 0) || !std::isfinite(r)) return enreg;
  const double hauteur = std::floor(lit_nombre_champ(cle::kLargeur, enreg) / r);
  if (!std::isfinite(hauteur) || std::abs(hauteur) > PageLimits::kMaxPixels) return enreg;
  enreg = ecrit_champ(cle::kRapport, enreg, rapport);
  return ecrit_champ(cle::kHauteur, enreg, texte_nombre(hauteur));
}

// The start of a chooser's request: the filter, the remembered source folder, the destination.
QString requete(const QString& filtre, const QString& source, const QString& destination) {
  return cle::kFiltre + filtre + u'|' + cle::kDossierSource + source + u'|' + cle::kDossierDestination + destination +
         u'|' + cle::kRenomme + QStringLiteral("0|") + cle::kFichier + QStringLiteral("0|");
}

}  // namespace

ObjectActions::ObjectActions(EditorEnvironment& env) : env_(env) {}

// --- Titles and text zones --------------------------------------------------------------------

QString ObjectActions::formate(Objet objet, const QString& enreg, const FormatDialog& dialogue) {
  env_.apercu(objet, enreg);
  const Apercu apercu = [this, objet](const QString& r) { env_.apercu(objet, r); };
  const QString reponse = dialogue(enreg, apercu);
  // The canvas shows the document again (the object hidden when it was being added); a
  // confirmed record reaches it through the document.
  env_.remontre(objet);
  return reponse;
}

void ObjectActions::ajoute_forme(Objet objet, const QString& type, const FormatDialog& dialogue,
                                  const QString& texte) {
  PageDocument& doc = env_.document();
  if (!dialogue || !doc.a_une_page() || doc.unique(objet).present) return;
  QString enreg = enreg_depart(env_.contexte().dossiers.defaut, type);
  // A new title first reads the page's name.
  if (objet == Objet::Titre)
    enreg = ecrit_champ(cle::kLigneTitre, enreg, extrait_nom(lit_champ(cle::kFichierPage, doc.page()).trimmed()));
  const QString reponse = formate(objet, enreg, dialogue);
  if (reponse.isEmpty()) return;
  doc.pose({objet, -1}, reponse, texte);
  env_.memorise_modele(reponse);
}

void ObjectActions::ajoute_titre() {
  ajoute_forme(Objet::Titre, genre::kTitre, env_.dialogues().titre_forme, QStringLiteral("Ajouter un titre"));
}

void ObjectActions::ajoute_texte() {
  ajoute_forme(Objet::Texte, genre::kTexte, env_.dialogues().texte_forme,
               QStringLiteral("Ajouter une zone de texte"));
}

// --- Pictures, videos and sounds --------------------------------------------------------------

bool ObjectActions::choisit_image(QString& enreg) {
  const RecordDialog& dialogue = env_.dialogues().selection_image;
  if (!dialogue) return false;
  EditorContext& c = env_.contexte();
  QString demande = requete(QStringLiteral("*.jpg;*.bmp;*.gif;*.wmf"), lit_champ(cle::kSourceImage, c.parametres),
                            c.dossiers.vignette) +
                    cle::kLargeur + QStringLiteral("0|") + cle::kHauteur + QStringLiteral("0|") + cle::kRapport +
                    QStringLiteral("1|");
  demande = ecrit_champ(cle::kFichier, demande, lit_champ(cle::kFichierVignette, enreg).trimmed());
  const QString reponse = dialogue(demande);
  if (reponse.isEmpty()) return false;
  enreg = ecrit_champ(cle::kFichierVignette, enreg, lit_champ(cle::kFichier, reponse));
  enreg = applique_rapport(enreg, reponse);
  c.parametres = ecrit_champ(cle::kSourceImage, c.parametres, lit_champ(cle::kDossierSource, reponse));
  return true;
}

bool ObjectActions::choisit_video(QString& enreg) {
  const RecordDialog& dialogue = env_.dialogues().selection_video;
  if (!dialogue) return false;
  EditorContext& c = env_.contexte();
  QString demande = requete(QStringLiteral("*.avi;*.mpg;*.mpeg;*.mov;*.mp4;*.mts;*.m2ts"),
                            lit_champ(cle::kSourceVideo, c.parametres), c.dossiers.video) +
                    cle::kLargeur + QStringLiteral("0|") + cle::kHauteur + QStringLiteral("0|") + cle::kRapport +
                    QStringLiteral("1|") + cle::kVolumeG + QStringLiteral("0|") + cle::kVolumeD + QStringLiteral("0|");
  demande = ecrit_champ(cle::kFichier, demande, lit_champ(cle::kFichierVideo, enreg).trimmed());
  demande = ecrit_champ(cle::kVolumeG, demande, lit_champ(cle::kVolumeG, enreg));
  demande = ecrit_champ(cle::kVolumeD, demande, lit_champ(cle::kVolumeD, enreg));
  const QString reponse = dialogue(demande);
  if (reponse.isEmpty()) return false;
  enreg = ecrit_champ(cle::kFichierVideo, enreg, lit_champ(cle::kFichier, reponse));
  enreg = applique_rapport(enreg, reponse);
  enreg = ecrit_champ(cle::kVolumeG, enreg, lit_champ(cle::kVolumeG, reponse));
  enreg = ecrit_champ(cle::kVolumeD, enreg, lit_champ(cle::kVolumeD, reponse));
  c.parametres = ecrit_champ(cle::kSourceVideo, c.parametres, lit_champ(cle::kDossierSource, reponse));
  return true;
}

bool ObjectActions::choisit_son(QString& enreg) {
  const RecordDialog& dialogue = env_.dialogues().selection_son;
  if (!dialogue) return false;
  EditorContext& c = env_.contexte();
  QString demande = requete(QStringLiteral("*.wav;*.mp3;*.mid"), lit_champ(cle::kSourceSon, c.parametres),
                            c.dossiers.son) +
                    cle::kVolumeG + QStringLiteral("0|") + cle::kVolumeD + QStringLiteral("0|");
  demande = ecrit_champ(cle::kFichier, demande, lit_champ(cle::kFichierSon, enreg));
  demande = ecrit_champ(cle::kVolumeG, demande, lit_champ(cle::kVolumeG, enreg));
  demande = ecrit_champ(cle::kVolumeD, demande, lit_champ(cle::kVolumeD, enreg));
  const QString reponse = dialogue(demande);
  if (reponse.isEmpty()) return false;
  enreg = ecrit_champ(cle::kFichierSon, enreg, lit_champ(cle::kFichier, reponse));
  enreg = ecrit_champ(cle::kVolumeG, enreg, lit_champ(cle::kVolumeG, reponse));
  enreg = ecrit_champ(cle::kVolumeD, enreg, lit_champ(cle::kVolumeD, reponse));
  c.parametres = ecrit_champ(cle::kSourceSon, c.parametres, lit_champ(cle::kDossierSource, reponse));
  return true;
}

void ObjectActions::ajoute_vignette() {
  PageDocument& doc = env_.document();
  if (!doc.a_une_page() || doc.unique(Objet::Vignette).present) return;
  QString enreg = enreg_defaut(genre::kVignette);
  if (choisit_image(enreg)) doc.pose({Objet::Vignette, -1}, enreg, QStringLiteral("Ajouter une image"));
}

void ObjectActions::ajoute_video() {
  PageDocument& doc = env_.document();
  if (!doc.a_une_page() || doc.unique(Objet::Video).present) return;
  QString enreg = enreg_defaut(genre::kVideo);
  if (choisit_video(enreg)) doc.pose({Objet::Video, -1}, enreg, QStringLiteral("Ajouter une vidéo"));
}

void ObjectActions::ajoute_son() {
  PageDocument& doc = env_.document();
  if (!doc.a_une_page() || doc.unique(Objet::Son).present) return;
  QString enreg = enreg_defaut(genre::kSon);
  // A sound is added only once it names a file.
  if (choisit_son(enreg) && !lit_champ(cle::kFichierSon, enreg).trimmed().isEmpty())
    doc.pose({Objet::Son, -1}, enreg, QStringLiteral("Ajouter un son"));
}

// --- The context menu -------------------------------------------------------------------------

void ObjectActions::modifie(Objet objet) {
  PageDocument& doc = env_.document();
  const PageDocument::Etat etat = doc.unique(objet);
  if (objet == Objet::Page || objet == Objet::Bouton || !etat.present) return;
  EditorDialogs& d = env_.dialogues();
  QString enreg = etat.enreg;
  QString texte;
  bool confirme = false;
  switch (objet) {
    case Objet::Titre:
      if (!d.titre_forme) return;
      enreg = formate(objet, enreg, d.titre_forme);
      confirme = !enreg.isEmpty();
      texte = QStringLiteral("Modifier le titre");
      break;
    case Objet::Texte:
      if (!d.texte_forme) return;
      enreg = formate(objet, enreg, d.texte_forme);
      confirme = !enreg.isEmpty();
      texte = QStringLiteral("Modifier la zone de texte");
      break;
    case Objet::Vignette:
      confirme = choisit_image(enreg);
      texte = QStringLiteral("Modifier l'image");
      break;
    case Objet::Video:
      confirme = choisit_video(enreg);
      texte = QStringLiteral("Modifier la vidéo");
      break;
    case Objet::Son:
      confirme = choisit_son(enreg);
      texte = QStringLiteral("Modifier le son");
      break;
    default: return;
  }
  // A confirmation that changed nothing leaves the history as it was.
  if (confirme && enreg != etat.enreg) doc.pose({objet, -1}, enreg, texte);
}

void ObjectActions::proprietes(const QString& objetMenu, int slot) {
  const RecordDialog& dialogue = env_.dialogues().proprietes;
  if (!dialogue) return;
  PageDocument& doc = env_.document();
  PageDocument::Cible cible;
  if (slot >= 0) cible = {Objet::Bouton, slot};
  else if (objetMenu == u"fond") cible = {Objet::Page, -1};
  else if (!PageDocument::cible_du_type(objetMenu, &cible) || cible.objet == Objet::Page || cible.objet == Objet::Bouton)
    return;
  const PageDocument::Etat etat = doc.etat(cible);
  if (!etat.present) return;
  const QString reponse = dialogue(etat.enreg);
  if (reponse.isEmpty() || reponse == etat.enreg) return;
  const QString texte = QStringLiteral("Modifier les propriétés");
  if (cible.objet == Objet::Page) doc.change_page(reponse, texte);
  else doc.pose(cible, reponse, texte);
}
