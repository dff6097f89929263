#pragma once

#include "LinkDialog.h"

// The dialog of a link to another page: the page file and the page's size.
class Lien_page : public LinkDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a "lien page" record; answers the edited record, "" when
  // cancelled, or the request unchanged when the window's close box is used.
  static QString demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                         QWidget* parent = nullptr);

  Lien_page(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
            LinkDialogServices services, QWidget* parent = nullptr);

 protected:
  void aff_cible() override;
  void ecrit_cible() override;

 private:
  void choisit_page();

  QLabel* nomfic_;
  QLabel* largeur_;
  QLabel* hauteur_;
};
