#include "Texte_forme.h"

#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "Texte_Saisie.h"
#include "editor/files/Selection_fichier_texte.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>


namespace {

const QString& kFichier = cle::kFichier;
const QString& kDossierSource = cle::kDossierSource;

}  // namespace

const std::array<int, 18> Texte_forme::kTailles = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

Texte_forme::Texte_forme(const QString& enreg, EditorContext& contexte, const Apercu& apercu, QWidget* parent)
    : TextFormatDialog(enreg, contexte, apercu, cle::kFenTexteX, cle::kFenTexteY, QStringLiteral("TEXTE"), genre::kTexte, parent) {
  selectionTexte_ = [this](const QString& requete) { return Selection_fichier_texte::demande(requete, this); };
  construit();
  setSaisieTexte([this](const QString& r) { return Texte_Saisie::demande(r, contexte_, this); });
  initialise_texte();
  listeTailles_->setFocus();
}

void Texte_forme::setSaisieTexte(const RecordDialog& saisie) {
  saisieTexte_ = saisie;
  btnEditer_->setEnabled(bool(saisieTexte_));
}

void Texte_forme::construit() {
  setObjectName(QStringLiteral("Texte_forme"));
  setWindowTitle(QStringLiteral("Editeur Scenova - Présentation d'un texte"));
  construit_commun();

  auto* colonne = new QVBoxLayout(this);
  colonne->setSizeConstraint(QLayout::SetFixedSize);
  colonne->setContentsMargins(pixels(90), pixels(60), pixels(90), pixels(60));
  colonne->setSpacing(pixels(60));

  auto* ligneFichier = new QHBoxLayout;
  auto* etiqFichier = new QLabel(QStringLiteral("Fichier :"), this);
  etiqFichier->setObjectName(QStringLiteral("etiq_fichier"));
  ligneFichier->addWidget(etiqFichier);
  saisieNomfic_ = new QLabel(this);
  saisieNomfic_->setObjectName(QStringLiteral("saisie_nomfic"));
  saisieNomfic_->setTextFormat(Qt::PlainText);
  saisieNomfic_->setFrameShape(QFrame::Box);
  // A long name is cut at the label's width (the whole name in its tooltip): the window keeps
  // its size.
  saisieNomfic_->setMinimumWidth(pixels(1800));
  saisieNomfic_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  saisieNomfic_->setIndent(pixels(45));
  ligneFichier->addWidget(saisieNomfic_, 1);
  btnParcourir_ = new QPushButton(QStringLiteral("<- &Parcourir"), this);
  btnParcourir_->setObjectName(QStringLiteral("btn_parcourir"));
  btnEditer_ = new QPushButton(QStringLiteral("&Créer/Editer"), this);
  btnEditer_->setObjectName(QStringLiteral("btn_editer"));
  for (QPushButton* b : {btnParcourir_, btnEditer_}) {
    b->setAutoDefault(false);
    b->setFixedHeight(pixels(345));
    ligneFichier->addWidget(b);
  }
  ligneFichier->addSpacing(pixels(120));
  ligneFichier->addWidget(btnAnnuler_);
  ligneFichier->addWidget(btnOk_);
  colonne->addLayout(ligneFichier);

  auto* ligneForme = new QHBoxLayout;
  ligneForme->setSpacing(pixels(45));
  for (QRadioButton* option : optionPolice_) ligneForme->addWidget(option);
  ligneForme->addSpacing(pixels(60));
  auto* etiqTaille = new QLabel(QStringLiteral("&Taille :"), this);
  etiqTaille->setObjectName(QStringLiteral("etiq_taille"));
  ligneForme->addWidget(etiqTaille);
  listeTailles_ = new QComboBox(this);
  listeTailles_->setObjectName(QStringLiteral("Liste_tailles"));
  // A size typed in the box is taken when editing ends (Enter, the keyboard or the mouse leaving
  // the box) or at "&Ok". The box also activates the entry its typed text names when editing
  // ends; that activation is told apart from a choice in the list, so that the typed text is
  // judged once: the flag is set before the box's own handler runs and cleared after it.
  auto* boite = new QLineEdit(listeTailles_);
  connect(boite, &QLineEdit::editingFinished, this, [this] { finSaisie_ = true; });
  listeTailles_->setLineEdit(boite);
  // Enter on a size that is refused keeps the dialog open, to read why. The keys reach the box
  // through the list, which has the keyboard focus for it.
  listeTailles_->installEventFilter(this);
  boite->installEventFilter(this);
  connect(boite, &QLineEdit::editingFinished, this, [this] {
    finSaisie_ = false;
    // The keyboard going to "&Ok" or "&Annuler" (a mouse press on one): the button judges, so
    // that a size refused keeps the dialog open to read why.
    const QWidget* vers = QApplication::focusWidget();
    if (vers == btnOk_ || vers == btnAnnuler_ || prend_taille_saisie()) return;
    // Told once the keyboard has settled where it went, then brought back to the box.
    QTimer::singleShot(0, this, [this] {
      if (!ferme_) dit_refus();
    });
  });
  listeTailles_->setInsertPolicy(QComboBox::NoInsert);
  for (int taille : kTailles) listeTailles_->addItem(QString::number(taille));
  listeTailles_->setMinimumContentsLength(4);
  etiqTaille->setBuddy(listeTailles_);
  ligneForme->addWidget(listeTailles_);
  ligneForme->addSpacing(pixels(60));
  for (QToolButton* b : {cocheGras_, cocheItalique_, btnCouleur_, cocheOmbre_, btnOmbre_}) ligneForme->addWidget(b);
  ligneForme->addSpacing(pixels(60));

  // Index 0 left, 2 centre, 1 right, placed in that order from left to right.
  groupeAlignement_ = new QButtonGroup(this);
  optionAlignement_[0] = bouton_image(QStringLiteral("Option_alignement(0)"), Dessin::Gauche,
                                      QStringLiteral("Texte aligné à gauche"), Qt::Key_H, true);
  optionAlignement_[2] = bouton_image(QStringLiteral("Option_alignement(2)"), Dessin::Centre,
                                      QStringLiteral("Texte centré"), Qt::Key_X, true);
  optionAlignement_[1] = bouton_image(QStringLiteral("Option_alignement(1)"), Dessin::Droite,
                                      QStringLiteral("Texte aligné à droite"), Qt::Key_D, true);
  for (int i : {0, 2, 1}) {
    groupeAlignement_->addButton(optionAlignement_[i], i);
    ligneForme->addWidget(optionAlignement_[i]);
  }
  ligneForme->addStretch(1);
  colonne->addLayout(ligneForme);
  setMinimumSize(pixels(7395), pixels(795));

  connect(listeTailles_, &QComboBox::activated, this, [this](int i) {
    if (finSaisie_) return;
    if (i >= 0 && i < int(kTailles.size())) choisit_taille(kTailles[i]);
  });
  connect(groupeAlignement_, &QButtonGroup::idClicked, this,
          [this](int i) { ecrit(cle::kAlignement, texte_nombre(i)); });
  connect(btnParcourir_, &QPushButton::clicked, this, &Texte_forme::parcourir);
  connect(btnEditer_, &QPushButton::clicked, this, &Texte_forme::editer);
  connect(btnOk_, &QAbstractButton::clicked, this, [this] {
    // A size still being typed (Alt+O keeps the keyboard in the box) counts as well.
    if (!prend_taille_saisie()) {
      dit_refus();
      return;
    }
    confirme(ecrit_champ(cle::kFichierTexte, enreg_, QStringLiteral(" ")));
  });

  setTabOrder(btnParcourir_, btnEditer_);
  setTabOrder(btnEditer_, optionPolice_[0]);
  setTabOrder(optionPolice_[0], listeTailles_);
  setTabOrder(listeTailles_, cocheGras_);
  setTabOrder(cocheGras_, cocheItalique_);
  setTabOrder(cocheItalique_, btnCouleur_);
  setTabOrder(btnCouleur_, cocheOmbre_);
  setTabOrder(cocheOmbre_, btnOmbre_);
  setTabOrder(btnOmbre_, optionAlignement_[0]);
  setTabOrder(optionAlignement_[0], optionAlignement_[2]);
  setTabOrder(optionAlignement_[2], optionAlignement_[1]);
  setTabOrder(optionAlignement_[1], btnAnnuler_);
  setTabOrder(btnAnnuler_, btnOk_);
}

