// The picture, text and page previews.
#include "FilesFixture.h"

#include "core/Record.h"
#include "core/TextFiles.h"
#include "editor/files/Selection_fichier_image.h"
#include "editor/files/Selection_fichier_page.h"
#include "editor/files/Selection_fichier_texte.h"
#include "widgets/StretchedPicture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {

QString imageRequest(const QString& src, const QString& dest) {
  // The filter names five picture formats. Size and ratio start at 0, 0 and 1.
  return record({{"[FILTRE]", "*.jpg;*.bmp;*.gif;*.wmf;*.png"}, {"[DOSSIER_SOURCE]", src}, {"[DOSSIER_DESTINATION]", dest},
                  {"[RENOMME]", "0"}, {"[FICHIER]", ""}, {"[LARGEUR]", "0"}, {"[HAUTEUR]", "0"}, {"[RAPPORT]", "1"}});
}

// A JPEG whose header announces a picture of w x h pixels, built from a small real one: sized
// from its header, it must never be decoded whole.
QByteArray hugeJpeg(int w, int h) {
  // A real 64 x 64 JPEG is saved in memory so the file stays a valid stream.
  QImage small(64, 64, QImage::Format_RGB32);
  small.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  small.save(&buffer, "JPG");
  // Finds the baseline frame header marker FF C0. If the encoder wrote none, the empty result
  // makes the test's ASSERT fail.
  const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
  if (sof < 0) return {};
  // Per the JPEG frame header, two length bytes and one precision byte follow the marker, then
  // height and width as big-endian 16-bit values. Only the header changes; the scan data still
  // holds 64 x 64 pixels.
  bytes[sof + 5] = char(h >> 8);
  bytes[sof + 6] = char(h & 0xFF);
  bytes[sof + 7] = char(w >> 8);
  bytes[sof + 8] = char(w & 0xFF);
  return bytes;
}

// Shared fixture: a temporary folder and the scripted prompts, reused by PagePreviewTest.
class PreviewTest : public ::testing::Test {
 protected:
  TempDir dir;
  ScriptedPrompts prompts;
};

TEST_F(PreviewTest, PicturesAreMeasuredAndFittedInTheirBox) {
  picture(dir, "src/paysage.jpg", 800, 600);
  picture(dir, "src/portrait.png", 600, 800);
  picture(dir, "src/carre.bmp", 640, 500);
  Selection_fichier_image d(imageRequest(dir.path() + "src/", dir.path() + "pres/image/"));
  d.setPrompts(&prompts);
  auto* box = control<QFrame>(&d, "cadre_aperçu");
  auto* apercu = control<StretchedPicture>(&d, "aperçu");
  // The expected placements below assume this 204 x 153 box.
  ASSERT_EQ(box->size(), QSize(204, 153));
  const struct {
    const char* name;
    const char* w;
    const char* h;
    QRect place;
  } cases[] = {
      {"paysage.jpg", " 800", " 600", {0, 0, 204, 153}},
      {"portrait.png", " 600", " 800", {45, 0, 114, 153}},
      {"carre.bmp", " 640", " 500", {4, 0, 195, 153}},
  };
  // "carre.bmp" is 640 x 500, ratio 1.28, and gets full height and int(153 x 1.28) = 195 width, so
  // x = (204 − 195) / 2 = 4. The 600 x 800 portrait gets 114 wide at x = 45.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(clickFile(&d, c.name));
    EXPECT_EQ(control<QLabel>(&d, "etiq_largeur")->text(), c.w);
    EXPECT_EQ(control<QLabel>(&d, "etiq_hauteur")->text(), c.h);
    EXPECT_EQ(apercu->geometry(), c.place);
    // Decoded at about the size shown, not at its own.
    EXPECT_LE(apercu->image().width(), 2 * c.place.width());
    EXPECT_FALSE(apercu->image().isNull());
  }
  EXPECT_TRUE(prompts.errors.isEmpty());
  // The last picture clicked was "carre.bmp", so Ok reports it: 640 / 500 written " 1.28", and the
  // width with a leading space.
  d.ok();
  EXPECT_EQ(lit_champ("[RAPPORT]", d.reponse()), " 1.28");
  EXPECT_EQ(lit_champ("[LARGEUR]", d.reponse()), " 640");
  EXPECT_EQ(lit_champ("[FICHIER]", d.reponse()), "carre.bmp");
}

