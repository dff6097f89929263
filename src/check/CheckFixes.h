#pragma once

#include <QString>
#include <QStringList>

// What a fix did, or why it could not.
struct FixResult {
  bool fait = false;
  // In French: what was changed, or the reason nothing was.
  QString message;
};

// Renames a file to the name its records use (the same name in another letter case). Refuses
// when another file already bears that name or the folder cannot be written.
FixResult renomme_casse(const QString& chemin, const QString& nomEnregistre);

// Moves files of a presentation's subfolders into its folder "_inutilises", each into a folder
// named after the subfolder it came from ("_inutilises/image/chat.jpg"). Nothing is deleted and
// nothing overwritten: a name already taken there gets " (2)", " (3)"... before its extension.
// Files outside the presentation are refused.
FixResult range_inutilises(const QString& dossierPresentation, const QStringList& chemins);
