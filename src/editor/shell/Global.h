#pragma once

#include <QString>

// Path helpers of the editor that its dialogs share.

// True when the path names an existing folder.
bool est_dossier(const QString& path);

// Creates every missing folder along the path, from the root of the file system down.
// False when a folder could not be created; errorText then holds the system's reason in French.
bool cree_arborescence(const QString& path, QString* errorText = nullptr);

// The text of the warning shown when cree_arborescence fails.
QString message_arborescence(const QString& path, const QString& errorText);

// Everything up to and including the last separator ("\" or "/"); without a separator, everything
// up to and including the first ":"; otherwise the empty string.
QString extrait_dossier(const QString& path);
