/*
 * Opens the right link dialog for a record. demande reads the record's [TYPE] field once, passes
 * the record, the editor context, the seams and the parent to the static demande of that kind's
 * dialog class, and returns that dialog's answer as it is.
 */
#include "LinkDialogs.h"

#include "Lien_Texte.h"
#include "Lien_Web.h"
#include "Lien_application.h"
#include "Lien_document.h"
#include "Lien_page.h"
#include "Lien_son.h"
#include "Lien_video.h"
#include "Lien_vignette.h"
#include "core/Record.h"
#include "core/RecordKeys.h"

QString LinkDialogs::demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams, QWidget* parent) {
  const QString type = lit_champ(cle::kType, enreg);
  if (type == genre::kLienPage) return Lien_page::demande(enreg, contexte, seams, parent);
  if (type == genre::kLienTexte) return Lien_Texte::demande(enreg, contexte, seams, parent);
  if (type == genre::kLienVignette) return Lien_vignette::demande(enreg, contexte, seams, parent);
  if (type == genre::kLienVideo) return Lien_video::demande(enreg, contexte, seams, parent);
  if (type == genre::kLienSon) return Lien_son::demande(enreg, contexte, seams, parent);
  if (type == genre::kLienApplication) return Lien_application::demande(enreg, contexte, seams, parent);
  if (type == genre::kLienWeb) return Lien_Web::demande(enreg, contexte, seams, parent);
  if (type == genre::kLienDocument) return Lien_document::demande(enreg, contexte, seams, parent);
  // No kind matched, so no dialog is shown and the answer is empty.
  return {};
}
