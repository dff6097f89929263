/*
 * Builds the text-link dialog: the chosen text file's name, a zone part with its own placing
 * button, an optional create/edit button and a sound part, all in the left grid. aff_cible
 * refreshes these from enreg_. choisit_texte and cree_texte change enreg_ through the services and
 * then call aff_lien. demande runs the dialog modally and answers its reply.
 */
#include "Lien_Texte.h"

#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

Lien_Texte::Lien_Texte(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                       LinkDialogServices services, QWidget* parent)
    : LinkDialog(QStringLiteral("Lien_Texte"), QStringLiteral("Editeur Scenova - Lien pour afficher une zone de texte"),
                 7110, 2730, enreg, contexte, seams, std::move(services), parent) {
  QGridLayout* g = gauche();
  g->addWidget(label(QStringLiteral("etiq_fichier"), QStringLiteral("Fichier texte :"), this), 0, 0);
  nomfic_ = readout(QStringLiteral("etiq_nomfic"), 2400, this);
  g->addWidget(nomfic_, 0, 1, 1, 3);
  auto* parcourir = bouton(QStringLiteral("btn_parcourir"), QStringLiteral("&Parcourir"), this);
  connect(parcourir, &QPushButton::clicked, this, &Lien_Texte::choisit_texte);
  g->addWidget(parcourir, 0, 4);
  zone_ = std::make_unique<PartieZone>(g, 1, false);
  connect(zone_->positionner(), &QPushButton::clicked, this, [this] { positionne(); });
  auto* creer = bouton(QStringLiteral("btn_créer_texte"), QStringLiteral("&Créer/Editer"), this);
  connect(creer, &QPushButton::clicked, this, &Lien_Texte::cree_texte);
  // Hidden when no text entry service is wired, which matches the early return in cree_texte.
  creer->setVisible(bool(services_.texte_saisie));
  g->addWidget(creer, 2, 4);
  son_ = std::make_unique<PartieSon>(g, 2, true, QStringLiteral("Pa&rcourir"));
  connect(son_->parcourir(), &QPushButton::clicked, this, [this] { choisit_son(*son_); });
  connect(son_->coche(), &QCheckBox::clicked, this, [this](bool coche) { coche_son(*son_, coche); });
  auto* note =
      label(QStringLiteral("etiq_noteSon"), QStringLiteral("(Le son sera joué à l'affichage du texte)"), this);
  QFont italique = note->font();
  italique.setItalic(true);
  note->setFont(italique);
  g->addWidget(note, 5, 0, 1, 5);
  termine();
}

void Lien_Texte::aff_cible() {
  const QString nom = lit_champ(cle::kFichierTexte, enreg_).trimmed();
  nomfic_->setText(nom);
  nomfic_->setToolTip(nom);
  // The second argument is true only when the record names a non-blank text file.
  zone_->affiche(enreg_, !nom.isEmpty());
  son_->affiche(enreg_);
}

void Lien_Texte::choisit_texte() {
  const QString demande = requete({{cle::kFiltre, QStringLiteral("*.txt")},
                                   {cle::kDossierSource, lit_champ(cle::kSourceTexte, contexte_.parametres)},
                                   {cle::kDossierDestination, contexte_.dossiers.texte},
                                   {cle::kRenomme, QStringLiteral("0")},
                                   {cle::kFichier, nomfic_->text()}});
  // The placing button is hidden before the chooser opens; aff_lien runs afterwards whether or not
  // a file was chosen.
  zone_->positionner()->hide();
  const QString resultat = choisit(services_.texte, demande);
  // An empty answer is a cancel: the record keeps its file and the remembered source folder stays
  // as it was.
  if (!resultat.isEmpty()) {
    // Only the chooser's file field is copied into the link record; the folder it came from is
    // remembered under kSourceTexte for the next request.
    enreg_ = ecrit_champ(cle::kFichierTexte, enreg_, lit_champ(cle::kFichier, resultat));
    retient_source(cle::kSourceTexte, resultat);
  }
  aff_lien();
}

void Lien_Texte::cree_texte() {
  if (!services_.texte_saisie) return;
  const QString resultat = services_.texte_saisie(enreg_, this);
  // An empty answer leaves the record untouched and skips the refresh; otherwise the whole
  // returned record replaces enreg_.
  if (resultat.isEmpty()) return;
  enreg_ = resultat;
  aff_lien();
}

QString Lien_Texte::demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams, QWidget* parent) {
  Lien_Texte dialog(enreg, contexte, seams, seams.services, parent);
  dialog.exec();
  return dialog.reponse();
}
