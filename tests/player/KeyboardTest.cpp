/*
 * Tests the player's keyboard road and its accessibility: Tab and Shift+Tab move a ring over the
 * page's link buttons, then the navigation buttons, wrapping round; Return, Enter or Space acts on
 * what has the ring; screen readers get each button's name; a picture opened by a link joins the
 * road after the links. The Keyboard fixture starts a presentation with navigation buttons on a
 * page of three links, a second page and a text.
 */
#include "PlayerFixture.h"

#include "player/PageArea.h"
#include "player/ParcoursClavier.h"
#include "widgets/AccessKeyLabel.h"

#include <QAccessible>
#include <QPushButton>

namespace {

// A start page of three links and a second page, the navigation buttons shown.
class Keyboard : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    presentation("p", QStringLiteral("Essai"), {{"[BOUTONS_NAVIGATION]", "1"}});
    // Each link gets the "cadre" look and its own X: 10, 200 or 400.
    const auto link = [](const char* kind, const char* x, std::initializer_list<std::pair<const char*, QString>> more) {
      QString r = record(QString::fromUtf8(kind), more);
      r = ecrit_champ(QStringLiteral("[BTN_ASPECT]"), r, QStringLiteral("cadre"));
      return ecrit_champ(QStringLiteral("[BTN_X]"), r, QString::fromUtf8(x));
    };
    page("p", "depart.dat",
         {enreg_defaut(QStringLiteral("page")), record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Accueil"}}),
          link("lien page", "10", {{"[FICHIER_PAGE]", "suite.dat"}, {"[INFO_BULLE]", "Voir la suite"}}),
          link("lien texte", "200", {{"[FICHIER_TEXTE]", "CHAT.TXT"}}),
          link("lien page", "400", {{"[FICHIER_PAGE]", "suite.dat"}, {"[INFO_BULLE]", "  "}})});
    page("p", "suite.dat", {enreg_defaut(QStringLiteral("page")), record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Suite"}})});
    text("p", "CHAT.TXT", QStringLiteral("Le chat"));
    // A fatal failure here stops the test before its body runs.
    ASSERT_TRUE(start());
  }
  void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(player_.get(), k, m); }
  LinkLayer* layer() { return player_->boutons().couche(); }
  QString title() { return player_->fond()->etiq_titre()->text(); }
  // Where the ring is: "lien N", the navigation button's name, or "" for nowhere.
  QString ring() {
    // The navigation button with the ring comes first; otherwise the layer's ring index, -1
    // meaning none.
    if (QPushButton* b = player_->parcours().bouton_navigation()) return b->objectName();
    return layer()->focusRing() < 0 ? QString() : QStringLiteral("lien %1").arg(layer()->focusRing());
  }
};

TEST_F(Keyboard, TabGoesOverTheLinksThenTheNavigationButtonsAndRoundAgain) {
  const QImage before = layer()->grab().toImage();
  EXPECT_EQ(ring(), QString()) << "nothing shows before Tab";
  EXPECT_FALSE(player_->support_navigation()->findChild<QWidget*>(QStringLiteral("anneau_navigation"))->isVisible());

  // Three links, then the three navigation buttons, then back to the first link.
  const QStringList forward = {"lien 0", "lien 1", "lien 2", "btn_accueil", "btn_précédent", "btn_quitter", "lien 0"};
  for (const QString& expected : forward) {
    key(Qt::Key_Tab);
    EXPECT_EQ(ring(), expected);
  }
  EXPECT_NE(layer()->grab().toImage(), before) << "the ring is drawn around the focused button";
  // Shift+Tab from the first link goes back round to the last navigation button, whose ring then
  // shows.
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(ring(), QStringLiteral("btn_quitter"));
  EXPECT_TRUE(player_->support_navigation()->findChild<QWidget*>(QStringLiteral("anneau_navigation"))->isVisible());
}

TEST_F(Keyboard, EnterOrSpaceFollowsTheFocusedLinkAndANewPageStartsWithoutRing) {
  for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    // Back to the start page each round: with no ring the key follows nothing; one Tab puts the
    // ring on the first link, and its target page starts with no ring.
    player_->accueil();
    ASSERT_EQ(title(), QStringLiteral("Accueil"));
    key(k);
    EXPECT_EQ(title(), QStringLiteral("Accueil")) << "no ring, nothing followed";
    key(Qt::Key_Tab);
    key(k);
    EXPECT_EQ(title(), QStringLiteral("Suite")) << k;
    EXPECT_EQ(ring(), QString());
  }
  // The navigation button with the ring acts as its click.
  for (int n = 0; n < 2; ++n) key(Qt::Key_Tab);
  EXPECT_EQ(ring(), QStringLiteral("btn_précédent"));
  key(Qt::Key_Return);
  EXPECT_EQ(title(), QStringLiteral("Accueil"));
}

