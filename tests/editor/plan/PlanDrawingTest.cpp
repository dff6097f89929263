#include "PlanFixture.h"
#include "editor/plan/PagePictures.h"
#include "editor/plan/PlanDrawing.h"
#include "editor/plan/PlanWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImageReader>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>
#include <QXmlStreamReader>

namespace {

// What an SVG map holds: its pictures, and the paths drawn with the arrows' pen (each arrow is
// one path, its line and its head).
struct SvgContent {
  int images = 0;
  int arrows = 0;
};

SvgContent lisSvg(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  SvgContent content;
  QList<bool> arrowGroups;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"g")
      arrowGroups.append(xml.attributes().value(QLatin1String("stroke-width")) == u"1.6" && xml.attributes().value(QLatin1String("fill")) == u"none");
    else if (xml.isEndElement() && xml.name() == u"g")
      arrowGroups.removeLast();
    else if (xml.isStartElement() && xml.name() == u"image")
      ++content.images;
    else if (xml.isStartElement() && xml.name() == u"path" && !arrowGroups.isEmpty() && arrowGroups.last())
      ++content.arrows;
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return content;
}

// What an SVG file says as XML: whether it parses, the names of its elements, the text of its
// title and of its text elements.
struct SvgTexts {
  QString erreur;
  QStringList elements;
  QString titre;
  QStringList textes;
};

SvgTexts lisTextesSvg(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  SvgTexts svg;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    svg.elements << xml.name().toString().toLower();
    if (xml.name() == u"title") {
      svg.titre = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (xml.name() == u"text") {
      svg.textes << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  if (xml.hasError()) svg.erreur = xml.errorString();
  return svg;
}

// The labels of the map that name page i, top to bottom.
QStringList nomsDePage(const PlanDrawing& plan, int i) {
  QStringList noms;
  for (const PlanDrawing::Label& label : plan.labels())
    if (label.page == i) noms << label.texte;
  return noms;
}

}  // namespace

// The demo's five pages, each a picture, and its thirteen links between pairs of pages.
TEST(PlanDrawing, TheDemosMapSavedAsSvgAndPng) {
  TempDir tmp;
  QString erreur;
  const QString svg = tmp.path() + QStringLiteral("plan.svg");
  ASSERT_TRUE(enregistre_plan(demoFolder(), svg, &erreur)) << erreur.toStdString();
  EXPECT_GT(QFileInfo(svg).size(), 0);
  const SvgContent content = lisSvg(svg);
  EXPECT_EQ(content.images, 5);
  EXPECT_EQ(content.arrows, 13);

  PageGraph graph;
  ASSERT_TRUE(graph.lit(demoFolder()));
  PagePictures pictures(graph.dossier());
  const PlanDrawing plan(graph, pictures);
  const QString png = tmp.path() + QStringLiteral("Plan.PNG");
  ASSERT_TRUE(plan.enregistre(png, &erreur)) << erreur.toStdString();
  EXPECT_GT(QFileInfo(png).size(), 0);
  EXPECT_EQ(QImageReader(png).size(), plan.size().toSize());
  EXPECT_EQ(QImageReader(png).format(), "png");
}

TEST(PlanDrawing, RefusesOtherPicturesAndFilesItCannotWrite) {
  PresentationFixture fx;
  fx.ecrit();
  struct Case {
    QString dossier;
    QString fichier;
    const char* message;
  } cases[] = {
      {fx.dossier, fx.tmp.path() + QStringLiteral("plan.jpg"), "SVG ou en PNG"},
      {fx.dossier, fx.tmp.path() + QStringLiteral("absent/plan.svg"), "ne peut pas être écrit : dossier introuvable"},
      {fx.tmp.path(), fx.tmp.path() + QStringLiteral("plan.png"), "n’est pas une présentation"},
  };
  for (const Case& c : cases) {
    QString erreur;
    EXPECT_FALSE(enregistre_plan(c.dossier, c.fichier, &erreur)) << c.fichier.toStdString();
    EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.message))) << erreur.toStdString();
    EXPECT_FALSE(QFileInfo::exists(c.fichier));
  }
}

