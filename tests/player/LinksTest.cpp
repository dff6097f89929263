#include "PlayerFixture.h"

#include "player/BoutonsLiens.h"
#include "player/MediasPage.h"
#include "player/PageArea.h"
#include "platform/CommandLine.h"
#include "platform/Shell.h"
#include "widgets/AccessKeyLabel.h"
#include "widgets/FrameShape.h"
#include "widgets/StretchedPicture.h"
#include "widgets/SymbolLabel.h"

#include <QEnterEvent>
#include <QFile>
#include <QWindow>

namespace {

class Links : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    presentation("p");
    launches_.emplace([this](const QString& program, const QStringList& args, int show) {
      started_.append(program + u' ' + args.join(u'|') + u' ' + QString::number(show));
      return true;
    });
    associations_.emplace([](const QString&, QString* program) {
      *program = QStringLiteral("/usr/bin/lecteur");
      return 42;
    });
  }
  void TearDown() override {
    launches_.reset();
    associations_.reset();
    PlayerTest::TearDown();
  }
  // Starts on a start page made of these records after a plain page record.
  void startOn(const QStringList& records) {
    page("p", "depart.dat", QStringList{enreg_defaut(QStringLiteral("page"))} + records);
    ASSERT_TRUE(start());
  }
  void click(int i) { clickLink(i); }
  // Moves the pointer from the window's corner onto the centre of link button i, and lets it rest.
  void restPointerOn(int i) {
    QCursor::setPos(player_->mapToGlobal(QPoint(1, 1)));
    QCursor::setPos(b().couche()->mapToGlobal(b().aspect(i).zone.center()));
    QCoreApplication::processEvents();
  }
  // The shape of the pointer where it rests: the pointer of the control under it.
  Qt::CursorShape shapeUnderPointer() {
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    return under ? under->cursor().shape() : Qt::BlankCursor;
  }
  BoutonsLiens& b() { return player_->boutons(); }

  QStringList started_;
  std::optional<ScopedLaunchRecorder> launches_;
  std::optional<ScopedAssociationAnswer> associations_;
};

TEST_F(Links, ButtonsAreNumberedAnewOnEachPage) {
  const QString link = enreg_defaut(QStringLiteral("lien page"));
  page("p", "une.dat", {enreg_defaut(QStringLiteral("page")), link});
  startOn({link, link, link});
  EXPECT_EQ(b().nb_boutons(), 2);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(b().affiche(i));
  player_->charge_Page(player_->dossiers().scenario + "une.dat");
  EXPECT_EQ(b().nb_boutons(), 0);
  EXPECT_TRUE(b().affiche(0));
}

TEST_F(Links, DefaultSymbolWithItsShadow) {
  startOn({enreg_defaut(QStringLiteral("lien sortie"))});
  const LinkLook& btn = b().aspect(0);
  EXPECT_TRUE(btn.symbole);
  EXPECT_EQ(btn.code, 240);
  EXPECT_EQ(btn.zone.topLeft(), QPoint(20, 20));
  EXPECT_EQ(btn.zone.size(), SymbolLabel::glyphSize(240, 40));
  EXPECT_EQ(btn.couleur, QColor(0, 0, 255));
  EXPECT_TRUE(btn.ombreSymbole);
  EXPECT_EQ(btn.couleurOmbre, QColor(255, 255, 255));
  EXPECT_EQ(btn.ombre.topLeft(), QPoint(23, 23));  // 40 / 15 = 2.67 pixels, rounded
  EXPECT_EQ(btn.bulle, QStringLiteral(" Terminer la présentation "));
}

TEST_F(Links, FramesInTheirShapesWithShadowsOffsetByTheLineWidth) {
  const QString frame = record(QStringLiteral("lien page"), {{"[BTN_ASPECT]", "cadre"}, {"[BTN_FORME_CADRE]", "3"}, {"[BTN_EPAISSEUR_CADRE]", "4"},
                                                             {"[BTN_X]", "100"}, {"[BTN_Y]", "50"}, {"[BTN_LARGEUR]", "80"}, {"[BTN_HAUTEUR]", "40"}});
  startOn({frame});
  const LinkLook& cadre = b().aspect(0);
  ASSERT_TRUE(cadre.cadre && cadre.ombreCadre);
  EXPECT_EQ(cadre.zone, QRect(100, 50, 80, 40));
  EXPECT_EQ(cadre.boiteOmbreCadre(), QRect(104, 54, 80, 40));
  EXPECT_EQ(cadre.forme, 3);
  EXPECT_EQ(cadre.epaisseur, 4);
  EXPECT_EQ(b().aspect(0).zone, QRect(100, 50, 80, 40));
  EXPECT_EQ(b().aspect(0).code, 0);
}

