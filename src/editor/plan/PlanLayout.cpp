#include "PlanLayout.h"

#include <QHash>
#include <QLineF>
#include <QSet>
#include <QtMath>

#include <algorithm>

namespace {

// Barycentre passes over the rows, down and up in turn, at most; then passes that change the
// places of two neighbours, at most.
constexpr int kSweeps = 8;
constexpr int kTransposePasses = 8;
// How far a link between pages that are not in consecutive rows bends, as a share of its
// length, and at most; links both ways between two pages each bend to their own side.
constexpr double kBend = 0.18;
constexpr double kMaxBend = 140;
constexpr double kPairBend = 18;
constexpr double kHeadLength = 11;
constexpr double kHeadWidth = 5;

// Where a line from the centre of a box towards a point leaves the box.
QPointF border(const QRectF& box, const QPointF& towards) {
  const QPointF c = box.center();
  const QPointF d = towards - c;
  if (qFuzzyIsNull(d.x()) && qFuzzyIsNull(d.y())) return c;
  const double tx = qFuzzyIsNull(d.x()) ? 1e9 : (box.width() / 2) / qAbs(d.x());
  const double ty = qFuzzyIsNull(d.y()) ? 1e9 : (box.height() / 2) / qAbs(d.y());
  return c + d * qMin(qMin(tx, ty), 1.0);
}

QPolygonF head(const QPointF& tip, const QPointF& from) {
  QLineF axis(tip, from);
  if (axis.length() < 1e-6) axis = QLineF(tip, tip + QPointF(0, -1));
  const QPointF u = (axis.p2() - axis.p1()) / axis.length();
  const QPointF n(-u.y(), u.x());
  const QPointF base = tip + u * kHeadLength;
  return QPolygonF{base + n * kHeadWidth, tip, base - n * kHeadWidth};
}

}  // namespace

PlanLayout::PlanLayout(const PageGraph& graph, const Metrics& metrics) : graph_(graph), metrics_(metrics) {
  const QList<PageGraph::Node>& nodes = graph.nodes();
  const int levels = graph.maxLevel() + 1;
  rows_.resize(levels);
  QList<int> unreached;
  for (int i = 0; i < nodes.size(); ++i) {
    if (nodes.at(i).level >= 0)
      rows_[nodes.at(i).level].append(i);
    else
      unreached.append(i);
  }
  if (!unreached.isEmpty()) {
    rows_.append(unreached);
    unreachedRow_ = true;
  }
  rowOf_.resize(nodes.size());
  for (int r = 0; r < rows_.size(); ++r)
    for (int i : rows_.at(r)) rowOf_[i] = r;
  order();
  place();
  makeRoomForArrows();
}

// Each page moves towards the mean place of its neighbours in the row above (going down) or
// below (going up); a page without such neighbours keeps its place. Places are taken across the
// width of their row, so that rows of different lengths compare. The unreached pages are no
// level: they follow their neighbours in every row. The order with the fewest crossings that
// the passes met is kept, then neighbours in a row change places while that removes crossings.
void PlanLayout::order() {
  const QList<PageGraph::Node>& nodes = graph_.nodes();
  QList<QList<int>> neighbours(nodes.size());
  for (const PageGraph::Edge& e : graph_.edges()) {
    if (e.from == e.to || neighbours.at(e.from).contains(e.to)) continue;
    neighbours[e.from].append(e.to);
    neighbours[e.to].append(e.from);
  }
  QList<double> position(nodes.size());
  auto number = [&](int r) {
    const QList<int>& row = rows_.at(r);
    for (int k = 0; k < row.size(); ++k) position[row.at(k)] = (k + 0.5) / row.size();
  };
  for (int r = 0; r < rows_.size(); ++r) number(r);
  const int unreached = unreachedRow_ ? static_cast<int>(rows_.size()) - 1 : -1;
  auto sweep = [&](int r, int beside) {
    QList<QPair<double, int>> keys;
    for (int i : rows_.at(r)) {
      double sum = 0;
      int count = 0;
      for (int j : neighbours.at(i))
        if (r == unreached ? rowOf_.at(j) != r : rowOf_.at(j) == beside && beside != unreached) {
          sum += position.at(j);
          ++count;
        }
      keys.append({count ? sum / count : position.at(i), i});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int k = 0; k < keys.size(); ++k) rows_[r][k] = keys.at(k).second;
    number(r);
  };
  QList<QList<int>> best = rows_;
  qint64 fewest = crossings(graph_, rows_);
  for (int s = 0; s < kSweeps && fewest > 0; ++s) {
    if (s % 2 == 0)
      for (int r = 1; r < rows_.size(); ++r) sweep(r, r - 1);
    else
      for (int r = static_cast<int>(rows_.size()) - 2; r >= 0; --r) sweep(r, r + 1);
    const qint64 now = crossings(graph_, rows_);
    if (now < fewest) {
      fewest = now;
      best = rows_;
    }
  }
  rows_ = best;
  if (fewest > 0) transpose(neighbours);
}

