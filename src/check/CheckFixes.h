#pragma once

#include "Finding.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a fix did, or why it could not.
struct FixResult {
  bool fait = false;
  // In French: what was changed, or the reason nothing was.
  QString message;
};

// The fixes never follow a symbolic link: not the file they act on, not the name they give it,
// not a folder on the way from the presentation's folder. Each looks again at its ground just
// before it acts (the report may be older than the files) and refuses, in French, when the file
// is gone, was changed since it was seen, or was replaced by a link. A file is moved by a rename
// that never overwrites, never by a copy.

// The file at that path as it is now, for a later fix (not following a symbolic link; a size of
// -1 when there is no file).
FichierVu fichier_vu(const QString& chemin);

// Renames a file of the presentation to the name its records use (the same name in another
// letter case). Refuses when another file (or a symbolic link) already bears that name, when the
// file is no longer the one seen (vu, unless its size is -1) or the folder cannot be written.
FixResult renomme_casse(const QString& dossierPresentation, const QString& chemin, const QString& nomEnregistre,
                        const FichierVu& vu = {});

// Moves files of a presentation's subfolders into its folder "_inutilises", each into a folder
// named after the subfolder it came from ("_inutilises/image/chat.jpg"). Nothing is deleted and
// nothing overwritten: a name already taken there gets " (2)", " (3)"... before its extension.
// Files outside the presentation are refused; vus, when given, holds each file as seen, in the
// order of chemins. The first refusal stops the moves and says which were made.
FixResult range_inutilises(const QString& dossierPresentation, const QStringList& chemins, const QList<FichierVu>& vus = {});

// A page link to lead to another page: its line in the page file, the page it names and the
// page it is to name.
struct Reciblage {
  int ligne = -1;
  QString ancienne;
  QString nouvelle;
};

// Makes page links of one page file lead to other pages: in the file that lue describes, each
// record at its line, a "lien page" that still names its old page, gets the new page's name;
// the other lines stay as they are. The file is written whole or not at all. Refuses, changing
// nothing, when the page file is gone, changed since it was read, or is a symbolic link, when a
// record is no longer there, or when a new page does not exist.
FixResult recible_liens(const QString& dossierPresentation, const FileStamp& lue, const QList<Reciblage>& liens);