// A page's picture is drawn once, then kept until its file changes; it keeps the page's shape
// within 160 × 120 and shows what the page shows.
TEST(PagePictures, MadeOnceKeptAndRemadeWhenThePageChanges) {
  PresentationFixture fx;
  fx.depart = QStringList{pageRecord("depart.dat", 800, 200, QStringLiteral("[COULEUR_FOND] 255|"))};  // red
  fx.ecrit();
  PagePictures pictures(fx.dossier);
  const QString chemin = fx.chemin(QStringLiteral("scenario/depart.dat"));
  const QImage first = pictures.picture(chemin);
  EXPECT_EQ(first.size(), QSize(160, 40));
  EXPECT_EQ(QColor(first.pixel(80, 20)), QColor(Qt::red));
  EXPECT_EQ(pictures.picture(chemin), first);
  EXPECT_EQ(pictures.made(), 1);

  fx.depart = QStringList{pageRecord("depart.dat", 300, 600, QStringLiteral("[COULEUR_FOND] 16711680|"))};  // blue
  fx.ecrit();
  QFile file(chemin);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
  file.close();
  const QImage second = pictures.picture(chemin);
  EXPECT_EQ(pictures.made(), 2);
  EXPECT_EQ(second.size(), QSize(60, 120));
  EXPECT_EQ(QColor(second.pixel(30, 60)), QColor(Qt::blue));
  // A file that is no page has no picture.
  EXPECT_TRUE(pictures.picture(fx.chemin(QStringLiteral("scenario/absente.dat"))).isNull());
}

// A double-click on a page asks for it; on a missing page or beside the pages, nothing. The
// wheel zooms in and out, within bounds.
TEST(PlanWidget, DoubleClickAsksForThePageAndTheWheelZooms) {
  PresentationFixture fx;
  fx.suite << pageLink("perdue.dat");
  fx.ecrit();
  PageGraph graph;
  ASSERT_TRUE(graph.lit(fx.dossier));
  PagePictures pictures(graph.dossier());
  PlanWidget widget;
  widget.resize(900, 700);
  widget.montre(graph, pictures);
  widget.show();
  QSignalSpy demandes(&widget, &PlanWidget::pageDemandee);
  auto doubleClic = [&](const QString& fichier) {
    const int i = graph.indexOf(fichier);
    const QPointF point = i >= 0 ? widget.plan()->pageBox(i).center() : QPointF(2, 2);
    QTest::mouseDClick(widget.viewport(), Qt::LeftButton, Qt::NoModifier, widget.mapFromScene(point));
  };
  doubleClic(QStringLiteral("suite.dat"));
  doubleClic(QStringLiteral("perdue.dat"));
  doubleClic(QString());
  ASSERT_EQ(demandes.size(), 1);
  EXPECT_EQ(demandes.at(0).at(0).toString(), QStringLiteral("suite.dat"));

  const double before = widget.zoom();
  auto roue = [&](int crans) {
    QWheelEvent event(QPointF(100, 100), widget.viewport()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120 * crans),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget.viewport(), &event);
  };
  roue(1);
  EXPECT_GT(widget.zoom(), before);
  roue(-2);
  EXPECT_LT(widget.zoom(), before);
  for (int i = 0; i < 100; ++i) roue(1);
  EXPECT_DOUBLE_EQ(widget.zoom(), 4.0);
}

// The whole map shows in a small view, never enlarged in a large one; once the wheel has chosen a
// zoom, a new size of the view keeps it.
TEST(PlanWidget, TheWholeMapShowsUntilTheWheelChoosesAZoom) {
  PageGraph graph;
  ASSERT_TRUE(graph.lit(demoFolder()));
  PagePictures pictures(graph.dossier());
  PlanWidget widget;
  widget.resize(300, 200);
  widget.montre(graph, pictures);
  widget.show();
  const QRect carte = widget.mapFromScene(widget.sceneRect()).boundingRect();
  EXPECT_LT(widget.zoom(), 1.0);
  EXPECT_TRUE(widget.viewport()->rect().adjusted(-1, -1, 1, 1).contains(carte))
      << "the map at " << carte.x() << "," << carte.y() << ", " << carte.width() << " × " << carte.height();
  widget.resize(4000, 3000);
  EXPECT_DOUBLE_EQ(widget.zoom(), 1.0);
  QWheelEvent event(QPointF(10, 10), widget.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget.viewport(), &event);
  const double choisi = widget.zoom();
  widget.resize(300, 200);
  EXPECT_DOUBLE_EQ(widget.zoom(), choisi);
}

