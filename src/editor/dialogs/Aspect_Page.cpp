#include "Aspect_Page.h"

#include "Choix_couleur.h"
#include "RecordFieldValidator.h"
#include "core/Couleur.h"
#include "core/EtatFichierPage.h"
#include "core/Page.h"
#include "core/Record.h"
#include "core/RecordFile.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "editor/files/FileCopy.h"
#include "editor/files/Selection_fichier_image.h"
#include "widgets/Twips.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kTitre = QStringLiteral(" Editeur Scenova - Aspect de la page");
const QString kImage = QStringLiteral("image");
const QString kVide = QStringLiteral("vide");
// The colour a page takes when it becomes plain.
const QString kCouleurVide = QStringLiteral(" 16761024");

// The request that the picture chooser fills in.
const QString kFiltreImages = QStringLiteral("*.jpg;*.bmp;*.gif;*.wmf");

// The name proposed for a new page of the scenario folder: the start page's name while the
// presentation has a start page file that does not open as a page (empty, not text, or holding no
// page), which the new page replaces once the author agrees; otherwise the usual name.
QString nom_propose(const QString& scenario) {
  const QString depart = QStringLiteral("depart.dat");
  if (scenario.isEmpty()) return depart;
  switch (etat_fichier_page(scenario + depart)) {
    case EtatFichierPage::Vide:
    case EtatFichierPage::Binaire:
    case EtatFichierPage::SansPage: return depart;
    default: return nom_page_defaut(scenario);
  }
}

QFrame* support(const QString& name, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::Box);
  // Both frames share one place: the window keeps its size when the page kind changes.
  QSizePolicy garde = frame->sizePolicy();
  garde.setRetainSizeWhenHidden(true);
  frame->setSizePolicy(garde);
  return frame;
}

}  // namespace

const std::array<Aspect_Page::Taille, 5> Aspect_Page::kTailles = {{
    {"640 x 480 (VGA)", 640, 480},
    {"800 x 600 (SVGA)", 800, 600},
    {"1024 x 768 (XGA)", 1024, 768},
    {"1280 x 1024 (SXGA)", 1280, 1024},
    {"1600 x 1200 (UXGA)", 1600, 1200},
}};

Aspect_Page::Aspect_Page(const QString& echange, EditorContext& contexte, QWidget* parent)
    : AnswerDialog(parent), contexte_(contexte), enreg_(echange) {
  nomInitial_ = lit_champ(cle::kFichierPage, echange).trimmed();
  // The close box hands an existing page's record back as it came, so the caller changes
  // nothing; a new page has no file name yet, and taking its request back would put a page
  // without a name on the canvas, so there the close box cancels.
  if (!nomInitial_.isEmpty()) setCloseBoxAnswer(echange);
  // Centred on the screen the editor is on.
  setPlacement(Placement::OnScreen);
  construit();
  montre_nom();
  affiche_page();
  saisieNomPage_->setFocus();
  saisieNomPage_->selectAll();
}

void Aspect_Page::construit() {
  dress(QStringLiteral("Aspect_Page"), kTitre);
  paintWhite();

  auto* colonne = new QVBoxLayout(this);
  colonne->setSizeConstraint(QLayout::SetFixedSize);
  colonne->setContentsMargins(pixels(240), pixels(180), pixels(240), pixels(180));
  colonne->setSpacing(pixels(90));

  const QString legendes[2] = {QStringLiteral("Page définie par une image de fond"), QStringLiteral("Page vide")};
  auto* groupePage = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    optionPage_[i] = new QRadioButton(legendes[i], this);
    optionPage_[i]->setObjectName(QStringLiteral("OptionPage(%1)").arg(i));
    groupePage->addButton(optionPage_[i], i);
    colonne->addWidget(optionPage_[i]);
  }
  optionPage_[0]->setChecked(true);
  connect(groupePage, &QButtonGroup::idToggled, this, [this](int i, bool coche) {
    if (coche && !chargement_) choisit_genre(i);
  });

  auto* supports = new QGridLayout;
  supportFichier_ = construit_support_fichier();
  supportVide_ = construit_support_vide();
  supports->addWidget(supportFichier_, 0, 0);
  supports->addWidget(supportVide_, 0, 0);
  supportVide_->hide();
  colonne->addSpacing(pixels(60));
  colonne->addLayout(supports);
  colonne->addSpacing(pixels(120));

  auto* ligneNom = new QHBoxLayout;
  ligneNom->addWidget(label(QStringLiteral("etiq(0)"), QStringLiteral("Nom de la page :"), this));
  saisieNomPage_ = new QLineEdit(this);
  saisieNomPage_->setObjectName(QStringLiteral("Saisie_nomPage"));
  // What a record cannot hold is refused as it is typed; the name reaches the record at "&Ok".
  saisieNomPage_->setValidator(
      new RecordFieldValidator(saisieNomPage_, RecordFieldValidator::bip_et_bulle(saisieNomPage_)));
  ligneNom->addWidget(saisieNomPage_, 1);
  colonne->addLayout(ligneNom);
  colonne->addSpacing(pixels(120));

  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  QPushButton* annuler = cancelButton(this);
  annuler->setFixedSize(pixels(1215), pixels(375));
  boutons->addWidget(annuler);
  btnOk_ = button(QStringLiteral("btn_ok"), QStringLiteral("&Ok"), 1215, 375, this);
  btnOk_->setDefault(true);
  connect(btnOk_, &QPushButton::clicked, this, &Aspect_Page::valide);
  boutons->addWidget(btnOk_);
  colonne->addLayout(boutons);

}

