#pragma once

#include "LinkDialog.h"
#include "PartieSon.h"
#include "PartieZone.h"

#include <memory>

// The dialog of a link that shows a picture over the page: the picture file, its place, size and
// ratio, and a sound played with it.
class Lien_vignette : public LinkDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a "lien vignette" record; answers the edited record, "" when
  // cancelled, or the request unchanged when the window's close box is used.
  static QString demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                         QWidget* parent = nullptr);

  Lien_vignette(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                LinkDialogServices services, QWidget* parent = nullptr);

 protected:
  void aff_cible() override;

 private:
  void choisit_image();

  QLabel* nomfic_;
  std::unique_ptr<PartieZone> zone_;
  std::unique_ptr<PartieSon> son_;
};
