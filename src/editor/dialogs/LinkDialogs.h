#pragma once

#include "DialogSeams.h"

#include <QString>

class QWidget;
struct EditorContext;

// Opens the dialog of a link record's kind.
class LinkDialogs {
 public:
  // Shows the dialog of the record's [TYPE] modally; answers what that dialog answers. "lien
  // sortie" (edited through the button aspect dialog alone) and unknown kinds answer "".
  static QString demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                         QWidget* parent = nullptr);
};