// Whatever the presentation's title, a page's title and a page's file name hold, the SVG map is
// well-formed XML, holds no script, and gives every text back as it reads on the map.
TEST(PlanDrawing, TheSvgEscapesEveryText) {
  const QString page = QStringLiteral("a<b&\"c'.dat");
  struct Case {
    QString titre;
    QString titrePage;
    // As the map shows them: access-key markers gone, control characters as blanks.
    QString titreLu;
    QString titrePageLu;
  } cases[] = {
      {QStringLiteral("</title><script>alert(1)</script><title>"), QStringLiteral("<script>alert(2)</script>"),
       QStringLiteral("</title><script>alert(1)</script><title>"), QStringLiteral("<script>alert(2)</script>")},
      {QStringLiteral("Sons & lumières"), QStringLiteral("Le \"chat\" && <le chien> d'Anne"), QStringLiteral("Sons & lumières"),
       QStringLiteral("Le \"chat\" & <le chien> d'Anne")},
      {QStringLiteral("]]><svg onload=\"alert(3)\">&amp;"), QStringLiteral("Fin\x01" "de\x1F" "ligne"),
       QStringLiteral("]]><svg onload=\"alert(3)\">&amp;"), QStringLiteral("Fin de ligne")},
  };
  const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
  if (xmllint.isEmpty()) std::cerr << "xmllint is not installed: the SVG is checked with Qt's XML reader only\n";
  for (const Case& c : cases) {
    const std::string what = c.titre.toStdString();
    PresentationFixture fx;
    fx.descr = QStringList{QStringLiteral("[TITRE_PRESENTATION]%1|[DOSSIER_PRESENTATION]essai|").arg(c.titre)};
    fx.suite = QStringList{pageRecord("suite.dat"), QStringLiteral("[TYPE]titre|[LIGNE_TITRE]%1|").arg(c.titrePage), pageLink(page)};
    fx.ecrit();
    ASSERT_TRUE(ecrit_lignes(fx.chemin(QStringLiteral("scenario/") + page), {pageRecord(page)}));
    const QString svg = fx.tmp.path() + QStringLiteral("plan.svg");
    QString erreur;
    ASSERT_TRUE(enregistre_plan(fx.dossier, svg, &erreur)) << erreur.toStdString();

    const SvgTexts lu = lisTextesSvg(svg);
    EXPECT_TRUE(lu.erreur.isEmpty()) << what << ": " << lu.erreur.toStdString();
    EXPECT_FALSE(lu.elements.contains(QStringLiteral("script"))) << what;
    EXPECT_EQ(lu.elements.count(QStringLiteral("svg")), 1) << what;
    EXPECT_EQ(lu.titre, QStringLiteral("Plan de la présentation « %1 »").arg(c.titreLu)) << what;
    EXPECT_TRUE(lu.textes.contains(lu.titre)) << what;
    // A long title goes on two lines.
    EXPECT_TRUE(lu.textes.join(QString()).remove(u' ').contains(QString(c.titrePageLu).remove(u' '))) << what;
    EXPECT_TRUE(lu.textes.contains(page)) << what;
    if (xmllint.isEmpty()) continue;
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), svg});
    ASSERT_TRUE(lint.waitForFinished(60'000));
    EXPECT_EQ(lint.exitCode(), 0) << what << ": " << lint.readAllStandardError().toStdString();
  }
}

// Pages are named by the title the player shows on them, their file name beneath; a page
// without a title, and one that cannot be found, by their file name.
TEST(PlanDrawing, PagesAreNamedByTheirTitleWithTheFileNameBeneath) {
  PresentationFixture fx;
  fx.depart[1] = QStringLiteral("[TYPE]titre|[LIGNE_TITRE]  Les &sons && les &&images |[X]20|[Y]20|");
  fx.suite << pageLink("perdue.dat");
  fx.ecrit();
  PageGraph graph;
  ASSERT_TRUE(graph.lit(fx.dossier));
  PagePictures pictures(graph.dossier());
  const PlanDrawing plan(graph, pictures);
  EXPECT_EQ(nomsDePage(plan, graph.indexOf("depart.dat")), (QStringList{"Les sons & les &images", "depart.dat"}));
  EXPECT_EQ(nomsDePage(plan, graph.indexOf("suite.dat")), QStringList{"suite.dat"});
  EXPECT_EQ(nomsDePage(plan, graph.indexOf("perdue.dat")), QStringList{"perdue.dat"});
  // The title is the larger of the two.
  QList<int> sizes;
  for (const PlanDrawing::Label& label : plan.labels())
    if (label.page == graph.indexOf("depart.dat")) sizes << label.font.pixelSize();
  ASSERT_EQ(sizes.size(), 2);
  EXPECT_GT(sizes.at(0), sizes.at(1));
}

