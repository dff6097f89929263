// The link layer: buttons painted by one widget exactly as their widgets paint them, clicks on
// their zones, and every other mouse event passed on to the control beneath.
#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "page/AffichagePage.h"
#include "page/LinkLayer.h"
#include "widgets/ClickZone.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Writes the fields into the record one after another, so a key given twice keeps its last value;
// the record is taken by value and the caller's copy is left unchanged.
QString avec(QString r, std::initializer_list<std::pair<const char*, const char*>> champs) {
  for (const auto& [k, v] : champs) r = ecrit_champ(QString::fromUtf8(k), r, QString::fromUtf8(v));
  return r;
}

// Starts from the default "lien page" record, so each case names only the fields it changes.
QString lien(std::initializer_list<std::pair<const char*, const char*>> champs) {
  return avec(enreg_defaut(QStringLiteral("lien page")), champs);
}

// A grey page of 200 × 150 pixels.
struct Page {
  // The filled background makes a grab show the window colour wherever nothing is drawn, so a bare
  // Page is the picture of "nothing drawn".
  Page() {
    fond.resize(200, 150);
    fond.setAutoFillBackground(true);
    QPalette p = fond.palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x90, 0xA0));
    fond.setPalette(p);
  }
  // Both grabs are converted to one format so that QImage equality compares pixels alone.
  QImage image() { return fond.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QWidget fond;
};

TEST(LinkLayer, PaintsEachLookAsItsWidgetsDo) {
  const struct {
    const char* cas;
    QString record;
    Apparence apparence;
  } cases[] = {
      {"symbol with its shadow", lien({{"[BTN_X]", "30"}, {"[BTN_Y]", "20"}}), Apparence::Lecteur},
      {"big symbol", lien({{"[BTN_CODE_SYMBOLE]", "74"}, {"[BTN_TAILLE_SYMBOLE]", "60"}, {"[BTN_COULEUR]", "255"}}),
       Apparence::Lecteur},
      {"symbol in the editor", lien({{"[BTN_X]", "7"}, {"[BTN_Y]", "9"}}), Apparence::Editeur},
      {"rectangle", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_FORME_CADRE]", "0"}, {"[BTN_EPAISSEUR_CADRE]", "3"}, {"[BTN_OMBRE]", "1"}}),
       Apparence::Lecteur},
      {"circle", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_FORME_CADRE]", "3"}, {"[BTN_EPAISSEUR_CADRE]", "5"}, {"[BTN_OMBRE]", "1"},
                       {"[BTN_LARGEUR]", "90"}, {"[BTN_HAUTEUR]", "60"}}),
       Apparence::Lecteur},
      {"rounded square", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_FORME_CADRE]", "5"}, {"[BTN_EPAISSEUR_CADRE]", "2"}, {"[BTN_OMBRE]", "1"}}),
       Apparence::Editeur},
      {"oval off the page", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_FORME_CADRE]", "2"}, {"[BTN_X]", "170"}, {"[BTN_Y]", "-10"}}),
       Apparence::Lecteur},
      {"invisible zone in the editor", lien({{"[BTN_ASPECT]", "invisible"}, {"[BTN_LARGEUR]", "120"}}), Apparence::Editeur},
  };
  // Each case paints the record twice: once with a slot's own widgets on one page, and once as a
  // look on a LinkLayer over a second page. The two pictures must be the same.
  for (const auto& c : cases) {
    Page widgets;
    LinkSlot slot = createLinkSlot(&widgets.fond, 0);
    montre_bouton(slot, c.record, c.apparence);
    Page layer;
    auto* couche = new LinkLayer(&layer.fond);
    couche->setLook(0, aspect_lien(c.record, c.apparence));
    EXPECT_EQ(layer.image(), widgets.image()) << c.cas;
    EXPECT_NE(layer.image(), Page().image()) << c.cas << ": something is drawn";
  }
}

