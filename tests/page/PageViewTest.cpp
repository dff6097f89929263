// The page view both programs build on: its controls, its background, and the files that records
// name, read through the one finder.
#include "TempDir.h"

#include "core/DefaultRecords.h"
#include "core/Dossiers.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "page/BoutonPage.h"
#include "page/EtiquettePage.h"
#include "page/ImagePage.h"
#include "page/LinkLayer.h"
#include "page/PageView.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A view that counts the pictures it decodes, as a program that keeps them would.
class CountingView : public PageView {
 public:
  using PageView::PageView;
  QStringList decoded;

 protected:
  QImage decodePicture(const QString& path) override {
    decoded << path;
    return PageView::decodePicture(path);
  }
};

class PageViewTest : public ::testing::Test {
 protected:
  PageViewTest() {
    dossiers.texte = dossier.mkdir(QStringLiteral("texte"));
    dossiers.vignette = dossier.mkdir(QStringLiteral("vignette"));
    dossiers.image = dossier.mkdir(QStringLiteral("image"));
    dossier.write(QStringLiteral("texte/poeme.txt"), "Il pleut.");
    dossier.write(QStringLiteral("texte/Chat.TXT"), "Le chat dort.");
    dossier.write(QStringLiteral("secret.txt"), "hors du dossier");
    dossier.mkdir(QStringLiteral("texte/dossier.txt"));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(dossiers.vignette + QStringLiteral("Photo.PNG"));
    dossier.write(QStringLiteral("vignette/abime.png"), "not a picture");
  }

  TempDir dossier;
  Dossiers dossiers;
};

TEST_F(PageViewTest, ReadsTheTextsThatRecordsNameThroughTheFinder) {
  const struct {
    const char* name;
    const char* text;
    bool found;
  } cases[] = {
      {"poeme.txt", "Il pleut.", true},
      {"chat.txt", "Le chat dort.", true},  // a file of another letter case
      {"absent.txt", "", false},
      {"../secret.txt", "", false},  // not a bare name: nothing is read outside the folder
      {"dossier.txt", "", false},    // a folder bears the name
      {"", "", false},
  };
  PageView view(dossiers, Apparence::Lecteur);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool found = !c.found;
    EXPECT_EQ(view.readText(QString::fromUtf8(c.name), &found), QString::fromUtf8(c.text));
    EXPECT_EQ(found, c.found);
  }
}

TEST_F(PageViewTest, DecodesOnlyPicturesThatAreFound) {
  CountingView view(dossiers, Apparence::Editeur);
  EXPECT_EQ(view.readPicture(FileKind::Vignette, QStringLiteral("photo.png")).size(), QSize(4, 3));
  EXPECT_TRUE(view.readPicture(FileKind::Vignette, QStringLiteral("abime.png")).isNull());
  // Missing, in the wrong folder's kind, outside the folder, or not named: nothing decoded.
  for (const auto& [kind, name] : {std::pair{FileKind::Vignette, "absent.png"}, {FileKind::Image, "photo.png"},
                                   {FileKind::Vignette, "../vignette/photo.png"}, {FileKind::Vignette, " "}})
    EXPECT_TRUE(view.readPicture(kind, QString::fromUtf8(name)).isNull()) << name;
  ASSERT_EQ(view.decoded.size(), 2);
  EXPECT_TRUE(view.decoded[0].endsWith(QStringLiteral("Photo.PNG")));
}

TEST_F(PageViewTest, ControlsStackInOneOrderAndTakeTheLook) {
  for (const Apparence& look : {Apparence::Lecteur, Apparence::Editeur}) {
    PageView view(dossiers, look);
    EXPECT_EQ(view.objectName(), QStringLiteral("fond"));
    // The thumbnail lies under the text zone, the title on top, each shadow under its label.
    const QList<QObject*> order = view.children();
    const QList<QObject*> expected = {view.thumbnail(), view.textShadow(), view.textLabel(), view.titleShadow(),
                                      view.titleLabel()};
    EXPECT_EQ(order, expected);
    for (QObject* o : order) EXPECT_TRUE(static_cast<QWidget*>(o)->isHidden()) << o->objectName().toStdString();
    // In the player a click on a shadow stops there; in the editor it reaches what lies behind.
    EXPECT_EQ(view.textShadow()->testAttribute(Qt::WA_TransparentForMouseEvents), !look.ombresArretentClics);
    EXPECT_EQ(view.titleShadow()->testAttribute(Qt::WA_TransparentForMouseEvents), !look.ombresArretentClics);
  }
}

TEST_F(PageViewTest, TheLinkLayerIsMadeOnceOverTheWholePage) {
  PageView view(dossiers, Apparence::Editeur);
  view.resize(300, 200);
  LinkLayer* layer = view.linkLayer();
  EXPECT_EQ(view.linkLayer(), layer);
  // Above the labels: a link zone over a text takes the click; and it follows the page's size.
  EXPECT_EQ(view.children().last(), layer);
  view.resize(500, 400);
  view.show();
  EXPECT_EQ(layer->geometry(), view.rect());
  // Outside the buttons, the control beneath answers.
  view.textLabel()->setGeometry(10, 10, 50, 50);
  view.textLabel()->show();
  EXPECT_EQ(view.controlAt(QPoint(20, 20)), view.textLabel());
  EXPECT_EQ(view.controlAt(QPoint(200, 200)), nullptr);
}

TEST_F(PageViewTest, PaintsThePictureWhereItReachesAndTheColourElsewhere) {
  PageView view(dossiers, Apparence::Lecteur);
  view.resize(10, 8);
  QImage picture(4, 3, QImage::Format_RGB32);
  picture.fill(Qt::red);
  view.setBackground(Qt::blue, picture);
  const QImage shot = view.grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(3, 2), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(4, 2), QColor(Qt::blue));
  EXPECT_EQ(shot.pixelColor(9, 7), QColor(Qt::blue));
  view.setBackground(Qt::green, QImage());
  EXPECT_EQ(view.grab().toImage().pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(PageViewTest, ThumbnailAndTextsShowAtTheirRecordsPlace) {
  PageView view(dossiers, Apparence::Editeur);
  QImage picture(4, 3, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QString vignette = enreg_defaut(genre::kVignette);
  for (const auto& [k, v] : {std::pair{"[X]", "5"}, {"[Y]", "6"}, {"[LARGEUR]", "70"}, {"[HAUTEUR]", "80"}})
    vignette = ecrit_champ(QString::fromUtf8(k), vignette, QString::fromUtf8(v));
  view.showThumbnail(vignette, picture);
  EXPECT_FALSE(view.thumbnail()->isHidden());
  EXPECT_EQ(view.thumbnail()->geometry(), QRect(5, 6, 70, 80));
  EXPECT_EQ(view.thumbnail()->image(), picture);
  EXPECT_TRUE(view.thumbnail()->bordure());  // the editor's look

  QString texte = ecrit_champ(QStringLiteral("[OMBRE]"), enreg_defaut(genre::kTexte), QStringLiteral("1"));
  const QString contenu = QStringLiteral("Le texte");
  view.showText(texte, &contenu);
  EXPECT_EQ(view.textLabel()->text(), contenu);
  EXPECT_FALSE(view.textShadow()->isHidden());
  view.hideText();
  EXPECT_TRUE(view.textLabel()->isHidden());
  EXPECT_TRUE(view.textShadow()->isHidden());
}

}  // namespace
