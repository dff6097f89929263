/*
 * Tests how the player starts up. With several presentations, the fixture's start() hands the
 * sorted list to a chooser callback, and the record that callback returns decides which
 * presentation opens; an empty answer ends the program. A presentation set in PlayerOptions opens
 * without any list. The project record's fields then set the background colour, the navigation
 * panel and full-screen mode. Each test builds its presentations and pages with the fixture's
 * presentation() and page() helpers in the fixture's temporary folder.
 */
#include "PlayerFixture.h"

#include "core/Presentations.h"
#include "player/PageArea.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

class Startup : public PlayerTest {};

TEST_F(Startup, SeveralPresentationsAreOfferedAndTheChosenOneStarts) {
  presentation("a", "Premier");
  // A 60-character title. The entry's folder must still be recoverable from the list line (checked
  // below).
  presentation("b", QString(60, u'L'));
  // The colour is a COLORREF laid out as 0x00BBGGRR, so 255 puts 0xFF in the red byte and nothing
  // in green or blue, giving the QColor(255, 0, 0) checked at the end.
  presentation("c", "Troisième", {{"[COULEUR_ARRIERE_PLAN]", "255"}});
  dir_.mkdir("_ressources");
  for (const char* f : {"a", "b", "c"}) page(f, "depart.dat", {enreg_defaut(QStringLiteral("page"))});
  QStringList offered;
  ASSERT_TRUE(start([&](const QStringList& entries) {
    offered = entries;
    // Returning the third entry's project record picks presentation "c".
    return lit_enreg_projet(dossier_entree(entries[2]));
  }));
  ASSERT_EQ(offered.size(), 3);
  EXPECT_EQ(offered[0], entree_liste(QStringLiteral("Premier"), dir_.path() + "a/"));
  EXPECT_EQ(dossier_entree(offered[1]), dir_.path() + "b/");
  EXPECT_EQ(player_->dossiers().presentation, dir_.path() + "c/");
  // The window palette takes the chosen presentation's colour, not that of the first one listed.
  EXPECT_EQ(player_->palette().color(QPalette::Window), QColor(255, 0, 0));
}

// Presentations are offered in the order of a Windows folder listing: letter case ignored, and
// letters compared as capitals (so "_" comes after "Z").
TEST_F(Startup, PresentationsAreOfferedInWindowsFolderOrder) {
  for (const char* folder : {"b", "_c", "A", "a2", "Zoo"}) presentation(QString::fromUtf8(folder), QString::fromUtf8(folder));
  QStringList offered;
  start([&](const QStringList& entries) {
    offered = entries;
    return QString();
  });
  QStringList titles;
  // Each entry starts with its title padded to kLargeurTitre columns, so cutting that width and
  // trimming gives the title back.
  for (const QString& e : offered) titles.append(e.left(kLargeurTitre).trimmed());
  // Compared in capitals: "A", "A2", "B", "ZOO", "_C". The "_" comes after the letters, so "_c"
  // ends the list.
  EXPECT_EQ(titles, QStringList({"A", "a2", "b", "Zoo", "_c"}));
}

// The record's folder is a bare name of the program folder: any other names no presentation,
// which is then not offered (and so never opened).
TEST_F(Startup, PresentationWhoseRecordNamesAPathIsNotOffered) {
  presentation("bonne", "Bonne");
  // Each value becomes the [DOSSIER_PRESENTATION] of its own folder, mauvaise0 to mauvaise8.
  const char* bad[] = {"../ailleurs", "..", "sous/dossier", "sous\\dossier", "/tmp", "C:\\Windows", "", " ", "."};
  int n = 0;
  for (const char* value : bad) {
    const QString folder = QStringLiteral("mauvaise%1").arg(n++);
    presentation(folder, folder);
    const QString descr = dir_.path() + folder + "/descr.txt";
    // The descr file is rewritten as its first line with only that field changed.
    ecrit_lignes(descr, {ecrit_champ(QStringLiteral("[DOSSIER_PRESENTATION]"), lit_premiere_ligne(descr), QString::fromUtf8(value))});
  }
  presentation("autre", "Autre");
  QStringList offered;
  start([&](const QStringList& entries) {
    offered = entries;
    return QString();
  });
  // Only the two good folders may be left, with "Autre" sorting before "Bonne".
  ASSERT_EQ(offered.size(), 2) << offered.join(u'\n').toStdString();
  EXPECT_TRUE(offered[0].startsWith(QStringLiteral("Autre ")));
  EXPECT_TRUE(offered[1].startsWith(QStringLiteral("Bonne ")));
}

