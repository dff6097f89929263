#include "LinkDialog.h"

#include "RecordFieldValidator.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "editor/files/Selection_fichier_document.h"
#include "editor/files/Selection_fichier_image.h"
#include "editor/files/Selection_fichier_page.h"
#include "editor/files/Selection_fichier_programme.h"
#include "editor/files/Selection_fichier_son.h"
#include "editor/files/Selection_fichier_texte.h"
#include "editor/files/Selection_fichier_video.h"
#include "page/BoutonPage.h"
#include "widgets/Fonts.h"
#include "widgets/FrameShape.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PageLimits.h"
#include "widgets/SymbolLabel.h"
#include "widgets/Twips.h"
#include "Texte_Saisie.h"


#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

// The look preview's area and its frame, in twips.
constexpr int kLargeurSupport = 1575;
constexpr int kHauteurSupport = 1455;
constexpr int kLargeurCadre = 1155;

}  // namespace

// ---------------------------------------------------------------------------------------------

LinkDialogServices LinkDialogServices::standard(EditorContext& contexte) {
  LinkDialogServices s;
  s.page = &Selection_fichier_page::demande;
  s.texte = &Selection_fichier_texte::demande;
  s.image = &Selection_fichier_image::demande;
  s.video = &Selection_fichier_video::demande;
  s.son = &Selection_fichier_son::demande;
  s.programme = &Selection_fichier_programme::demande;
  s.document = &Selection_fichier_document::demande;
  s.texte_saisie = [&contexte](const QString& enreg, QWidget* parent) {
    return Texte_Saisie::demande(enreg, contexte, parent);
  };
  return s;
}

// ---------------------------------------------------------------------------------------------

ApercuAspect::ApercuAspect(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("support_titre"));
  setFixedSize(pixels(kLargeurSupport), pixels(kHauteurSupport));
  // The shadows lie under their looks; the symbol (or word) above everything.
  slot_.cadreOmbre = new FrameShape(this);
  slot_.cadreOmbre->setObjectName(QStringLiteral("cadre_aspectOmbre"));
  slot_.cadre = new FrameShape(this);
  slot_.cadre->setObjectName(QStringLiteral("cadre_aspect"));
  slot_.ombre = new SymbolLabel(this);
  slot_.ombre->setObjectName(QStringLiteral("etiq_aspectOmbre"));
  slot_.btn = new BoutonPage(this);
  slot_.btn->setObjectName(QStringLiteral("etiq_aspect"));
  for (QWidget* w : {static_cast<QWidget*>(slot_.cadreOmbre), static_cast<QWidget*>(slot_.cadre),
                     static_cast<QWidget*>(slot_.ombre), static_cast<QWidget*>(slot_.btn)}) {
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->hide();
  }
}

