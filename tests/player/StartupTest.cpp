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
  presentation("b", QString(60, u'L'));
  presentation("c", "Troisième", {{"[COULEUR_ARRIERE_PLAN]", "255"}});
  dir_.mkdir("_ressources");
  for (const char* f : {"a", "b", "c"}) page(f, "depart.dat", {enreg_defaut(QStringLiteral("page"))});
  QStringList offered;
  ASSERT_TRUE(start([&](const QStringList& entries) {
    offered = entries;
    return lit_enreg_projet(dossier_entree(entries[2]));
  }));
  ASSERT_EQ(offered.size(), 3);
  EXPECT_EQ(offered[0], entree_liste(QStringLiteral("Premier"), dir_.path() + "a/"));
  EXPECT_EQ(dossier_entree(offered[1]), dir_.path() + "b/");
  EXPECT_EQ(player_->dossiers().presentation, dir_.path() + "c/");
  EXPECT_EQ(player_->palette().color(QPalette::Window), QColor(255, 0, 0));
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
    std::swap(dir_, fresh);
    presentation("p", "P", {{"[BOUTONS_NAVIGATION]", c.navigation}, {"[BARRE_TACHES]", c.barre}});
    page("p", "depart.dat", {enreg_defaut(QStringLiteral("page"))});
    ASSERT_TRUE(start());
    EXPECT_EQ(player_->support_navigation()->isVisible(), c.shown) << c.navigation;
    EXPECT_EQ(player_->isFullScreen(), c.fullScreen) << c.barre;
    if (!c.fullScreen) {
      EXPECT_EQ(player_->height(), screen.height() - 27);
    }
    if (c.shown) {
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
    seen = player_->fond()->geometry();
    versionShown = player_->etiquette_version()->isVisible();
    return QString();
  });
  EXPECT_EQ(seen.size(), QSize(200, 100));
  EXPECT_EQ(seen.center(), player_->rect().center());
  EXPECT_TRUE(versionShown);
}

}  // namespace
