#pragma once

#include "Report.h"

#include <QString>

// The result of checking a presentation folder.
struct CheckResult {
  // False when the folder is not a presentation (no descr.txt) or cannot be read; then
  // erreur says why, in French, and the report is empty.
  bool lu = false;
  QString erreur;
  Report rapport;
};

// Checks a whole presentation: its project record, every page file of its scenario folder (those
// reached from depart.dat first, in the order the links reach them), every file its records name,
// the files of its subfolders that nothing names. The folder may be given as the presentation
// folder or as its descr.txt. Reads only; follows no symbolic link out of the presentation.
CheckResult verifie_presentation(const QString& dossier);
