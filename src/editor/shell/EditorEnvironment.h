#pragma once

#include "EditorDialogs.h"
#include "PageDocument.h"

#include <QMessageBox>
#include <QRect>
#include <QSize>
#include <QString>

struct EditorContext;
class Project;

// What the editor's menu handlers (the object, link and project actions) reach of the editor: the
// page document, the state shared with the dialogs, who answers the dialogs, the open project,
// the canvas as a live preview, and the page and settings questions the main window answers. The
// main window hands the real ones; a test may hand its own, to drive a handler alone.
class EditorEnvironment {
 public:
  // The title of the editor's messages.
  static const QString kTitreMessages;

  virtual ~EditorEnvironment() = default;

  // The page on the canvas.
  virtual PageDocument& document() = 0;
  // The folders, the settings record and the new-link mark the dialogs share.
  virtual EditorContext& contexte() = 0;
  // Who answers the dialogs and messages.
  virtual EditorDialogs& dialogues() = 0;
  // The presentation open in the editor.
  virtual Project& projet() = 0;
  // Shows an object record on the canvas outside the undo history (a format dialog's preview).
  virtual void apercu(PageDocument::Objet objet, const QString& enreg) = 0;
  // Shows the document's own object on the canvas again once a preview ends.
  virtual void remontre(PageDocument::Objet objet) = 0;
  // Where an object of the document is shown on the canvas (empty when it is not shown, or
  // without a canvas).
  virtual QRect zone(PageDocument::Cible cible) {
    Q_UNUSED(cible);
    return {};
  }
  // The size of the page as the canvas shows it (empty without a canvas).
  virtual QSize taille_page() { return {}; }
  // Asks whether to save the page; false when the author cancels (or the page could not be
  // written).
  virtual bool demande_enregistrer() = 0;
  // Writes the settings record to defaut.txt; false, said in French, when it could not.
  virtual bool ecrit_parametres() = 0;

  // Shows a message titled with the editor's name.
  void message(QMessageBox::Icon icon, const QString& texte);
  // Keeps a confirmed record as the model of its kind; a file that cannot be written is said.
  void memorise_modele(const QString& record);
};
