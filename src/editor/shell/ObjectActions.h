#pragma once

#include "PageDocument.h"
#include "editor/dialogs/DialogSeams.h"

#include <QString>

class EditorEnvironment;

// The object actions of the editor's menus: add a title, a text zone, a picture thumbnail, a video
// or a sound; choose their files; modify them, place and size any object of the page, and edit any
// record field by field from the context menu. Each confirmed change is one undo step of the page
// document; a cancel leaves none.
class ObjectActions {
 public:
  explicit ObjectActions(EditorEnvironment& env);

  // "Objets sur la page": each adds its object while the page has none of that kind; true when
  // the object was added.
  bool ajoute_titre();
  bool ajoute_texte();
  bool ajoute_vignette();
  bool ajoute_video();
  bool ajoute_son();

  // The file choice of a picture thumbnail, a video or a sound: the chooser on a request built
  // from the record; on an answer the record takes the file (with its ratio, height and volumes)
  // and the settings remember the source folder. False when cancelled (nothing changed).
  bool choisit_image(QString& enreg);
  bool choisit_video(QString& enreg);
  bool choisit_son(QString& enreg);

  // "&Modifier" on a single object: its format dialog or its chooser.
  void modifie(PageDocument::Objet objet);
  // "Position et taille…" on an object of the page (a single object, or a link button): the size
  // and position dialog places it on the page, and its record takes the new place, and the new
  // size when it can be resized, as one undo step. An object wholly off the page opens at the
  // nearest place on it.
  void positionne(PageDocument::Cible cible);
  // "&Propriétés" on what the context menu concerns: the page background, an object, or the
  // link button of that slot (slot >= 0).
  void proprietes(const QString& objetMenu, int slot);

 private:
  // Runs a format dialog with the canvas label as its live preview; the confirmed record or "".
  QString formate(PageDocument::Objet objet, const QString& enreg, const FormatDialog& dialogue);
  bool ajoute_forme(PageDocument::Objet objet, const QString& type, const FormatDialog& dialogue,
                    const QString& texte);

  EditorEnvironment& env_;
};
