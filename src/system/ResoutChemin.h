#pragma once

#include "core/Dossiers.h"

#include <QString>

// What a link's path names: a program (possibly followed by its arguments) or a document.
enum class PathKind { Application, Document };

// Resolves a path written in a link record, against the program folder d.programme:
// a leading "\" names the file-system root; "..\" the program folder's parent (each further
// "..\" in a row one folder higher); ".\" the program folder; "%NAME%" environment variables;
// a bare name the presentation's exe folder (programs) or document folder (documents). "\" and
// "/" are alike. These replacements apply to the arguments after a program too.
//
// A program is split from its arguments first, with the Windows rules (see findCommandProgram):
// only the program part decides whether it is a bare name, so "jeu.exe /niveau" starts the exe
// folder's jeu.exe with the argument "/niveau". A bare name missing from the exe folder may be
// a program on PATH. The program or document part comes back with native separators and its
// letter case resolved; a program path holding blanks is put in double quotes; the arguments
// follow as written.
QString resout_chemin(const QString& chemin, PathKind type, const Dossiers& d);
