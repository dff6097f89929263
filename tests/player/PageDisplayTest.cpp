/*
 * Checks how the player lays out and fills a page from its records: page size and centring,
 * background picture or colour, title and text labels with their shadows, thumbnails and link
 * buttons. Each test writes a presentation folder and page files through the fixture, starts the
 * player, then calls charge_Page and reads back widget geometry, text and visibility, or the visit
 * history. Several tests feed damaged files, out-of-range numbers, paths leaving the folder,
 * unreadable files and a load interrupted by another, and check that the player keeps running and
 * shows what it can.
 */
#include "PlayerFixture.h"

#include "player/BoutonsLiens.h"
#include "player/PageArea.h"
#include "widgets/FrameShape.h"
#include "widgets/AccessKeyLabel.h"
#include "widgets/StretchedPicture.h"
#include "widgets/SymbolLabel.h"

#include <QLabel>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A page record built from the default page record with its own file set to depart.dat; most tests
// put it first so a plain 640 × 480 page is drawn under the objects they add.
const QString kPageBleue = record(QStringLiteral("page"), {{"[FICHIER_PAGE]", "depart.dat"}});

// Adds nothing to PlayerTest; it only groups these tests under one name.
class PageDisplay : public PlayerTest {};

TEST_F(PageDisplay, OnePresentationStartsAtOnceWithAPlainPageCentred) {
  presentation("classe", "Notre classe", {{"[COULEUR_ARRIERE_PLAN]", "8388608"}});
  page("classe", "depart.dat", {kPageBleue});
  bool chooserShown = false;
  // The chooser only flips a flag, so the test can show that a program folder holding one
  // presentation starts it without asking which one to play.
  ASSERT_TRUE(start([&](const QStringList&) { chooserShown = true; return QString(); }));
  EXPECT_FALSE(chooserShown);
  PageArea* fond = player_->fond();
  // Centred in the 1024 × 768 window that start sets, the page sits at ((1024 − 640) / 2, (768 −
  // 480) / 2) = (192, 144).
  EXPECT_EQ(fond->geometry(), QRect((player_->width() - 640) / 2, (player_->height() - 480) / 2, 640, 480));
  // The page colour comes from the page record, while the presentation's [COULEUR_ARRIERE_PLAN]
  // paints the window around it.
  EXPECT_EQ(fond->couleur_fond(), QColor(192, 192, 255));
  EXPECT_EQ(player_->palette().color(QPalette::Window), QColor(0, 0, 128));
  EXPECT_FALSE(player_->etiquette_version()->isVisible());
  // Each visit appends "|" and the page file's name without its extension, so the start page alone
  // gives "|depart".
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart"));
}

TEST_F(PageDisplay, LargerPageOverflowsOnAllSides) {
  presentation("p");
  page("p", "depart.dat", {record(QStringLiteral("page"), {{"[LARGEUR]", "1024"}, {"[HAUTEUR]", "768"}})});
  ASSERT_TRUE(start());
  player_->resize(800, 600);
  player_->charge_Page(player_->dossiers().scenario + "depart.dat");
  // The resize comes before the reload so that the centring uses 800 × 600: (800 − 1024) / 2 =
  // −112 and (600 − 768) / 2 = −84, leaving the page hanging over every edge.
  EXPECT_EQ(player_->fond()->pos(), QPoint(-112, -84));
}

TEST_F(PageDisplay, PicturePageTakesThePictureSizeAndKeepsTheCorner) {
  presentation("p");
  picture("p", "image", "Fond.JPG", QSize(400, 300), Qt::red);
  // The record names "fond.jpg" as written on Windows; the file on disk is "Fond.JPG".
  page("p", "depart.dat", {record(QStringLiteral("page"), {{"[FICHIER_IMAGE_FOND]", "fond.jpg"}, {"[LARGEUR]", "640"}, {"[HAUTEUR]", "480"}})});
  ASSERT_TRUE(start());
  // The position is still worked out from the record's 640 × 480, but the size becomes the
  // picture's 400 × 300. The lookup also ignores the case of the file name.
  EXPECT_EQ(player_->fond()->geometry(), QRect((player_->width() - 640) / 2, (player_->height() - 480) / 2, 400, 300));
  EXPECT_TRUE(player_->fond()->a_une_image());
}

