#pragma once

#include <QString>

// Path and name helpers. They accept both "\" and "/" as separators.

// The parent folder with its trailing separator ("/a/b/" and "/a/b" give "/a/"; a root stays).
QString dossier_parent(const QString& path);

// The file-name part of a path.
QString extrait_fichier(const QString& path);

// The file name without folder and extension (cut at the first "." of the whole path first).
QString extrait_nom(const QString& path);

// Every occurrence replaced, left to right; a replacement is never searched again.
QString remplace_tout(const QString& text, const QString& searched, const QString& replacement);

// True when a name taken from a record is a bare file name: no separator, and neither "." nor
// ".." (which name folders); other dots are part of the name.
bool nom_nu(const QString& name);

// The folder with a native separator at its end.
QString avec_separateur(const QString& folder);

// True when the file or folder at that path (letter case resolved), once every symbolic link
// on its way is followed, lies inside that folder (its own links followed too). Nothing lies
// inside a folder that does not exist, and a link that leads nowhere lies nowhere. This is what
// keeps a presentation to its own folder: a file outside it is never read or carried.
bool est_dans_dossier(const QString& path, const QString& folder);

// Copies a folder's tree into another, byte for byte, making the folders it needs; files already
// there are kept, and the copies are writable by their owner (whatever the rights of the
// originals, an installation's among them). The path that could not be made or copied, or the
// empty string when all went well.
QString copie_arborescence(const QString& source, const QString& destination);
