// The player's presentation chooser: its look, and the answer each way out gives.
#include "PlayerFixture.h"

#include "core/Dossiers.h"
#include "core/Presentations.h"
#include "player/Choix_repertoire.h"

#include <QListWidget>
#include <QPushButton>

namespace {

class PresentationChooser : public PlayerTest {
 protected:
  // Two presentations plus a _ressources folder are made before listing, so the list must leave
  // _ressources out; the count of 2 checked below and the second entry used by the click case
  // depend on that.
  void SetUp() override {
    PlayerTest::SetUp();
    presentation("volcans", "Les volcans");
    presentation("classe", "La classe");
    dir_.mkdir("_ressources");
    dossiers_ = dossiers_programme(dir_.path());
    entrees_ = liste_presentations(dossiers_.programme);
  }
  Dossiers dossiers_;
  QStringList entrees_;
};

// The dialog paints its own background and border (its style sheet names its class).
TEST_F(PresentationChooser, ShowsTheListInItsOwnColours) {
  Choix_repertoire d(entrees_, dossiers_, nullptr);
  EXPECT_EQ(d.objectName(), QStringLiteral("choix_répertoire"));
  const QImage shown = d.grab().toImage();
  // A point 8 pixels in from the bottom-left corner shows the dialog's own background, and the
  // top-left pixel shows its border colour.
  EXPECT_EQ(shown.pixelColor(8, shown.height() - 8), QColor(0xFF, 0xE0, 0xC0));
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(0xC0, 0x60, 0x00));
  EXPECT_EQ(d.findChild<QListWidget*>(QStringLiteral("liste_fichiers"))->count(), 2);
}

TEST_F(PresentationChooser, OneClickChoosesAndEveryOtherWayOutCancels) {
  const struct {
    const char* what;
    std::function<void(Choix_repertoire&)> action;
    QString answer;
  } cases[] = {
      {"click on the second line",
       [](Choix_repertoire& d) {
         auto* liste = d.findChild<QListWidget*>(QStringLiteral("liste_fichiers"));
         // The click is emitted straight on the second item, so the expected answer is the project
         // record read from the second entry's folder.
         emit liste->itemClicked(liste->item(1));
       },
       lit_enreg_projet(dossier_entree(entrees_[1]))},
      {"quit button", [](Choix_repertoire& d) { d.findChild<QPushButton*>(QStringLiteral("btn_quitter"))->click(); }, {}},
      {"Escape", [](Choix_repertoire& d) { QTest::keyClick(&d, Qt::Key_Escape); }, {}},
  };
  // Each case gets a fresh dialog. Every way out must hide it, and only the click leaves a
  // non-empty record.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Choix_repertoire d(entrees_, dossiers_, nullptr);
    d.show();
    c.action(d);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.enreg_projet(), c.answer);
  }
  // This proves the click case's expected record is not empty, so that case cannot pass just by
  // matching the empty answer of the cancel cases.
  EXPECT_FALSE(lit_enreg_projet(dossier_entree(entrees_[1])).isEmpty());
}

}  // namespace
