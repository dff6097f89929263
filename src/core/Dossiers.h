#pragma once

#include <QString>

// The folder variables of the program folder and of the open presentation; each ends with a
// native separator.
struct Dossiers {
  QString programme;
  QString ressources;
  QString defaut;
  // The shipped files (fond.jpg, the demo): the program folder, or an installation's shared folder.
  QString partage;
  QString presentation;
  QString scenario;
  QString image;
  QString vignette;
  QString texte;
  QString son;
  QString video;
  QString exe;
  QString document;
};

// The subfolders of a presentation, in the order the editor creates them.
inline constexpr const char* kSousDossiers[] = {"image", "scenario", "son",  "texte",
                                                "vignette", "video", "exe", "document"};

// The program, resources and defaults folders for a program folder.
Dossiers dossiers_programme(const QString& programFolder);

// Sets the presentation folder from the project record's [DOSSIER_PRESENTATION] (as stored)
// and the eight subfolders from it.
void ouvre_dossier_presentation(Dossiers& d, const QString& enregProjet);

// Sets the eight subfolder variables from the presentation folder.
void fixe_dossiers(Dossiers& d);

// The start page of the open presentation.
QString page_depart(const Dossiers& d);
