#pragma once

#include "core/FileStamp.h"

#include <QDateTime>
#include <QRect>
#include <QString>

// How serious a finding is.
enum class Severity { Erreur, Avertissement, Information };

// The French word of a severity: "erreur", "avertissement", "information".
QString nom_gravite(Severity severity);

// The object of a page a finding is about; an empty kind for the page file or the presentation.
struct FindingObject {
  // The record's [TYPE] ("lien page", "vignette", ...).
  QString kind;
  // Where it is on the page, from the record's numbers.
  QRect place;
  // A link's tooltip.
  QString tooltip;
  // Its line in the page file, from 0; -1 when the finding is not about one record.
  int record = -1;
};

// A file as the check saw it, so that a fix acts only on the very file the report names.
struct FichierVu {
  // Its size in bytes; -1 when the check did not look at it.
  qint64 taille = -1;
  QDateTime modifie;
};

// One thing wrong (or worth knowing) in a presentation.
struct Finding {
  // The page file the finding is on ("depart.dat"); "descr.txt" for the project record; empty
  // for the presentation's folders.
  QString page;
  FindingObject object;
  Severity severity = Severity::Information;
  // A stable code for scripts ("page-manquante").
  QString code;
  // What is wrong, in French.
  QString message;
  // What to do, in French.
  QString remede;
  // The file concerned on disk, when there is one, and its size in bytes (-1: not given).
  QString fichier;
  qint64 taille = -1;
  // The name the records use for that file (for the fix of the letter case, and the page a page
  // link names when that page is missing).
  QString nomEnregistre;
  // The file concerned as the check saw it, when a fix may act on it.
  FichierVu vu;
  // The existing page whose name is closest to a missing one ("hiver2.dat" for "hiver.dat"),
  // and the page file that holds the link as the check read it (null when the records checked
  // were not read from the file): together they allow the fix that retargets the link.
  QString proposition;
  FileStamp pageLue;
};
