#include "PresentationFixture.h"
#include "check/PageGraph.h"

#include <gtest/gtest.h>

namespace {

// The graph in a few words: each page "name:level" (with "!" when it cannot be found and "?"
// when it cannot be read), in the graph's order, then each link "from>to×buttons".
QString resume(const PageGraph& graph) {
  QStringList parts;
  for (const PageGraph::Node& n : graph.nodes())
    parts << QStringLiteral("%1:%2%3%4").arg(n.fichier).arg(n.level).arg(n.missing ? u"!" : u"").arg(n.unreadable ? u"?" : u"");
  for (const PageGraph::Edge& e : graph.edges())
    parts << QStringLiteral("%1>%2×%3").arg(graph.nodes().at(e.from).fichier, graph.nodes().at(e.to).fichier).arg(e.buttons);
  return parts.join(u' ');
}

QString lien(const QString& page) { return QStringLiteral("[TYPE]lien page|[BTN_X]10|[BTN_Y]10|[FICHIER_PAGE]%1|").arg(page); }

QString page(const QString& nom) { return QStringLiteral("[TYPE]page|[FICHIER_PAGE]%1|[LARGEUR]800|[HAUTEUR]600|").arg(nom); }

QString graphe(PresentationFixture& fx) {
  fx.ecrit();
  PageGraph graph;
  QString erreur;
  EXPECT_TRUE(graph.lit(fx.dossier, &erreur)) << erreur.toStdString();
  return resume(graph);
}

}  // namespace

TEST(PageGraph, TheFixturesTwoPagesLinkEachOtherInACycle) {
  PresentationFixture fx;
  EXPECT_EQ(graphe(fx), "depart.dat:0 suite.dat:1 depart.dat>suite.dat×1 suite.dat>depart.dat×1");
}

// Several buttons to one page make one link with their count; a page may lead to itself, and a
// name in another letter case leads to the same page.
TEST(PageGraph, CountsTheButtonsOfEachOrderedPairOnce) {
  PresentationFixture fx;
  fx.depart = QStringList{page("depart.dat"), lien("suite.dat"), lien("depart.dat"), lien("SUITE.DAT"),
                          lien("suite.dat"), lien("Depart.dat")};
  EXPECT_EQ(graphe(fx), "depart.dat:0 suite.dat:1 depart.dat>suite.dat×3 depart.dat>depart.dat×2 suite.dat>depart.dat×1");
}

// A link to a page that is not there, or named with a path, leads to a page that cannot be found;
// a link that names no page leads nowhere at all.
TEST(PageGraph, PagesThatLinksNameButCannotBeFoundAreMissing) {
  PresentationFixture fx;
  fx.depart = QStringList{page("depart.dat"), lien("absente.dat"), lien("../suite.dat"), lien(""), lien("absente.dat")};
  EXPECT_EQ(graphe(fx), "depart.dat:0 absente.dat:1! ../suite.dat:1! suite.dat:-1 "
                        "depart.dat>absente.dat×2 depart.dat>../suite.dat×1 suite.dat>depart.dat×1");
}

// Pages that no link reaches from depart.dat have no level, nor have the pages only they lead to;
// a page they lead to that depart.dat reaches keeps its level.
TEST(PageGraph, PagesNoLinkReachesHaveNoLevel) {
  PresentationFixture fx;
  fx.suite = QStringList{page("suite.dat")};
  fx.apres.insert(QStringLiteral("scenario/orpheline.dat"),
                  (page("orpheline.dat") + "\r\n" + lien("suite.dat") + "\r\n" + lien("cachee.dat") + "\r\n" + lien("perdue.dat")).toLatin1());
  fx.apres.insert(QStringLiteral("scenario/cachee.dat"), (page("cachee.dat") + "\r\n" + lien("orpheline.dat")).toLatin1());
  EXPECT_EQ(graphe(fx), "depart.dat:0 suite.dat:1 cachee.dat:-1 orpheline.dat:-1 perdue.dat:-1! "
                        "depart.dat>suite.dat×1 cachee.dat>orpheline.dat×1 orpheline.dat>suite.dat×1 "
                        "orpheline.dat>cachee.dat×1 orpheline.dat>perdue.dat×1");
}

// Without depart.dat the presentation cannot start: the start is a missing page and every page
// file is unreached. A page that cannot be read has no links.
TEST(PageGraph, AMissingStartAndAnUnreadablePage) {
  PresentationFixture fx;
  fx.depart.clear();
  fx.apres.insert(QStringLiteral("scenario/binaire.dat"), QByteArray("\x7f" "ELF\0\0\0\x01[TYPE]lien page|[FICHIER_PAGE]suite.dat|", 40));
  EXPECT_EQ(graphe(fx), "depart.dat:0! binaire.dat:-1? suite.dat:-1 suite.dat>depart.dat×1");
}

TEST(PageGraph, APageOfAHundredThousandRecords) {
  PresentationFixture fx;
  fx.depart = QStringList{page("depart.dat")};
  const QString noms[] = {QStringLiteral("suite.dat"), QStringLiteral("depart.dat"), QStringLiteral("absente.dat"),
                          QStringLiteral("titre")};
  for (int i = 1; i < 100'000; ++i)
    fx.depart << (i % 4 == 3 ? QStringLiteral("[TYPE]titre|[LIGNE_TITRE]%1|").arg(i) : lien(noms[i % 4]));
  EXPECT_EQ(graphe(fx), "depart.dat:0 absente.dat:1! suite.dat:1 "
                        "depart.dat>depart.dat×25000 depart.dat>absente.dat×25000 depart.dat>suite.dat×24999 "
                        "suite.dat>depart.dat×1");
}

TEST(PageGraph, AFolderThatIsNoPresentationIsRefused) {
  PresentationFixture fx;
  PageGraph graph;
  QString erreur;
  EXPECT_FALSE(graph.lit(fx.dossier, &erreur));  // no descr.txt yet
  EXPECT_TRUE(erreur.contains(QStringLiteral("n’est pas une présentation"))) << erreur.toStdString();
  EXPECT_TRUE(graph.nodes().isEmpty());
}

// A page file that is a symbolic link leading out of the presentation is never read: a link to
// it leads to a page that cannot be found.
TEST(PageGraph, NeverReadsThroughALinkOutOfThePresentation) {
  PresentationFixture fx;
  const QString dehors = fx.tmp.write(QStringLiteral("ailleurs.dat"), (page("ailleurs.dat") + "\r\n" + lien("suite.dat")).toLatin1());
  fx.depart = QStringList{page("depart.dat"), lien("dehors.dat")};
  fx.ecrit();
  ASSERT_TRUE(QFile::link(dehors, fx.chemin(QStringLiteral("scenario/dehors.dat"))));
  PageGraph graph;
  ASSERT_TRUE(graph.lit(fx.dossier));
  EXPECT_EQ(resume(graph), "depart.dat:0 dehors.dat:1! suite.dat:-1 depart.dat>dehors.dat×1 suite.dat>depart.dat×1");
}