TEST_F(PreviewTest, WhatIsNotAPictureIsReportedAndRefused) {
  // One file holds plain text, one is empty, and a real picture comes last.
  dir.write("src/faux.jpg", "Ceci n'est pas une image.");
  dir.write("src/vide.gif", "");
  picture(dir, "src/vrai.jpg", 80, 60);
  Selection_fichier_image d(imageRequest(dir.path() + "src/", dir.path() + "pres/image/"));
  d.setPrompts(&prompts);
  for (const char* name : {"faux.jpg", "vide.gif"}) {
    SCOPED_TRACE(name);
    // Cleared on each pass, so each bad file must raise exactly one error.
    prompts.errors.clear();
    ASSERT_TRUE(clickFile(&d, name));
    EXPECT_EQ(prompts.errors, QStringList{"Ce type de fichier n'est pas reconnu !"});
    EXPECT_EQ(control<QLabel>(&d, "etiq_largeur")->text(), "0000");
    EXPECT_TRUE(control<StretchedPicture>(&d, "aperçu")->image().isNull());
    // "&Ok" would hand back a size of 0 x 0: refused, and nothing copied.
    d.ok();
    EXPECT_EQ(d.reponse(), QString());
    // No copy of the refused file may appear in the destination folder.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "pres/image/" + name));
  }
  // After two refusals, a valid picture is still accepted.
  ASSERT_TRUE(clickFile(&d, "vrai.jpg"));
  d.ok();
  EXPECT_EQ(lit_champ("[FICHIER]", d.reponse()), "vrai.jpg");
}

TEST_F(PreviewTest, AHugePictureIsSizedFromItsHeaderAndPreviewedSmall) {
  // 20000 still fits the header's 16-bit fields.
  const QByteArray bytes = hugeJpeg(20000, 20000);
  ASSERT_FALSE(bytes.isEmpty());
  dir.write("src/immense.jpg", bytes);
  Selection_fichier_image d(imageRequest(dir.path() + "src/", dir.path() + "pres/image/"));
  d.setPrompts(&prompts);
  ASSERT_TRUE(clickFile(&d, "immense.jpg"));
  // The readouts come from the header alone, although the scan data holds only 64 x 64.
  EXPECT_EQ(control<QLabel>(&d, "etiq_largeur")->text(), " 20000");
  EXPECT_EQ(control<QLabel>(&d, "etiq_hauteur")->text(), " 20000");
  const QImage shown = control<StretchedPicture>(&d, "aperçu")->image();
  EXPECT_LE(shown.width(), 2600);  // the decoder's smallest scale of 1/8, never 20000
  EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join("\n").toStdString();
}

TEST_F(PreviewTest, TheTextPreviewReadsOnlyWhatItShows) {
  // dir.write with no content yields the path. The file is then filled block by block, so about 1
  // MB is held in memory instead of about 52 MB.
  QFile big(dir.write("src/enorme.txt", {}));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  const QByteArray line = QByteArray(78, 'a') + "\r\n";
  QByteArray block;
  // 13108 lines of 80 bytes make 1,048,640 bytes per block, and 50 blocks follow.
  for (int i = 0; i < 13108; ++i) block += line;  // about 1 MB
  for (int i = 0; i < 50; ++i) big.write(block);
  big.close();
  dir.write("src/court.txt", "Le chat dort.\r\nLe chien aussi.");
  Selection_fichier_texte d(record({{"[FILTRE]", "*.txt"}, {"[DOSSIER_SOURCE]", dir.path() + "src/"},
                                     {"[DOSSIER_DESTINATION]", dir.path() + "pres/"}, {"[RENOMME]", "0"}, {"[FICHIER]", ""}}));
  auto* apercu = control<QPlainTextEdit>(&d, "aperçu_texte");
  ASSERT_TRUE(clickFile(&d, "enorme.txt"));
  // Only a bounded start of the file reaches the preview: between 30000 and 70000 characters.
  EXPECT_GT(apercu->toPlainText().size(), 30000);
  EXPECT_LT(apercu->toPlainText().size(), 70000);
  ASSERT_TRUE(clickFile(&d, "court.txt"));
  // CRLF line ends come out as "\n".
  EXPECT_EQ(apercu->toPlainText(), "Le chat dort.\nLe chien aussi.");
  // Selecting a name that is not on disk empties the preview.
  d.selectionne_fichier("autre.txt");
  EXPECT_TRUE(apercu->toPlainText().isEmpty());
}

