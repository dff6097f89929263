/*
 * Defines, once, the bracketed keys that open each record field and the [TYPE] values that name
 * each kind of record, as QString constants shared by the whole program. The readers match a key
 * only where a field begins. Its closing bracket keeps one key from being a prefix of another:
 * "[FICHIER]" does not match a field "[FICHIER_PAGE]...", because "_" stands where "]" is
 * expected. No key may hold "|", which ends a value, and none may be empty, which lit_champ and
 * ChampsEnregistrement::champ refuse.
 */
#include "RecordKeys.h"

// Each key is spelt here, once, and made once for the whole program. Had the header defined them,
// every file that includes it would carry the code that makes them all, and run it at start.
// They are made before any other object of the program, so that a constant elsewhere may be
// made from them.
#define SCENOVA_KEY_FIRST __attribute__((init_priority(101)))

namespace cle {

// The page record.
const QString kType SCENOVA_KEY_FIRST = QStringLiteral("[TYPE]");
const QString kFichierPage SCENOVA_KEY_FIRST = QStringLiteral("[FICHIER_PAGE]");
const QString kAspectPage SCENOVA_KEY_FIRST = QStringLiteral("[ASPECT_PAGE]");
const QString kFichierImageFond SCENOVA_KEY_FIRST = QStringLiteral("[FICHIER_IMAGE_FOND]");
// [LARGEUR] and [HAUTEUR] also occur inside [BTN_LARGEUR] and [BTN_HAUTEUR], but never at a
// field's start, so a field "[BTN_LARGEUR]40|" is never read as kLargeur.
const QString kLargeur SCENOVA_KEY_FIRST = QStringLiteral("[LARGEUR]");
const QString kHauteur SCENOVA_KEY_FIRST = QStringLiteral("[HAUTEUR]");
// [COULEUR_FOND] and kCouleur part after "[COULEUR", with "_" against "]". Reading kCouleur from
// "[COULEUR_FOND]0|[COULEUR]5|" therefore skips the first field and gives "5".
const QString kCouleurFond SCENOVA_KEY_FIRST = QStringLiteral("[COULEUR_FOND]");

// Titles, text zones, pictures, videos and sounds.
const QString kLigneTitre SCENOVA_KEY_FIRST = QStringLiteral("[LIGNE_TITRE]");
// The text "[X]" occurs in neither "[BTN_X]" nor "[FEN_COUL_X]", since "_" comes before the X
// there, so these keys never collide.
const QString kX SCENOVA_KEY_FIRST = QStringLiteral("[X]");
const QString kY SCENOVA_KEY_FIRST = QStringLiteral("[Y]");
const QString kPolice SCENOVA_KEY_FIRST = QStringLiteral("[POLICE]");
const QString kTaille SCENOVA_KEY_FIRST = QStringLiteral("[TAILLE]");
const QString kGras SCENOVA_KEY_FIRST = QStringLiteral("[GRAS]");
const QString kItalique SCENOVA_KEY_FIRST = QStringLiteral("[ITALIQUE]");
const QString kSouligne SCENOVA_KEY_FIRST = QStringLiteral("[SOULIGNE]");
const QString kCouleur SCENOVA_KEY_FIRST = QStringLiteral("[COULEUR]");
// kOmbre and kOmbreCouleur are kept apart by the bracket. ecrit_champ of kOmbre on
// "[OMBRE_COULEUR]1|" finds no match and appends "[OMBRE]value|" instead of overwriting the
// colour.
const QString kOmbre SCENOVA_KEY_FIRST = QStringLiteral("[OMBRE]");
const QString kOmbreCouleur SCENOVA_KEY_FIRST = QStringLiteral("[OMBRE_COULEUR]");
const QString kFichierTexte SCENOVA_KEY_FIRST = QStringLiteral("[FICHIER_TEXTE]");
const QString kAlignement SCENOVA_KEY_FIRST = QStringLiteral("[ALIGNEMENT]");
const QString kFichierVignette SCENOVA_KEY_FIRST = QStringLiteral("[FICHIER_VIGNETTE]");
const QString kRapport SCENOVA_KEY_FIRST = QStringLiteral("[RAPPORT]");
const QString kFichierVideo SCENOVA_KEY_FIRST = QStringLiteral("[FICHIER_VIDEO]");
const QString kFichierSon SCENOVA_KEY_FIRST = QStringLiteral("[FICHIER_SON]");
const QString kVolumeG SCENOVA_KEY_FIRST = QStringLiteral("[VOLUME_G]");
const QString kVolumeD SCENOVA_KEY_FIRST = QStringLiteral("[VOLUME_D]");

// The button part of every link record.
const QString kBtnAspect SCENOVA_KEY_FIRST = QStringLiteral("[BTN_ASPECT]");
const QString kBtnCodeSymbole SCENOVA_KEY_FIRST = QStringLiteral("[BTN_CODE_SYMBOLE]");
const QString kBtnTailleSymbole SCENOVA_KEY_FIRST = QStringLiteral("[BTN_TAILLE_SYMBOLE]");
const QString kBtnX SCENOVA_KEY_FIRST = QStringLiteral("[BTN_X]");
const QString kBtnY SCENOVA_KEY_FIRST = QStringLiteral("[BTN_Y]");
const QString kBtnFormeCadre SCENOVA_KEY_FIRST = QStringLiteral("[BTN_FORME_CADRE]");
const QString kBtnEpaisseurCadre SCENOVA_KEY_FIRST = QStringLiteral("[BTN_EPAISSEUR_CADRE]");
const QString kBtnLargeur SCENOVA_KEY_FIRST = QStringLiteral("[BTN_LARGEUR]");
const QString kBtnHauteur SCENOVA_KEY_FIRST = QStringLiteral("[BTN_HAUTEUR]");
const QString kBtnCouleur SCENOVA_KEY_FIRST = QStringLiteral("[BTN_COULEUR]");
// [BTN_OMBRE] is kept apart from [BTN_OMBRE_COULEUR] by its closing bracket, just as kOmbre is
// from kOmbreCouleur.
const QString kBtnOmbre SCENOVA_KEY_FIRST = QStringLiteral("[BTN_OMBRE]");
const QString kBtnOmbreCouleur SCENOVA_KEY_FIRST = QStringLiteral("[BTN_OMBRE_COULEUR]");
// Like every value, a tooltip ends at its first "|": "[INFO_BULLE]a|b|" reads as "a", and "b" is
// taken for the start of another field.
const QString kInfoBulle SCENOVA_KEY_FIRST = QStringLiteral("[INFO_BULLE]");

// Fields of the launch links.
const QString kFichierApplication SCENOVA_KEY_FIRST = QStringLiteral("[FICHIER_APPLICATION]");
const QString kPleinEcran SCENOVA_KEY_FIRST = QStringLiteral("[PLEIN_ECRAN]");
const QString kArretSon SCENOVA_KEY_FIRST = QStringLiteral("[ARRET_SON]");
const QString kMessageConfirmation SCENOVA_KEY_FIRST = QStringLiteral("[MESSAGE_CONFIRMATION]");
const QString kLigneAdresse SCENOVA_KEY_FIRST = QStringLiteral("[LIGNE_ADRESSE]");
const QString kFichierDocument SCENOVA_KEY_FIRST = QStringLiteral("[FICHIER_DOCUMENT]");

// The requests and answers of the file choosers.
const QString kDossierDestination SCENOVA_KEY_FIRST = QStringLiteral("[DOSSIER_DESTINATION]");
const QString kDossierSource SCENOVA_KEY_FIRST = QStringLiteral("[DOSSIER_SOURCE]");
// [FICHIER] is the shortest of the keys that start with "[FICHIER". Its "]", right after FICHIER,
// is all that sets it apart from the [FICHIER_...] keys of the other groups.
const QString kFichier SCENOVA_KEY_FIRST = QStringLiteral("[FICHIER]");
const QString kFiltre SCENOVA_KEY_FIRST = QStringLiteral("[FILTRE]");
const QString kRenomme SCENOVA_KEY_FIRST = QStringLiteral("[RENOMME]");

// The project record.
const QString kVersion SCENOVA_KEY_FIRST = QStringLiteral("[VERSION]");
const QString kNom SCENOVA_KEY_FIRST = QStringLiteral("[NOM]");
const QString kRue SCENOVA_KEY_FIRST = QStringLiteral("[RUE]");
const QString kCodePostal SCENOVA_KEY_FIRST = QStringLiteral("[CODE_POSTAL]");
const QString kVille SCENOVA_KEY_FIRST = QStringLiteral("[VILLE]");
const QString kTitrePresentation SCENOVA_KEY_FIRST = QStringLiteral("[TITRE_PRESENTATION]");
const QString kDossierPresentation SCENOVA_KEY_FIRST = QStringLiteral("[DOSSIER_PRESENTATION]");
const QString kBarreTaches SCENOVA_KEY_FIRST = QStringLiteral("[BARRE_TACHES]");
const QString kBoutonsNavigation SCENOVA_KEY_FIRST = QStringLiteral("[BOUTONS_NAVIGATION]");
const QString kCouleurArrierePlan SCENOVA_KEY_FIRST = QStringLiteral("[COULEUR_ARRIERE_PLAN]");

// The settings record.
const QString kSourceTexte SCENOVA_KEY_FIRST = QStringLiteral("[SOURCE_TEXTE]");
// With kSourceTexte, thirty-two keys belong to this one record. Each lit_champ call on it searches
// from the record's start, while ChampsEnregistrement finds every field start in one pass.
const QString kSourceImage SCENOVA_KEY_FIRST = QStringLiteral("[SOURCE_IMAGE]");
const QString kSourceVideo SCENOVA_KEY_FIRST = QStringLiteral("[SOURCE_VIDEO]");
const QString kSourceApplication SCENOVA_KEY_FIRST = QStringLiteral("[SOURCE_APPLICATION]");
const QString kSourceDocument SCENOVA_KEY_FIRST = QStringLiteral("[SOURCE_DOCUMENT]");
const QString kSourceSon SCENOVA_KEY_FIRST = QStringLiteral("[SOURCE_SON]");
const QString kFenCoulX SCENOVA_KEY_FIRST = QStringLiteral("[FEN_COUL_X]");
const QString kFenCoulY SCENOVA_KEY_FIRST = QStringLiteral("[FEN_COUL_Y]");
const QString kFenTitreX SCENOVA_KEY_FIRST = QStringLiteral("[FEN_TITRE_X]");
const QString kFenTitreY SCENOVA_KEY_FIRST = QStringLiteral("[FEN_TITRE_Y]");
const QString kFenTexteX SCENOVA_KEY_FIRST = QStringLiteral("[FEN_TEXTE_X]");
const QString kFenTexteY SCENOVA_KEY_FIRST = QStringLiteral("[FEN_TEXTE_Y]");
const QString kCreerProjet SCENOVA_KEY_FIRST = QStringLiteral("[CREER_PROJET]");
const QString kModifierProjet SCENOVA_KEY_FIRST = QStringLiteral("[MODIFIER_PROJET]");
const QString kCreerPageEcran SCENOVA_KEY_FIRST = QStringLiteral("[CREER_PAGE_ECRAN]");
const QString kBoutonSymbole SCENOVA_KEY_FIRST = QStringLiteral("[BOUTON_SYMBOLE]");
const QString kBoutonCadre SCENOVA_KEY_FIRST = QStringLiteral("[BOUTON_CADRE]");
const QString kAjouterTitre SCENOVA_KEY_FIRST = QStringLiteral("[AJOUTER_TITRE]");
const QString kAjouterTexte SCENOVA_KEY_FIRST = QStringLiteral("[AJOUTER_TEXTE]");
const QString kAjouterImage SCENOVA_KEY_FIRST = QStringLiteral("[AJOUTER_IMAGE]");
const QString kAjouterVideo SCENOVA_KEY_FIRST = QStringLiteral("[AJOUTER_VIDEO]");
const QString kAjouterSon SCENOVA_KEY_FIRST = QStringLiteral("[AJOUTER_SON]");
const QString kAjouterLienTexte SCENOVA_KEY_FIRST = QStringLiteral("[AJOUTER_LIEN_TEXTE]");
const QString kAjouterLienImage SCENOVA_KEY_FIRST = QStringLiteral("[AJOUTER_LIEN_IMAGE]");
const QString kAjouterLienVideo SCENOVA_KEY_FIRST = QStringLiteral("[AJOUTER_LIEN_VIDEO]");
const QString kAjouterLienSon SCENOVA_KEY_FIRST = QStringLiteral("[AJOUTER_LIEN_SON]");
const QString kAjouterLienApplication SCENOVA_KEY_FIRST = QStringLiteral("[AJOUTER_LIEN_APPLICATION]");
const QString kAjouterLienWeb SCENOVA_KEY_FIRST = QStringLiteral("[AJOUTER_LIEN_WEB]");
const QString kAjouterLienDocument SCENOVA_KEY_FIRST = QStringLiteral("[AJOUTER_LIEN_DOCUMENT]");
const QString kAccederProprietesObjets SCENOVA_KEY_FIRST = QStringLiteral("[ACCEDER_PROPRIETES_OBJETS]");
const QString kModifierProprietesObjets SCENOVA_KEY_FIRST = QStringLiteral("[MODIFIER_PROPRIETES_OBJETS]");
const QString kMasquerParametrage SCENOVA_KEY_FIRST = QStringLiteral("[MASQUER_PARAMETRAGE]");

}  // namespace cle

