/*
 * Builds and runs the sound controls shared by several link dialogs. The constructor places them
 * in the dialog's grid, and affiche copies the record's sound name and volumes into read-only
 * labels. requete turns those labels into the sound chooser's request, and ecrit copies them back
 * into a record, so the labels are the only state carried between the calls.
 */
#include "PartieSon.h"

#include "LinkDialog.h"
#include "core/Record.h"
#include "core/RecordKeys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// Takes three grid rows from rangee on: first the caption or check box across columns 0 to 3, then
// the name with "Parcourir" in column 4, then the left and right volumes.
PartieSon::PartieSon(QGridLayout* grille, int rangee, bool avecCoche, const QString& legendeParcourir) {
  QWidget* parent = grille->parentWidget();
  if (avecCoche) {
    coche_ = new QCheckBox(QStringLiteral("&Jouer un son"), parent);
    coche_->setObjectName(QStringLiteral("coche_son"));
    grille->addWidget(coche_, rangee++, 0, 1, 4);
  } else {
    grille->addWidget(AnswerDialog::label(QStringLiteral("etiq_titreSon"), QStringLiteral("Fichier Son :"), parent),
                      rangee++, 0, 1, 4);
  }
  nom_ = AnswerDialog::readout(QStringLiteral("etiq_nomficSon"), 3000, parent);
  grille->addWidget(nom_, rangee, 0, 1, 4);
  parcourir_ = LinkDialog::bouton(QStringLiteral("btn_parcourirSon"), legendeParcourir, parent);
  grille->addWidget(parcourir_, rangee++, 4);
  grille->addWidget(AnswerDialog::label(QStringLiteral("etiq_legendeVolG"), QStringLiteral("Vol. Gauche :"), parent),
                    rangee, 0);
  gauche_ = AnswerDialog::readout(QStringLiteral("etiq_volG"), 600, parent);
  grille->addWidget(gauche_, rangee, 1);
  grille->addWidget(AnswerDialog::label(QStringLiteral("etiq_legendeVolD"), QStringLiteral("Droit :"), parent),
                    rangee, 2, Qt::AlignRight);
  droite_ = AnswerDialog::readout(QStringLiteral("etiq_volD"), 600, parent);
  grille->addWidget(droite_, rangee, 3);
  // When there is a check box, "Parcourir" starts disabled and becomes usable only once the box is
  // checked.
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

// With no sound shown, the request names a single space as the file and 100 for each volume;
// otherwise it passes the labels' text as it stands.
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
