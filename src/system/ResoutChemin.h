#pragma once

#include "core/Dossiers.h"

#include <QString>

// What a link's path names: a program (possibly followed by its arguments) or a document.
enum class TypeChemin { Application, Document };

// Resolves a path written in a link record, against the program folder d.programme:
// a leading "\" names the file-system root; "..\" the program folder's parent (each further
// "..\" in a row one folder higher); ".\" the program folder; "%NAME%" environment variables;
// a bare name the presentation's exe folder (programs) or document folder (documents). "\" and
// "/" are alike. The program or document part comes back with native separators and its letter
// case resolved; a program path holding blanks is put in double quotes. Arguments after a
// program stay as written, after the same replacements.
QString resout_chemin(const QString& chemin, TypeChemin type, const Dossiers& d);
