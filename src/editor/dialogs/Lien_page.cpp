#include "Lien_page.h"

#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

Lien_page::Lien_page(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                     LinkDialogServices services, QWidget* parent)
    : LinkDialog(QStringLiteral("Lien_page"), QStringLiteral("Editeur Scenova - Lien vers une nouvelle page"), 6960, 2250,
                 enreg, contexte, seams, std::move(services), parent) {
  QGridLayout* g = gauche();
  g->addWidget(label(QStringLiteral("etiq_fichier"), QStringLiteral("Fichier page :"), this), 0, 0);
  nomfic_ = readout(QStringLiteral("etiq_nomfic"), 3000, this);
  g->addWidget(nomfic_, 1, 0);
  auto* parcourir = bouton(QStringLiteral("btn_parcourir"), QStringLiteral("&Parcourir"), this);
  connect(parcourir, &QPushButton::clicked, this, &Lien_page::choisit_page);
  g->addWidget(parcourir, 1, 1);
  auto* taille = new QHBoxLayout;
  largeur_ = lecture(taille, QStringLiteral("etiq_largeur"), QStringLiteral("L :"));
  hauteur_ = lecture(taille, QStringLiteral("etiq_hauteur"), QStringLiteral("H :"));
  taille->addStretch(1);
  g->addLayout(taille, 2, 0, 1, 2);
  termine();
}

void Lien_page::aff_cible() {
  const QString nom = lit_champ(cle::kFichierPage, enreg_).trimmed();
  nomfic_->setText(nom);
  nomfic_->setToolTip(nom);
  largeur_->setText(lit_champ(cle::kLargeur, enreg_));
  hauteur_->setText(lit_champ(cle::kHauteur, enreg_));
}

void Lien_page::ecrit_cible() {
  enreg_ = ecrit_champ(cle::kFichierPage, enreg_, nomfic_->text());
  enreg_ = ecrit_champ(cle::kLargeur, enreg_, largeur_->text());
  enreg_ = ecrit_champ(cle::kHauteur, enreg_, hauteur_->text());
}

void Lien_page::choisit_page() {
  const QString demande = requete({{cle::kFiltre, QStringLiteral("*.dat")},
                                   {cle::kDossierDestination, contexte_.dossiers.scenario},
                                   {cle::kRenomme, QStringLiteral("0")},
                                   {cle::kFichier, QString()},
                                   {cle::kHauteur, QStringLiteral("480")},
                                   {cle::kLargeur, QStringLiteral("640")}});
  const QString resultat = choisit(services_.page, demande);
  if (resultat.isEmpty()) return;
  enreg_ = ecrit_champ(cle::kFichierPage, enreg_, lit_champ(cle::kFichier, resultat));
  enreg_ = ecrit_champ(cle::kHauteur, enreg_, lit_champ(cle::kHauteur, resultat));
  enreg_ = ecrit_champ(cle::kLargeur, enreg_, lit_champ(cle::kLargeur, resultat));
  aff_lien();
}

QString Lien_page::demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams, QWidget* parent) {
  Lien_page dialog(enreg, contexte, seams, seams.services, parent);
  dialog.exec();
  return dialog.reponse();
}