// The white control is made before the layer. That order lets the test show which parts of the
// layer paint over it and which stay beneath it.
TEST(LinkLayer, LaterButtonsLieOverEarlierOnesAndFrameShadowsUnderTheControls) {
  Page p;
  auto* label = new QWidget(&p.fond);
  label->setGeometry(0, 0, 200, 150);
  label->setAutoFillBackground(true);
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, Qt::white);
  label->setPalette(pal);
  auto* couche = new LinkLayer(&p.fond);
  // A red frame 10 px thick at 10,10, and a green copy of it 5 px to the right, so the two
  // overlap.
  const QString rouge = lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_EPAISSEUR_CADRE]", "10"}, {"[BTN_COULEUR]", "255"},
                              {"[BTN_OMBRE]", "1"}, {"[BTN_X]", "10"}, {"[BTN_Y]", "10"}});
  const QString vert = avec(rouge, {{"[BTN_COULEUR]", "65280"}, {"[BTN_X]", "15"}});
  couche->setLook(0, aspect_lien(rouge, Apparence::Lecteur));
  couche->setLook(1, aspect_lien(vert, Apparence::Lecteur));
  const QImage image = p.image();
  // Point 16,12 lies on both frames. Button 1 was set after button 0 and is drawn over it.
  EXPECT_EQ(image.pixelColor(16, 12), QColor(Qt::green));  // the second frame over the first
  EXPECT_EQ(image.pixelColor(12, 20), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(69, 69), QColor(Qt::white));  // the shadows lie under the white control
  // buttonAt gives the topmost button under the point, or -1 where there is none. Once button 1 is
  // hidden, button 0 is found at the same point.
  EXPECT_EQ(couche->buttonAt(QPoint(16, 12)), 1);
  EXPECT_EQ(couche->buttonAt(QPoint(12, 12)), 0);
  EXPECT_EQ(couche->buttonAt(QPoint(5, 5)), -1);
  couche->hideButton(1);
  EXPECT_EQ(couche->buttonAt(QPoint(16, 12)), 0);
}

TEST(LinkLayer, ClicksOnButtonsAndEverythingElseToTheControlBeneath) {
  Page p;
  auto* beneath = new ClickZone(&p.fond);
  beneath->setGeometry(0, 0, 100, 150);
  auto* couche = new LinkLayer(&p.fond);
  couche->setLook(0, aspect_lien(lien({{"[BTN_ASPECT]", "invisible"}, {"[BTN_X]", "20"}, {"[BTN_Y]", "20"},
                                       {"[BTN_INFO_BULLE]", "x"}}),
                                 Apparence::Lecteur));
  // The window must be shown and exposed before clicks sent through its handle reach a widget.
  p.fond.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.fond));
  QSignalSpy boutons(couche, &LinkLayer::clicked);
  QSignalSpy dessous(beneath, &ClickZone::clicked);
  // The same click is sent twice, once through the window and once to the layer directly. Both
  // land on button 0, so the count of clicks is 2.
  QTest::mouseClick(p.fond.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));  // the window picks the layer
  QTest::mouseClick(couche, Qt::LeftButton, {}, QPoint(30, 30));
  ASSERT_EQ(boutons.count(), 2);
  EXPECT_EQ(boutons.at(0).at(0).toInt(), 0);
  EXPECT_EQ(dessous.count(), 0);
  // Point 90,120 is outside the button but inside the ClickZone, so the layer passes the click on
  // to it.
  QTest::mouseClick(couche, Qt::LeftButton, {}, QPoint(90, 120));
  EXPECT_EQ(dessous.count(), 1);
  EXPECT_EQ(boutons.count(), 2);
  // Pressed on the button, released away from it: no click.
  QTest::mousePress(couche, Qt::LeftButton, {}, QPoint(30, 30));
  QTest::mouseRelease(couche, Qt::LeftButton, {}, QPoint(95, 140));
  EXPECT_EQ(boutons.count(), 2);
  // controlBelow finds the control under the layer. At 150,30 there is none, since the ClickZone
  // is only 100 px wide.
  EXPECT_EQ(couche->controlBelow(QPoint(30, 30)), beneath);
  EXPECT_EQ(couche->controlBelow(QPoint(150, 30)), nullptr);
  // clear drops every button, so no point hits one afterwards.
  couche->clear();
  EXPECT_EQ(couche->buttonAt(QPoint(30, 30)), -1);
}

}  // namespace
