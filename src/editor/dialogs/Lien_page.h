#pragma once

#include "LinkDialog.h"

// The dialog of a link to another page: the page file and the page's size. The page is chosen
// among the presentation's pages, or made there and then ("&Nouvelle page…", when the editor
// hands the service that makes one).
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
  // A link to no page is kept only when the author says so.
  bool accepte() override;

 private:
  // The request of both page choices.
  QString requete_page() const;
  void choisit_page();
  void cree_page();

  QLabel* nomfic_;
  QLabel* largeur_;
  QLabel* hauteur_;
  QPushButton* parcourir_;
  QPushButton* nouvelle_;
};
