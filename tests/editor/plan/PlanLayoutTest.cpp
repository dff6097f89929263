#include "PlanFixture.h"
#include "editor/plan/PlanLayout.h"

#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>

namespace {

QStringList names(const PageGraph& graph, const QList<int>& row) {
  QStringList list;
  for (int i : row) list << graph.nodes().at(i).fichier;
  return list;
}

double distanceToBorder(const QRectF& box, const QPointF& p) {
  const double inside = qMin(qMin(qAbs(p.x() - box.left()), qAbs(p.x() - box.right())),
                             qMin(qAbs(p.y() - box.top()), qAbs(p.y() - box.bottom())));
  return box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p) ? inside : 1e9;
}

}  // namespace

// depart.dat leads to "a" and "b"; two pages no link reaches lead to them the other way round
// ("orph1" to "b", "orph2" to "a"), and "a" leads to a missing page and to itself.
class PlanLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.depart = QStringList{pageRecord("depart.dat"), pageLink("a.dat"), pageLink("b.dat")};
    fx.suite.clear();
    fx.apres.insert(QStringLiteral("scenario/a.dat"), pageFile({pageRecord("a.dat"), pageLink("perdue.dat"), pageLink("a.dat"), pageLink("depart.dat")}));
    fx.apres.insert(QStringLiteral("scenario/b.dat"), pageFile({pageRecord("b.dat")}));
    fx.apres.insert(QStringLiteral("scenario/orph1.dat"), pageFile({pageRecord("orph1.dat"), pageLink("b.dat")}));
    fx.apres.insert(QStringLiteral("scenario/orph2.dat"), pageFile({pageRecord("orph2.dat"), pageLink("a.dat")}));
    fx.ecrit();
    ASSERT_TRUE(graph.lit(fx.dossier));
  }
  PresentationFixture fx;
  PageGraph graph;
};

// Levels top to bottom, the unreached pages in the last row, ordered so that their links to the
// row above do not cross (by name they would).
TEST_F(PlanLayoutTest, RowsAreLevelsWithTheUnreachedPagesLastInTheOrderOfTheirNeighbours) {
  const PlanLayout layout(graph, PlanLayout::Metrics());
  ASSERT_EQ(layout.rows().size(), 4);
  EXPECT_EQ(names(graph, layout.rows().at(0)), QStringList{"depart.dat"});
  EXPECT_EQ(names(graph, layout.rows().at(1)), (QStringList{"a.dat", "b.dat"}));
  EXPECT_EQ(names(graph, layout.rows().at(2)), QStringList{"perdue.dat"});
  EXPECT_EQ(names(graph, layout.rows().at(3)), (QStringList{"orph2.dat", "orph1.dat"}));
  EXPECT_TRUE(layout.hasUnreachedRow());
  for (int r = 1; r < layout.rows().size(); ++r)
    EXPECT_GT(layout.boxes().at(layout.rows().at(r).first()).top(), layout.boxes().at(layout.rows().at(r - 1).first()).bottom());
  EXPECT_LT(layout.boxes().at(graph.indexOf("orph2.dat")).right(), layout.boxes().at(graph.indexOf("orph1.dat")).left());
}

// Every arrow leaves the border of its page and ends, head first, on the border of the other
// (a page that leads to itself: a loop on its own border), and the map holds every arrow whole.
TEST_F(PlanLayoutTest, ArrowsRunFromBorderToBorderInsideTheMap) {
  const PlanLayout layout(graph, PlanLayout::Metrics());
  const QRectF map(QPointF(0, 0), layout.size());
  ASSERT_EQ(graph.edges().size(), 7);
  for (int e = 0; e < graph.edges().size(); ++e) {
    const PageGraph::Edge& edge = graph.edges().at(e);
    const PlanLayout::Arrow arrow = layout.arrow(e);
    const std::string what = QStringLiteral("%1>%2").arg(graph.nodes().at(edge.from).fichier, graph.nodes().at(edge.to).fichier).toStdString();
    EXPECT_LT(distanceToBorder(layout.boxes().at(edge.from), arrow.line.pointAtPercent(0)), 0.5) << what;
    EXPECT_LT(distanceToBorder(layout.boxes().at(edge.to), arrow.line.pointAtPercent(1)), 0.5) << what;
    EXPECT_EQ(arrow.head.at(1), arrow.line.pointAtPercent(1)) << what;
    EXPECT_TRUE(map.contains(arrow.line.boundingRect())) << what;
    for (const QPointF& p : arrow.head) EXPECT_TRUE(map.contains(p)) << what;
  }
  // Both ways between two pages: two arrows that do not lie on each other.
  const int there = graph.indexOf("a.dat");
  const int back = graph.indexOf("depart.dat");
  QPointF middles[2];
  for (int e = 0; e < graph.edges().size(); ++e) {
    const PageGraph::Edge& edge = graph.edges().at(e);
    if (edge.from == back && edge.to == there) middles[0] = layout.arrow(e).middle;
    if (edge.from == there && edge.to == back) middles[1] = layout.arrow(e).middle;
  }
  EXPECT_GT(QLineF(middles[0], middles[1]).length(), 10);
  EXPECT_EQ(layout.pageAt(layout.boxes().at(there).center()), there);
  EXPECT_EQ(layout.pageAt(QPointF(-5, -5)), -1);
}

