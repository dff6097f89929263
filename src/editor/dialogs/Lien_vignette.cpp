/*
 * Edits a link record that shows a picture over the page, with an optional sound. It holds the
 * picture's name label, the zone part for place, size and ratio, and the sound part with its check
 * box. choisit_image sends the current name and the last image source folder to the image chooser.
 * It writes back the chosen file and, when positive, the ratio with a recomputed height. The
 * sound's "Pa&rcourir" runs choisit_son, and unchecking its box clears the sound fields through
 * coche_son.
 */
#include "Lien_vignette.h"

#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

Lien_vignette::Lien_vignette(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                             LinkDialogServices services, QWidget* parent)
    : LinkDialog(QStringLiteral("Lien_vignette"),
                 QStringLiteral("Editeur Scenova - Lien pour afficher une image en vignette"), 7110, 2730, enreg,
                 contexte, seams, std::move(services), parent) {
  QGridLayout* g = gauche();
  g->addWidget(label(QStringLiteral("etiq_fichier"), QStringLiteral("Fichier image :"), this), 0, 0);
  nomfic_ = readout(QStringLiteral("etiq_nomfic"), 2400, this);
  g->addWidget(nomfic_, 0, 1, 1, 3);
  auto* parcourir = bouton(QStringLiteral("btn_parcourir"), QStringLiteral("&Parcourir"), this);
  connect(parcourir, &QPushButton::clicked, this, &Lien_vignette::choisit_image);
  g->addWidget(parcourir, 0, 4);
  zone_ = std::make_unique<PartieZone>(g, 1, true);
  connect(zone_->positionner(), &QPushButton::clicked, this, [this] { positionne(); });
  // The sound part fills row 2 under the zone. Its button reads "Pa&rcourir", so its access key
  // differs from the picture's "&Parcourir".
  son_ = std::make_unique<PartieSon>(g, 2, true, QStringLiteral("Pa&rcourir"));
  connect(son_->parcourir(), &QPushButton::clicked, this, [this] { choisit_son(*son_); });
  // clicked comes from the author's click, not from a setChecked made in code. Showing a record
  // therefore does not clear its sound.
  connect(son_->coche(), &QCheckBox::clicked, this, [this](bool coche) { coche_son(*son_, coche); });
  termine();
}

void Lien_vignette::aff_cible() {
  const QString nom = lit_champ(cle::kFichierVignette, enreg_).trimmed();
  nomfic_->setText(nom);
  nomfic_->setToolTip(nom);
  zone_->affiche(enreg_, !nom.isEmpty());
  son_->affiche(enreg_);
}

void Lien_vignette::choisit_image() {
  const QString demande = requete({{cle::kFiltre, QStringLiteral("*.jpg;*.bmp;*.gif;*.wmf")},
                                   {cle::kDossierSource, lit_champ(cle::kSourceImage, contexte_.parametres)},
                                   {cle::kDossierDestination, contexte_.dossiers.vignette},
                                   {cle::kRenomme, QStringLiteral("0")},
                                   {cle::kFichier, nomfic_->text()},
                                   {cle::kLargeur, QString()},
                                   {cle::kHauteur, QString()},
                                   {cle::kRapport, QString()}});
  zone_->positionner()->hide();
  const QString resultat = choisit(services_.image, demande);
  if (!resultat.isEmpty()) {
    enreg_ = ecrit_champ(cle::kFichierVignette, enreg_, lit_champ(cle::kFichier, resultat));
    // A ratio that is not a positive number tells nothing: the record keeps its own, and its height.
    if (lit_nombre_champ(cle::kRapport, resultat) > 0) {
      enreg_ = ecrit_champ(cle::kRapport, enreg_, lit_champ(cle::kRapport, resultat));
      enreg_ = recalcule_hauteur(enreg_);
    }
    // The image source folder is remembered only when a picture was chosen.
    retient_source(cle::kSourceImage, resultat);
  }
  // The record is redrawn after a cancel too, which brings back the zone as the record has it.
  aff_lien();
}

QString Lien_vignette::demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                               QWidget* parent) {
  Lien_vignette dialog(enreg, contexte, seams, seams.services, parent);
  dialog.exec();
  return dialog.reponse();
}