QFrame* Aspect_Page::construit_support_fichier() {
  supportFichier_ = support(QStringLiteral("support_fichier"), this);
  auto* grille = new QGridLayout(supportFichier_);
  grille->setContentsMargins(pixels(180), pixels(120), pixels(180), pixels(120));
  grille->setHorizontalSpacing(pixels(90));
  grille->setVerticalSpacing(pixels(90));

  // The picture's name and size sit in the middle of the frame, which is as tall as the frame
  // of the sizes.
  grille->setRowStretch(0, 1);
  grille->addWidget(label(QStringLiteral("Label3"), QStringLiteral("Nom du fichier image :"), supportFichier_),
                    1, 0, 1, 4);
  etiqNomfic_ = readout(QStringLiteral("etiq_nomfic"), 3600, supportFichier_);
  grille->addWidget(etiqNomfic_, 2, 0, 1, 4);
  auto* parcourir = button(QStringLiteral("btn_parcourir"), QStringLiteral("&Parcourir"), 1215, 375, supportFichier_);
  connect(parcourir, &QPushButton::clicked, this, &Aspect_Page::choisit_image);
  grille->addWidget(parcourir, 2, 4, Qt::AlignRight);

  grille->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Largeur :"), supportFichier_), 3, 0);
  etiqLargeur_ = readout(QStringLiteral("etiq_largeur"), 900, supportFichier_);
  grille->addWidget(etiqLargeur_, 3, 1);
  grille->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Hauteur :"), supportFichier_), 3, 2,
                    Qt::AlignRight);
  etiqHauteur_ = readout(QStringLiteral("etiq_hauteur"), 900, supportFichier_);
  grille->addWidget(etiqHauteur_, 3, 3);
  grille->setColumnStretch(4, 1);
  grille->setRowStretch(4, 1);
  return supportFichier_;
}

QFrame* Aspect_Page::construit_support_vide() {
  supportVide_ = support(QStringLiteral("support_vide"), this);
  auto* grille = new QGridLayout(supportVide_);
  grille->setContentsMargins(pixels(180), pixels(120), pixels(180), pixels(120));
  grille->setHorizontalSpacing(pixels(240));
  grille->setVerticalSpacing(pixels(30));

  groupeTaille_ = new QButtonGroup(this);
  for (int i = 0; i < int(kTailles.size()); ++i) {
    optionTaille_[i] = new QRadioButton(QString::fromUtf8(kTailles[i].legende), supportVide_);
    optionTaille_[i]->setObjectName(QStringLiteral("OptionTaille(%1)").arg(i));
    groupeTaille_->addButton(optionTaille_[i], i);
    grille->addWidget(optionTaille_[i], i, 0);
  }
  optionTaille_[0]->setChecked(true);
  // A size chosen, by a click or by the dialog as it shows a page, is written into the record.
  connect(groupeTaille_, &QButtonGroup::idToggled, this, [this](int i, bool coche) {
    if (coche) choisit_taille(i);
  });

  apercuCoulvide_ = new QFrame(supportVide_);
  apercuCoulvide_->setObjectName(QStringLiteral("aperçu_coulvide"));
  apercuCoulvide_->setFrameShape(QFrame::Box);
  apercuCoulvide_->setAutoFillBackground(true);
  apercuCoulvide_->setFixedSize(pixels(1215), pixels(855));
  grille->addWidget(apercuCoulvide_, 0, 1, 3, 1, Qt::AlignHCenter | Qt::AlignTop);
  auto* couleur = button(QStringLiteral("btn_couleur_vide"), QStringLiteral("&Couleur"), 1215, 375, supportVide_);
  connect(couleur, &QPushButton::clicked, this, &Aspect_Page::choisit_couleur);
  grille->addWidget(couleur, 3, 1, 2, 1, Qt::AlignHCenter | Qt::AlignVCenter);
  grille->setColumnStretch(0, 1);
  return supportVide_;
}

