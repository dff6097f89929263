#pragma once

#include "LaunchLinkDialog.h"

#include "core/Dossiers.h"

class UserPrompts;

// The dialog of a link that starts a program: its command line, the options, "&Parcourir" and
// "&Tester".
class Lien_application : public LaunchLinkDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a "lien application" record; answers the edited record, "" when
  // cancelled, or the request unchanged when the window's close box is used.
  static QString demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                         QWidget* parent = nullptr);

  // Starts the record's command line as the player does, from the editor's folder d.programme,
  // after the record's confirmation question; a failure is told in French through prompts.
  static void teste_application(const QString& enreg, const Dossiers& d, UserPrompts& prompts);

  Lien_application(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                   LinkDialogServices services, QWidget* parent = nullptr);

 protected:
  void parcourt() override;
  void teste() override;
};