void ApercuAspect::montre(const QString& enreg) {
  cache_bouton(slot_);
  const QString aspect = lit_champ(cle::kBtnAspect, enreg);
  QString r = enreg;
  BoutonPage* etiq = slot_.btn;
  if (aspect == u"cadre") {
    // The frame keeps its width; rectangles, ovals and rounded rectangles are half as high.
    const int forme = lit_entier_champ(cle::kBtnFormeCadre, enreg);
    const bool carre = forme == FrameShape::Square || forme == FrameShape::Circle || forme == FrameShape::RoundedSquare;
    const int largeur = pixels(kLargeurCadre);
    const int hauteur = carre ? largeur : pixels(kLargeurCadre / 2);
    r = ecrit_champ(cle::kBtnX, r, QString::number((width() - largeur) / 2));
    r = ecrit_champ(cle::kBtnY, r, QString::number((height() - hauteur) / 2));
    r = ecrit_champ(cle::kBtnLargeur, r, QString::number(largeur));
    r = ecrit_champ(cle::kBtnHauteur, r, QString::number(hauteur));
    montre_bouton(slot_, r, Apparence::Apercu);
    etiq->hide();
    return;
  }
  r = ecrit_champ(cle::kBtnX, r, QStringLiteral("0"));
  r = ecrit_champ(cle::kBtnY, r, QStringLiteral("0"));
  r = ecrit_champ(cle::kBtnLargeur, r, QStringLiteral("0"));
  r = ecrit_champ(cle::kBtnHauteur, r, QStringLiteral("0"));
  montre_bouton(slot_, r, Apparence::Apercu);
  etiq->setToolTip(QString());
  if (aspect == u"invisible") {
    const QFont font = police(QStringLiteral("Arial"), 18);
    const QString mot = QStringLiteral("Invisible");
    etiq->setLegende(mot, font, Qt::black);
    const QFontMetrics metrics(font);
    etiq->resize(metrics.horizontalAdvance(mot) + 2, metrics.height());
  } else if (aspect != u"symbole") {
    return;
  }
  etiq->move((width() - etiq->width()) / 2, (height() - etiq->height()) / 2);
  if (!slot_.ombre->isHidden()) {
    // Half the font size, counted in twips, to the right and below.
    const double taille = std::abs(PageLimits::points(lit_nombre_champ(cle::kBtnTailleSymbole, enreg)));
    const int decalage = qRound(taille / 2.0 / 15.0);
    slot_.ombre->move(etiq->x() + decalage, etiq->y() + decalage);
  }
}

void ApercuAspect::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.fillRect(rect(), QBrush(QColor(0xC0, 0xC0, 0xC0), Qt::DiagCrossPattern));
  painter.end();
  QFrame::paintEvent(event);
}

// ---------------------------------------------------------------------------------------------

LinkDialog::LinkDialog(const QString& nom, const QString& titre, int largeur, int hauteur, const QString& enreg,
                       EditorContext& contexte, const LinkDialogSeams& seams, LinkDialogServices services,
                       QWidget* parent)
    : AnswerDialog(parent),
      contexte_(contexte),
      seams_(seams),
      services_(std::move(services)),
      enreg_(enreg) {
  // The close box hands a link's record back as it came, so the caller changes nothing; for a
  // new link it cancels, as "&Annuler" does.
  if (!std::exchange(contexte_.nouveau_lien, false)) setCloseBoxAnswer(enreg);
  dress(nom, titre);
  // Centred on the window that opened it, or on the screen, and whole on the screen.
  setPlacement(Placement::OnParent);
  construit(largeur, hauteur);
}

void LinkDialog::construit(int largeur, int hauteur) {
  paintWhite();
  client_ = QSize(pixels(largeur), pixels(hauteur));

  auto* ligne = new QHBoxLayout(this);
  ligne->setContentsMargins(pixels(120), pixels(120), pixels(120), pixels(120));
  ligne->setSpacing(pixels(120));

  auto* colonneGauche = new QVBoxLayout;
  colonneGauche->setSpacing(pixels(60));
  gauche_ = new QGridLayout;
  gauche_->setHorizontalSpacing(pixels(90));
  gauche_->setVerticalSpacing(pixels(60));
  colonneGauche->addLayout(gauche_);
  colonneGauche->addStretch(1);
  avertissement_ = etiquette(QStringLiteral("etiq_avertissement"), QString(), this);
  avertissement_->setStyleSheet(QStringLiteral("color: #800000"));
  avertissement_->setWordWrap(true);
  avertissement_->hide();
  colonneGauche->addWidget(avertissement_);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  QPushButton* annuler = cancelButton(this);
  annuler->setMinimumSize(pixels(1095), pixels(375));
  boutons->addWidget(annuler);
  auto* ok = bouton(QStringLiteral("btn_ok"), QStringLiteral("&Ok"), this);
  connect(ok, &QPushButton::clicked, this, &LinkDialog::valide);
  boutons->addWidget(ok);
  colonneGauche->addLayout(boutons);
  ligne->addLayout(colonneGauche, 1);

  auto* trait = new QFrame(this);
  trait->setObjectName(QStringLiteral("trait"));
  trait->setFrameShape(QFrame::VLine);
  trait->setStyleSheet(QStringLiteral("color: #808080"));
  ligne->addWidget(trait);

  auto* colonneDroite = new QVBoxLayout;
  colonneDroite->setSpacing(pixels(60));
  auto* aspect = bouton(QStringLiteral("btn_aspect"), QStringLiteral("Aspect du &bouton"), this);
  aspect->setFixedWidth(pixels(kLargeurSupport));
  connect(aspect, &QPushButton::clicked, this, &LinkDialog::aspect_bouton);
  colonneDroite->addWidget(aspect);
  apercu_ = new ApercuAspect(this);
  colonneDroite->addWidget(apercu_);
  colonneDroite->addStretch(1);
  ligne->addLayout(colonneDroite);
}

