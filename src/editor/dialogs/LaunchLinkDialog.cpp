/*
 * Builds and runs the part shared by the launch-link dialogs: construit_cible lays out the target
 * box and the options in the left grid, aff_cible fills them from enreg_, and ecrit_cible and
 * option write them back into it. Subclasses supply teste and, when browsing is asked for,
 * parcourt. "&Tester" first writes the typed target into the record, so teste reads the current
 * text. chemin_enregistre turns a path on this computer into the form records store.
 */
#include "LaunchLinkDialog.h"

#include "RecordFieldValidator.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

LaunchLinkDialog::LaunchLinkDialog(const QString& nom, const QString& titre, int largeur, int hauteur,
                                   const QString& cleCible, const QString& enreg, EditorContext& contexte,
                                   const LinkDialogSeams& seams, LinkDialogServices services, QWidget* parent)
    : LinkDialog(nom, titre, largeur, hauteur, enreg, contexte, seams, std::move(services), parent), cleCible_(cleCible) {}

void LaunchLinkDialog::construit_cible(const QString& explication, const QString& legende, const QString& nomSaisie,
                                       bool parcourir, bool legendeAGauche) {
  QGridLayout* g = gauche();
  auto* texte = label(QStringLiteral("etiq_explication"), explication, this);
  texte->setWordWrap(true);
  // The explanation spans all three columns: caption, box, and the column of the browse button.
  g->addWidget(texte, 0, 0, 1, 3);

  saisie_ = saisie(nomSaisie, this);
  QPalette bleu = saisie_->palette();
  bleu.setColor(QPalette::Text, QColor(0, 0, 0x80));
  saisie_->setPalette(bleu);
  saisie_->setMinimumWidth(pixels(4200));
  auto* etiq = label(QStringLiteral("etiq_legende"), legende, this);
  etiq->setBuddy(saisie_);
  // With the caption on the left, caption and box share row 1. Otherwise they take rows 1 and 2
  // across two columns, so the browse button and the options row move one row down, as rangee
  // records.
  if (legendeAGauche) {
    g->addWidget(etiq, 1, 0);
    g->addWidget(saisie_, 1, 1);
  } else {
    g->addWidget(etiq, 1, 0, 1, 2);
    g->addWidget(saisie_, 2, 0, 1, 2);
  }
  const int rangee = legendeAGauche ? 1 : 2;
  if (parcourir) {
    auto* btn = bouton(QStringLiteral("btn_parcourir"), QStringLiteral("&Parcourir"), this);
    connect(btn, &QPushButton::clicked, this, [this] { parcourt(); });
    g->addWidget(btn, rangee, 2);
  }

  auto* options = new QHBoxLayout;
  pleinEcran_ = new QCheckBox(QStringLiteral("Plein &écran"), this);
  pleinEcran_->setObjectName(QStringLiteral("coche_plein_ecran"));
  pleinEcran_->setChecked(true);
  // clicked, unlike toggled, is not emitted by setChecked, so aff_cible filling the boxes writes
  // nothing to the record; only a click by the user stores 1 or 0.
  connect(pleinEcran_, &QCheckBox::clicked, this, [this](bool c) { option(cle::kPleinEcran, c); });
  options->addWidget(pleinEcran_);
  arretSon_ = new QCheckBox(QStringLiteral("Arrêt &son"), this);
  arretSon_->setObjectName(QStringLiteral("coche_arret_son"));
  connect(arretSon_, &QCheckBox::clicked, this, [this](bool c) { option(cle::kArretSon, c); });
  options->addWidget(arretSon_);
  options->addStretch(1);
  auto* tester = bouton(QStringLiteral("btn_tester"), QStringLiteral("&Tester"), this);
  connect(tester, &QPushButton::clicked, this, [this] {
    ecrit_cible();
    teste();
  });
  options->addWidget(tester);
  g->addLayout(options, rangee + 1, 0, 1, 3);
  saisie_->setFocus();
  termine();
}

void LaunchLinkDialog::montre_cible() { RecordFieldValidator::montre(saisie_, lit_champ(cleCible_, enreg_)); }

void LaunchLinkDialog::aff_cible() {
  montre_cible();
  // Values other than 0 and 1 (a record edited by hand) check the box when they read as a
  // number other than 0.
  pleinEcran_->setChecked(lit_entier_champ(cle::kPleinEcran, enreg_) != 0);
  arretSon_->setChecked(lit_entier_champ(cle::kArretSon, enreg_) != 0);
}

// Trimmed, so spaces typed around the target never reach the record.
void LaunchLinkDialog::ecrit_cible() { enreg_ = ecrit_champ(cleCible_, enreg_, saisie_->text().trimmed()); }

// A checked box is stored as the number 1 and an unchecked one as 0.
void LaunchLinkDialog::option(const QString& cle, bool coche) { enreg_ = ecrit_champ(cle, enreg_, texte_nombre(coche ? 1 : 0)); }

QString LaunchLinkDialog::chemin_enregistre(const QString& chemin) {
  static const QRegularExpression lecteur(QStringLiteral("^[A-Za-z]:"));
  QString resultat = chemin;
  // For example "C:/Jeux/lance.exe" loses "C:" and becomes "\Jeux\lance.exe"; a path with no drive
  // letter only has its slashes turned.
  if (lecteur.match(resultat).hasMatch()) resultat.remove(0, 2);
  return resultat.replace(u'/', u'\\');
}
