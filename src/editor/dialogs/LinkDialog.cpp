/*
 * The base of the link dialogs, with the frame they share and the record they edit. A subclass
 * constructor runs construit through this base, fills gauche() with its own controls, then calls
 * termine. termine greys the bordered labels, shows the record and fixes the window size. The
 * record string enreg_ is the one shared state. Choosers, the aspect and positioning seams and the
 * sound helpers each replace it with their answer, then call aff_lien. "&Ok" runs valide:
 * ecrit_cible, then accepte, then confirm with the record. Requests to choosers are flat strings
 * built by requete.
 */
#include "LinkDialog.h"

#include "PartieSon.h"
#include "RecordFieldValidator.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "widgets/MessageBoxes.h"
#include "page/PageLimits.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

// ---------------------------------------------------------------------------------------------

const QColor LinkDialog::kFondLectureSeule(0xF0, 0xF0, 0xF0);

// largeur and hauteur are the client size, in the units pixels() converts, like every margin and
// spacing here.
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
  if (seams.request != LinkRequest::New) setCloseBoxAnswer(enreg);
  dress(nom, titre);
  // Centred on the window that opened it, or on the screen, and whole on the screen.
  setPlacement(Placement::OnParent);
  construit(largeur, hauteur);
}

void LinkDialog::construit(int largeur, int hauteur) {
  paintWhite();
  // client_ is kept for termine, which never lets the window shrink below it.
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
  // The stretch pushes the warning line and the buttons to the bottom of the left column.
  colonneGauche->addStretch(1);
  avertissement_ = label(QStringLiteral("etiq_avertissement"), QString(), this);
  avertissement_->setStyleSheet(QStringLiteral("color: #800000"));
  avertissement_->setWordWrap(true);
  // The warning line stays hidden until signale shows it.
  avertissement_->hide();
  colonneGauche->addWidget(avertissement_);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  QPushButton* annuler = cancelButton(this);
  annuler->setMinimumSize(pixels(1095), pixels(375));
  boutons->addWidget(annuler);
  auto* ok = bouton(QStringLiteral("btn_ok"), QStringLiteral("&Ok"), this);
  // "&Ok" goes through valide, so accepte can refuse it.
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
  // The button is as wide as the preview beneath it.
  aspect->setFixedWidth(pixels(ApercuAspect::kLargeur));
  connect(aspect, &QPushButton::clicked, this, &LinkDialog::aspect_bouton);
  colonneDroite->addWidget(aspect);
  apercu_ = new ApercuAspect(this);
  colonneDroite->addWidget(apercu_);
  colonneDroite->addStretch(1);
  ligne->addLayout(colonneDroite);
}

void LinkDialog::termine() {
  // The values in the bordered labels change only through the buttons: grey boxes, not the white
  // of a box one types into.
  for (QLabel* valeur : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (valeur->frameShape() != QFrame::Box) continue;
    valeur->setAutoFillBackground(true);
    QPalette gris = valeur->palette();
    gris.setColor(QPalette::Window, kFondLectureSeule);
    valeur->setPalette(gris);
  }
  // The record is shown before sizing, so the labels' texts count in the size hint.
  aff_lien();
  // The client area the window was drawn with, or more when this desktop's fonts need it.
  layout()->activate();
  // expandedTo takes the larger width and the larger height separately. Example: a hint of 500 by
  // 200 against a client of 560 by 180 gives 560 by 200.
  setFixedSize(layout()->sizeHint().expandedTo(client_));
}

void LinkDialog::aff_lien() {
  // The subclass's controls are refreshed first, then the button preview, both from the same
  // enreg_.
  aff_cible();
  apercu_->montre(enreg_);
}

void LinkDialog::aspect_bouton() {
  // Without an aspect seam the button does nothing. An empty answer from the seam leaves the
  // record as it was.
  if (!seams_.aspect_bouton) return;
  const QString resultat = seams_.aspect_bouton(enreg_);
  if (resultat.isEmpty()) return;
  enreg_ = resultat;
  aff_lien();
}

void LinkDialog::valide() {
  // The controls are written into the record before accepte judges it. A refusal keeps the dialog
  // open with that written record.
  ecrit_cible();
  if (!accepte()) return;
  confirm(enreg_);
}

QPushButton* LinkDialog::bouton(const QString& nom, const QString& texte, QWidget* parent) {
  QPushButton* b = button(nom, texte, parent);
  // Every button made here has the same minimum size as "&Annuler".
  b->setMinimumSize(pixels(1095), pixels(375));
  return b;
}

QLabel* LinkDialog::lecture(QHBoxLayout* rangee, const QString& nom, const QString& legende, int largeur) {
  rangee->setSpacing(pixels(45));
  // Each caption and value pair after the first is set off by an extra 60, on top of the 45
  // between items.
  if (rangee->count() > 0) rangee->addSpacing(pixels(60));
  // The caption's name is the value's name plus "_legende", for example "etiq_largeur_legende".
  rangee->addWidget(label(nom + QStringLiteral("_legende"), legende, this));
  QLabel* valeur = readout(nom, largeur, this);
  rangee->addWidget(valeur);
  return valeur;
}