void LinkDialog::termine() {
  aff_lien();
  // The client area the window was drawn with, or more when this desktop's fonts need it.
  layout()->activate();
  setFixedSize(layout()->sizeHint().expandedTo(client_));
}

void LinkDialog::aff_lien() {
  aff_cible();
  apercu_->montre(enreg_);
}

void LinkDialog::aspect_bouton() {
  if (!seams_.aspect_bouton) return;
  const QString resultat = seams_.aspect_bouton(enreg_);
  if (resultat.isEmpty()) return;
  enreg_ = resultat;
  aff_lien();
}

void LinkDialog::valide() {
  ecrit_cible();
  confirm(enreg_);
}

QLabel* LinkDialog::etiquette(const QString& nom, const QString& texte, QWidget* parent) {
  return label(nom, texte, parent);
}

QLabel* LinkDialog::case_valeur(const QString& nom, int largeur, QWidget* parent) {
  auto* label = etiquette(nom, QString(), parent);
  label->setFrameShape(QFrame::Box);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setFixedSize(pixels(largeur), pixels(285));
  label->setIndent(pixels(45));
  return label;
}

QPushButton* LinkDialog::bouton(const QString& nom, const QString& texte, QWidget* parent) {
  QPushButton* b = button(nom, texte, parent);
  b->setMinimumSize(pixels(1095), pixels(375));
  return b;
}

QLabel* LinkDialog::lecture(QHBoxLayout* rangee, const QString& nom, const QString& legende, int largeur) {
  rangee->setSpacing(pixels(45));
  if (rangee->count() > 0) rangee->addSpacing(pixels(60));
  rangee->addWidget(etiquette(nom + QStringLiteral("_legende"), legende, this));
  QLabel* valeur = case_valeur(nom, largeur, this);
  rangee->addWidget(valeur);
  return valeur;
}

QString LinkDialog::requete(std::initializer_list<std::pair<QString, QString>> champs) {
  QString r;
  for (const auto& [cle, valeur] : champs) r += cle + valeur + u'|';
  return r;
}

QString LinkDialog::choisit(const LinkDialogServices::Chooser& chooser, const QString& requete) {
  if (!chooser) return {};
  return chooser(requete, this);
}

void LinkDialog::retient_source(const QString& cleSource, const QString& reponse) {
  contexte_.parametres =
      ecrit_champ(cleSource, contexte_.parametres, lit_champ(cle::kDossierSource, reponse));
}

QString LinkDialog::recalcule_hauteur(const QString& enreg) {
  const double rapport = lit_nombre_champ(cle::kRapport, enreg);
  // A ratio that is zero, negative or not a number gives no height: the height stays.
  if (!(rapport > 0) || !std::isfinite(rapport)) return enreg;
  const double hauteur = std::floor(lit_nombre_champ(cle::kLargeur, enreg) / rapport);
  if (!std::isfinite(hauteur)) return enreg;
  return ecrit_champ(cle::kHauteur, enreg, texte_nombre(qBound(0.0, hauteur, double(PageLimits::kMaxPixels))));
}