TEST_F(PageDisplay, MissingBackgroundShowsThePageColourAndTheOtherObjects) {
  presentation("p");
  // The title record comes after a background that cannot be found, so the test shows that loading
  // goes on past the missing picture.
  page("p", "depart.dat", {record(QStringLiteral("page"), {{"[FICHIER_IMAGE_FOND]", "absent.jpg"}}),
                           record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Bonjour"}})});
  ASSERT_TRUE(start());
  // With no picture the page keeps the record's own size and shows its colour.
  EXPECT_FALSE(player_->fond()->a_une_image());
  EXPECT_EQ(player_->fond()->size(), QSize(640, 480));
  EXPECT_TRUE(player_->fond()->etiq_titre()->isVisible());
}

TEST_F(PageDisplay, TitlesAndTheirShadows) {
  presentation("p");
  // Every value carries a leading space and the title carries spaces on both sides. The test
  // checks that numbers are read after the blanks and that the shown title is trimmed.
  page("p", "depart.dat", {kPageBleue, record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "  Le titre  "}, {"[X]", " 40"}, {"[Y]", " 50"},
                                                                        {"[TAILLE]", " 30"}, {"[OMBRE]", " 1"}, {"[COULEUR]", "255"}})});
  ASSERT_TRUE(start());
  AccessKeyLabel* titre = player_->fond()->etiq_titre();
  AccessKeyLabel* ombre = player_->fond()->etiq_titre_ombre();
  EXPECT_EQ(titre->text(), QStringLiteral("Le titre"));
  EXPECT_EQ(titre->pos(), QPoint(40, 50));
  EXPECT_TRUE(ombre->isVisible());
  // A shadow follows its title by a fraction of the point size: here 30 points gives one pixel on
  // each axis.
  EXPECT_EQ(ombre->pos(), QPoint(41, 51));  // 30 / 15 - 1
  EXPECT_EQ(titre->font().pixelSize(), 40);  // 30 points at 96 dpi
  // [COULEUR] 255 gives pure red, so the lowest byte of the number holds red.
  EXPECT_EQ(titre->color(), QColor(255, 0, 0));
}

TEST_F(PageDisplay, TitleEdgeCases) {
  presentation("p");
  // Each case is a title record, whether its label ends up with text, and where it should sit when
  // it does.
  const struct {
    QString record;
    bool shown;
    QPoint pos;
  } cases[] = {
      {record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", " "}, {"[OMBRE]", "1"}}), false, {}},
      {record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Voir [X]99"}, {"[X]", "12"}}), true, {12, 10}},
      {record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "abc"}, {"[X]", "douze"}, {"[Y]", "7px"}}), true, {0, 7}},
  };
  page("p", "depart.dat", {kPageBleue});
  ASSERT_TRUE(start());
  for (const auto& c : cases) {
    // Every case rewrites the same t.dat and loads it again, so each result comes from one fresh
    // load.
    page("p", "t.dat", {kPageBleue, c.record});
    player_->charge_Page(player_->dossiers().scenario + "t.dat");
    AccessKeyLabel* titre = player_->fond()->etiq_titre();
    EXPECT_EQ(!titre->text().isEmpty(), c.shown) << c.record.toStdString();
    // None of the cases asks for a shown shadow, so the shadow must be hidden after every load,
    // including the one that follows a case with [OMBRE] set.
    EXPECT_FALSE(player_->fond()->etiq_titre_ombre()->isVisible());
    if (c.shown) {
      EXPECT_EQ(titre->pos(), c.pos) << c.record.toStdString();
    }
  }
}

