#pragma once

#include "LaunchLinkDialog.h"

// The dialog of a link to a web or mail address: the address, the options and "&Tester".
class Lien_Web : public LaunchLinkDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a "lien web" record; answers the edited record, "" when
  // cancelled, or the request unchanged when the window's close box is used.
  static QString demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                         QWidget* parent = nullptr);

  Lien_Web(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams, LinkDialogServices services,
           QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void montre_cible() override;
  void teste() override;

 private:
  bool rempli_ = false;  // the box has been filled once
};
