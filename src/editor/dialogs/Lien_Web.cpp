#include "Lien_Web.h"

#include "RecordFieldValidator.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "system/LanceDocument.h"

#include <QLineEdit>
#include <QTimer>

Lien_Web::Lien_Web(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                   LinkDialogServices services, QWidget* parent)
    : LaunchLinkDialog(QStringLiteral("Lien_Web"), QStringLiteral("Editeur Scenova - Lien vers un site web"), 8460, 2085,
                       cle::kLigneAdresse, enreg, contexte, seams, std::move(services), parent) {
  construit_cible(QStringLiteral("Saisissez une adresse de site sous la forme http://... ou une adresse mél pour lancer "
                                 "la messagerie du type mailto:.. (par exemple mailto:classe@ecole.fr)."),
                  QStringLiteral("A&dresse : "), QStringLiteral("saisie_adresse"), false, false);
}

void Lien_Web::montre_cible() {
  // A new box starts with "http://".
  if (!rempli_) RecordFieldValidator::montre(saisie_, QStringLiteral("http://"));
  rempli_ = true;
  // An empty address leaves what the box holds.
  const QString adresse = lit_champ(cle::kLigneAdresse, enreg_);
  if (!adresse.isEmpty()) RecordFieldValidator::montre(saisie_, adresse);
  saisie_->setCursorPosition(saisie_->text().size());
}

void Lien_Web::showEvent(QShowEvent* event) {
  LaunchLinkDialog::showEvent(event);
  // The dialog hands the box its first focus as a Tab would, which selects the whole text: the
  // author types on after "http://" instead of over it.
  QTimer::singleShot(0, saisie_, [box = saisie_] {
    box->deselect();
    box->setCursorPosition(box->text().size());
  });
}

void Lien_Web::teste() { lance_document(lit_champ(cle::kLigneAdresse, enreg_), prompts()); }

QString Lien_Web::demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams, QWidget* parent) {
  Lien_Web dialog(enreg, contexte, seams, seams.services, parent);
  dialog.exec();
  return dialog.reponse();
}
