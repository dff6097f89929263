#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What the export is told besides the presentation and the destination.
struct ExportOptions {
  // The program folder's "_ressources" folder: the web player's files in its "web" folder, the
  // link buttons' pointer "pointeur.cur". Empty: the one beside the presentation.
  QString ressources;
  // Called before each file is exported (and before the description of the presentation is
  // written) with the steps done, their number and what is being exported ("vignette/chat.jpg");
  // called again with the same step now and then during a long conversion; returning false
  // stops the export, which then leaves nothing behind.
  std::function<bool(int faites, int total, const QString& quoi)> progression;
};

// Something of the presentation that the export could not carry over, and why.
struct ExportProblem {
  QString page;     // the page file whose record names it; "descr.txt" for the project; may be empty
  QString message;  // French
};

// The result of an export.
struct ExportResult {
  // True when the export folder is in place.
  bool exporte = false;
  // True when the export was stopped; nothing was written then.
  bool annule = false;
  // Why nothing was exported, in French (not a presentation, a destination refused, a write
  // that failed).
  QString erreur;
  QString presentation;  // the presentation's folder
  QString destination;   // the export's folder, absolute
  QString titre;
  int pages = 0;
  int fichiers = 0;
  qint64 taille = 0;        // bytes of the whole export
  qint64 tailleMedias = 0;  // bytes of the presentation's files that the export carries
  QList<ExportProblem> problemes;
  // The files the records name that lie outside the presentation's folder (symbolic links
  // resolved): never exported, whatever the records say; the browser shows a note in their place.
  QList<ExportProblem> exclus;
  // What exports into the same destination, killed half-way, left beside it and this one could
  // not put in order, in French.
  QStringList restes;
  // What works otherwise in a browser than in the player (an application link shows a note).
  QList<ExportProblem> remarques;

  // True when the export is in place with everything the presentation holds and nothing left
  // behind: only remarks to tell.
  bool complet() const { return exporte && problemes.isEmpty() && exclus.isEmpty() && restes.isEmpty(); }
};

// Exports the presentation in `dossier` (the folder or its descr.txt) into the folder
// `destination`, for web browsers: the web player's files, the presentation's pages and
// records, its media in formats browsers play. Missing or unconvertible files, and files outside
// the presentation's folder, are listed and the export goes on; the destination is replaced whole
// only when everything was written.
ExportResult exporte_web(const QString& dossier, const QString& destination, const ExportOptions& options = {});

// The French summary of an export: pages, files, size, what could not be exported and why.
QString texte_export(const ExportResult& result);

// The export's page to open in a browser.
QString page_export(const ExportResult& result);
