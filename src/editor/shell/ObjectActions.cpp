#include "ObjectActions.h"

#include "EditorEnvironment.h"
#include "Modeles.h"
#include "core/DefaultRecords.h"
#include "core/Paths.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "page/DeplaceObjet.h"
#include "page/PageLimits.h"

#include <cmath>
#include <functional>

using Objet = PageDocument::Objet;
using Cible = PageDocument::Cible;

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

// Significant digits of the place and size fields, as the canvas writes them.
constexpr int kChiffres = 7;

// What the size and position dialog is handed for an object of the page, and how its answer
// goes back into the object's record. The dialog places a text zone, a picture or a video: a
// page's text zone, picture and video go to it as the link records that show the same object;
// any other object (a title, the sound, a link button) goes as a bordered frame of its size, free
// to resize when the object is, keeping its proportions otherwise (the object then takes only
// the frame's place).
struct Placement {
  QString demande;
  std::function<QString(const QString& enreg, const QString& reponse)> reponse;
};

// The answer as the object's own record: the same fields, under the object's kind.
QString meme_objet(const QString& enreg, const QString& reponse) {
  return ecrit_champ(cle::kType, reponse, lit_champ(cle::kType, enreg));
}

Placement placement_de(const QString& enreg, const QRect& zone) {
  const QString type = lit_champ(cle::kType, enreg);
  if (type == genre::kTexte) return {ecrit_champ(cle::kType, enreg, genre::kLienTexte), meme_objet};
  if (type == genre::kVignette) return {ecrit_champ(cle::kType, enreg, genre::kLienVignette), meme_objet};
  if (type == genre::kVideo) return {ecrit_champ(cle::kType, enreg, genre::kLienVideo), meme_objet};

  const bool lien = genre::est_lien(type);
  const QString& cleX = lien ? cle::kBtnX : cle::kX;
  const QString& cleY = lien ? cle::kBtnY : cle::kY;
  // The size the object shows on the canvas (a title's follows its text, a symbol's its glyph);
  // a button's recorded one when it is not shown.
  QSizeF taille = zone.size();
  if (lien && taille.isEmpty())
    taille = QSizeF(lit_nombre_champ(cle::kBtnLargeur, enreg), lit_nombre_champ(cle::kBtnHauteur, enreg));
  const Geometrie g{lit_nombre_champ(cleX, enreg), lit_nombre_champ(cleY, enreg), taille.width(), taille.height()};
  const std::optional<ArgumentsDeplacement> args = arguments_deplacement(enreg, g);
  const bool redimensionne = lien && !(args && args->sans_redim);
  // A frame without a ratio resizes freely; one with keeps its proportions.
  QString rapport;
  if (args && args->garde_rapport) rapport = texte_nombre(args->rapport, kChiffres);
  else if (!redimensionne && taille.height() > 0) rapport = texte_nombre(taille.width() / taille.height(), kChiffres);
  QString demande = cle::kType + genre::kLienVignette + u'|';
  demande = ecrit_champ(cle::kX, demande, lit_champ(cleX, enreg));
  demande = ecrit_champ(cle::kY, demande, lit_champ(cleY, enreg));
  demande = ecrit_champ(cle::kLargeur, demande, texte_nombre(taille.width(), kChiffres));
  demande = ecrit_champ(cle::kHauteur, demande, texte_nombre(taille.height(), kChiffres));
  demande = ecrit_champ(cle::kRapport, demande, rapport);
  return {demande, [lien, redimensionne](const QString& avant, const QString& reponse) {
            QString r = avant;
            r = ecrit_champ(lien ? cle::kBtnX : cle::kX, r, lit_champ(cle::kX, reponse));
            r = ecrit_champ(lien ? cle::kBtnY : cle::kY, r, lit_champ(cle::kY, reponse));
            if (redimensionne) {
              r = ecrit_champ(cle::kBtnLargeur, r, lit_champ(cle::kLargeur, reponse));
              r = ecrit_champ(cle::kBtnHauteur, r, lit_champ(cle::kHauteur, reponse));
            }
            return r;
          }};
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

bool ObjectActions::ajoute_forme(Objet objet, const QString& type, const FormatDialog& dialogue,
                                  const QString& texte) {
  PageDocument& doc = env_.document();
  if (!dialogue || !doc.a_une_page() || doc.unique(objet).present) return false;
  QString enreg = enreg_depart(env_.contexte().dossiers.defaut, type);
  // A new title first reads the page's name.
  if (objet == Objet::Titre)
    enreg = ecrit_champ(cle::kLigneTitre, enreg, extrait_nom(lit_champ(cle::kFichierPage, doc.page()).trimmed()));
  const QString reponse = formate(objet, enreg, dialogue);
  if (reponse.isEmpty()) return false;
  doc.pose({objet, -1}, reponse, texte);
  env_.memorise_modele(reponse);
  return true;
}

bool ObjectActions::ajoute_titre() {
  return ajoute_forme(Objet::Titre, genre::kTitre, env_.dialogues().titre_forme, QStringLiteral("Ajouter un titre"));
}

bool ObjectActions::ajoute_texte() {
  return ajoute_forme(Objet::Texte, genre::kTexte, env_.dialogues().texte_forme,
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

bool ObjectActions::ajoute_vignette() {
  PageDocument& doc = env_.document();
  if (!doc.a_une_page() || doc.unique(Objet::Vignette).present) return false;
  QString enreg = enreg_defaut(genre::kVignette);
  if (!choisit_image(enreg)) return false;
  doc.pose({Objet::Vignette, -1}, enreg, QStringLiteral("Ajouter une image"));
  return true;
}

bool ObjectActions::ajoute_video() {
  PageDocument& doc = env_.document();
  if (!doc.a_une_page() || doc.unique(Objet::Video).present) return false;
  QString enreg = enreg_defaut(genre::kVideo);
  if (!choisit_video(enreg)) return false;
  doc.pose({Objet::Video, -1}, enreg, QStringLiteral("Ajouter une vidéo"));
  return true;
}

bool ObjectActions::ajoute_son() {
  PageDocument& doc = env_.document();
  if (!doc.a_une_page() || doc.unique(Objet::Son).present) return false;
  QString enreg = enreg_defaut(genre::kSon);
  // A sound is added only once it names a file.
  if (!choisit_son(enreg) || lit_champ(cle::kFichierSon, enreg).trimmed().isEmpty()) return false;
  doc.pose({Objet::Son, -1}, enreg, QStringLiteral("Ajouter un son"));
  return true;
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

// --- Place and size ---------------------------------------------------------------------------

void ObjectActions::positionne(Cible cible) {
  const RecordDialog& dialogue = env_.dialogues().positionner;
  PageDocument& doc = env_.document();
  if (!dialogue || cible.objet == Objet::Page || !doc.a_une_page()) return;
  const PageDocument::Etat etat = doc.etat(cible);
  if (!etat.present) return;
  const Placement placement = placement_de(etat.enreg, env_.zone(cible));
  // An object wholly off the page could not be seen, nor taken, in the dialog, which shows the
  // page alone: it opens at the nearest place on the page, which "Ok" keeps.
  QString demande = placement.demande;
  const Geometrie g{lit_nombre_champ(cle::kX, demande), lit_nombre_champ(cle::kY, demande),
                    lit_nombre_champ(cle::kLargeur, demande), lit_nombre_champ(cle::kHauteur, demande)};
  const QPointF place = place_dans_page(g, env_.taille_page());
  if (place != QPointF(g.gauche, g.haut)) {
    demande = ecrit_champ(cle::kX, demande, texte_nombre(place.x(), kChiffres));
    demande = ecrit_champ(cle::kY, demande, texte_nombre(place.y(), kChiffres));
  }
  const QString reponse = dialogue(demande);
  if (reponse.isEmpty() || reponse == placement.demande) return;
  const QString apres = placement.reponse(etat.enreg, reponse);
  if (apres != etat.enreg) doc.pose(cible, apres, QStringLiteral("Position et taille"));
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
