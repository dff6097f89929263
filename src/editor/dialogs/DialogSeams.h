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

// Whether a link's dialog is asked on a link already on the page or on a new one being added.
// A new link's close box cancels, as a new page's or project's does, instead of handing the start
// record back; the dialogs a link dialog opens in turn are asked on a link already there, so they
// keep their own close box.
enum class LinkRequest { Existing, New };

// A link's own dialog (a link dialog, or the button aspect dialog alone): the link record in and
// whether the link is new; the edited record out, or "" when cancelled.
using LinkRecordDialog = std::function<QString(const QString& enreg, LinkRequest request)>;


// What a link dialog opens: the button aspect and placing dialogs, and its services.
struct LinkDialogSeams {
  // The button aspect dialog on the link record.
  RecordDialog aspect_bouton;
  // The size and position dialog on a text, picture or video link record (it knows the page).
  RecordDialog positionner;
  // The choosers and the text entry dialog that each link dialog's one call hands on.
  LinkDialogServices services = {};
  // A link already on the page, or a new one, whose close box cancels.
  LinkRequest request = LinkRequest::Existing;
};