TEST_F(Links, InvisibleZonesAndTooltips) {
  startOn({record(QStringLiteral("lien page"), {{"[BTN_ASPECT]", "invisible"}, {"[INFO_BULLE]", "Suite"}}),
           record(QStringLiteral("lien page"), {{"[BTN_ASPECT]", "invisible"}, {"[INFO_BULLE]", "   "}}),
           record(QStringLiteral("lien page"), {{"[BTN_CODE_SYMBOLE]", "flèche"}, {"[BTN_LARGEUR]", "30"}})});
  EXPECT_EQ(b().aspect(0).bulle, QStringLiteral(" Suite "));
  EXPECT_EQ(b().aspect(0).code, 0);
  EXPECT_EQ(b().aspect(0).zone.size(), QSize(50, 50));
  EXPECT_EQ(b().aspect(1).bulle, QString());
  // A symbol whose code is not a number keeps its clickable zone and draws nothing.
  EXPECT_EQ(b().aspect(2).code, 0);
  EXPECT_EQ(b().aspect(2).zone.size(), QSize(30, 50));
  EXPECT_TRUE(b().affiche(2));
}

TEST_F(Links, PageLinkFollowsAndAMissingTargetDoesNothing) {
  page("p", "suite.dat", {enreg_defaut(QStringLiteral("page")), record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Suite"}})});
  startOn({record(QStringLiteral("lien page"), {{"[FICHIER_PAGE]", "absente.dat"}}),
           record(QStringLiteral("lien page"), {{"[FICHIER_PAGE]", "../p/scenario/suite.dat"}, {"[BTN_X]", "100"}}),
           record(QStringLiteral("lien page"), {{"[FICHIER_PAGE]", "SUITE.DAT"}, {"[BTN_X]", "200"}})});
  click(0);
  click(1);
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart"));
  click(2);
  EXPECT_EQ(player_->fond()->etiq_titre()->text(), QStringLiteral("Suite"));
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart|suite"));
}

// A page that a symbolic link takes out of the presentation is never shown: its link does nothing,
// as for a missing page, while a link that stays inside the presentation is followed. A start page
// out of it stops the presentation as a missing one does.
TEST_F(Links, PagesOutOfThePresentationAreNotShown) {
  dir_.write("secret.dat", "[TYPE]page|\r\n[TYPE]titre|[LIGNE_TITRE]Secret|\r\n");
  page("p", "suite.dat",
       {enreg_defaut(QStringLiteral("page")), record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Suite"}})});
  dir_.mkdir("p/autres");
  ASSERT_TRUE(QFile::rename(dir_.path() + "p/scenario/suite.dat", dir_.path() + "p/autres/suite.dat"));
  ASSERT_TRUE(QFile::link(dir_.path() + "secret.dat", dir_.path() + "p/scenario/lien.dat"));
  ASSERT_TRUE(QFile::link(dir_.path() + "p/autres/suite.dat", dir_.path() + "p/scenario/suite.dat"));
  startOn({record(QStringLiteral("lien page"), {{"[FICHIER_PAGE]", "lien.dat"}}),
           record(QStringLiteral("lien page"), {{"[FICHIER_PAGE]", "suite.dat"}, {"[BTN_X]", "200"}})});
  click(0);
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart"));
  EXPECT_NE(player_->fond()->etiq_titre()->text(), QStringLiteral("Secret"));
  player_->charge_Page(player_->dossiers().scenario + "lien.dat");
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart"));
  click(1);
  EXPECT_EQ(player_->fond()->etiq_titre()->text(), QStringLiteral("Suite"));
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart|suite"));

  ASSERT_TRUE(QFile::remove(dir_.path() + "p/scenario/depart.dat"));
  ASSERT_TRUE(QFile::link(dir_.path() + "secret.dat", dir_.path() + "p/scenario/depart.dat"));
  QString message;
  onNextDialog([&](QWidget* box) { message = static_cast<QMessageBox*>(box)->text(); }, QMessageBox::Ok);
  EXPECT_FALSE(start());
  EXPECT_TRUE(message.startsWith(QStringLiteral("La page de démarrage DEPART n'a pas été trouvée !")))
      << message.toStdString();
}

TEST_F(Links, TextLinkTogglesTheSharedZone) {
  text("p", "page.txt", QStringLiteral("texte de la page"));
  text("p", "lien.txt", QStringLiteral("texte du lien"));
  dir_.write("p/son/bip.wav", "x");
  startOn({record(QStringLiteral("texte"), {{"[FICHIER_TEXTE]", "page.txt"}}),
           record(QStringLiteral("lien texte"), {{"[FICHIER_TEXTE]", "lien.txt"}, {"[X]", "300"}, {"[Y]", "100 "}, {"[FICHIER_SON]", "bip.wav"}})});
  AccessKeyLabel* zone = player_->fond()->zone_texte();
  click(0);  // the page's own text is shown: the first click hides it
  EXPECT_FALSE(zone->isVisible());
  commands();
  click(0);
  EXPECT_TRUE(zone->isVisible());
  EXPECT_EQ(zone->text(), QStringLiteral("texte du lien"));
  EXPECT_EQ(zone->pos(), QPoint(300, 100));
  EXPECT_EQ(b().aspect(0).zone.topLeft(), QPoint(20, 20));
  EXPECT_TRUE(commands().join(u'\n').contains(QStringLiteral("play canal_son")));
  EXPECT_EQ(player_->medias().son_enregistre(), QString());  // a text's sound is not registered
}

TEST_F(Links, PictureLinkShowsItsPictureOnceAndAgainAfterAClick) {
  picture("p", "vignette", "chat.jpg", QSize(20, 20), Qt::blue);
  dir_.write("p/son/miaou.wav", "x");
  startOn({record(QStringLiteral("lien vignette"), {{"[FICHIER_VIGNETTE]", "chat.jpg"}, {"[FICHIER_SON]", "miaou.wav"}})});
  StretchedPicture* image = player_->fond()->vignette_image();
  click(0);
  EXPECT_TRUE(image->isVisible());
  EXPECT_EQ(image->geometry(), QRect(10, 100, 320, 240));
  commands();
  click(0);  // already shown: the picture stays, the sound plays again
  EXPECT_TRUE(image->isVisible());
  EXPECT_TRUE(commands().join(u'\n').contains(QStringLiteral("play canal_son")));
  clickOn(image);  // a click on the picture hides it
  EXPECT_FALSE(image->isVisible());
  click(0);
  EXPECT_TRUE(image->isVisible());
}

TEST_F(Links, WebAndDocumentLinksHandTheirTargetToTheLauncher) {
  dir_.write("p/document/notice.pdf", "%PDF");
  dir_.write("_ressources/documentation/accueil.htm", "<html></html>");
  startOn({record(QStringLiteral("lien document"), {{"[FICHIER_DOCUMENT]", "notice.pdf"}, {"[PLEIN_ECRAN]", "1"}}),
           record(QStringLiteral("lien web"), {{"[LIGNE_ADRESSE]", "https://exemple.fr/a b"}, {"[PLEIN_ECRAN]", "0"}, {"[ARRET_SON]", "1"},
                                               {"[BTN_X]", "200"}})});
  click(0);
  ASSERT_EQ(started_.size(), 1);
  EXPECT_EQ(started_[0], QStringLiteral("/usr/bin/lecteur ") + dir_.path() + "p/document/notice.pdf 3");
  commands();
  click(1);
  ASSERT_EQ(started_.size(), 2);
  EXPECT_EQ(started_[1], QStringLiteral("/usr/bin/lecteur https://exemple.fr/a b 1"));  // one argument, as written
  const QStringList sent = commands();
  EXPECT_TRUE(sent.contains(QStringLiteral("Close canal_video")));
  EXPECT_TRUE(sent.contains(QStringLiteral("Close canal_son")));
}

// A click on an application link while a page loads: its question opens over the page loaded so
// far, painted, and the load goes on once it is answered.
TEST_F(Links, ApplicationQuestionDuringALoadShowsOverAPaintedPage) {
  // The link comes first: the page record is the first after which events run.
  QStringList lente{record(QStringLiteral("lien application"), {{"[FICHIER_APPLICATION]", "jeu.exe"}, {"[MESSAGE_CONFIRMATION]", "Lancer le jeu ?"}}),
                    record(QStringLiteral("page"), {{"[COULEUR_FOND]", "65280"}})};
  for (int i = 0; i < 200; ++i) lente.append(record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "lent " + QString::number(i)}}));
  page("p", "lente.dat", lente);
  startOn({});
  bool painted = false;
  QColor corner;
  QString question;
  onNextDialog([&](QWidget* box) {
    question = static_cast<QMessageBox*>(box)->text();
    painted = player_->fond()->updatesEnabled();
    corner = player_->grab().toImage().pixelColor(player_->fond()->mapTo(player_.get(), QPoint(600, 400)));
  });
  clickLinkLater(0);
  player_->charge_Page(player_->dossiers().scenario + "lente.dat");
  EXPECT_EQ(question, QStringLiteral("Lancer le jeu ?"));
  EXPECT_TRUE(painted);
  EXPECT_EQ(corner, QColor(0, 255, 0));
  EXPECT_TRUE(started_.isEmpty());  // cancelled
  EXPECT_EQ(player_->fond()->etiq_titre()->text(), QStringLiteral("lent 199"));
  EXPECT_TRUE(player_->fond()->updatesEnabled());
}

// The pointer follows what a page change puts under a resting mouse: the buttons' pointer where a
// button of the new page lies, the arrow where none does.
TEST_F(Links, PointerFollowsAPageChangeUnderARestingMouse) {
  const auto frame = [](const char* target, const char* x) {
    return record(QStringLiteral("lien page"), {{"[BTN_ASPECT]", "cadre"},
                                                {"[FICHIER_PAGE]", QString::fromUtf8(target)},
                                                {"[BTN_X]", QString::fromUtf8(x)},
                                                {"[BTN_Y]", "100"}});
  };
  page("p", "meme.dat", {enreg_defaut(QStringLiteral("page")), frame("depart.dat", "100")});
  page("p", "ailleurs.dat", {enreg_defaut(QStringLiteral("page")), frame("depart.dat", "400")});
  const struct {
    const char* page;
    Qt::CursorShape shape;
  } cases[] = {{"meme.dat", Qt::PointingHandCursor}, {"ailleurs.dat", Qt::ArrowCursor}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    startOn({frame(c.page, "100")});
    restPointerOn(0);
    ASSERT_EQ(shapeUnderPointer(), Qt::PointingHandCursor);
    clickLink(0);  // the mouse does not move
    ASSERT_EQ(player_->historique().texte(), QStringLiteral("|depart|") + QString::fromUtf8(c.page).chopped(4));
    QCoreApplication::processEvents();
    EXPECT_EQ(shapeUnderPointer(), c.shape);
  }
}

// A dialog or a tooltip that took the pointer off the window gives it back where it rests: over a
// button, the pointer takes the buttons' shape without a movement.
TEST_F(Links, PointerTakesTheButtonsShapeBackAfterADialogOrATooltip) {
  startOn({record(QStringLiteral("lien application"), {{"[FICHIER_APPLICATION]", "jeu.exe"},
                                                       {"[MESSAGE_CONFIRMATION]", "Lancer le jeu ?"},
                                                       {"[BTN_ASPECT]", "cadre"}})});
  restPointerOn(0);
  ASSERT_EQ(shapeUnderPointer(), Qt::PointingHandCursor);
  QString question;
  onNextDialog([&](QWidget* box) { question = static_cast<QMessageBox*>(box)->text(); });  // cancelled
  clickLink(0);
  ASSERT_EQ(question, QStringLiteral("Lancer le jeu ?"));
  QCoreApplication::processEvents();
  EXPECT_EQ(shapeUnderPointer(), Qt::PointingHandCursor);
  EXPECT_TRUE(started_.isEmpty());

  // The pointer went onto a tooltip's window and is back over the button: the window system tells
  // the window it left and came back in.
  QWindow* window = player_->windowHandle();
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(window, &leave);
  const QPointF inWindow = window->mapFromGlobal(QPointF(QCursor::pos()));
  QEnterEvent enter(inWindow, inWindow, QPointF(QCursor::pos()));
  QCoreApplication::sendEvent(window, &enter);
  EXPECT_EQ(shapeUnderPointer(), Qt::PointingHandCursor);
}

TEST_F(Links, EndLinkClosesTheWindow) {
  startOn({enreg_defaut(QStringLiteral("lien sortie"))});
  click(0);
  EXPECT_TRUE(player_->fermee());
}

}  // namespace
