#pragma once

#include <QString>

// Path helpers of the editor that its dialogs share.

// True when the path names an existing folder.
bool est_dossier(const QString& path);

// Everything up to and including the last separator ("\" or "/"); without a separator, everything
// up to and including the first ":"; otherwise the empty string.
QString extrait_dossier(const QString& path);
