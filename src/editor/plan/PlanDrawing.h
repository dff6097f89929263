#pragma once

#include "PlanLayout.h"
#include "check/PageGraph.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

class PagePictures;
class QPainter;

// "Plan de la présentation": the map of a presentation's pages as it is shown, printed and
// saved. Each page is a small picture with its title under it and its file name beneath, laid
// out in levels from the start page; arrows show the page links, with their count when several
// buttons lead the same way; the pages no link reaches form the bottom row, and pages that links
// name but that cannot be found are red outlines.
class PlanDrawing {
 public:
  // A line of text on the map: where it goes, what it says, and with which font. Every label is
  // measured to fit its box; a text too long for the room it may take is cut short there with
  // "…", and `entier` keeps the whole.
  struct Label {
    QRectF box;
    QString texte;
    QString entier;
    QFont font;
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft;
    // The page it names, or -1.
    int page = -1;
  };

  // The map of a graph read from its presentation, with the page pictures of that presentation
  // (made here the first time a page is drawn, then kept by `pictures`).
  PlanDrawing(const PageGraph& graph, PagePictures& pictures);
  ~PlanDrawing();

  // The whole map, from (0, 0).
  QSizeF size() const { return size_; }
  // Draws the part of the map within `zone` (in map coordinates).
  void draw(QPainter& painter, const QRectF& zone) const;
  // The file name of the page drawn at that point (not of a page that cannot be found), or the
  // empty string.
  QString pageAt(const QPointF& point) const;
  // Where page i of the graph is drawn, picture and name.
  QRectF pageBox(int i) const;
  // What a tooltip says at that point: a page's whole title and its file name, or the whole
  // text of a label cut short; the empty string elsewhere.
  QString infoBulle(const QPointF& point) const;
  // Every text of the map, in map coordinates: the heading, the caption of the unreached pages,
  // each page's title (one or two lines) and file name.
  const QList<Label>& labels() const { return labels_; }
  // The title shown for page i of the graph (the empty string for a page without one).
  const QString& titre(int i) const { return titres_.at(i); }
  // The largest size of a page's picture on this map.
  QSizeF pictureSize() const { return picture_; }

  const PlanLayout& layout() const { return *layout_; }
  const PageGraph& graph() const { return graph_; }

  // Saves the map as an SVG or PNG picture, by the file's extension. False, with a French
  // explanation in erreur, for another extension or a file that cannot be written.
  bool enregistre(const QString& fichier, QString* erreur) const;

 private:
  void placeLabels();
  void placeCaption(int i, double captionTop);
  void drawPage(QPainter& painter, int i) const;
  QRectF pictureArea(int i) const;

  const PageGraph& graph_;
  QSizeF picture_;
  QList<QString> titres_;
  QList<QImage> pictures_;
  // The room under each picture for the title lines and the file name.
  int titleLines_ = 1;
  std::unique_ptr<PlanLayout> layout_;
  // Where the layout's (0, 0) lies on the map.
  QPointF origin_;
  QSizeF size_;
  QString heading_;
  QList<Label> labels_;
};

// Reads the presentation in that folder and saves the map of its pages as an SVG or PNG
// picture. False, with a French explanation in erreur, when the folder is not a presentation,
// the extension is neither ".svg" nor ".png", or the file cannot be written.
bool enregistre_plan(const QString& dossier, const QString& fichier, QString* erreur);
