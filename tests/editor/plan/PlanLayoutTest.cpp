#include "PlanFixture.h"
#include "editor/plan/PlanLayout.h"

#include <gtest/gtest.h>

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
