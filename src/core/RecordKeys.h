#pragma once

#include <QString>
#include <QStringView>

// The keys of the page, object, project and settings records, of the file choosers' requests and
// of the recent list, and the record kinds, as named constants: lit_champ(cle::kBtnX, record),
// type == genre::kVideo. Nowhere else is a key spelt.

namespace cle {

// The page record.
inline const QString kType = QStringLiteral("[TYPE]");
inline const QString kFichierPage = QStringLiteral("[FICHIER_PAGE]");
inline const QString kAspectPage = QStringLiteral("[ASPECT_PAGE]");
inline const QString kFichierImageFond = QStringLiteral("[FICHIER_IMAGE_FOND]");
inline const QString kLargeur = QStringLiteral("[LARGEUR]");
inline const QString kHauteur = QStringLiteral("[HAUTEUR]");
inline const QString kCouleurFond = QStringLiteral("[COULEUR_FOND]");

// Titles, text zones, pictures, videos and sounds.
inline const QString kLigneTitre = QStringLiteral("[LIGNE_TITRE]");
inline const QString kX = QStringLiteral("[X]");
inline const QString kY = QStringLiteral("[Y]");
inline const QString kPolice = QStringLiteral("[POLICE]");
inline const QString kTaille = QStringLiteral("[TAILLE]");
inline const QString kGras = QStringLiteral("[GRAS]");
inline const QString kItalique = QStringLiteral("[ITALIQUE]");
inline const QString kSouligne = QStringLiteral("[SOULIGNE]");
inline const QString kCouleur = QStringLiteral("[COULEUR]");
inline const QString kOmbre = QStringLiteral("[OMBRE]");
inline const QString kOmbreCouleur = QStringLiteral("[OMBRE_COULEUR]");
inline const QString kFichierTexte = QStringLiteral("[FICHIER_TEXTE]");
inline const QString kAlignement = QStringLiteral("[ALIGNEMENT]");
inline const QString kFichierVignette = QStringLiteral("[FICHIER_VIGNETTE]");
inline const QString kRapport = QStringLiteral("[RAPPORT]");
inline const QString kFichierVideo = QStringLiteral("[FICHIER_VIDEO]");
inline const QString kFichierSon = QStringLiteral("[FICHIER_SON]");
inline const QString kVolumeG = QStringLiteral("[VOLUME_G]");
inline const QString kVolumeD = QStringLiteral("[VOLUME_D]");

// The button part of every link record.
inline const QString kBtnAspect = QStringLiteral("[BTN_ASPECT]");
inline const QString kBtnCodeSymbole = QStringLiteral("[BTN_CODE_SYMBOLE]");
inline const QString kBtnTailleSymbole = QStringLiteral("[BTN_TAILLE_SYMBOLE]");
inline const QString kBtnX = QStringLiteral("[BTN_X]");
inline const QString kBtnY = QStringLiteral("[BTN_Y]");
inline const QString kBtnFormeCadre = QStringLiteral("[BTN_FORME_CADRE]");
inline const QString kBtnEpaisseurCadre = QStringLiteral("[BTN_EPAISSEUR_CADRE]");
inline const QString kBtnLargeur = QStringLiteral("[BTN_LARGEUR]");
inline const QString kBtnHauteur = QStringLiteral("[BTN_HAUTEUR]");
inline const QString kBtnCouleur = QStringLiteral("[BTN_COULEUR]");
inline const QString kBtnOmbre = QStringLiteral("[BTN_OMBRE]");
inline const QString kBtnOmbreCouleur = QStringLiteral("[BTN_OMBRE_COULEUR]");
inline const QString kInfoBulle = QStringLiteral("[INFO_BULLE]");

// Fields of the launch links.
inline const QString kFichierApplication = QStringLiteral("[FICHIER_APPLICATION]");
inline const QString kPleinEcran = QStringLiteral("[PLEIN_ECRAN]");
inline const QString kArretSon = QStringLiteral("[ARRET_SON]");
inline const QString kMessageConfirmation = QStringLiteral("[MESSAGE_CONFIRMATION]");
inline const QString kLigneAdresse = QStringLiteral("[LIGNE_ADRESSE]");
inline const QString kFichierDocument = QStringLiteral("[FICHIER_DOCUMENT]");

// The requests and answers of the file choosers.
inline const QString kDossierDestination = QStringLiteral("[DOSSIER_DESTINATION]");
inline const QString kDossierSource = QStringLiteral("[DOSSIER_SOURCE]");
inline const QString kFichier = QStringLiteral("[FICHIER]");
inline const QString kFiltre = QStringLiteral("[FILTRE]");
inline const QString kRenomme = QStringLiteral("[RENOMME]");

// The project record.
inline const QString kVersion = QStringLiteral("[VERSION]");
inline const QString kNom = QStringLiteral("[NOM]");
inline const QString kRue = QStringLiteral("[RUE]");
inline const QString kCodePostal = QStringLiteral("[CODE_POSTAL]");
inline const QString kVille = QStringLiteral("[VILLE]");
inline const QString kTitrePresentation = QStringLiteral("[TITRE_PRESENTATION]");
inline const QString kDossierPresentation = QStringLiteral("[DOSSIER_PRESENTATION]");
inline const QString kBarreTaches = QStringLiteral("[BARRE_TACHES]");
inline const QString kBoutonsNavigation = QStringLiteral("[BOUTONS_NAVIGATION]");
inline const QString kCouleurArrierePlan = QStringLiteral("[COULEUR_ARRIERE_PLAN]");

// The settings record.
inline const QString kSourceTexte = QStringLiteral("[SOURCE_TEXTE]");
inline const QString kSourceImage = QStringLiteral("[SOURCE_IMAGE]");
inline const QString kSourceVideo = QStringLiteral("[SOURCE_VIDEO]");
inline const QString kSourceApplication = QStringLiteral("[SOURCE_APPLICATION]");
inline const QString kSourceDocument = QStringLiteral("[SOURCE_DOCUMENT]");
inline const QString kSourceSon = QStringLiteral("[SOURCE_SON]");
inline const QString kFenCoulX = QStringLiteral("[FEN_COUL_X]");
inline const QString kFenCoulY = QStringLiteral("[FEN_COUL_Y]");
inline const QString kFenTitreX = QStringLiteral("[FEN_TITRE_X]");
inline const QString kFenTitreY = QStringLiteral("[FEN_TITRE_Y]");
inline const QString kFenTexteX = QStringLiteral("[FEN_TEXTE_X]");
inline const QString kFenTexteY = QStringLiteral("[FEN_TEXTE_Y]");
inline const QString kCreerProjet = QStringLiteral("[CREER_PROJET]");
inline const QString kModifierProjet = QStringLiteral("[MODIFIER_PROJET]");
inline const QString kCreerPageEcran = QStringLiteral("[CREER_PAGE_ECRAN]");
inline const QString kBoutonSymbole = QStringLiteral("[BOUTON_SYMBOLE]");
inline const QString kBoutonCadre = QStringLiteral("[BOUTON_CADRE]");
inline const QString kAjouterTitre = QStringLiteral("[AJOUTER_TITRE]");
inline const QString kAjouterTexte = QStringLiteral("[AJOUTER_TEXTE]");
inline const QString kAjouterImage = QStringLiteral("[AJOUTER_IMAGE]");
inline const QString kAjouterVideo = QStringLiteral("[AJOUTER_VIDEO]");
inline const QString kAjouterSon = QStringLiteral("[AJOUTER_SON]");
inline const QString kAjouterLienTexte = QStringLiteral("[AJOUTER_LIEN_TEXTE]");
inline const QString kAjouterLienImage = QStringLiteral("[AJOUTER_LIEN_IMAGE]");
inline const QString kAjouterLienVideo = QStringLiteral("[AJOUTER_LIEN_VIDEO]");
inline const QString kAjouterLienSon = QStringLiteral("[AJOUTER_LIEN_SON]");
inline const QString kAjouterLienApplication = QStringLiteral("[AJOUTER_LIEN_APPLICATION]");
inline const QString kAjouterLienWeb = QStringLiteral("[AJOUTER_LIEN_WEB]");
inline const QString kAjouterLienDocument = QStringLiteral("[AJOUTER_LIEN_DOCUMENT]");
inline const QString kAccederProprietesObjets = QStringLiteral("[ACCEDER_PROPRIETES_OBJETS]");
inline const QString kModifierProprietesObjets = QStringLiteral("[MODIFIER_PROPRIETES_OBJETS]");
inline const QString kMasquerParametrage = QStringLiteral("[MASQUER_PARAMETRAGE]");

// The music slots 0 to 3 of the project record: [FICHIER_MUSIQUE_n], [VOLUME_G_n], [VOLUME_D_n].
inline QString fichierMusique(int n) { return QStringLiteral("[FICHIER_MUSIQUE_%1]").arg(n); }
inline QString volumeGMusique(int n) { return QStringLiteral("[VOLUME_G_%1]").arg(n); }
inline QString volumeDMusique(int n) { return QStringLiteral("[VOLUME_D_%1]").arg(n); }

// The entries 1 to 4 of the recent list, [RECENT1] to [RECENT4].
inline QString recent(int n) { return QStringLiteral("[RECENT%1]").arg(n); }

}  // namespace cle

