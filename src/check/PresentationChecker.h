#pragma once

#include "Report.h"

#include <QString>
#include <QStringList>

#include <functional>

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

// What the editor changes in a check: the page on its canvas, read from its records rather than
// from its file, and a way to follow the check and to stop it.
struct CheckOptions {
  // The name of a page of the scenario folder ("suite.dat") whose records below are checked in
  // place of its file, even when it has no file yet; empty: every page is read from its file.
  QString page;
  QStringList enregistrements;
  // Called before each page is checked with the pages checked so far and the page files of the
  // scenario folder; returning false stops the check, which then reports what it checked.
  std::function<bool(int faites, int total)> progression;
};

// The result of a check that the editor may stop.
struct EditorCheckResult {
  CheckResult resultat;
  // True when the check was stopped before its end: the findings are those of the pages checked
  // until then, without the unused files.
  bool interrompu = false;
};

// Checks a presentation as verifie_presentation does, with the options of the editor.
EditorCheckResult verifie_presentation(const QString& dossier, const CheckOptions& options);
