/*
 * Builds the title format dialog on top of TextFormatDialog: construit lays out the title line and
 * the format row, initialise_titre loads the record into them, and demande runs it modally and
 * answers reponse(). Title and underline edits write their field into enreg_ through ecrit, while
 * a size choice goes through choisit_taille. The chargement_ flag stops the title box's
 * textChanged from writing back while the loaded text is being shown. Stored sizes are matched to
 * the list through kTailles and entree_taille.
 */
#include "titre_forme.h"

#include "RecordFieldValidator.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

const std::array<int, 13> titre_forme::kTailles = {16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64};

// Each entry is tested against an open window of one point around the stored size: 23.5 gives
// index 2 (24), because 22.5 < 24 < 24.5; 26 matches no entry, so it gives 0 (16).
int titre_forme::entree_taille(double taille) {
  for (int i = 0; i < int(kTailles.size()); ++i)
    if (taille - 1 < kTailles[i] && kTailles[i] < taille + 1) return i;
  return 0;
}

titre_forme::titre_forme(const QString& enreg, EditorContext& contexte, const Apercu& apercu, QWidget* parent)
    : TextFormatDialog(enreg, contexte, apercu, cle::kFenTitreX, cle::kFenTitreY, QStringLiteral("TITRE"), genre::kTitre, parent) {
  // construit must run before initialise_titre, which fills saisieTitre_, listeTailles_ and
  // cocheSouligne_, all created there.
  construit();
  initialise_titre();
  saisieTitre_->setFocus();
}

void titre_forme::construit() {
  setObjectName(QStringLiteral("titre_forme"));
  setWindowTitle(QStringLiteral("Editeur Scenova - Présentation d'un titre"));
  // Runs before the layout because the rows below place shared controls (optionPolice_,
  // cocheGras_, btnCouleur_, cocheOmbre_ and others) that this method does not create.
  construit_commun();

  auto* colonne = new QVBoxLayout(this);
  // With a fixed size constraint the window takes its layout's size hint and cannot be resized by
  // hand.
  colonne->setSizeConstraint(QLayout::SetFixedSize);
  colonne->setContentsMargins(pixels(90), pixels(60), pixels(90), pixels(60));
  colonne->setSpacing(pixels(60));

  auto* ligneTitre = new QHBoxLayout;
  auto* etiqTitre = new QLabel(QStringLiteral("&Titre :"), this);
  etiqTitre->setObjectName(QStringLiteral("etiq_titre"));
  ligneTitre->addWidget(etiqTitre);
  saisieTitre_ = new QLineEdit(this);
  saisieTitre_->setObjectName(QStringLiteral("Saisie_titre"));
  etiqTitre->setBuddy(saisieTitre_);
  // The validator reports each refused character to signale_refus, which beeps, shows the reason
  // and keeps it for refus().
  saisieTitre_->setValidator(
      new RecordFieldValidator(saisieTitre_, [this](const QString& raison) { signale_refus(raison); }));
  ligneTitre->addWidget(saisieTitre_, 1);
  ligneTitre->addWidget(btnAnnuler_);
  ligneTitre->addWidget(btnOk_);
  colonne->addLayout(ligneTitre);

  auto* ligneForme = new QHBoxLayout;
  ligneForme->setSpacing(pixels(45));
  for (QRadioButton* option : optionPolice_) ligneForme->addWidget(option);
  ligneForme->addSpacing(pixels(60));
  auto* etiqTaille = new QLabel(QStringLiteral("Tai&lle :"), this);
  etiqTaille->setObjectName(QStringLiteral("etiq_taille"));
  ligneForme->addWidget(etiqTaille);
  listeTailles_ = new QComboBox(this);
  listeTailles_->setObjectName(QStringLiteral("Liste_tailles"));
  for (int taille : kTailles) listeTailles_->addItem(QString::number(taille));
  etiqTaille->setBuddy(listeTailles_);
  ligneForme->addWidget(listeTailles_);
  ligneForme->addSpacing(pixels(60));
  cocheSouligne_ =
      bouton_image(QStringLiteral("coche_souligne"), Dessin::Souligne, QStringLiteral("Souligné"), Qt::Key_S, true);
  for (QToolButton* b : {cocheGras_, cocheItalique_, cocheSouligne_, btnCouleur_, cocheOmbre_, btnOmbre_})
    ligneForme->addWidget(b);
  ligneForme->addStretch(1);
  colonne->addLayout(ligneForme);
  setMinimumSize(pixels(6795), pixels(1050));

  connect(saisieTitre_, &QLineEdit::textChanged, this, [this](const QString& t) {
    // While initialise_titre shows the loaded line, chargement_ is true, so that display is not
    // written back through ecrit.
    if (!chargement_) ecrit(cle::kLigneTitre, t);
  });
  connect(listeTailles_, &QComboBox::activated, this, [this](int i) {
    // activated fires on the author's choice and not on the setCurrentIndex calls in
    // initialise_titre; the bound check keeps kTailles[i] in range.
    if (i >= 0 && i < int(kTailles.size())) choisit_taille(kTailles[i]);
  });
  connect(cocheSouligne_, &QToolButton::clicked, this,
          [this](bool on) { ecrit(cle::kSouligne, texte_nombre(on ? 1 : 0)); });
  connect(btnOk_, &QAbstractButton::clicked, this,
          [this] { confirme(ecrit_champ(cle::kLigneTitre, enreg_, QString())); });

  // The tab order follows the visual order: title, fonts, size, then the style buttons, then
  // Annuler and Ok.
  setTabOrder(saisieTitre_, optionPolice_[0]);
  setTabOrder(optionPolice_[0], listeTailles_);
  setTabOrder(listeTailles_, cocheGras_);
  setTabOrder(cocheGras_, cocheItalique_);
  setTabOrder(cocheItalique_, cocheSouligne_);
  setTabOrder(cocheSouligne_, btnCouleur_);
  setTabOrder(btnCouleur_, cocheOmbre_);
  setTabOrder(cocheOmbre_, btnOmbre_);
  setTabOrder(btnOmbre_, btnAnnuler_);
  setTabOrder(btnAnnuler_, btnOk_);
}