// Every text of the map fits its box, measured, and lies inside the map: the heading, the
// caption of the unreached pages on a map narrower than it, titles on two lines. Only a text
// longer than the room it may take is cut short, and the tooltip then gives it whole.
TEST(PlanDrawing, EveryLabelFitsItsBox) {
  PresentationFixture narrow;
  narrow.apres.insert(QStringLiteral("scenario/seule.dat"), pageFile({pageRecord("seule.dat")}));
  narrow.ecrit();
  const QString longTitle = QStringLiteral("Une page dont le titre est bien trop long pour tenir sur deux lignes sous sa petite image, même en cherchant bien");
  PresentationFixture wordy;
  wordy.descr = QStringList{QStringLiteral("[TITRE_PRESENTATION]Les pages de Madame Dupont-Lefebvre pour la classe de CM2 de l’école Jules-Ferry, année scolaire 2024-2025, premier trimestre|"
                                            "[DOSSIER_PRESENTATION]essai|")};
  wordy.suite.insert(1, QStringLiteral("[TYPE]titre|[LIGNE_TITRE]%1|").arg(longTitle));
  wordy.depart[1] = QStringLiteral("[TYPE]titre|[LIGNE_TITRE]Adresses, documents et programmes de la classe|");
  wordy.ecrit();

  struct Case {
    const char* name;
    QString dossier;
    // Labels cut short.
    int cut;
  } cases[] = {{"demo", demoFolder(), 0}, {"narrow", narrow.dossier, 0}, {"wordy", wordy.dossier, 2}};
  for (const Case& c : cases) {
    PageGraph graph;
    ASSERT_TRUE(graph.lit(c.dossier)) << c.name;
    PagePictures pictures(graph.dossier());
    const PlanDrawing plan(graph, pictures);
    const QRectF map(QPointF(), plan.size());
    int cut = 0;
    for (const PlanDrawing::Label& label : plan.labels()) {
      const std::string what = std::string(c.name) + ": " + label.texte.toStdString();
      EXPECT_LE(QFontMetricsF(label.font).horizontalAdvance(label.texte), label.box.width()) << what;
      EXPECT_GE(label.box.height(), QFontMetricsF(label.font).height()) << what;
      EXPECT_TRUE(map.contains(label.box)) << what;
      if (!label.entier.contains(label.texte)) {
        ++cut;
        EXPECT_TRUE(label.texte.contains(u'…')) << what;
        EXPECT_TRUE(plan.infoBulle(label.box.center()).contains(label.entier)) << what;
      }
    }
    EXPECT_EQ(cut, c.cut) << c.name;
    if (c.dossier == narrow.dossier) {
      const auto note = std::find_if(plan.labels().cbegin(), plan.labels().cend(),
                                     [](const PlanDrawing::Label& l) { return l.texte.startsWith(QStringLiteral("Pages qu’aucun lien")); });
      ASSERT_NE(note, plan.labels().cend());
      EXPECT_EQ(note->texte, QStringLiteral("Pages qu’aucun lien n’atteint depuis la page de départ :"));
    }
  }
  // A title on two lines, the second cut short.
  PageGraph graph;
  ASSERT_TRUE(graph.lit(wordy.dossier));
  PagePictures pictures(graph.dossier());
  const PlanDrawing plan(graph, pictures);
  const int suite = graph.indexOf("suite.dat");
  const QStringList noms = nomsDePage(plan, suite);
  ASSERT_EQ(noms.size(), 3);
  EXPECT_TRUE(longTitle.startsWith(noms.at(0) + u' ')) << noms.at(0).toStdString();
  EXPECT_TRUE(noms.at(1).endsWith(u'…'));
  EXPECT_EQ(noms.at(2), QStringLiteral("suite.dat"));
  EXPECT_EQ(plan.infoBulle(plan.pageBox(suite).center()), longTitle + QStringLiteral("\nsuite.dat"));
}

// On screen, the tooltip over a page gives its whole title and its file name.
TEST(PlanWidget, TheTooltipNamesThePageUnderThePointer) {
  PresentationFixture fx;
  fx.ecrit();
  PageGraph graph;
  ASSERT_TRUE(graph.lit(fx.dossier));
  PagePictures pictures(graph.dossier());
  PlanWidget widget;
  widget.resize(900, 700);
  widget.montre(graph, pictures);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  const QPoint point = widget.mapFromScene(widget.plan()->pageBox(graph.indexOf("depart.dat")).center());
  QHelpEvent event(QEvent::ToolTip, point, widget.viewport()->mapToGlobal(point));
  QApplication::sendEvent(widget.viewport(), &event);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Accueil\ndepart.dat"));
}
