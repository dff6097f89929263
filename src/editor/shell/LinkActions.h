#pragma once

#include "editor/dialogs/DialogSeams.h"

#include <QString>

class EditorEnvironment;

// The link actions of the editor's menus: a new link button of each kind, started from the kind's
// model or default record and from the page's own object of the matching kind, and "&Modifier"
// on a link button. Each confirmed link is one undo step of the page document.
class LinkActions {
 public:
  explicit LinkActions(EditorEnvironment& env);

  // "Liens sur la page": a new link of that kind through its dialog; on confirmation the button
  // takes the free slot, square frames are made square and the kind's model is kept. The slot
  // the new button took, or -1 when none was added.
  int ajoute(const QString& type);
  // "&Modifier" on the link button of that slot: its dialog; no square rule, no model.
  void modifie(int slot);

  // The record a new link of that kind starts from on the page as it is.
  QString enreg_nouveau(const QString& type) const;
  // The record with [BTN_LARGEUR] set to [BTN_HAUTEUR] when its frame shape is odd (square,
  // circle, rounded square).
  static QString regle_carre(const QString& record);

 private:
  // The dialog that edits links of that kind, or null.
  const LinkRecordDialog& dialogue(const QString& type) const;

  EditorEnvironment& env_;
};
