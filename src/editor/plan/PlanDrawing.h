#pragma once

#include "PlanLayout.h"
#include "check/PageGraph.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

class PagePictures;
class QPainter;

// "Plan de la présentation": the map of a presentation's pages as it is shown, printed and
// saved. Each page is a small picture with its name under it, laid out in levels from the start
// page; arrows show the page links, with their count when several buttons lead the same way;
// the pages no link reaches form the bottom row, and pages that links name but that cannot be
// found are red outlines.
class PlanDrawing {
 public:
  // The map of a graph read from its presentation, with the page pictures of that presentation
  // (made here the first time a page is drawn, then kept by `pictures`).
  PlanDrawing(const PageGraph& graph, PagePictures& pictures);
  ~PlanDrawing();

  // The whole map, from (0, 0).
  QSizeF size() const;
  // Draws the part of the map within `zone` (in map coordinates).
  void draw(QPainter& painter, const QRectF& zone) const;
  // The file name of the page drawn at that point (not of a page that cannot be found), or the
  // empty string.
  QString pageAt(const QPointF& point) const;
  // Where page i of the graph is drawn, picture and name.
  QRectF pageBox(int i) const;

  const PlanLayout& layout() const { return *layout_; }
  const PageGraph& graph() const { return graph_; }

  // Saves the map as an SVG or PNG picture, by the file's extension. False, with a French
  // explanation in erreur, for another extension or a file that cannot be written.
  bool enregistre(const QString& fichier, QString* erreur) const;

 private:
  void drawPage(QPainter& painter, int i) const;

  const PageGraph& graph_;
  std::unique_ptr<PlanLayout> layout_;
  QString titre_;
  QList<QImage> pictures_;
};

// Reads the presentation in that folder and saves the map of its pages as an SVG or PNG
// picture. False, with a French explanation in erreur, when the folder is not a presentation,
// the extension is neither ".svg" nor ".png", or the file cannot be written.
bool enregistre_plan(const QString& dossier, const QString& fichier, QString* erreur);
