#pragma once

#include "LinkDialog.h"
#include "PartieSon.h"

#include <memory>

// The dialog of a link that plays a sound: the sound file and its volumes.
class Lien_son : public LinkDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a "lien son" record; answers the edited record, "" when
  // cancelled, or the request unchanged when the window's close box is used.
  static QString demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                         QWidget* parent = nullptr);

  Lien_son(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams, LinkDialogServices services,
           QWidget* parent = nullptr);

 protected:
  void aff_cible() override;
  void ecrit_cible() override;

 private:
  std::unique_ptr<PartieSon> son_;
};
