#pragma once

#include "editor/dialogs/DialogSeams.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

// Who answers the main window's dialogs and messages. The main window starts with the real
// dialogs; a test gives its own window other answers, so each command can be driven alone.
// A dialog left unset makes the commands that need it do nothing.
struct EditorDialogs {
  // The project dialog: a project record in, the edited record or "" out.
  std::function<QString(const QString& echange)> projet;
  // The project chooser: the chosen presentation's record or "".
  std::function<QString()> choix_repertoire;
  // The customisation dialog: the settings record in, the new record or "" out.
  std::function<QString(const QString& echange)> parametrage;
  // A message box with an icon, a title and a text.
  std::function<void(QMessageBox::Icon icon, const QString& titre, const QString& texte)> message;
  // A question with Yes, No and Cancel; the button chosen.
  std::function<QMessageBox::StandardButton(const QString& titre, const QString& texte)> question;
  // A question with answers of the caller's own, the last one the cancel; the index of the
  // answer chosen (the last one for the close box). Unset, every question is cancelled.
  std::function<int(QMessageBox::Icon icon, const QString& titre, const QString& texte, const QStringList& reponses)>
      choix;
  // The page dialog: a page record in, the edited record or "" out.
  std::function<QString(const QString& echange)> aspect_page;
  // The page chooser: the request record in, a record naming the chosen page or "" out.
  std::function<QString(const QString& echange)> selection_page;
  // Opens a document with its default program, reporting failures.
  std::function<void(const QString& fichier)> document;

  // The title and text-zone format dialogs: the record in, shown live through the preview; the
  // confirmed record or "" out.
  FormatDialog titre_forme;
  FormatDialog texte_forme;
  // The text entry dialog: a text-zone or text-link record in, the record naming the saved text
  // file or "" out.
  RecordDialog texte_saisie;
  // The raw record editor: any record in, the edited record or "" out.
  RecordDialog proprietes;
  // The button aspect dialog on a link record (alone, it edits an end-of-presentation link),
  // told whether the link is a new one.
  LinkRecordDialog aspect_bouton;
  // The size and position dialog on a text, picture or video link record.
  RecordDialog positionner;
  // The link dialog of the record's [TYPE], told whether the link is a new one; "" for the
  // end-of-presentation link.
  LinkRecordDialog lien;
  // The picture, video and sound choosers: the request record in, the answer record or "" out.
  RecordDialog selection_image;
  RecordDialog selection_video;
  RecordDialog selection_son;
};