class PagePreviewTest : public PreviewTest {
 protected:
  // couleur.dat has colour 65280, which shows as green, a blank picture field and a title line.
  // image.dat names " fond.jpg " padded and in lower case, while the file on disk is "Fond.JPG".
  // evasion.dat climbs two levels to a picture that really exists, so only refusing the path keeps
  // it hidden.
  void SetUp() override {
    scenario = dir.mkdir("pres/scenario");
    picture(dir, "pres/image/Fond.JPG", 1024, 768);
    ecrit_lignes(scenario + "couleur.dat", {"[TYPE]page|[COULEUR_FOND]65280|[LARGEUR] 640|[HAUTEUR] 480|[FICHIER_IMAGE_FOND]  |",
                                            "[TYPE]titre|[LIGNE_TITRE]Les animaux|"});
    ecrit_lignes(scenario + "image.dat", {"[TYPE]page|[COULEUR_FOND]0|[LARGEUR] 640|[HAUTEUR] 480|[FICHIER_IMAGE_FOND] fond.jpg |"});
    ecrit_lignes(scenario + "evasion.dat", {"[TYPE]page|[COULEUR_FOND]0|[FICHIER_IMAGE_FOND]../../secret.jpg|"});
    picture(dir, "secret.jpg", 50, 50);
  }
  QString request(const QString& fichier) const {
    // Pages are listed from the destination folder; the request has no source folder.
    return record({{"[FILTRE]", "*.dat"}, {"[DOSSIER_DESTINATION]", scenario}, {"[FICHIER]", fichier},
                    {"[LARGEUR]", "0"}, {"[HAUTEUR]", "0"}});
  }
  QString scenario;
};

TEST_F(PagePreviewTest, ShowsColourPictureAndTitle) {
  Selection_fichier_page d(request("couleur.dat"));
  EXPECT_EQ(d.windowTitle(), "Editeur Scenova - Sélection d'une page écran (*.dat)");
  auto* box = control<QFrame>(&d, "cadre_aperçu");
  auto* titre = control<QLabel>(&d, "etiq_titre");
  auto* apercu = control<StretchedPicture>(&d, "aperçu");
  // The box takes the page's background colour, the title is shown and the picture stays hidden.
  EXPECT_EQ(box->palette().color(QPalette::Window), QColor(0, 255, 0));
  EXPECT_EQ(titre->text(), "Les animaux");
  EXPECT_FALSE(titre->isHidden());
  EXPECT_TRUE(apercu->isHidden());
  EXPECT_EQ(control<QLabel>(&d, "etiq_largeur")->text(), " 640");

  ASSERT_TRUE(clickFile(&d, "image.dat"));
  // image.dat has no title record, so the title hides and the picture shows.
  EXPECT_TRUE(titre->isHidden());
  EXPECT_FALSE(apercu->isHidden());
  EXPECT_EQ(apercu->geometry(), QRect(0, 0, 204, 153));  // 1.3333334 is above 1.333
  // The readouts report the background picture's 1024 x 768, not the page's 640 x 480.
  EXPECT_EQ(control<QLabel>(&d, "etiq_largeur")->text(), " 1024");
  EXPECT_EQ(control<QLabel>(&d, "etiq_hauteur")->text(), " 768");
  d.ok();
  // The reply is compared whole: only [FICHIER], [LARGEUR] and [HAUTEUR] differ from the request.
  EXPECT_EQ(d.reponse(), record({{"[FILTRE]", "*.dat"}, {"[DOSSIER_DESTINATION]", scenario}, {"[FICHIER]", "image.dat"},
                                  {"[LARGEUR]", " 1024"}, {"[HAUTEUR]", " 768"}}));
}