QLineEdit* LinkDialog::saisie(const QString& nom, QWidget* parent, int longueurMax) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(nom);
  edit->setValidator(new RecordFieldValidator(
      edit,
      [this](const QString& t) {
        QApplication::beep();
        signale(t);
      },
      {.longueurMax = longueurMax}));
  connect(edit, &QLineEdit::textEdited, this, [this] { avertissement_->hide(); });
  return edit;
}

void LinkDialog::signale(const QString& texte) {
  avertissement_->setText(texte);
  avertissement_->show();
}

UserPrompts& LinkDialog::prompts() {
  if (services_.prompts) return *services_.prompts;
  if (!promptsPropres_) promptsPropres_ = std::make_unique<MessageBoxes>(this);
  return *promptsPropres_;
}

void LinkDialog::choisit_son(const PartieSon& son) {
  const QString resultat =
      choisit(services_.son, son.requete(lit_champ(cle::kSourceSon, contexte_.parametres), contexte_.dossiers.son));
  if (resultat.isEmpty()) return;
  enreg_ = ecrit_champ(cle::kFichierSon, enreg_, lit_champ(cle::kFichier, resultat));
  enreg_ = ecrit_champ(cle::kVolumeG, enreg_, lit_champ(cle::kVolumeG, resultat));
  enreg_ = ecrit_champ(cle::kVolumeD, enreg_, lit_champ(cle::kVolumeD, resultat));
  aff_lien();
  retient_source(cle::kSourceSon, resultat);
}

void LinkDialog::positionne() {
  if (!seams_.positionner) return;
  const QString resultat = seams_.positionner(enreg_);
  if (resultat.isEmpty()) return;
  enreg_ = resultat;
  aff_lien();
}

void LinkDialog::coche_son(const PartieSon& son, bool coche) {
  son.parcourir()->setEnabled(coche);
  if (coche) return;
  enreg_ = ecrit_champ(cle::kFichierSon, enreg_, QString());
  enreg_ = ecrit_champ(cle::kVolumeG, enreg_, QString());
  enreg_ = ecrit_champ(cle::kVolumeD, enreg_, QString());
  aff_lien();
}

// ---------------------------------------------------------------------------------------------

PartieSon::PartieSon(QGridLayout* grille, int rangee, bool avecCoche, const QString& legendeParcourir) {
  QWidget* parent = grille->parentWidget();
  if (avecCoche) {
    coche_ = new QCheckBox(QStringLiteral("&Jouer un son"), parent);
    coche_->setObjectName(QStringLiteral("coche_son"));
    grille->addWidget(coche_, rangee++, 0, 1, 4);
  } else {
    grille->addWidget(LinkDialog::etiquette(QStringLiteral("etiq_titreSon"), QStringLiteral("Fichier Son :"), parent),
                      rangee++, 0, 1, 4);
  }
  nom_ = LinkDialog::case_valeur(QStringLiteral("etiq_nomficSon"), 3000, parent);
  grille->addWidget(nom_, rangee, 0, 1, 4);
  parcourir_ = LinkDialog::bouton(QStringLiteral("btn_parcourirSon"), legendeParcourir, parent);
  grille->addWidget(parcourir_, rangee++, 4);
  grille->addWidget(LinkDialog::etiquette(QStringLiteral("etiq_legendeVolG"), QStringLiteral("Vol. Gauche :"), parent),
                    rangee, 0);
  gauche_ = LinkDialog::case_valeur(QStringLiteral("etiq_volG"), 600, parent);
  grille->addWidget(gauche_, rangee, 1);
  grille->addWidget(LinkDialog::etiquette(QStringLiteral("etiq_legendeVolD"), QStringLiteral("Droit :"), parent),
                    rangee, 2, Qt::AlignRight);
  droite_ = LinkDialog::case_valeur(QStringLiteral("etiq_volD"), 600, parent);
  grille->addWidget(droite_, rangee, 3);
  if (coche_) parcourir_->setEnabled(false);
}