void Texte_forme::initialise_texte() {
  montre_nom(lit_champ(cle::kFichierTexte, enreg_));
  initialise_commun();
  // The stored size as it is, whether the list has it or not (an entry of the same text is the
  // current one, without being chosen).
  const QString taille = lit_champ(cle::kTaille, enreg_).trimmed();
  listeTailles_->setCurrentIndex(listeTailles_->findText(taille));
  listeTailles_->setEditText(taille);
  // An alignment the buttons lack shows as the left one, as the canvas draws it.
  const int alignement = lit_entier_champ(cle::kAlignement, enreg_);
  optionAlignement_[alignement >= 0 && alignement <= 2 ? alignement : 0]->setChecked(true);
}

bool Texte_forme::prend_taille_saisie() {
  // Once the dialog is closing (cancelled: the record as it came is shown again) a size still
  // in the box is no longer the author's choice.
  if (ferme_) return true;
  const QString saisie = listeTailles_->currentText().trimmed();
  const QString stockee = lit_champ(cle::kTaille, enreg_).trimmed();
  // The size shown as stored, in the list or not, changes nothing.
  if (saisie == stockee) return true;
  bool nombre = false;
  const int taille = saisie.toInt(&nombre);
  if (nombre && taille >= kTailles.front() && taille <= kTailles.back()) {
    // The entry of that size is the current one, and the record takes it unless it holds it.
    listeTailles_->setCurrentIndex(listeTailles_->findText(QString::number(taille)));
    listeTailles_->setEditText(QString::number(taille));
    if (texte_nombre(taille).trimmed() != stockee) choisit_taille(taille);
    return true;
  }
  refus_ = QStringLiteral("La taille du texte doit être un nombre entier de %1 à %2.")
               .arg(kTailles.front())
               .arg(kTailles.back());
  listeTailles_->setCurrentIndex(listeTailles_->findText(stockee));
  listeTailles_->setEditText(stockee);
  return false;
}