// Two neighbours of a row change places when their links then cross fewer links of the same
// two rows; passes run while one removes a crossing.
void PlanLayout::transpose(const QList<QList<int>>& neighbours) {
  QList<int> column(graph_.nodes().size());
  auto number = [&](int r) {
    for (int k = 0; k < rows_.at(r).size(); ++k) column[rows_.at(r).at(k)] = k;
  };
  for (int r = 0; r < rows_.size(); ++r) number(r);
  // The crossings between the links of u and those of v, u standing left of v.
  auto between = [&](int u, int v) {
    qint64 count = 0;
    for (int a : neighbours.at(u))
      for (int b : neighbours.at(v))
        if (rowOf_.at(a) == rowOf_.at(b) && rowOf_.at(a) != rowOf_.at(u) && column.at(a) > column.at(b)) ++count;
    return count;
  };
  for (int pass = 0; pass < kTransposePasses; ++pass) {
    bool better = false;
    for (int r = 0; r < rows_.size(); ++r) {
      QList<int>& row = rows_[r];
      for (int k = 0; k + 1 < row.size(); ++k) {
        if (between(row.at(k), row.at(k + 1)) <= between(row.at(k + 1), row.at(k))) continue;
        row.swapItemsAt(k, k + 1);
        number(r);
        better = true;
      }
    }
    if (!better) break;
  }
}

qint64 PlanLayout::crossings(const PageGraph& graph, const QList<QList<int>>& rows) {
  const qsizetype n = graph.nodes().size();
  QList<int> rowOf(n, -1);
  QList<int> column(n, 0);
  for (int r = 0; r < rows.size(); ++r)
    for (int k = 0; k < rows.at(r).size(); ++k) {
      rowOf[rows.at(r).at(k)] = r;
      column[rows.at(r).at(k)] = k;
    }
  // The links between each pair of rows, as the places of their ends (the upper row's first).
  QHash<QPair<int, int>, QList<QPair<int, int>>> links;
  QSet<QPair<int, int>> seen;
  for (const PageGraph::Edge& e : graph.edges()) {
    int a = e.from;
    int b = e.to;
    if (rowOf.at(a) < 0 || rowOf.at(b) < 0 || rowOf.at(a) == rowOf.at(b)) continue;
    if (rowOf.at(a) > rowOf.at(b)) std::swap(a, b);
    if (seen.contains({a, b})) continue;
    seen.insert({a, b});
    links[{rowOf.at(a), rowOf.at(b)}].append({column.at(a), column.at(b)});
  }
  // Two links cross when their ends stand in opposite orders: the inversions of the lower ends,
  // the links sorted by their upper ends, counted with a Fenwick tree.
  qint64 count = 0;
  for (auto it = links.begin(); it != links.end(); ++it) {
    QList<QPair<int, int>>& list = it.value();
    std::sort(list.begin(), list.end());
    const int width = static_cast<int>(rows.at(it.key().second).size());
    QList<int> tree(width + 1, 0);
    qint64 added = 0;
    for (qsizetype i = 0; i < list.size();) {
      qsizetype j = i;
      // Links from one page cross none of each other: all are counted before any is added.
      for (; j < list.size() && list.at(j).first == list.at(i).first; ++j) {
        qint64 notAbove = 0;
        for (int k = list.at(j).second + 1; k > 0; k -= k & -k) notAbove += tree.at(k);
        count += added - notAbove;
      }
      for (; i < j; ++i) {
        for (int k = list.at(i).second + 1; k <= width; k += k & -k) ++tree[k];
        ++added;
      }
    }
  }
  return count;
}

