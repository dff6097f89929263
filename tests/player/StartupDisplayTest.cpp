#include "PlayerFixture.h"

#include "player/PageArea.h"
#include "widgets/AccessKeyLabel.h"

#include <QApplication>
#include <QImage>
#include <QLabel>

namespace {

class StartupDisplay : public PlayerTest {};

// What the player's window held each time it was shown.
class ShowWatch : public QObject {
 public:
  ShowWatch() { qApp->installEventFilter(this); }
  ~ShowWatch() override { qApp->removeEventFilter(this); }

  int shows = 0;
  QString titleAtFirstShow;
  bool pageVisibleAtFirstShow = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<Scenova*>(watched);
    if (window && event->type() == QEvent::Show && ++shows == 1) {
      titleAtFirstShow = window->fond()->etiq_titre()->text();
      pageVisibleAtFirstShow = window->fond()->isVisibleTo(window);
    }
    return false;
  }
};

// With nothing to choose, the window is shown once, and by then its first page is in place: the
// first thing painted is that page, not an empty window.
TEST_F(StartupDisplay, SinglePresentationShowsTheWindowOnceWithItsFirstPage) {
  presentation("p", "P");
  page("p", "depart.dat", {record(QStringLiteral("page"), {}), record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Bonjour"}})});
  ShowWatch watch;
  ASSERT_TRUE(start());
  EXPECT_TRUE(player_->isVisible());
  EXPECT_EQ(watch.shows, 1);
  EXPECT_EQ(watch.titleAtFirstShow, QStringLiteral("Bonjour"));
  EXPECT_TRUE(watch.pageVisibleAtFirstShow);
  EXPECT_FALSE(player_->etiquette_version()->isVisible());
}

// A message that comes before the first page (its start page is missing) still opens over the
// shown window and its splash picture; the program then ends without showing the window again.
TEST_F(StartupDisplay, MissingStartPageOfASinglePresentationIsToldOverTheSplashPicture) {
  presentation("p", "P");
  QImage splash(200, 100, QImage::Format_RGB32);
  splash.fill(Qt::yellow);
  splash.save(dir_.path() + "fond.jpg");
  bool windowShown = false;
  bool splashShown = false;
  QString text;
  onNextDialog(
      [&](QWidget* dialog) {
        windowShown = player_->isVisible();
        splashShown = player_->fond()->isVisible() && player_->fond()->a_une_image();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) text = box->text();
      },
      QMessageBox::Ok);
  ShowWatch watch;
  EXPECT_FALSE(start());
  EXPECT_TRUE(windowShown);
  EXPECT_TRUE(splashShown);
  EXPECT_TRUE(text.contains(QStringLiteral("DEPART")));
  EXPECT_TRUE(player_->fermee());
  EXPECT_FALSE(player_->isVisible());
  EXPECT_EQ(watch.shows, 1);
}

}  // namespace