TEST_F(PageDisplay, TextZoneShowsItsFileWithAShadow) {
  presentation("p");
  // The file on disk is upper case and the record names it in lower case with spaces around it.
  // The "&&" and the CR-LF must come through to the label unchanged.
  text("p", "TEXTE_001.TXT", QStringLiteral("Première ligne\r\nR&&D"));
  page("p", "depart.dat", {kPageBleue, record(QStringLiteral("texte"), {{"[FICHIER_TEXTE]", " texte_001.txt "}, {"[X]", "20"}, {"[Y]", "30"},
                                                                        {"[LARGEUR]", "200"}, {"[HAUTEUR]", "100"}, {"[TAILLE]", "30"},
                                                                        {"[ALIGNEMENT]", "2"}})});
  ASSERT_TRUE(start());
  AccessKeyLabel* zone = player_->fond()->zone_texte();
  EXPECT_EQ(zone->geometry(), QRect(20, 30, 200, 100));
  EXPECT_EQ(zone->text(), QStringLiteral("Première ligne\r\nR&&D"));
  // [ALIGNEMENT] 2 gives centred text. Only the horizontal bits are compared, because the vertical
  // alignment is not part of what is checked.
  EXPECT_EQ(zone->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // The shadow is offset by 30 / 15 = 2 pixels on each axis, one more than a title's shadow at the
  // same size.
  EXPECT_EQ(player_->fond()->zone_texte_ombre()->geometry(), QRect(22, 32, 200, 100));  // 30 / 15
  EXPECT_TRUE(player_->fond()->zone_texte_ombre()->isVisible());
}

// A load reads each text file once, however many records show it; the next load, or a click on a
// text link, reads it anew.
TEST_F(PageDisplay, TextFileChangedBetweenLoadsShowsItsNewText) {
  presentation("p");
  text("p", "a.txt", QStringLiteral("un"));
  const QString zone = record(QStringLiteral("texte"), {{"[FICHIER_TEXTE]", "a.txt"}});
  // Two zones and a text link all name a.txt, which the comment above relies on: one load reads
  // the file once for all three.
  page("p", "depart.dat", {kPageBleue, zone, zone, record(QStringLiteral("lien texte"), {{"[FICHIER_TEXTE]", "a.txt"}})});
  ASSERT_TRUE(start());
  AccessKeyLabel* shown = player_->fond()->zone_texte();
  EXPECT_EQ(shown->text(), QStringLiteral("un"));
  text("p", "a.txt", QStringLiteral("deux"));
  player_->charge_Page(player_->dossiers().scenario + "depart.dat");
  EXPECT_EQ(shown->text(), QStringLiteral("deux"));
  text("p", "a.txt", QStringLiteral("trois"));
  // The link acts as a toggle. The first click hides the shown text and the second shows it again,
  // reading the file as it is now.
  clickLink(0);  // hides the shown text
  clickLink(0);
  EXPECT_EQ(shown->text(), QStringLiteral("trois"));
}

TEST_F(PageDisplay, TextFileOutsideItsFolderOrMissingIsLeftOut) {
  const QString folder = presentation("p");
  ecrit_texte(folder + "secret.txt", QStringLiteral("secret"));
  page("p", "depart.dat", {kPageBleue});
  ASSERT_TRUE(start());
  // A relative path with either separator that climbs out of the texte folder, and a file that is
  // not there, both leave the zone empty.
  for (const char* name : {"../secret.txt", "..\\secret.txt", "absent.txt"}) {
    page("p", "t.dat", {kPageBleue, record(QStringLiteral("texte"), {{"[FICHIER_TEXTE]", QString::fromUtf8(name)}})});
    player_->charge_Page(player_->dossiers().scenario + "t.dat");
    EXPECT_EQ(player_->fond()->zone_texte()->text(), QString()) << name;
  }
}

TEST_F(PageDisplay, ThumbnailIsStretchedClosedByAClickAndShownAgainLater) {
  presentation("p");
  picture("p", "vignette", "chat.jpg", QSize(40, 30), Qt::green);
  const QString pageVignette = record(QStringLiteral("vignette"), {{"[FICHIER_VIGNETTE]", "chat.jpg"}, {"[X]", "5"}, {"[Y]", "6"}});
  page("p", "depart.dat", {kPageBleue, pageVignette});
  page("p", "autre.dat", {kPageBleue});
  ASSERT_TRUE(start());
  StretchedPicture* vignette = player_->fond()->vignette_image();
  EXPECT_TRUE(vignette->isVisible());
  // The 40 × 30 picture is stretched to the box the record gives. The size fields are left at the
  // default record's values, so the box is 160 × 120 at (5, 6).
  EXPECT_EQ(vignette->geometry(), QRect(5, 6, 160, 120));
  EXPECT_EQ(player_->fond()->vignette_tag(), QStringLiteral("chat.jpg"));
  player_->fond()->cache_vignette();  // as a click on it does
  EXPECT_FALSE(vignette->isVisible());
  player_->charge_Page(player_->dossiers().scenario + "autre.dat");
  // Loading a page without a thumbnail keeps it hidden.
  EXPECT_FALSE(vignette->isVisible());
  player_->charge_Page(player_->dossiers().scenario + "depart.dat");
  // Loading a page that has one shows it again, even though it was closed before.
  EXPECT_TRUE(vignette->isVisible());
}

TEST_F(PageDisplay, ObjectsAreDrawnInFileOrderAndUnknownLinesSkipped) {
  presentation("p");
  // An exit link, an unreadable line and an unknown type all come before the page record. The link
  // is still shown and the page still takes its size, so the page record need not come first.
  page("p", "depart.dat", {enreg_defaut(QStringLiteral("lien sortie")), QStringLiteral("garbage line"),
                           QStringLiteral("[TYPE]inconnu|[X]1|"), kPageBleue,
                           record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "T"}})});
  ASSERT_TRUE(start());
  EXPECT_TRUE(player_->boutons().affiche(0));
  EXPECT_TRUE(player_->fond()->etiq_titre()->isVisible());
  EXPECT_EQ(player_->fond()->size(), QSize(640, 480));
}

