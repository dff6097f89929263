/*
 * Gives the editor's handlers two shared helpers: messages under one fixed title, sent through
 * whatever answerer the dialogs hold, and the keeping of a confirmed record as its kind's model,
 * where a failed write becomes a warning.
 */
#include "EditorEnvironment.h"

#include "Modeles.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"

const QString EditorEnvironment::kTitreMessages = QStringLiteral("Editeur Scenova");

void EditorEnvironment::message(QMessageBox::Icon icon, const QString& texte) {
  dialogues().message(icon, kTitreMessages, texte);
}

void EditorEnvironment::memorise_modele(const QString& record) {
  QString raison;
  // A kind without a model counts as written, so it shows no message.
  if (ecrit_modele_de(contexte().dossiers.defaut, record, &raison)) return;
  message(QMessageBox::Warning,
          QStringLiteral("Le modèle « %1.TXT » n'a pas pu être enregistré : le prochain objet de ce genre partira "
                         "des réglages habituels.\n")
                  .arg(nom_modele(lit_champ(cle::kType, record))) +
              raison);
}