TEST_F(PagePreviewTest, MissingOrForeignFilesShowNothing) {
  {
    // A picture named outside the presentation is not read.
    Selection_fichier_page d(request("evasion.dat"));
    // Although "secret.jpg" exists, the path leaving the presentation leaves the picture hidden
    // and the readouts at "0000".
    EXPECT_TRUE(control<StretchedPicture>(&d, "aperçu")->isHidden());
    EXPECT_EQ(control<QLabel>(&d, "etiq_largeur")->text(), "0000");
  }
  {
    Selection_fichier_page d(request("absente.dat"));
    // Called directly on a missing file, the preview sets both readouts to "0000".
    d.aff_apercu_page(scenario + "absente.dat");
    EXPECT_EQ(control<QLabel>(&d, "etiq_largeur")->text(), "0000");
    EXPECT_EQ(control<QLabel>(&d, "etiq_hauteur")->text(), "0000");
  }
}

// The size of a page read without the dialog (a page link made with a new page takes it) is the
// one the chooser's readouts show for that page.
TEST_F(PagePreviewTest, APagesSizeIsTheOneTheReadoutsShow) {
  const struct {
    const char* fichier;
    const char* largeur;
    const char* hauteur;
  } cases[] = {{"couleur.dat", " 640", " 480"},
               {"image.dat", " 1024", " 768"},
               {"evasion.dat", "0000", "0000"},
               {"absente.dat", "0000", "0000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fichier);
    // taille_page is static and reads a page without a dialog. For each case it must give the same
    // strings as the chooser's readouts, including "0000" for refused or missing files.
    const QPair<QString, QString> taille = Selection_fichier_page::taille_page(scenario + c.fichier);
    EXPECT_EQ(taille.first, QString::fromUtf8(c.largeur));
    EXPECT_EQ(taille.second, QString::fromUtf8(c.hauteur));
    Selection_fichier_page d(request(QString::fromUtf8(c.fichier)));
    EXPECT_EQ(control<QLabel>(&d, "etiq_largeur")->text(), taille.first);
    EXPECT_EQ(control<QLabel>(&d, "etiq_hauteur")->text(), taille.second);
  }
}

// Page files are small: the preview reads a file's first 4 MB and shows what they hold.
TEST_F(PagePreviewTest, APageBeyondFourMegabytesPreviewsItsStart) {
  constexpr qsizetype kLimit = 4 * 1024 * 1024;
  // Colour 255 shows as red, size 800 x 600. The single byte \xe9 must come out as "é", so the
  // page is not decoded as UTF-8.
  QByteArray bytes = "[TYPE]page|[COULEUR_FOND]255|[LARGEUR] 800|[HAUTEUR] 600|\r\n[TYPE]titre|[LIGNE_TITRE]D\xe9" "but|\r\n";
  // Each filler record is 14 + 1000 + 3 = 1017 bytes.
  const QByteArray filler = "[TYPE]inconnu|" + QByteArray(1000, 'x') + "|\r\n";
  while (bytes.size() + filler.size() < kLimit - 100) bytes += filler;
  // The next title starts 5 bytes before the limit: its kind is cut, it is no title.
  bytes += "[TYPE]inconnu|" + QByteArray(kLimit - 5 - bytes.size() - 17, 'x') + "|\r\n";
  // Guards the arithmetic above before anything relies on it.
  ASSERT_EQ(bytes.size(), kLimit - 5);
  // Past the limit, a later page record with colour 65280 and size 1 x 1 must not override red or
  // 800 x 600.
  bytes += "[TYPE]titre|[LIGNE_TITRE]Trop loin|\r\n[TYPE]page|[COULEUR_FOND]65280|[LARGEUR] 1|[HAUTEUR] 1|\r\n";
  dir.write("pres/scenario/longue.dat", bytes);

  Selection_fichier_page d(request("longue.dat"));
  EXPECT_EQ(control<QFrame>(&d, "cadre_aperçu")->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(control<QLabel>(&d, "etiq_largeur")->text(), " 800");
  EXPECT_EQ(control<QLabel>(&d, "etiq_hauteur")->text(), " 600");
  EXPECT_EQ(control<QLabel>(&d, "etiq_titre")->text(), QStringLiteral("Début"));
}

// A page must be chosen before "&Ok" hands one back: with none selected, "&Ok" and Enter do
// nothing, and the caller never opens a page without a name.
TEST_F(PagePreviewTest, OkWaitsForAPage) {
  // Sends only the key press to the given widget.
  const auto touche = [](QWidget* w, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  };
  // Covers no file at all and a file name missing from the folder.
  for (const char* fichier : {"", "absente.dat"}) {
    SCOPED_TRACE(fichier);
    // Starts non-empty, so the final check passes only if demande returns a record naming the
    // page.
    QString answer = "pas encore";
    withModals([&] { answer = Selection_fichier_page::demande(request(fichier), nullptr); },
               {[&](QWidget* d) {
                 auto* ok = control<QPushButton>(d, "btn_ok");
                 EXPECT_FALSE(ok->isEnabled());
                 // Return on the file list, Enter on the dialog and a direct ok() call must all
                 // leave the dialog open.
                 touche(control<QWidget>(d, "liste_fichiers"), Qt::Key_Return);
                 touche(d, Qt::Key_Enter);
                 EXPECT_TRUE(d->isVisible());
                 static_cast<Selection_fichier_page*>(d)->ok();
                 EXPECT_TRUE(d->isVisible());

                 // A page chosen, then none again.
                 ASSERT_TRUE(clickFile(d, "couleur.dat"));
                 EXPECT_TRUE(ok->isEnabled());
                 // Clearing the selection disables Ok again and empties the name label.
                 control<QListWidget>(d, "liste_fichiers")->clearSelection();
                 EXPECT_FALSE(ok->isEnabled());
                 EXPECT_EQ(control<QLabel>(d, "etiq_nomfic")->text(), "");

                 ASSERT_TRUE(clickFile(d, "couleur.dat"));
                 // With a page selected, Enter closes the chooser and demande returns.
                 touche(d, Qt::Key_Enter);
               }});
    EXPECT_EQ(lit_champ("[FICHIER]", answer), "couleur.dat");
  }
}

}  // namespace

namespace {

// A huge picture in a format that cannot be decoded scaled is sized at once and drawn from a
// worker thread; a newer click wins over a late picture.
TEST_F(PreviewTest, AHugePngIsDecodedAwayFromTheWindow) {
  // A 6000 x 3000 PNG and a small BMP.
  picture(dir, "src/geant.png", 6000, 3000);
  picture(dir, "src/petit.bmp", 40, 30);
  Selection_fichier_image d(imageRequest(dir.path() + "src/", dir.path() + "pres/image/"));
  d.setPrompts(&prompts);
  auto* apercu = control<StretchedPicture>(&d, "aperçu");
  ASSERT_TRUE(clickFile(&d, "geant.png"));
  EXPECT_EQ(control<QLabel>(&d, "etiq_largeur")->text(), " 6000");
  // A 2:1 picture takes the full width, 204 x 102, at y = (153 − 102) / 2 = 25. The readout and
  // placement are set before any pixels arrive.
  EXPECT_EQ(apercu->geometry(), QRect(0, 25, 204, 102));
  QElapsedTimer elapsed;
  elapsed.start();
  while (apercu->image().isNull() && elapsed.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_LE(apercu->image().width(), 204);
  EXPECT_FALSE(apercu->image().isNull());

  // Clicked away before the picture arrives: the late picture is dropped.
  ASSERT_TRUE(clickFile(&d, "geant.png"));
  // Clicking the small picture right after the large one shows it at once.
  ASSERT_TRUE(clickFile(&d, "petit.bmp"));
  const QImage small = apercu->image();
  EXPECT_EQ(small.size(), QSize(40, 30));
  // Waiting for the global thread pool and then flushing events lets a late large picture arrive.
  // It must not replace the small one.
  QThreadPool::globalInstance()->waitForDone();
  QApplication::processEvents();
  EXPECT_EQ(apercu->image().size(), QSize(40, 30));
  d.ok();
  EXPECT_EQ(lit_champ("[FICHIER]", d.reponse()), "petit.bmp");
}

}  // namespace
