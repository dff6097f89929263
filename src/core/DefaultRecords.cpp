/*
 * Builds a table of default records keyed by kind name, once, and hands out copies by name. Each
 * record is a string of fields, each written as key, value and a bar, in the listed order. Link
 * records share one block of button fields, placed between their type field and their own fields.
 * The table is a function-local static, so it is built on the first call of enreg_defaut rather
 * than at startup.
 */
#include "DefaultRecords.h"

#include "RecordKeys.h"

#include <QHash>

#include <initializer_list>

namespace {

// One field of a default record.
struct Champ {
  // The key text as written; no separator is put between it and the value.
  QString key;
  // A view only: every value here is a literal or a QString that lives through the enreg call that
  // reads it, such as the kind passed to lien.
  QStringView value;
};

// The record of these fields, each written "key" "value" "|", in this order.
QString enreg(std::initializer_list<Champ> champs) {
  // Fields are joined with only a bar after each value, so the fields {k, "1"} and {j, "2"} give
  // "k1|j2|"; an empty list gives an empty record.
  QString record;
  for (const Champ& c : champs) {
    record += c.key;
    record += c.value;
    record += u'|';
  }
  return record;
}

// The common button part of every link record.
QString bouton() {
  // Every link kind starts from these same button fields, so a change here changes the default of
  // all link kinds at once.
  return enreg({{cle::kBtnAspect, u"symbole"}, {cle::kBtnCodeSymbole, u"240"}, {cle::kBtnTailleSymbole, u"40"},
                {cle::kBtnX, u"20"}, {cle::kBtnY, u"20"}, {cle::kBtnFormeCadre, u"1"}, {cle::kBtnEpaisseurCadre, u"1"},
                {cle::kBtnLargeur, u"50"}, {cle::kBtnHauteur, u"50"}, {cle::kBtnCouleur, u"16711680"},
                {cle::kBtnOmbre, u"1"}, {cle::kBtnOmbreCouleur, u"16777215"}});
}

QString lien(const QString& kind, std::initializer_list<Champ> champs) {
  // Order matters: the type field first, then the button block, then the link's own fields, so
  // each link record reads type, aspect, and so on.
  return enreg({{cle::kType, kind}}) + bouton() + enreg(champs);
}

const QHash<QString, QString>& defaults() {
  // Keyed by kind name, with the kind's own name as the type value. Only the projet record has no
  // type field and starts with its version. Its fichierMusique, volumeGMusique and volumeDMusique
  // entries for 0 to 3 give four music slots, each with a file and two volumes. Link kinds differ
  // only after the button block: lien page carries a target page and a background, lien texte
  // carries text layout plus a sound and volumes, and lien sortie carries nothing but its tooltip.
  static const QHash<QString, QString> table = {
      {genre::kPage, enreg({{cle::kType, genre::kPage}, {cle::kFichierPage, u""}, {cle::kAspectPage, u"vide"},
              {cle::kFichierImageFond, u""}, {cle::kLargeur, u"640"}, {cle::kHauteur, u"480"},
              {cle::kCouleurFond, u" 16761024"}})},
      {genre::kTitre, enreg({{cle::kType, genre::kTitre}, {cle::kLigneTitre, u""}, {cle::kX, u"10"},
              {cle::kY, u"10"}, {cle::kPolice, u"Arial"}, {cle::kTaille, u"32"}, {cle::kGras, u"0"},
              {cle::kItalique, u"0"}, {cle::kSouligne, u"0"}, {cle::kCouleur, u"0"}, {cle::kOmbre, u"0"},
              {cle::kOmbreCouleur, u"0"}})},
      {genre::kTexte, enreg({{cle::kType, genre::kTexte}, {cle::kFichierTexte, u" "}, {cle::kX, u"10"},
              {cle::kY, u"100"}, {cle::kLargeur, u"240"}, {cle::kHauteur, u"320"}, {cle::kPolice, u"Arial"},
              {cle::kGras, u"0"}, {cle::kItalique, u"0"}, {cle::kTaille, u"12"}, {cle::kAlignement, u"0"},
              {cle::kCouleur, u"16777215"}, {cle::kOmbre, u"1"}, {cle::kOmbreCouleur, u"12583104"}})},
      {genre::kVignette, enreg({{cle::kType, genre::kVignette}, {cle::kFichierVignette, u""}, {cle::kX, u"0"},
              {cle::kY, u"0"}, {cle::kLargeur, u"160"}, {cle::kHauteur, u"120"}, {cle::kRapport, u"1.333"}})},
      {genre::kVideo, enreg({{cle::kType, genre::kVideo}, {cle::kFichierVideo, u" "}, {cle::kX, u"0"},
              {cle::kY, u"0"}, {cle::kLargeur, u"320"}, {cle::kHauteur, u"240"}, {cle::kRapport, u"1.333"},
              {cle::kVolumeG, u"100"}, {cle::kVolumeD, u"100"}})},
      {genre::kSon, enreg({{cle::kType, genre::kSon}, {cle::kFichierSon, u" "}, {cle::kX, u"10"},
              {cle::kY, u"10"}, {cle::kVolumeG, u"100"}, {cle::kVolumeD, u"100"}})},
      {genre::kLienPage, lien(genre::kLienPage, {{cle::kFichierPage, u""}, {cle::kFichierImageFond, u""},
              {cle::kLargeur, u"800"}, {cle::kHauteur, u"600"}, {cle::kCouleurFond, u"0"},
              {cle::kInfoBulle, u""}})},
      {genre::kLienTexte, lien(genre::kLienTexte, {{cle::kFichierTexte, u""}, {cle::kX, u"10"},
              {cle::kY, u"100 "}, {cle::kLargeur, u"240"}, {cle::kHauteur, u"320"}, {cle::kPolice, u"Arial"},
              {cle::kGras, u"0"}, {cle::kItalique, u"0"}, {cle::kTaille, u"12"}, {cle::kAlignement, u"0"},
              {cle::kCouleur, u"16777215"}, {cle::kOmbre, u"1"}, {cle::kOmbreCouleur, u"12583104"},
              {cle::kFichierSon, u""}, {cle::kVolumeD, u"100"}, {cle::kVolumeG, u"100"}, {cle::kInfoBulle, u""}})},
      {genre::kLienVignette, lien(genre::kLienVignette, {{cle::kFichierVignette, u""}, {cle::kX, u"10"},
              {cle::kY, u"100 "}, {cle::kLargeur, u"320"}, {cle::kHauteur, u"240"}, {cle::kRapport, u"1.333"},
              {cle::kFichierSon, u""}, {cle::kVolumeD, u"100"}, {cle::kVolumeG, u"100"}, {cle::kInfoBulle, u""}})},
      {genre::kLienVideo, lien(genre::kLienVideo, {{cle::kFichierVideo, u""}, {cle::kX, u"10"},
              {cle::kY, u"100 "}, {cle::kLargeur, u"320"}, {cle::kHauteur, u"240"}, {cle::kRapport, u"1.333"},
              {cle::kVolumeD, u"100"}, {cle::kVolumeG, u"100"}, {cle::kInfoBulle, u""}})},
      {genre::kLienSon, lien(genre::kLienSon, {{cle::kFichierSon, u""}, {cle::kVolumeD, u"100"},
              {cle::kVolumeG, u"100"}, {cle::kInfoBulle, u""}})},
      {genre::kLienApplication, lien(genre::kLienApplication, {{cle::kFichierApplication, u""},
              {cle::kPleinEcran, u"1"}, {cle::kArretSon, u"0"}, {cle::kMessageConfirmation, u""},
              {cle::kInfoBulle, u"essai"}})},
      {genre::kLienWeb, lien(genre::kLienWeb, {{cle::kLigneAdresse, u""}, {cle::kPleinEcran, u"1"},
              {cle::kArretSon, u"0"}, {cle::kInfoBulle, u""}})},
      {genre::kLienDocument, lien(genre::kLienDocument, {{cle::kFichierDocument, u""}, {cle::kPleinEcran, u"1"},
              {cle::kArretSon, u"0"}, {cle::kInfoBulle, u""}})},
      {genre::kLienSortie, lien(genre::kLienSortie, {{cle::kInfoBulle, u"Terminer la présentation"}})},
      {genre::kProjet, enreg({{cle::kVersion, u"3"}, {cle::kNom, u""}, {cle::kRue, u""},
              {cle::kCodePostal, u""}, {cle::kVille, u""}, {cle::kTitrePresentation, u" "},
              {cle::kDossierPresentation, u" "}, {cle::kBarreTaches, u"0"}, {cle::kBoutonsNavigation, u"0"},
              {cle::kCouleurArrierePlan, u"0"}, {cle::fichierMusique(0), u" "},
              {cle::volumeGMusique(0), u"100"}, {cle::volumeDMusique(0), u"100"},
              {cle::fichierMusique(1), u" "}, {cle::volumeGMusique(1), u"100"},
              {cle::volumeDMusique(1), u"100"}, {cle::fichierMusique(2), u" "},
              {cle::volumeGMusique(2), u"100"}, {cle::volumeDMusique(2), u"100"},
              {cle::fichierMusique(3), u" "}, {cle::volumeGMusique(3), u"100"}, {cle::volumeDMusique(3), u"100"}})},
      {genre::kDefaut, enreg({{cle::kType, genre::kDefaut}, {cle::kSourceTexte, u""}, {cle::kSourceImage, u""},
              {cle::kSourceVideo, u""}, {cle::kSourceApplication, u""}, {cle::kSourceDocument, u""},
              {cle::kSourceSon, u""}, {cle::kFenCoulX, u""}, {cle::kFenCoulY, u""}, {cle::kFenTitreX, u""},
              {cle::kFenTitreY, u""}, {cle::kFenTexteX, u""}, {cle::kFenTexteY, u""}, {cle::kCreerProjet, u"1"},
              {cle::kModifierProjet, u"1"}, {cle::kCreerPageEcran, u"1"}, {cle::kBoutonSymbole, u"1"},
              {cle::kBoutonCadre, u"1"}, {cle::kAjouterTitre, u"1"}, {cle::kAjouterTexte, u"1"},
              {cle::kAjouterImage, u"1"}, {cle::kAjouterVideo, u"1"}, {cle::kAjouterSon, u"1"},
              {cle::kAjouterLienTexte, u"1"}, {cle::kAjouterLienImage, u"1"}, {cle::kAjouterLienVideo, u"1"},
              {cle::kAjouterLienSon, u"1"}, {cle::kAjouterLienApplication, u"1"}, {cle::kAjouterLienWeb, u"1"},
              {cle::kAjouterLienDocument, u"1"}, {cle::kAccederProprietesObjets, u"1"},
              {cle::kModifierProprietesObjets, u"1"}, {cle::kMasquerParametrage, u"0"}})},
  };
  // Returned by reference; enreg_defaut copies the record it takes out.
  return table;
}

}  // namespace

// QHash::value gives a default-constructed QString for an unknown kind, hence the empty result;
// the match is exact, letter case included.
QString enreg_defaut(const QString& kind) { return defaults().value(kind); }
