#pragma once

#include "check/PageGraph.h"

#include <QList>
#include <QPainterPath>
#include <QRectF>

// Where the pages of a page graph go on the map, and the path of each page link: a small layered
// layout of our own. Levels run top to bottom, the pages of one level side by side, ordered by a
// few barycentre passes and swaps of neighbours so that fewer links cross; the pages that no link
// reaches from the start take a row of their own at the bottom. Graphviz would lay out larger
// graphs better, but it is a new dependency for graphs of a few hundred pages at most, whose
// levels are already given by the breadth-first search, and its own ordering and spline routing
// would make the map of a presentation change shape between two similar presentations.
class PlanLayout {
 public:
  // The room given to each page and between them.
  struct Metrics {
    QSizeF cell{160, 142};
    double gapX = 48;
    double gapY = 96;
    // Room above the first row (a heading) and above the row of unreached pages (its caption).
    double top = 0;
    double unreachedCaption = 28;
  };

  // A page link as drawn: a straight or bent line from the border of one page to the border of
  // the other (or a loop beside a page that leads to itself), its arrow head, and where its count
  // goes.
  struct Arrow {
    QPainterPath line;
    QPolygonF head;
    QPointF middle;
  };

  PlanLayout(const PageGraph& graph, const Metrics& metrics);

  // The place of each page of the graph, by its index.
  const QList<QRectF>& boxes() const { return boxes_; }
  // The pages of each row, left to right; the row of unreached pages (when there are some) last.
  const QList<QList<int>>& rows() const { return rows_; }
  // True when the last row holds the pages no link reaches.
  bool hasUnreachedRow() const { return unreachedRow_; }
  // The whole map, from (0, 0).
  QSizeF size() const { return size_; }
  // The arrow of link e of the graph.
  Arrow arrow(int e) const;
  // The page whose box holds that point, or -1.
  int pageAt(const QPointF& point) const;
  // How many times the links between two rows cross, drawn straight from page to page with the
  // pages of each row in that order (links both ways between two pages are one link; links
  // along a row are not counted).
  static qint64 crossings(const PageGraph& graph, const QList<QList<int>>& rows);

 private:
  void order();
  void transpose(const QList<QList<int>>& neighbours);
  void place();
  void makeRoomForArrows();

  const PageGraph& graph_;
  const Metrics metrics_;
  QList<QList<int>> rows_;
  // Each page's row, and its place in the row.
  QList<int> rowOf_;
  QList<int> column_;
  QList<QRectF> boxes_;
  QSizeF size_;
  bool unreachedRow_ = false;
};
