#include "PlanLayout.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>

namespace {

// Barycentre passes over the rows, down then up, then down again.
constexpr int kSweeps = 3;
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
// level: they follow their neighbours in every row.
void PlanLayout::order() {
  const QList<PageGraph::Node>& nodes = graph_.nodes();
  QList<QList<int>> neighbours(nodes.size());
  for (const PageGraph::Edge& e : graph_.edges()) {
    if (e.from == e.to) continue;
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
  for (int s = 0; s < kSweeps; ++s) {
    if (s % 2 == 0)
      for (int r = 1; r < rows_.size(); ++r) sweep(r, r - 1);
    else
      for (int r = static_cast<int>(rows_.size()) - 2; r >= 0; --r) sweep(r, r + 1);
  }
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
  // Straight down to the next row, unless the way back is drawn too; every other link bends to
  // its right, so that it passes beside the pages between its ends (a link along a row bends
  // enough to pass below or above them).
  const bool bothWays = graph_.edgeIndex(edge.to, edge.from) >= 0;
  const int rowFrom = rowOf_.at(edge.from);
  const int rowTo = rowOf_.at(edge.to);
  const double pair = bothWays ? kPairBend : 0.0;
  double bend = 0;
  if (rowFrom == rowTo && qAbs(column_.at(edge.from) - column_.at(edge.to)) > 1)
    bend = metrics_.cell.height() + 2 * kPairBend;  // a quadratic curve reaches half its bend
  else if (rowFrom == rowTo || rowTo != rowFrom + 1)
    bend = qMax(pair, qMin(kMaxBend, kBend * line.length()));
  else
    bend = pair;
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