// A presentation given on the command line plays at once, from the page given or its start page,
// even among others and under a folder name its record does not keep; Escape then ends the player.
TEST_F(Startup, APresentationGivenPlaysAtOnceAndEscapeEndsIt) {
  presentation("autre", "Autre");
  const QString renommee = presentation("renommee", "Donnée");
  // This record names "ancien_nom", not its real folder "renommee". The presentation must open
  // anyway because it is given directly.
  ecrit_lignes(renommee + "descr.txt", {ecrit_champ(QStringLiteral("[DOSSIER_PRESENTATION]"),
                                                    lit_premiere_ligne(renommee + "descr.txt"), "ancien_nom")});
  page("renommee", "depart.dat", {enreg_defaut(QStringLiteral("page"))});
  page("renommee", "suite.dat", {enreg_defaut(QStringLiteral("page"))});
  // The first pass gives no page, so play starts at depart. The second names suite.dat, so play
  // starts there.
  for (const QString& first : {QString(), renommee + "scenario/suite.dat"}) {
    SCOPED_TRACE(first.toStdString());
    PlayerOptions options;
    // When a presentation is given, the chooser must never be called.
    options.choosePresentation = [](const QStringList&) -> QString {
      ADD_FAILURE() << "no list is offered";
      return {};
    };
    options.presentation = renommee;
    options.page = first;
    player_ = std::make_unique<Scenova>(dir_.path(), std::move(options));
    player_->resize(1024, 768);
    ASSERT_TRUE(player_->demarrage());
    EXPECT_EQ(player_->dossiers().presentation, renommee);
    // The history holds just the one page shown, "|depart" or "|suite".
    EXPECT_EQ(player_->historique().texte(), first.isEmpty() ? QStringLiteral("|depart") : QStringLiteral("|suite"));
    EXPECT_FALSE(player_->etiquette_version()->isVisible());
    player_->echap();
    EXPECT_TRUE(player_->fermee());
  }
}

TEST_F(Startup, CancelledChoiceEndsTheProgram) {
  presentation("a");
  presentation("b");
  EXPECT_FALSE(start([](const QStringList&) { return QString(); }));
}

TEST_F(Startup, NavigationPanelAndTaskBarFollowTheProjectRecord) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const struct {
    const char* navigation;
    const char* barre;
    bool shown;
    bool fullScreen;
  } cases[] = {{" 1", " 0", true, true}, {" 0", " 1", false, false}, {"Vrai", "0", true, true}, {"abc", "0", false, true}};
  for (const auto& c : cases) {
    TempDir fresh;
    // Each case works in a fresh folder so the presentations of earlier cases are not there. The
    // second swap puts the fixture's folder back, and the case's folder is dropped with fresh at
    // the end of the iteration.
    std::swap(dir_, fresh);
    presentation("p", "P", {{"[BOUTONS_NAVIGATION]", c.navigation}, {"[BARRE_TACHES]", c.barre}});
    page("p", "depart.dat", {enreg_defaut(QStringLiteral("page"))});
    ASSERT_TRUE(start());
    EXPECT_EQ(player_->support_navigation()->isVisible(), c.shown) << c.navigation;
    EXPECT_EQ(player_->isFullScreen(), c.fullScreen) << c.barre;
    if (!c.fullScreen) {
      // A windowed player is 27 pixels shorter than the screen.
      EXPECT_EQ(player_->height(), screen.height() - 27);
    }
    if (c.shown) {
      // The panel is a 57 by 17 strip at the top right corner.
      EXPECT_EQ(player_->support_navigation()->geometry(), QRect(player_->width() - 57, 0, 57, 17));
    }
    std::swap(dir_, fresh);
  }
}

TEST_F(Startup, SplashPictureIsCentredWhileChoosing) {
  presentation("a");
  presentation("b");
  QImage splash(200, 100, QImage::Format_RGB32);
  splash.fill(Qt::yellow);
  splash.save(dir_.path() + "fond.jpg");
  QRect seen;
  bool versionShown = false;
  start([&](const QStringList&) {
    // The geometry is read inside the chooser, that is while the list is on screen: the 200 by 100
    // splash keeps its size, centred in the window, with the version label shown.
    seen = player_->fond()->geometry();
    versionShown = player_->etiquette_version()->isVisible();
    return QString();
  });
  EXPECT_EQ(seen.size(), QSize(200, 100));
  EXPECT_EQ(seen.center(), player_->rect().center());
  EXPECT_TRUE(versionShown);
}

}  // namespace