// The kinds of record, the values of [TYPE] (compared exactly, accents included).
namespace genre {

// Unlike the keys, these are compared with the whole text of a [TYPE] field. lit_champ returns
// that text untrimmed, so "page " with a trailing blank is not kPage.
const QString kPage SCENOVA_KEY_FIRST = QStringLiteral("page");
const QString kTitre SCENOVA_KEY_FIRST = QStringLiteral("titre");
const QString kTexte SCENOVA_KEY_FIRST = QStringLiteral("texte");
const QString kVignette SCENOVA_KEY_FIRST = QStringLiteral("vignette");
// The é of "vidéo" is part of the value: a record that says "video" is not of this kind, and "lien
// video" is not kLienVideo.
const QString kVideo SCENOVA_KEY_FIRST = QStringLiteral("vidéo");
const QString kSon SCENOVA_KEY_FIRST = QStringLiteral("son");
// All nine link kinds begin with "lien ". kLiens below lists them in an order of its own, not the
// order written here.
const QString kLienPage SCENOVA_KEY_FIRST = QStringLiteral("lien page");
const QString kLienTexte SCENOVA_KEY_FIRST = QStringLiteral("lien texte");
const QString kLienVignette SCENOVA_KEY_FIRST = QStringLiteral("lien vignette");
const QString kLienVideo SCENOVA_KEY_FIRST = QStringLiteral("lien vidéo");
const QString kLienSon SCENOVA_KEY_FIRST = QStringLiteral("lien son");
const QString kLienApplication SCENOVA_KEY_FIRST = QStringLiteral("lien application");
const QString kLienWeb SCENOVA_KEY_FIRST = QStringLiteral("lien web");
const QString kLienDocument SCENOVA_KEY_FIRST = QStringLiteral("lien document");
const QString kLienSortie SCENOVA_KEY_FIRST = QStringLiteral("lien sortie");
const QString kDefaut SCENOVA_KEY_FIRST = QStringLiteral("défaut");
// kLiens copies the kinds above. With the same init_priority in one file, they are made in the
// order written, so kLiens placed before them would copy strings not yet made.
const QString kProjet SCENOVA_KEY_FIRST = QStringLiteral("projet");

// The nine link kinds.
const QString kLiens[9] SCENOVA_KEY_FIRST = {kLienTexte,       kLienVignette, kLienVideo,    kLienSon,   kLienPage,
                                             kLienApplication, kLienWeb,      kLienDocument, kLienSortie};

}  // namespace genre
