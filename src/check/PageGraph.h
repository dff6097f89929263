#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The pages of a presentation and the page links between them: every page file of its scenario
// folder, each page that a link names but that cannot be found, one edge per ordered pair of
// pages with the number of buttons that lead that way, and each page's level, breadth first from
// depart.dat. Pages are read and links resolved as the checker reads and resolves them.
class PageGraph {
 public:
  struct Node {
    // The file name, as on disk (as the record gives it for a page that cannot be found).
    QString fichier;
    // Where it is; empty for a link whose name holds a path.
    QString chemin;
    // Links from depart.dat to reach it (depart.dat: 0); -1 when no link reaches it.
    int level = -1;
    // No page file of that name (or one outside the presentation): a link leads nowhere.
    bool missing = false;
    // The file is there but cannot be read as a page.
    bool unreadable = false;
  };
  struct Edge {
    int from = 0;
    int to = 0;
    // Link buttons of the page `from` that lead to `to`.
    int buttons = 0;
  };

  // Reads the presentation in that folder (or its descr.txt). False, with a French explanation
  // in erreur, when it is not a presentation or cannot be read.
  bool lit(const QString& dossier, QString* erreur = nullptr);

  // The presentation folder, as an absolute path.
  const QString& dossier() const { return dossier_; }
  // The pages: depart.dat first (a missing one too), then in the order links reach them, breadth
  // first; then the page files no link reaches from depart.dat, by name, each followed by the
  // pages that only it leads to.
  const QList<Node>& nodes() const { return nodes_; }
  // The page links, in the order they were read.
  const QList<Edge>& edges() const { return edges_; }
  // The index of a page by file name (letter case ignored), or -1.
  int indexOf(const QString& fichier) const;
  // The index in edges() of the link from one page to another, or -1.
  int edgeIndex(int from, int to) const { return byPair_.value({from, to}, -1); }
  // The deepest level reached (-1 when no page is reached).
  int maxLevel() const;

 private:
  int node(const QString& key, const Node& node);

  QString dossier_;
  QList<Node> nodes_;
  QList<Edge> edges_;
  // Nodes by the path of their file (by name for a name that holds a path).
  QHash<QString, int> byKey_;
  // Edges by their ordered pair of pages.
  QHash<QPair<int, int>, int> byPair_;
};