void titre_forme::initialise_titre() {
  // The line shows without its outer blanks, and the record takes it so.
  const QString ligne = lit_champ(cle::kLigneTitre, enreg_).trimmed();
  // A title longer than the box's default limit is kept whole.
  saisieTitre_->setMaxLength(std::max<int>(32767, int(ligne.size())));
  chargement_ = true;
  RecordFieldValidator::montre(saisieTitre_, ligne);
  chargement_ = false;
  enreg_ = ecrit_champ(cle::kLigneTitre, enreg_, ligne);

  initialise_commun();

  // The size list selects its first entry, then the entry of the stored size; each selection is
  // written as a choice would be, so a size the list lacks leaves 16 in the record.
  listeTailles_->setCurrentIndex(0);
  enreg_ = ecrit_champ(cle::kTaille, enreg_, texte_nombre(kTailles[0]));
  // The size is read from original_, not from enreg_: a stored 30 matches no entry between 29 and
  // 31, so index 0 stays selected and the record keeps 16.
  const int i = entree_taille(lit_nombre_champ(cle::kTaille, original_));
  listeTailles_->setCurrentIndex(i);
  enreg_ = ecrit_champ(cle::kTaille, enreg_, texte_nombre(kTailles[i]));

  // The underline box shows the field as enreg_ holds it after the steps above.
  cocheSouligne_->setChecked(lit_entier_champ(cle::kSouligne, enreg_) != 0);
  // montre runs only when loading has changed the record, for example a trimmed title or a size
  // snapped to an entry.
  if (enreg_ != original_) montre();
}

void titre_forme::signale_refus(const QString& raison) {
  refus_ = raison;
  QApplication::beep();
  RecordFieldValidator::bulle(saisieTitre_, raison);
}

QString titre_forme::demande(const QString& enreg, EditorContext& contexte, const Apercu& apercu, QWidget* parent) {
  titre_forme dialog(enreg, contexte, apercu, parent);
  dialog.exec();
  return dialog.reponse();
}
