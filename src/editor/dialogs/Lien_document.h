#pragma once

#include "LaunchLinkDialog.h"

#include "core/Dossiers.h"

class UserPrompts;

// The dialog of a link that opens a document in the program of its type: the document's name,
// the options, "&Parcourir" and "&Tester".
class Lien_document : public LaunchLinkDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a "lien document" record; answers the edited record, "" when
  // cancelled, or the request unchanged when the window's close box is used.
  static QString demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                         QWidget* parent = nullptr);

  // Opens the record's document as the player finds it, from the editor's folder d.programme;
  // a failure is told in French through prompts.
  static void teste_document(const QString& enreg, const Dossiers& d, UserPrompts& prompts);

  Lien_document(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                LinkDialogServices services, QWidget* parent = nullptr);

 protected:
  void parcourt() override;
  void teste() override;
};
