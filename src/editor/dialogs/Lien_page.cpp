/*
 * Edits a link record that leads to another page. The page file, width and height sit in read-only
 * labels and change only through "&Parcourir" (an existing page) or "&Nouvelle page…" (a page made
 * there and then). Both buttons send the same request, built by requete_page, to their chooser
 * services. Each writes the answer's file and size into enreg_ and redraws through aff_lien. On
 * "&Ok", ecrit_cible copies the labels back into the record, and accepte asks before a link to no
 * page is kept.
 */
#include "Lien_page.h"

#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "editor/files/Selection_fichier_page.h"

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
  parcourir_ = bouton(QStringLiteral("btn_parcourir"), QStringLiteral("&Parcourir"), this);
  connect(parcourir_, &QPushButton::clicked, this, &Lien_page::choisit_page);
  g->addWidget(parcourir_, 1, 1);
  nouvelle_ = bouton(QStringLiteral("btn_nouvelle_page"), QStringLiteral("&Nouvelle page…"), this);
  nouvelle_->setToolTip(QStringLiteral("Créer la page vers laquelle ce bouton mènera"));
  connect(nouvelle_, &QPushButton::clicked, this, &Lien_page::cree_page);
  // The button is always built but shown only when the editor hands a new-page service. accepte
  // reads its hidden state to choose where the focus goes back.
  nouvelle_->setVisible(bool(services_.nouvelle_page));
  g->addWidget(nouvelle_, 2, 1);
  auto* taille = new QHBoxLayout;
  largeur_ = lecture(taille, QStringLiteral("etiq_largeur"), QStringLiteral("L :"));
  hauteur_ = lecture(taille, QStringLiteral("etiq_hauteur"), QStringLiteral("H :"));
  taille->addStretch(1);
  g->addLayout(taille, 2, 0);
  termine();
}

void Lien_page::aff_cible() {
  // Blanks around the name are dropped, so a name made only of blanks shows as empty.
  const QString nom = lit_champ(cle::kFichierPage, enreg_).trimmed();
  nomfic_->setText(nom);
  nomfic_->setToolTip(nom);
  largeur_->setText(lit_champ(cle::kLargeur, enreg_));
  hauteur_->setText(lit_champ(cle::kHauteur, enreg_));
}

// The labels hold what aff_cible last showed, so the page name written back is the trimmed one,
// even when a chooser answered it with blanks.
void Lien_page::ecrit_cible() {
  enreg_ = ecrit_champ(cle::kFichierPage, enreg_, nomfic_->text());
  enreg_ = ecrit_champ(cle::kLargeur, enreg_, largeur_->text());
  enreg_ = ecrit_champ(cle::kHauteur, enreg_, hauteur_->text());
}

QString Lien_page::requete_page() const {
  // Both page choices start with no current file and a size of 640 by 480 in the request.
  return requete({{cle::kFiltre, QStringLiteral("*.dat")},
                  {cle::kDossierDestination, contexte_.dossiers.scenario},
                  {cle::kRenomme, QStringLiteral("0")},
                  {cle::kFichier, QString()},
                  {cle::kHauteur, QStringLiteral("480")},
                  {cle::kLargeur, QStringLiteral("640")}});
}

void Lien_page::choisit_page() {
  const QString resultat = choisit(services_.page, requete_page());
  if (resultat.isEmpty()) return;
  // The answer's file, height and width replace the record's own. An empty answer, from a cancel
  // or a missing page service, has already returned.
  enreg_ = ecrit_champ(cle::kFichierPage, enreg_, lit_champ(cle::kFichier, resultat));
  enreg_ = ecrit_champ(cle::kHauteur, enreg_, lit_champ(cle::kHauteur, resultat));
  enreg_ = ecrit_champ(cle::kLargeur, enreg_, lit_champ(cle::kLargeur, resultat));
  aff_lien();
}

void Lien_page::cree_page() {
  // The new-page service answers a name alone, trimmed here. An empty name leaves the record as it
  // was.
  const QString nom = choisit(services_.nouvelle_page, requete_page()).trimmed();
  if (nom.isEmpty()) return;
  // The new page's size, as the page chooser would show it.
  const auto [largeur, hauteur] = Selection_fichier_page::taille_page(contexte_.dossiers.scenario + nom);
  enreg_ = ecrit_champ(cle::kFichierPage, enreg_, nom);
  enreg_ = ecrit_champ(cle::kLargeur, enreg_, largeur);
  enreg_ = ecrit_champ(cle::kHauteur, enreg_, hauteur);
  aff_lien();
}

bool Lien_page::accepte() {
  // A page name made only of blanks counts as no page.
  if (!lit_champ(cle::kFichierPage, enreg_).trimmed().isEmpty()) return true;
  // A yes keeps the empty link, and valide then confirms the record.
  if (prompts().ask(windowTitle(), QStringLiteral("Ce bouton ne mène à aucune page. Le garder ainsi ?"))) return true;
  // Back to the choice of a page.
  (nouvelle_->isHidden() ? parcourir_ : nouvelle_)->setFocus();
  return false;
}

QString Lien_page::demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams, QWidget* parent) {
  Lien_page dialog(enreg, contexte, seams, seams.services, parent);
  dialog.exec();
  return dialog.reponse();
}
