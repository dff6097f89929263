#pragma once

#include "core/Dossiers.h"
#include "core/RecordFile.h"

#include <QFileInfoList>
#include <QString>

class FileStamp;
class Page;

// The pages of a presentation folder as the checker and the map read them: the folder
// variables, the start page, the page files of the scenario folder, the page a link leads to,
// and whether a file lies inside the presentation (a symbolic link that leads out is never read).
class PresentationPages {
 public:
  // The presentation in that folder (an absolute path, as ouvre_presentation gives it).
  explicit PresentationPages(const QString& dossier);

  const Dossiers& dossiers() const { return d_; }

  // depart.dat, found as the player finds it.
  RecordFile depart() const;
  // The page file a page link's record leads to.
  RecordFile cible(const QString& record) const;
  // The files of the scenario folder whose names end in ".dat", by name, letter case ignored.
  QFileInfoList fichiersPages() const;
  // True when the file (symbolic links followed) lies inside the presentation.
  bool contient(const QFileInfo& info) const;

  // Reads a page file as the player does; false, with a French explanation, when it cannot be
  // read or is not text. The stamp, when asked for, describes the bytes read.
  static bool litPage(const QString& chemin, Page* page, QString* erreur, FileStamp* stamp = nullptr);

 private:
  Dossiers d_;
};

// The presentation folder a path names (the folder itself or its descr.txt), as an absolute
// path. False, with a French explanation in erreur, when it is missing, is something else than a
// folder or its descr.txt, cannot be read or holds no descr.txt.
bool ouvre_presentation(const QString& dossier, QString* chemin, QString* erreur);
