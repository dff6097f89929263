#pragma once

#include "PageDocument.h"
#include "editor/dialogs/DialogSeams.h"

#include <QString>

class EditorEnvironment;

// The object actions of the editor's menus: add a title, a text zone, a picture thumbnail, a video
// or a sound; choose their files; modify them and edit any record field by field from the context
// menu. Each confirmed change is one undo step of the page document; a cancel leaves none.
class ObjectActions {
 public:
  explicit ObjectActions(EditorEnvironment& env);

  // "Objets sur la page": each adds its object while the page has none of that kind.
  void ajoute_titre();
  void ajoute_texte();
  void ajoute_vignette();
  void ajoute_video();
  void ajoute_son();

  // The file choice of a picture thumbnail, a video or a sound: the chooser on a request built
  // from the record; on an answer the record takes the file (with its ratio, height and volumes)
  // and the settings remember the source folder. False when cancelled (nothing changed).
  bool choisit_image(QString& enreg);
  bool choisit_video(QString& enreg);
  bool choisit_son(QString& enreg);

  // "&Modifier" on a single object: its format dialog or its chooser.
  void modifie(PageDocument::Objet objet);
  // "&Propriétés" on what the context menu concerns: the page background, an object, or the
  // link button of that slot (slot >= 0).
  void proprietes(const QString& objetMenu, int slot);

 private:
  // Runs a format dialog with the canvas label as its live preview; the confirmed record or "".
  QString formate(PageDocument::Objet objet, const QString& enreg, const FormatDialog& dialogue);
  void ajoute_forme(PageDocument::Objet objet, const QString& type, const FormatDialog& dialogue,
                    const QString& texte);

  EditorEnvironment& env_;
};