void Texte_forme::dit_refus() {
  MessageBoxes(this).tell(windowTitle(), refus_, UserPrompts::Icon::Warning);
  listeTailles_->setFocus();
  listeTailles_->lineEdit()->selectAll();
}

void Texte_forme::done(int result) {
  ferme_ = true;
  TextFormatDialog::done(result);
}

bool Texte_forme::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == listeTailles_ || watched == listeTailles_->lineEdit()) && event->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(event)->key();
    if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && !prend_taille_saisie()) {
      dit_refus();
      return true;
    }
  }
  return TextFormatDialog::eventFilter(watched, event);
}

void Texte_forme::montre_nom(const QString& nom) {
  saisieNomfic_->setText(nom.trimmed());
  saisieNomfic_->setToolTip(nom.trimmed());
}

QString Texte_forme::requete_parcourir() const {
  QString requete = cle::kFiltre + QStringLiteral("*txt|") + kDossierSource +
                    lit_champ(cle::kSourceTexte, contexte_.parametres) + u'|' + cle::kDossierDestination +
                    contexte_.dossiers.texte + u'|' + cle::kRenomme + QStringLiteral("0|") + kFichier + QStringLiteral(" |");
  return ecrit_champ(kFichier, requete, lit_champ(cle::kFichierTexte, enreg_).trimmed());
}

void Texte_forme::parcourir() {
  if (!selectionTexte_) return;
  const QString reponse = selectionTexte_(requete_parcourir());
  if (reponse.isEmpty()) return;
  const QString nom = lit_champ(kFichier, reponse);
  montre_nom(nom);
  ecrit(cle::kFichierTexte, nom);
  contexte_.parametres = ecrit_champ(cle::kSourceTexte, contexte_.parametres, lit_champ(kDossierSource, reponse));
}

void Texte_forme::editer() {
  if (!saisieTexte_) return;
  const QString reponse = saisieTexte_(enreg_);
  if (reponse.isEmpty()) return;
  enreg_ = reponse;
  montre();
  montre_nom(lit_champ(cle::kFichierTexte, enreg_));
}

QString Texte_forme::demande(const QString& enreg, EditorContext& contexte, const Apercu& apercu, QWidget* parent) {
  Texte_forme dialog(enreg, contexte, apercu, parent);
  dialog.exec();
  return dialog.reponse();
}
