/*
 * Builds the row of position and size readouts shared by link dialogs and fills it from a record.
 * The constructor lays out the read-only labels and "Positionner". affiche copies the record's X,
 * Y, width, height and, when the ratio readout was built, ratio fields into them, and shows the
 * button only for a named target.
 */
#include "PartieZone.h"

#include "LinkDialog.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "widgets/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

PartieZone::PartieZone(QGridLayout* grille, int rangee, bool avecRapport) {
  QWidget* parent = grille->parentWidget();
  auto* ligne = new QHBoxLayout;
  ligne->setSpacing(pixels(45));
  // Adds a caption and its bordered readout to the row, with a wider gap before every pair but the
  // first.
  const auto lecture = [&](const QString& nom, const QString& legende, int largeur) {
    if (ligne->count() > 0) ligne->addSpacing(pixels(60));
    ligne->addWidget(AnswerDialog::label(nom + QStringLiteral("_legende"), legende, parent));
    QLabel* valeur = AnswerDialog::readout(nom, largeur, parent);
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
  // The hidden button keeps its room, so the row does not shift when affiche hides or shows it.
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