TEST_F(Keyboard, ScreenReadersSeeEveryButtonByNameAndThePageTexts) {
  QAccessibleInterface* links = QAccessible::queryAccessibleInterface(layer());
  ASSERT_NE(links, nullptr);
  ASSERT_EQ(links->childCount(), 3);
  // A blank tooltip counts as none: the third link, like the second, is named after its target.
  const QStringList names = {"Voir la suite", "Afficher le texte « CHAT.TXT »", "Aller à la page « suite.dat »"};
  for (int k = 0; k < 3; ++k) {
    QAccessibleInterface* b = links->child(k);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->role(), QAccessible::Button);
    EXPECT_EQ(b->text(QAccessible::Name), names[k]);
    EXPECT_EQ(links->indexOfChild(b), k);
    EXPECT_EQ(b->parent(), links);
  }
  key(Qt::Key_Tab);
  key(Qt::Key_Tab);
  // Two Tabs put the ring on the second link, which the interface reports as its focused child.
  EXPECT_EQ(links->focusChild(), links->child(1));
  EXPECT_TRUE(links->child(1)->state().focused);

  for (const char* nav : {"btn_accueil", "btn_précédent", "btn_quitter"}) {
    auto* b = player_->support_navigation()->findChild<QPushButton*>(QString::fromUtf8(nav));
    // Each navigation button is read by its tooltip.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name), b->toolTip());
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(player_->fond()->etiq_titre())->text(QAccessible::Name),
            QStringLiteral("Accueil"));
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(player_->fond()->findChild<QWidget*>(QStringLiteral("etiq_titre_ombre")))
                  ->state()
                  .invisible)
      << "a shadow is not read twice";

  // A screen reader's press follows the link; the old page's buttons are gone with it.
  links->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(title(), QStringLiteral("Suite"));
  // The page "Suite" has no links, so the layer now has no children.
  EXPECT_EQ(links->childCount(), 0);
}

// A picture shown by a link is a place of the road: Enter closes it as a click does.
using KeyboardPicture = PlayerTest;

// The start page has its own thumbnail and one link that shows chat.png at (300, 200).
TEST_F(KeyboardPicture, TakesTheRingAfterTheLinksAndEnterClosesIt) {
  presentation("p");
  picture("p", "vignette", "chat.png", {40, 30}, Qt::red);
  picture("p", "vignette", "page.png", {40, 30}, Qt::blue);
  page("p", "depart.dat",
       {enreg_defaut(QStringLiteral("page")), record(QStringLiteral("vignette"), {{"[FICHIER_VIGNETTE]", "page.png"}}),
        record(QStringLiteral("lien vignette"), {{"[FICHIER_VIGNETTE]", "chat.png"}, {"[X]", "300"}, {"[Y]", "200"}})});
  ASSERT_TRUE(start());
  const auto key = [this](Qt::Key k) { QTest::keyClick(player_.get(), k); };
  QWidget* picture = player_->fond()->vignette_image();
  QWidget* ring = player_->fond()->findChild<QWidget*>(QStringLiteral("anneau_image"));
  ASSERT_NE(ring, nullptr);

  // The page's own thumbnail is part of the page, not of the road.
  ASSERT_TRUE(picture->isVisible());
  // After two Tabs the ring is on the link, not on the picture, which is shown but is not a stop.
  key(Qt::Key_Tab);
  key(Qt::Key_Tab);
  EXPECT_FALSE(player_->parcours().sur_image());
  EXPECT_EQ(player_->boutons().couche()->focusRing(), 0);
  key(Qt::Key_Return);
  ASSERT_TRUE(picture->isVisible());
  // Return followed the link; this Tab goes to the picture it opened, after the links.
  key(Qt::Key_Tab);
  EXPECT_TRUE(player_->parcours().sur_image());
  // While the picture has the ring no link has it, and the ring covers the picture exactly.
  EXPECT_EQ(player_->boutons().couche()->focusRing(), -1);
  EXPECT_TRUE(ring->isVisible());
  EXPECT_EQ(ring->geometry(), picture->geometry());
  // Return closes the picture as a click would, and the ring goes with it.
  key(Qt::Key_Return);
  EXPECT_FALSE(picture->isVisible());
  EXPECT_FALSE(ring->isVisible());
  EXPECT_FALSE(player_->parcours().sur_image());

  // Closed by the mouse while it has the ring: the ring goes with it.
  key(Qt::Key_Tab);
  key(Qt::Key_Return);
  key(Qt::Key_Tab);
  ASSERT_TRUE(ring->isVisible());
  clickOn(picture);
  EXPECT_FALSE(picture->isVisible());
  EXPECT_FALSE(ring->isVisible());
  // The road goes on from the start.
  key(Qt::Key_Tab);
  EXPECT_EQ(player_->boutons().couche()->focusRing(), 0);
}

}  // namespace