void Aspect_Page::affiche_page() {
  chargement_ = true;

  if (lit_champ(cle::kAspectPage, enreg_) != kImage) {
    optionPage_[1]->setChecked(true);
    supportFichier_->hide();
    supportVide_->show();
    selectionne_taille();
    montre_couleur(couleur_champ(cle::kCouleurFond, enreg_));
    btnOk_->setEnabled(true);
  } else {
    optionPage_[0]->setChecked(true);
    supportFichier_->show();
    supportVide_->hide();
    const QString image = lit_champ(cle::kFichierImageFond, enreg_).trimmed();
    etiqNomfic_->setText(image);
    etiqNomfic_->setToolTip(image);
    btnOk_->setEnabled(!image.isEmpty());
    etiqLargeur_->setText(lit_champ(cle::kLargeur, enreg_).trimmed());
    etiqHauteur_->setText(lit_champ(cle::kHauteur, enreg_).trimmed());
  }

  chargement_ = false;
}

void Aspect_Page::montre_nom() {
  // The record's name, or the one proposed for a new page. The box is filled once: what the
  // author types then stays in it, whatever else changes, until "&Ok" writes it.
  QString nom = lit_champ(cle::kFichierPage, enreg_).trimmed();
  if (nom.isEmpty()) nom = nom_propose(contexte_.dossiers.scenario);
  RecordFieldValidator::montre(saisieNomPage_, nom);
}

void Aspect_Page::selectionne_taille() {
  // The first size as wide as the page (a width of 1280, or " 1280", is the SXGA size; one of
  // 128 is none); selecting it writes that size into the record, so a page whose width matched
  // leaves the dialog with one of the five sizes. No size is selected when none matches.
  const double largeur = lit_nombre_champ(cle::kLargeur, enreg_);
  for (int i = 0; i < int(kTailles.size()); ++i) {
    if (largeur != kTailles[i].largeur) continue;
    if (optionTaille_[i]->isChecked()) choisit_taille(i);
    else optionTaille_[i]->setChecked(true);
    return;
  }
  groupeTaille_->setExclusive(false);
  for (QRadioButton* option : optionTaille_) option->setChecked(false);
  groupeTaille_->setExclusive(true);
}

void Aspect_Page::choisit_genre(int genre) {
  if (genre == 0) {
    enreg_ = ecrit_champ(cle::kAspectPage, enreg_, kImage);
    enreg_ = ecrit_champ(cle::kCouleurFond, enreg_, QString());
    enreg_ = ecrit_champ(cle::kLargeur, enreg_, QString());
    enreg_ = ecrit_champ(cle::kHauteur, enreg_, QString());
  } else {
    enreg_ = ecrit_champ(cle::kAspectPage, enreg_, kVide);
    enreg_ = ecrit_champ(cle::kFichierImageFond, enreg_, QString());
    enreg_ = ecrit_champ(cle::kCouleurFond, enreg_, kCouleurVide);
    enreg_ = ecrit_champ(cle::kLargeur, enreg_, QString::number(kTailles[0].largeur));
    enreg_ = ecrit_champ(cle::kHauteur, enreg_, QString::number(kTailles[0].hauteur));
    btnOk_->setEnabled(true);
  }
  affiche_page();
}

void Aspect_Page::choisit_taille(int i) {
  // Written without a leading blank, as the kind option writes 640 and 480.
  enreg_ = ecrit_champ(cle::kLargeur, enreg_, QString::number(kTailles[i].largeur));
  enreg_ = ecrit_champ(cle::kHauteur, enreg_, QString::number(kTailles[i].hauteur));
}

