/*
 * Edits a link record that shows a video over the page. The file name and the video's left and
 * right volumes are read-only labels. The place and size belong to the zone part, with its
 * positioning button. choisit_video sends the current file, the volumes and the last source folder
 * to the video chooser, then copies the answer's file and volumes into the record. A positive
 * ratio in the answer replaces the record's own, and the height is recomputed from the width.
 * Every change ends in aff_lien.
 */
#include "Lien_video.h"

#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

Lien_video::Lien_video(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                       LinkDialogServices services, QWidget* parent)
    : LinkDialog(QStringLiteral("Lien_vidéo"), QStringLiteral("Editeur Scenova - Lien pour afficher une video en vignette"),
                 7110, 2340, enreg, contexte, seams, std::move(services), parent) {
  QGridLayout* g = gauche();
  g->addWidget(label(QStringLiteral("etiq_fichier"), QStringLiteral("Fichier vidéo :"), this), 0, 0);
  nomfic_ = readout(QStringLiteral("etiq_nomfic"), 2400, this);
  // The name spans columns 1 to 3, which leaves column 4 to "&Parcourir".
  g->addWidget(nomfic_, 0, 1, 1, 3);
  auto* parcourir = bouton(QStringLiteral("btn_parcourir"), QStringLiteral("&Parcourir"), this);
  connect(parcourir, &QPushButton::clicked, this, &Lien_video::choisit_video);
  g->addWidget(parcourir, 0, 4);
  // The zone part fills row 1 of the same grid, under the file row.
  zone_ = std::make_unique<PartieZone>(g, 1, true);
  // positionne hands the record to the positioning seam and keeps only a non-empty answer.
  connect(zone_->positionner(), &QPushButton::clicked, this, [this] { positionne(); });
  auto* volumes = new QHBoxLayout;
  volumeG_ = lecture(volumes, QStringLiteral("etiq_volG"), QStringLiteral("Vol. Gauche :"));
  volumeD_ = lecture(volumes, QStringLiteral("etiq_volD"), QStringLiteral("Droit :"));
  volumes->addStretch(1);
  g->addLayout(volumes, 2, 0, 1, 4);
  termine();
}

void Lien_video::aff_cible() {
  const QString nom = lit_champ(cle::kFichierVideo, enreg_).trimmed();
  nomfic_->setText(nom);
  nomfic_->setToolTip(nom);
  // The second argument tells the zone part whether a video is named. An empty or all-blank name
  // passes false.
  zone_->affiche(enreg_, !nom.isEmpty());
  volumeG_->setText(lit_champ(cle::kVolumeG, enreg_));
  volumeD_->setText(lit_champ(cle::kVolumeD, enreg_));
}

void Lien_video::choisit_video() {
  // Width, height and ratio go out empty in the request. Of these three fields, the answer's ratio
  // alone is read back, and only when it is positive.
  const QString demande = requete({{cle::kFiltre, QStringLiteral("*.*")},
                                   {cle::kDossierSource, lit_champ(cle::kSourceVideo, contexte_.parametres)},
                                   {cle::kDossierDestination, contexte_.dossiers.video},
                                   {cle::kRenomme, QStringLiteral("0")},
                                   {cle::kFichier, lit_champ(cle::kFichierVideo, enreg_)},
                                   {cle::kLargeur, QString()},
                                   {cle::kHauteur, QString()},
                                   {cle::kRapport, QString()},
                                   {cle::kVolumeG, lit_champ(cle::kVolumeG, enreg_)},
                                   {cle::kVolumeD, lit_champ(cle::kVolumeD, enreg_)}});
  zone_->positionner()->hide();
  const QString resultat = choisit(services_.video, demande);
  if (!resultat.isEmpty()) {
    enreg_ = ecrit_champ(cle::kFichierVideo, enreg_, lit_champ(cle::kFichier, resultat));
    enreg_ = ecrit_champ(cle::kVolumeG, enreg_, lit_champ(cle::kVolumeG, resultat));
    enreg_ = ecrit_champ(cle::kVolumeD, enreg_, lit_champ(cle::kVolumeD, resultat));
    // A ratio that is not a positive number tells nothing: the record keeps its own, and its height.
    if (lit_nombre_champ(cle::kRapport, resultat) > 0) {
      enreg_ = ecrit_champ(cle::kRapport, enreg_, lit_champ(cle::kRapport, resultat));
      enreg_ = recalcule_hauteur(enreg_);
    }
    // The source folder is remembered only when a file was chosen.
    retient_source(cle::kSourceVideo, resultat);
  }
  // This runs after a cancel as well, so the labels and the zone show the record once the chooser
  // has closed.
  aff_lien();
}

QString Lien_video::demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams, QWidget* parent) {
  Lien_video dialog(enreg, contexte, seams, seams.services, parent);
  dialog.exec();
  return dialog.reponse();
}