void PlanLayout::place() {
  const Metrics& m = metrics_;
  boxes_.resize(graph_.nodes().size());
  column_.resize(graph_.nodes().size());
  double widest = 0;
  for (const QList<int>& row : rows_)
    widest = qMax(widest, row.size() * m.cell.width() + (row.size() - 1) * m.gapX);
  double y = m.top;
  for (int r = 0; r < rows_.size(); ++r) {
    if (unreachedRow_ && r == rows_.size() - 1) y += m.unreachedCaption;
    const QList<int>& row = rows_.at(r);
    double x = (widest - (row.size() * m.cell.width() + (row.size() - 1) * m.gapX)) / 2;
    for (int k = 0; k < row.size(); ++k) {
      const int i = row.at(k);
      column_[i] = k;
      boxes_[i] = QRectF(QPointF(x, y), m.cell);
      x += m.cell.width() + m.gapX;
    }
    y += m.cell.height() + (r + 1 < rows_.size() ? m.gapY : 0);
  }
  size_ = QSizeF(widest, rows_.isEmpty() ? m.top : y);
}

// Links that bend may pass beside the outer pages: the map grows to hold them.
void PlanLayout::makeRoomForArrows() {
  QRectF all(QPointF(0, 0), size_);
  for (int e = 0; e < graph_.edges().size(); ++e) {
    const Arrow a = arrow(e);
    all |= a.line.boundingRect().adjusted(-12, -12, 12, 12);
  }
  const double dx = -all.left();
  if (dx > 0)
    for (QRectF& box : boxes_) box.translate(dx, 0);
  size_ = QSizeF(all.width(), all.bottom());
}

PlanLayout::Arrow PlanLayout::arrow(int e) const {
  const PageGraph::Edge& edge = graph_.edges().at(e);
  const QRectF a = boxes_.at(edge.from);
  const QRectF b = boxes_.at(edge.to);
  Arrow arrow;
  if (edge.from == edge.to) {
    // A loop out of the right side and back into it.
    const QPointF out(a.right(), a.center().y() - a.height() / 5);
    const QPointF in(a.right(), a.center().y() + a.height() / 5);
    const QPointF c1 = out + QPointF(40, -18);
    const QPointF c2 = in + QPointF(40, 18);
    arrow.line.moveTo(out);
    arrow.line.cubicTo(c1, c2, in);
    arrow.head = head(in, c2);
    arrow.middle = arrow.line.pointAtPercent(0.5);
    return arrow;
  }
  const QPointF p = a.center();
  const QPointF q = b.center();
  const QLineF line(p, q);
  // Straight between consecutive rows and between neighbours of a row, a little apart when the
  // way back is drawn too. A link along a row past other pages bends to its right, below or above
  // them, deeper the further it goes, so that the links of one page along its row nest and never
  // cross (a quadratic curve reaches half its bend). Every other link bends to its right, so that
  // it passes beside the pages of the rows between its ends.
  const bool bothWays = graph_.edgeIndex(edge.to, edge.from) >= 0;
  const int rowFrom = rowOf_.at(edge.from);
  const int rowTo = rowOf_.at(edge.to);
  const int span = qAbs(column_.at(edge.from) - column_.at(edge.to));
  const double pair = bothWays ? kPairBend : 0.0;
  double bend = pair;
  if (rowFrom == rowTo && span > 1)
    bend = (metrics_.cell.height() + 2 * kPairBend) * span / 2;
  else if (qAbs(rowFrom - rowTo) > 1)
    bend = qMax(pair, qMin(kMaxBend, kBend * line.length()));
  const QPointF u = (q - p) / qMax(1e-6, line.length());
  const QPointF right(-u.y(), u.x());
  const QPointF control = (p + q) / 2 + right * bend;
  const QPointF start = border(a, control);
  const QPointF end = border(b, control);
  arrow.line.moveTo(start);
  arrow.line.quadTo(control, end);
  arrow.head = head(end, control);
  arrow.middle = arrow.line.pointAtPercent(0.5);
  return arrow;
}

int PlanLayout::pageAt(const QPointF& point) const {
  for (int i = 0; i < boxes_.size(); ++i)
    if (boxes_.at(i).contains(point)) return i;
  return -1;
}