void PartieSon::affiche(const QString& enreg) {
  const QString nom = lit_champ(cle::kFichierSon, enreg).trimmed();
  nom_->setText(nom);
  nom_->setToolTip(nom);
  gauche_->setText(lit_champ(cle::kVolumeG, enreg));
  droite_->setText(lit_champ(cle::kVolumeD, enreg));
  if (coche_ && !nom.isEmpty()) {
    // As a user's click would: the sound's "Parcourir" becomes usable.
    coche_->setChecked(true);
    parcourir_->setEnabled(true);
  }
}

QString PartieSon::requete(const QString& source, const QString& destination) const {
  const bool choisi = !nom_->text().trimmed().isEmpty();
  return LinkDialog::requete({{cle::kFiltre, QStringLiteral("*.wav;*.mid;*.mp3")},
                              {cle::kDossierSource, source},
                              {cle::kDossierDestination, destination},
                              {cle::kRenomme, QStringLiteral("0")},
                              {cle::kFichier, choisi ? nom_->text() : QStringLiteral(" ")},
                              {cle::kVolumeG, choisi ? gauche_->text() : QStringLiteral("100")},
                              {cle::kVolumeD, choisi ? droite_->text() : QStringLiteral("100")}});
}

QString PartieSon::ecrit(const QString& enreg) const {
  QString r = ecrit_champ(cle::kFichierSon, enreg, nom_->text().trimmed());
  r = ecrit_champ(cle::kVolumeG, r, gauche_->text().trimmed());
  return ecrit_champ(cle::kVolumeD, r, droite_->text().trimmed());
}

// ---------------------------------------------------------------------------------------------

PartieZone::PartieZone(QGridLayout* grille, int rangee, bool avecRapport) {
  QWidget* parent = grille->parentWidget();
  auto* ligne = new QHBoxLayout;
  ligne->setSpacing(pixels(45));
  const auto lecture = [&](const QString& nom, const QString& legende, int largeur) {
    if (ligne->count() > 0) ligne->addSpacing(pixels(60));
    ligne->addWidget(LinkDialog::etiquette(nom + QStringLiteral("_legende"), legende, parent));
    QLabel* valeur = LinkDialog::case_valeur(nom, largeur, parent);
    ligne->addWidget(valeur);
    return valeur;
  };
  x_ = lecture(QStringLiteral("etiq_X"), QStringLiteral("X :"), 540);
  y_ = lecture(QStringLiteral("etiq_Y"), QStringLiteral("Y :"), 540);
  largeur_ = lecture(QStringLiteral("etiq_largeur"), QStringLiteral("L :"), 540);
  hauteur_ = lecture(QStringLiteral("etiq_hauteur"), QStringLiteral("H :"), 540);
  if (avecRapport) rapport_ = lecture(QStringLiteral("etiq_rapport"), QStringLiteral("Rapport :"), 660);
  ligne->addStretch(1);
  grille->addLayout(ligne, rangee, 0, 1, 4);
  positionner_ = LinkDialog::bouton(QStringLiteral("btn_positionner"), QStringLiteral("Posi&tionner"), parent);
  QSizePolicy garde = positionner_->sizePolicy();
  garde.setRetainSizeWhenHidden(true);
  positionner_->setSizePolicy(garde);
  grille->addWidget(positionner_, rangee, 4);
}

void PartieZone::affiche(const QString& enreg, bool cibleNommee) {
  x_->setText(lit_champ(cle::kX, enreg));
  y_->setText(lit_champ(cle::kY, enreg));
  largeur_->setText(lit_champ(cle::kLargeur, enreg));
  hauteur_->setText(lit_champ(cle::kHauteur, enreg));
  if (rapport_) rapport_->setText(lit_champ(cle::kRapport, enreg));
  positionner_->setVisible(cibleNommee);
}