namespace {

// The rows of a graph as its pages come, level by level, unreached pages last: the order before
// any is chosen.
QList<QList<int>> rowsInGraphOrder(const PageGraph& graph) {
  QList<QList<int>> rows(graph.maxLevel() + 1);
  QList<int> unreached;
  for (int i = 0; i < graph.nodes().size(); ++i) (graph.nodes().at(i).level >= 0 ? rows[graph.nodes().at(i).level] : unreached).append(i);
  if (!unreached.isEmpty()) rows.append(unreached);
  return rows;
}

}  // namespace

// depart.dat leads to a, b and c; a to b, d and e; b to d, f and g; c to e; d and f back to b.
// In the order the links name them, the links between the second and third rows cross three
// times (a>e with b>d, c>e with b>f and b>g); laid out, none cross.
TEST(PlanLayout, OrdersTheRowsSoThatNoLinksCross) {
  PresentationFixture fx;
  fx.depart = QStringList{pageRecord("depart.dat"), pageLink("a.dat"), pageLink("b.dat"), pageLink("c.dat")};
  fx.suite.clear();
  const QHash<QString, QStringList> liens{
      {"a", {"b", "d", "e"}}, {"b", {"d", "f", "g"}}, {"c", {"e"}}, {"d", {"b"}}, {"e", {}}, {"f", {"b"}}, {"g", {}}};
  for (auto it = liens.cbegin(); it != liens.cend(); ++it) {
    QStringList records{pageRecord(it.key() + ".dat")};
    for (const QString& vers : it.value()) records << pageLink(vers + ".dat");
    fx.apres.insert("scenario/" + it.key() + ".dat", pageFile(records));
  }
  fx.ecrit();
  PageGraph graph;
  ASSERT_TRUE(graph.lit(fx.dossier));
  const QList<QList<int>> before = rowsInGraphOrder(graph);
  ASSERT_EQ(names(graph, before.at(1)), (QStringList{"a.dat", "b.dat", "c.dat"}));
  ASSERT_EQ(names(graph, before.at(2)), (QStringList{"d.dat", "e.dat", "f.dat", "g.dat"}));
  EXPECT_EQ(PlanLayout::crossings(graph, before), 3);

  const PlanLayout layout(graph, PlanLayout::Metrics());
  EXPECT_EQ(PlanLayout::crossings(graph, layout.rows()), 0)
      << names(graph, layout.rows().at(1)).join(u' ').toStdString() << " / " << names(graph, layout.rows().at(2)).join(u' ').toStdString();
  for (int r = 0; r < before.size(); ++r) {
    QList<int> placed = layout.rows().at(r);
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, before.at(r));
  }
  // The pages stand left to right in the order of their row.
  for (const QList<int>& row : layout.rows())
    for (int k = 1; k < row.size(); ++k) EXPECT_LT(layout.boxes().at(row.at(k - 1)).right(), layout.boxes().at(row.at(k)).left());

  // The count: links cross when their ends stand in opposite orders; links from one page, links
  // both ways between two pages (d and b) and links along a row (a to b) cross nothing.
  const auto rows = [&](const QStringList& second, const QStringList& third) {
    QList<QList<int>> r{{graph.indexOf("depart.dat")}, {}, {}};
    for (const QString& n : second) r[1].append(graph.indexOf(n + ".dat"));
    for (const QString& n : third) r[2].append(graph.indexOf(n + ".dat"));
    return r;
  };
  struct Case {
    QStringList second;
    QStringList third;
    qint64 crossings;
  } cases[] = {
      {{"c", "a", "b"}, {"e", "d", "f", "g"}, 0},
      {{"a", "b", "c"}, {"d", "e", "f", "g"}, 3},
      {{"a", "c", "b"}, {"d", "e", "f", "g"}, 2},
      {{"b", "a", "c"}, {"d", "e", "f", "g"}, 6},
      {{"a", "b", "c"}, {"g", "f", "e", "d"}, 6},
      {{"c", "b", "a"}, {"g", "f", "e", "d"}, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlanLayout::crossings(graph, rows(c.second, c.third)), c.crossings) << c.second.join(u' ').toStdString() << " / " << c.third.join(u' ').toStdString();
}
