/*
 * Edits a link record that opens a document, using the name box that the launch-link base class
 * builds. The constructor builds that box and sets its text in bold. parcourt asks the document
 * chooser service and writes the chosen path into the record. It then redraws and remembers the
 * source folder for the next choice. teste and teste_document resolve the record's path the way
 * the player finds documents, then open it.
 */
#include "Lien_document.h"

#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "system/LanceDocument.h"
#include "system/ResoutChemin.h"

#include <QFont>
#include <QLineEdit>

Lien_document::Lien_document(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                             LinkDialogServices services, QWidget* parent)
    : LaunchLinkDialog(QStringLiteral("Lien_document"),
                       QStringLiteral("Editeur Scenova - Lien vers un fichier de type connu"), 8460, 2085,
                       cle::kFichierDocument, enreg, contexte, seams, std::move(services), parent) {
  construit_cible(QStringLiteral("Saisissez le nom d'un fichier de type connu (.htm, .rtf, .pdf etc.) du dossier \\document\\"),
                  QStringLiteral("&Nom du fichier :"), QStringLiteral("saisie_nomfic"), true, true);
  // The name box keeps its own font family and size; only its weight changes to bold.
  QFont gras = saisie_->font();
  gras.setBold(true);
  saisie_->setFont(gras);
}

void Lien_document::parcourt() {
  const QString demande = requete({{cle::kFiltre, QStringLiteral("*.*")},
                                   {cle::kDossierSource, lit_champ(cle::kSourceDocument, contexte_.parametres)},
                                   {cle::kDossierDestination, contexte_.dossiers.document},
                                   {cle::kRenomme, QStringLiteral("0")},
                                   {cle::kFichier, saisie_->text()}});
  const QString resultat = choisit(services_.document, demande);
  // An empty answer leaves the record untouched. It comes from a cancelled chooser, or from
  // choisit when no document service was handed.
  if (resultat.isEmpty()) return;
  // A document left where it lies keeps its path, written as records write paths.
  enreg_ = ecrit_champ(cle::kFichierDocument, enreg_, chemin_enregistre(lit_champ(cle::kFichier, resultat)));
  aff_lien();
  // The chooser's source folder goes into the editor's parameters. The next "&Parcourir" reads it
  // back as cle::kSourceDocument.
  retient_source(cle::kSourceDocument, resultat);
}

void Lien_document::teste() { teste_document(enreg_, contexte_.dossiers, prompts()); }

void Lien_document::teste_document(const QString& enreg, const Dossiers& d, UserPrompts& prompts) {
  lance_document(resout_chemin(lit_champ(cle::kFichierDocument, enreg), PathKind::Document, d), prompts);
}

QString Lien_document::demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                               QWidget* parent) {
  Lien_document dialog(enreg, contexte, seams, seams.services, parent);
  dialog.exec();
  return dialog.reponse();
}