TEST_F(PageDisplay, DamagedPageFilesNeverCrash) {
  presentation("p");
  page("p", "depart.dat", {kPageBleue});
  ASSERT_TRUE(start());
  const QString scenario = player_->dossiers().scenario;
  // Empty, binary and truncated files.
  dir_.write("p/scenario/vide.dat", "");
  QByteArray binary;
  // 4096 bytes of a repeating pattern stand in for a binary file.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) & 0xFF);
  dir_.write("p/scenario/binaire.dat", binary);
  // The last field is cut off in the middle of its name, yet [LARGEUR] before it is still read, as
  // the width check after the loop shows.
  dir_.write("p/scenario/coupe.dat", "[TYPE]page|[LARGEUR]300|[HAU");
  for (const char* name : {"vide.dat", "binaire.dat", "coupe.dat"}) {
    player_->charge_Page(scenario + name);
    EXPECT_FALSE(player_->fermee()) << name;
  }
  // This is coupe.dat's width, since it was the last file loaded.
  EXPECT_EQ(player_->fond()->width(), 300);
  // A page of 100,000 records.
  QStringList many{kPageBleue};
  // One record in a thousand is a page link with an x position below 600; all the others are
  // titles.
  for (int i = 0; i < 100000; ++i)
    many.append(i % 1000 == 0 ? record(QStringLiteral("lien page"), {{"[BTN_X]", QString::number(i % 600)}})
                              : record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", QString::number(i)}}));
  page("p", "grande.dat", many);
  player_->charge_Page(scenario + "grande.dat");
  EXPECT_EQ(player_->boutons().nb_boutons(), 99);
  // There is one title label, so each title record overwrites the one before and the last record's
  // number stays.
  EXPECT_EQ(player_->fond()->etiq_titre()->text(), QStringLiteral("99999"));
}

// Huge or negative numbers in records are brought back to what a page can hold before any
// arithmetic: each line once made the sanitizer build abort on a signed overflow.
TEST_F(PageDisplay, NumbersBeyondAPageAreBroughtWithinIt) {
  presentation("p");
  text("p", "ACCUEIL.TXT", QStringLiteral("Bonjour"));
  picture("p", "vignette", "chat.jpg", QSize(8, 6), Qt::blue);
  page("p", "depart.dat", {kPageBleue});
  ASSERT_TRUE(start());
  PageArea* fond = player_->fond();
  const struct {
    const char* line;
    std::function<QRect()> widget;
    QRect expected;
  } cases[] = {
      {"[TYPE]lien sortie|[BTN_X]0|[BTN_Y]340|[BTN_LARGEUR]50|[BTN_HAUTEUR]5013158600|",
       [&] { return player_->boutons().aspect(0).zone; }, QRect(0, 340, 50, 32767)},
      {"[TYPE]texte|[FICHIER_TEXTE]ACCUEIL.TXT|[X]50|[Y]118|[LARGEUR]99999999999|[HAUTEUR]395|[TAILLE]13|[OMBRE]1|",
       [&] { return fond->zone_texte()->geometry(); }, QRect(50, 118, 32767, 395)},
      {"[TYPE]vignette|[FICHIER_VIGNETTE]chat.jpg|[X]505|[Y]300|[LARGEUR]160|[HAUTEUR]99999999999|[RAPPORT]1.333|",
       [&] { return fond->vignette_image()->geometry(); }, QRect(505, 300, 160, 32767)},
      {"[TYPE]page|[LARGEUR]800|[HAUTEUR]-99999999999|", [&] { return fond->geometry(); },
       QRect((player_->width() - 800) / 2, player_->height() / 2, 800, 0)},
      {"[TYPE]lien texte|[BTN_ASPECT]cadre|[BTN_X]0|[BTN_Y]0|[BTN_LARGEUR]50|[BTN_HAUTEUR]50|[BTN_FORME_CADRE]1|"
       "[BTN_EPAISSEUR_CADRE]99999999999|[BTN_OMBRE]1|",
       [&] { return player_->boutons().aspect(0).boiteOmbreCadre(); }, QRect(32767, 32767, 50, 50)},
      {"[TYPE]titre|[LIGNE_TITRE]Titre|[X]-99999999999|[Y]99999999999|[TAILLE]99999999999|[OMBRE]1|",
       [&] { return QRect(fond->etiq_titre()->pos(), QSize(1, 1)); }, QRect(-32767, 32767, 1, 1)},
  };
  // Each case loads a page holding kPageBleue and one record with out-of-range values, then reads
  // the widget or box that record shapes.
  for (const auto& c : cases) {
    const QString line = QString::fromUtf8(c.line);
    page("p", "t.dat", {kPageBleue, line});
    player_->charge_Page(player_->dossiers().scenario + "t.dat");
    // Grabbing forces a paint, so any overflow in the painting code would show up during the test,
    // not only in the layout.
    player_->grab();  // painting goes through the same numbers
    EXPECT_EQ(c.widget(), c.expected) << c.line;
  }
  // [TAILLE] is held to 1000 points, and 1000 × 96 / 72 = 1333.3 rounds to a 1333-pixel font.
  EXPECT_EQ(fond->etiq_titre()->font().pixelSize(), qRound(1000 * 96.0 / 72.0));
}

// A picture box far larger than the screen is never scaled whole: a 30000 × 30000 box would take
// gigabytes. The part on the screen shows the picture.
TEST_F(PageDisplay, HugeThumbnailShowsWithoutAHugeAllocation) {
  // getrusage reports ru_maxrss, the peak resident size so far, so the difference measures what
  // starting and painting the page added at most.
  const auto peakKilobytes = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  };
  presentation("p");
  picture("p", "vignette", "chat.png", QSize(640, 480), Qt::blue);
  page("p", "depart.dat", {record(QStringLiteral("page"), {{"[LARGEUR]", "1024"}, {"[HAUTEUR]", "768"}}),
                           record(QStringLiteral("vignette"), {{"[FICHIER_VIGNETTE]", "chat.png"}, {"[X]", "0"}, {"[Y]", "0"},
                                                               {"[LARGEUR]", "30000"}, {"[HAUTEUR]", "30000"}})});
  const long before = peakKilobytes();
  ASSERT_TRUE(start());
  const QImage shown = player_->grab().toImage();
  EXPECT_TRUE(player_->fond()->vignette_image()->isVisible());
  EXPECT_EQ(player_->fond()->vignette_image()->size(), QSize(30000, 30000));
  // Points near both corners of the 1024 × 768 page are mapped into window coordinates. Each must
  // be blue from the picture even though the box stretches far past the window.
  for (const QPoint inPage : {QPoint(150, 100), QPoint(850, 700)})
    EXPECT_EQ(shown.pixelColor(player_->fond()->mapTo(player_.get(), inPage)), QColor(Qt::blue));
  // A whole scaled copy would be 30000 × 30000 × 4 bytes, about 3.6 GB. The bound here is 512 MB.
  EXPECT_LT(peakKilobytes() - before, 512 * 1024);  // far below the 3.6 GB of a whole scaled copy
}

