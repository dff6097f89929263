#pragma once

#include <QString>

#include "LinkDialogServices.h"

#include <functional>

// How the object dialogs reach one another and the canvas. Each dialog takes what it calls as a
// function, so the main window wires the real dialogs and a test puts its own answers in.

// Shows a changed object record on the canvas at once, outside the undo history (the canvas is
// the preview of a format dialog); the main window records the confirmed record as one step.
using Apercu = std::function<void(const QString& enreg)>;

// A format dialog (title or text zone): the object record in, the record shown live through the
// preview while the dialog is open; the confirmed record out, or "" when cancelled (the caller
// then shows the record it passed in again).
using FormatDialog = std::function<QString(const QString& enreg, const Apercu& apercu)>;

// A dialog that edits a whole record: the record in, the edited record out, or "" when cancelled.
using RecordDialog = std::function<QString(const QString& enreg)>;


// What a link dialog opens: the button aspect and placing dialogs, and its services.
struct LinkDialogSeams {
  // The button aspect dialog on the link record.
  RecordDialog aspect_bouton;
  // The size and position dialog on a text, picture or video link record (it knows the page).
  RecordDialog positionner;
  // The choosers and the text entry dialog that each link dialog's one call hands on.
  LinkDialogServices services = {};
};
