#pragma once

#include <QString>
#include <QStringList>

// The list of presentations found in the program folder.

// Width of the title column of a list entry.
inline constexpr int kLargeurTitre = 50;

// A list entry: the title padded or cut to 50 characters, then the folder path.
QString entree_liste(const QString& titre, const QString& dossier);

// The folder path of a list entry (its characters from the 51st on).
QString dossier_entree(const QString& entree);

// One entry per subfolder of the program folder that holds a descr.txt whose record names a
// folder by a bare name, in the order of a Windows folder listing (letter case ignored).
QStringList liste_presentations(const QString& dossierProgramme);

// The project record of a presentation folder: the first line of its descr.txt.
QString lit_enreg_projet(const QString& dossier);