TEST_F(PageDisplay, MissingPageOtherThanTheStartChangesNothing) {
  presentation("p");
  page("p", "depart.dat", {kPageBleue, record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Accueil"}})});
  ASSERT_TRUE(start());
  // A missing page is not added to the history and leaves the shown page as it was.
  player_->charge_Page(player_->dossiers().scenario + "absente.dat");
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart"));
  EXPECT_EQ(player_->fond()->etiq_titre()->text(), QStringLiteral("Accueil"));
}

// A page file that is there but cannot be read (here a pipe, which is never opened) is
// visited as an empty page; a folder that bears a page's name is no page at all.
TEST_F(PageDisplay, APageThatCannotBeReadShowsAnEmptyPage) {
  presentation("p");
  page("p", "depart.dat", {kPageBleue, record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Accueil"}})});
  ASSERT_TRUE(start());
  const QString scenario = player_->dossiers().scenario;
  // A folder named like a page file is refused in the same way as a missing page.
  dir_.mkdir("p/scenario/dossier.dat");
  player_->charge_Page(scenario + "dossier.dat");
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart"));
  EXPECT_EQ(player_->fond()->etiq_titre()->text(), QStringLiteral("Accueil"));

  // A named pipe exists but has no writer, so opening it to read would block. The test can only
  // pass if the player never opens it.
  ASSERT_EQ(mkfifo(QFile::encodeName(scenario + "tube.dat").constData(), 0600), 0);
  player_->charge_Page(scenario + "tube.dat");
  EXPECT_FALSE(player_->fermee());
  // Unlike the folder, the pipe counts as a visit: it enters the history and clears the title.
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart|tube"));
  EXPECT_TRUE(player_->fond()->etiq_titre()->text().isEmpty());
  EXPECT_FALSE(player_->fond()->etiq_titre()->isVisible());
}

TEST_F(PageDisplay, MissingStartPageEndsThePresentationWithAMessage) {
  presentation("p");
  // The error box would otherwise wait for a click. Answering it lets start return false.
  answer_message_boxes();
  EXPECT_FALSE(start());
  EXPECT_TRUE(player_->fermee());
}

TEST_F(PageDisplay, NoPresentationEndsAtOnce) {
  // A program folder whose only content is _ressources holds no presentation to play.
  dir_.mkdir("_ressources");
  answer_message_boxes();
  EXPECT_FALSE(start());
}

TEST_F(PageDisplay, ClickDuringALoadGivesWayToTheNewerPage) {
  presentation("p");
  QStringList big{kPageBleue};
  for (int i = 0; i < 200; ++i) big.append(record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "lent " + QString::number(i)}}));
  page("p", "depart.dat", {kPageBleue});
  page("p", "lente.dat", big);
  page("p", "autre.dat", {record(QStringLiteral("page"), {{"[LARGEUR]", "300"}}), record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Autre"}})});
  ASSERT_TRUE(start());
  const QString scenario = player_->dossiers().scenario;
  // The queued load only runs once lente.dat's load lets pending events run, so autre.dat begins
  // in the middle of it and must win.
  QTimer::singleShot(0, player_.get(), [&] { player_->charge_Page(scenario + "autre.dat"); });
  player_->charge_Page(scenario + "lente.dat");
  EXPECT_EQ(player_->fond()->etiq_titre()->text(), QStringLiteral("Autre"));
  EXPECT_EQ(player_->fond()->width(), 300);
  // Both loads were begun, so both pages appear in the history, but the page shown is the newer
  // one.
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart|lente|autre"));
}

}  // namespace