// The kinds of record, the values of [TYPE] (compared exactly, accents included).
namespace genre {

inline const QString kPage = QStringLiteral("page");
inline const QString kTitre = QStringLiteral("titre");
inline const QString kTexte = QStringLiteral("texte");
inline const QString kVignette = QStringLiteral("vignette");
inline const QString kVideo = QStringLiteral("vidéo");
inline const QString kSon = QStringLiteral("son");
inline const QString kLienPage = QStringLiteral("lien page");
inline const QString kLienTexte = QStringLiteral("lien texte");
inline const QString kLienVignette = QStringLiteral("lien vignette");
inline const QString kLienVideo = QStringLiteral("lien vidéo");
inline const QString kLienSon = QStringLiteral("lien son");
inline const QString kLienApplication = QStringLiteral("lien application");
inline const QString kLienWeb = QStringLiteral("lien web");
inline const QString kLienDocument = QStringLiteral("lien document");
inline const QString kLienSortie = QStringLiteral("lien sortie");
inline const QString kDefaut = QStringLiteral("défaut");
inline const QString kProjet = QStringLiteral("projet");

// The nine link kinds.
inline const QString kLiens[9] = {kLienTexte,       kLienVignette, kLienVideo,    kLienSon,   kLienPage,
                                  kLienApplication, kLienWeb,      kLienDocument, kLienSortie};

// True when the [TYPE] is one of the nine link kinds.
inline bool est_lien(QStringView type) {
  if (!type.startsWith(u"lien ")) return false;
  for (const QString& kind : kLiens)
    if (type == kind) return true;
  return false;
}

}  // namespace genre