void Aspect_Page::choisit_couleur() {
  const QString couleur = Choix_couleur::demande(
      lit_champ(cle::kCouleurFond, enreg_), contexte_, [this](const QColor& c) { montre_couleur(c); }, this);
  if (!couleur.isEmpty()) enreg_ = ecrit_champ(cle::kCouleurFond, enreg_, couleur);
  // Also after a cancel: the swatch, recoloured while the author tried colours, shows the
  // record's colour again.
  affiche_page();
}

void Aspect_Page::choisit_image() {
  QString requete = cle::kFiltre + kFiltreImages + u'|' + cle::kDossierSource +
                    lit_champ(cle::kSourceImage, contexte_.parametres) + u'|' +
                    cle::kDossierDestination + contexte_.dossiers.image + u'|' +
                    cle::kRenomme + QStringLiteral("0|") + cle::kFichier + u'|' + cle::kLargeur + u'|' +
                    cle::kHauteur + u'|' + cle::kRapport + QStringLiteral("1|");
  requete =
      ecrit_champ(cle::kFichier, requete, lit_champ(cle::kFichierImageFond, enreg_).trimmed());

  const QString resultat = Selection_fichier_image::demande(requete, this);
  if (resultat.isEmpty()) return;
  enreg_ = ecrit_champ(cle::kFichierImageFond, enreg_, lit_champ(cle::kFichier, resultat));
  enreg_ = ecrit_champ(cle::kLargeur, enreg_, lit_champ(cle::kLargeur, resultat));
  enreg_ = ecrit_champ(cle::kHauteur, enreg_, lit_champ(cle::kHauteur, resultat));
  affiche_page();
  contexte_.parametres = ecrit_champ(cle::kSourceImage, contexte_.parametres,
                                     lit_champ(cle::kDossierSource, resultat));
}

void Aspect_Page::montre_couleur(const QColor& couleur) {
  QPalette p = apercuCoulvide_->palette();
  p.setColor(QPalette::Window, couleur);
  apercuCoulvide_->setPalette(p);
}

void Aspect_Page::valide() {
  QString nom, probleme;
  if (nom_page_valable(saisieNomPage_->text(), &nom, &probleme)) {
    // Beyond what a record holds, the name must suit a file on a Windows computer or a USB key,
    // and a name that begins with a point would hide the page from the page lists.
    probleme = FileCopy::invalidNameReason(nom);
    if (probleme.isEmpty() && nom.startsWith(u'.'))
      probleme = QStringLiteral("Le nom de la page ne peut pas commencer par un point.");
  }
  if (!probleme.isEmpty()) {
    const QString conseil = saisieNomPage_->text().trimmed().isEmpty()
                                ? QStringLiteral("Entrez un nom de page.")
                                : QStringLiteral("Choisissez un autre nom de page.");
    QMessageBox box(QMessageBox::Warning, kTitre.trimmed(), probleme + u'\n' + conseil, QMessageBox::Ok, this);
    box.exec();
    saisieNomPage_->setFocus();
    saisieNomPage_->selectAll();
    return;
  }
  if (!confirme_remplacement(nom)) {
    saisieNomPage_->setFocus();
    saisieNomPage_->selectAll();
    return;
  }
  if (saisieNomPage_->text().trimmed() != nom) saisieNomPage_->setText(nom);
  enreg_ = ecrit_champ(cle::kFichierPage, enreg_, nom);
  confirm(enreg_);
}

bool Aspect_Page::confirme_remplacement(const QString& nom) {
  // The page's own file is no other page; a name typed for it in another letter case neither.
  QString initial;
  if (nom_page_valable(nomInitial_, &initial) && nom.compare(initial, Qt::CaseInsensitive) == 0) return true;
  if (contexte_.dossiers.scenario.isEmpty() || !trouve_fichier(contexte_.dossiers, FileKind::Scenario, nom).found())
    return true;
  QMessageBox box(QMessageBox::Question, kTitre.trimmed(),
                  QStringLiteral("La présentation a déjà une page nommée « %1 ».\n"
                                 "Si vous gardez ce nom, elle sera remplacée par celle-ci à l'enregistrement.\n\n"
                                 "Voulez-vous la remplacer ?")
                      .arg(nom),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

QString Aspect_Page::demande(const QString& echange, EditorContext& contexte, QWidget* parent) {
  Aspect_Page dialog(echange, contexte, parent);
  dialog.exec();
  return dialog.reponse();
}