QString LinkDialog::requete(std::initializer_list<std::pair<QString, QString>> champs) {
  QString r;
  // Each field is its key, then its value, then "|". Example: keys "k1" and "k2" with values "x"
  // and "" give "k1x|k2|".
  for (const auto& [cle, valeur] : champs) r += cle + valeur + u'|';
  return r;
}

QString LinkDialog::choisit(const LinkDialogServices::Chooser& chooser, const QString& requete) {
  // A missing service answers empty, and every caller here treats that as a cancel.
  if (!chooser) return {};
  return chooser(requete, this);
}

void LinkDialog::retient_source(const QString& cleSource, const QString& reponse) {
  // parametres lives in the editor's context, so the remembered source folder outlasts this
  // dialog.
  contexte_.parametres =
      ecrit_champ(cleSource, contexte_.parametres, lit_champ(cle::kDossierSource, reponse));
}

QString LinkDialog::recalcule_hauteur(const QString& enreg) {
  const double rapport = lit_nombre_champ(cle::kRapport, enreg);
  // A ratio that is zero, negative or not a number gives no height: the height stays.
  if (!(rapport > 0) || !std::isfinite(rapport)) return enreg;
  // Example: a width of 640 and a ratio of 1.333 give 640 / 1.333 = 480.12, floored to 480.
  const double hauteur = std::floor(lit_nombre_champ(cle::kLargeur, enreg) / rapport);
  // A huge width over a tiny ratio can overflow to infinity, and then the height stays as it was.
  if (!std::isfinite(hauteur)) return enreg;
  // The height is bound to the range 0 to PageLimits::kMaxPixels, so a negative width gives 0.
  return ecrit_champ(cle::kHauteur, enreg, texte_nombre(qBound(0.0, hauteur, double(PageLimits::kMaxPixels))));
}

QLineEdit* LinkDialog::saisie(const QString& nom, QWidget* parent, int longueurMax) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(nom);
  // Text the validator refuses makes a beep and puts the validator's message in the warning line.
  // longueurMax caps the length.
  edit->setValidator(new RecordFieldValidator(
      edit,
      [this](const QString& t) {
        QApplication::beep();
        signale(t);
      },
      {.longueurMax = longueurMax}));
  // textEdited comes only from the author's typing, so the warning goes away as they type again,
  // not when code sets the text.
  connect(edit, &QLineEdit::textEdited, this, [this] { avertissement_->hide(); });
  return edit;
}

void LinkDialog::signale(const QString& texte) {
  avertissement_->setText(texte);
  avertissement_->show();
}

UserPrompts& LinkDialog::prompts() {
  // Prompts handed in by the editor come first. Otherwise message boxes are made once, on first
  // need, and owned by the dialog.
  if (services_.prompts) return *services_.prompts;
  if (!promptsPropres_) promptsPropres_ = std::make_unique<MessageBoxes>(this);
  return *promptsPropres_;
}

void LinkDialog::choisit_son(const PartieSon& son) {
  // The sound part builds the request from the last sound source folder and the presentation's
  // sound folder.
  const QString resultat =
      choisit(services_.son, son.requete(lit_champ(cle::kSourceSon, contexte_.parametres), contexte_.dossiers.son));
  if (resultat.isEmpty()) return;
  enreg_ = ecrit_champ(cle::kFichierSon, enreg_, lit_champ(cle::kFichier, resultat));
  enreg_ = ecrit_champ(cle::kVolumeG, enreg_, lit_champ(cle::kVolumeG, resultat));
  enreg_ = ecrit_champ(cle::kVolumeD, enreg_, lit_champ(cle::kVolumeD, resultat));
  aff_lien();
  // The sound source folder is remembered after the record is redrawn.
  retient_source(cle::kSourceSon, resultat);
}

void LinkDialog::positionne() {
  // This works like aspect_bouton: no seam, or an empty answer, leaves the record alone.
  if (!seams_.positionner) return;
  const QString resultat = seams_.positionner(enreg_);
  if (resultat.isEmpty()) return;
  enreg_ = resultat;
  aff_lien();
}

void LinkDialog::coche_son(const PartieSon& son, bool coche) {
  // "&Parcourir" is enabled only while the box is checked. Unchecking empties the sound file and
  // both volumes at once. Checking again changes nothing until a sound is chosen.
  son.parcourir()->setEnabled(coche);
  if (coche) return;
  enreg_ = ecrit_champ(cle::kFichierSon, enreg_, QString());
  enreg_ = ecrit_champ(cle::kVolumeG, enreg_, QString());
  enreg_ = ecrit_champ(cle::kVolumeD, enreg_, QString());
  aff_lien();
}

// ---------------------------------------------------------------------------------------------
