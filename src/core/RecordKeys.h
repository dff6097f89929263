#pragma once

#include <QString>
#include <QStringView>

// The keys of the page, object, project and settings records, of the file choosers' requests and
// of the recent list, and the record kinds, as named constants: lit_champ(cle::kBtnX, record),
// type == genre::kVideo. Each is spelt in RecordKeys.cpp, and nowhere else.

namespace cle {

// The page record.
extern const QString kType;
extern const QString kFichierPage;
extern const QString kAspectPage;
extern const QString kFichierImageFond;
extern const QString kLargeur;
extern const QString kHauteur;
extern const QString kCouleurFond;

// Titles, text zones, pictures, videos and sounds.
extern const QString kLigneTitre;
extern const QString kX;
extern const QString kY;
extern const QString kPolice;
extern const QString kTaille;
extern const QString kGras;
extern const QString kItalique;
extern const QString kSouligne;
extern const QString kCouleur;
extern const QString kOmbre;
extern const QString kOmbreCouleur;
extern const QString kFichierTexte;
extern const QString kAlignement;
extern const QString kFichierVignette;
extern const QString kRapport;
extern const QString kFichierVideo;
extern const QString kFichierSon;
extern const QString kVolumeG;
extern const QString kVolumeD;

// The button part of every link record.
extern const QString kBtnAspect;
extern const QString kBtnCodeSymbole;
extern const QString kBtnTailleSymbole;
extern const QString kBtnX;
extern const QString kBtnY;
extern const QString kBtnFormeCadre;
extern const QString kBtnEpaisseurCadre;
extern const QString kBtnLargeur;
extern const QString kBtnHauteur;
extern const QString kBtnCouleur;
extern const QString kBtnOmbre;
extern const QString kBtnOmbreCouleur;
extern const QString kInfoBulle;

// Fields of the launch links.
extern const QString kFichierApplication;
extern const QString kPleinEcran;
extern const QString kArretSon;
extern const QString kMessageConfirmation;
extern const QString kLigneAdresse;
extern const QString kFichierDocument;

// The requests and answers of the file choosers.
extern const QString kDossierDestination;
extern const QString kDossierSource;
extern const QString kFichier;
extern const QString kFiltre;
extern const QString kRenomme;

// The project record.
extern const QString kVersion;
extern const QString kNom;
extern const QString kRue;
extern const QString kCodePostal;
extern const QString kVille;
extern const QString kTitrePresentation;
extern const QString kDossierPresentation;
extern const QString kBarreTaches;
extern const QString kBoutonsNavigation;
extern const QString kCouleurArrierePlan;

// The settings record.
extern const QString kSourceTexte;
extern const QString kSourceImage;
extern const QString kSourceVideo;
extern const QString kSourceApplication;
extern const QString kSourceDocument;
extern const QString kSourceSon;
extern const QString kFenCoulX;
extern const QString kFenCoulY;
extern const QString kFenTitreX;
extern const QString kFenTitreY;
extern const QString kFenTexteX;
extern const QString kFenTexteY;
extern const QString kCreerProjet;
extern const QString kModifierProjet;
extern const QString kCreerPageEcran;
extern const QString kBoutonSymbole;
extern const QString kBoutonCadre;
extern const QString kAjouterTitre;
extern const QString kAjouterTexte;
extern const QString kAjouterImage;
extern const QString kAjouterVideo;
extern const QString kAjouterSon;
extern const QString kAjouterLienTexte;
extern const QString kAjouterLienImage;
extern const QString kAjouterLienVideo;
extern const QString kAjouterLienSon;
extern const QString kAjouterLienApplication;
extern const QString kAjouterLienWeb;
extern const QString kAjouterLienDocument;
extern const QString kAccederProprietesObjets;
extern const QString kModifierProprietesObjets;
extern const QString kMasquerParametrage;

// The music slots 0 to 3 of the project record: [FICHIER_MUSIQUE_n], [VOLUME_G_n], [VOLUME_D_n].
inline QString fichierMusique(int n) { return QStringLiteral("[FICHIER_MUSIQUE_%1]").arg(n); }
inline QString volumeGMusique(int n) { return QStringLiteral("[VOLUME_G_%1]").arg(n); }
inline QString volumeDMusique(int n) { return QStringLiteral("[VOLUME_D_%1]").arg(n); }

// The entries 1 to 4 of the recent list, [RECENT1] to [RECENT4].
inline QString recent(int n) { return QStringLiteral("[RECENT%1]").arg(n); }

}  // namespace cle

// The kinds of record, the values of [TYPE] (compared exactly, accents included).
namespace genre {

extern const QString kPage;
extern const QString kTitre;
extern const QString kTexte;
extern const QString kVignette;
extern const QString kVideo;
extern const QString kSon;
extern const QString kLienPage;
extern const QString kLienTexte;
extern const QString kLienVignette;
extern const QString kLienVideo;
extern const QString kLienSon;
extern const QString kLienApplication;
extern const QString kLienWeb;
extern const QString kLienDocument;
extern const QString kLienSortie;
extern const QString kDefaut;
extern const QString kProjet;

// The nine link kinds.
extern const QString kLiens[9];

// True when the [TYPE] is one of the nine link kinds.
inline bool est_lien(QStringView type) {
  if (!type.startsWith(u"lien ")) return false;
  for (const QString& kind : kLiens)
    if (type == kind) return true;
  return false;
}

}  // namespace genre
