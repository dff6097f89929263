#include "ExportFixture.h"

#include "export/ExportDestination.h"
#include "platform/Cursor.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TEST(WebExport, PresentationDataHoldsEveryPageRecordTargetFileAndText) {
  ExportFixture f;
  f.depart << u8("[TYPE]lien texte|[BTN_X]10|[BTN_Y]10|[BTN_LARGEUR]20|[BTN_HAUTEUR]20|[FICHIER_TEXTE]absent.txt|")
           << u8("[TYPE]lien page|[BTN_X]40|[BTN_Y]10|[BTN_LARGEUR]20|[BTN_HAUTEUR]20|[FICHIER_PAGE]perdue.dat|")
           << u8("[TYPE]lien document|[BTN_X]70|[BTN_Y]10|[BTN_LARGEUR]20|[BTN_HAUTEUR]20|[FICHIER_DOCUMENT]fiche élève.html|");
  f.fichier(u8("document/fiche élève.html"), "<p>fiche</p>");
  f.fichier(QStringLiteral("scenario/seule.dat"), "[TYPE]page|[FICHIER_PAGE]seule.dat|[LARGEUR]400|[HAUTEUR]300|\r\n");
  f.fichier(QStringLiteral("scenario/abime.dat"), QByteArray("\x00\x01\x02", 3));
  f.supprime(QStringLiteral("son/musique.wav"));

  const ExportResult result = f.exporte();
  ASSERT_TRUE(result.exporte) << result.erreur.toStdString();
  const QJsonObject p = f.presentation();
  EXPECT_EQ(p.value(u8("format")).toInt(), 1);
  EXPECT_EQ(p.value(u8("titre")).toString(), u8("Essai"));
  EXPECT_EQ(p.value(u8("projet")).toString(), f.descr.first());
  EXPECT_EQ(p.value(u8("depart")).toString(), u8("depart.dat"));

  // Every readable page of the folder, reachable or not, with its records as written.
  const QJsonObject pages = p.value(u8("pages")).toObject();
  EXPECT_EQ(pages.keys(), (QStringList{u8("depart.dat"), u8("seule.dat"), u8("suite.dat")}));
  const QJsonArray depart = pages.value(u8("depart.dat")).toArray();
  ASSERT_EQ(depart.size(), f.depart.size());
  for (qsizetype i = 0; i < f.depart.size(); ++i) EXPECT_EQ(depart.at(i).toString(), f.depart.at(i));
  EXPECT_TRUE(p.value(u8("illisibles")).toObject().contains(u8("abime.dat")));
  EXPECT_EQ(result.pages, 3);

  const QJsonObject cibles = p.value(u8("cibles")).toObject();
  EXPECT_EQ(cibles.value(u8("suite.dat")).toString(), u8("suite.dat"));
  EXPECT_EQ(cibles.value(u8("depart.dat")).toString(), u8("depart.dat"));
  EXPECT_TRUE(cibles.value(u8("perdue.dat")).isNull());

  const QJsonObject fichiers = p.value(u8("fichiers")).toObject();
  EXPECT_EQ(fichiers.value(u8("vignette/chat.png")).toString(), u8("vignette/chat.png"));
  EXPECT_EQ(fichiers.value(u8("son/clic.wav")).toString(), u8("son/clic.wav"));
  EXPECT_EQ(fichiers.value(u8("document/fiche élève.html")).toString(), u8("document/fiche_eleve.html"));
  EXPECT_EQ(f.exporte_(QStringLiteral("document/fiche_eleve.html")), QByteArray("<p>fiche</p>"));
  // A missing background music: no file, and the reason the browser may show.
  ASSERT_TRUE(fichiers.contains(u8("son/musique.wav")));
  EXPECT_TRUE(fichiers.value(u8("son/musique.wav")).isNull());
  const QJsonObject absents = p.value(u8("absents")).toObject();
  EXPECT_TRUE(absents.value(u8("son/musique.wav")).toString().contains(u8("introuvable")));
  EXPECT_TRUE(absents.value(u8("texte/absent.txt")).toString().contains(u8("introuvable")));

  const QJsonObject textes = p.value(u8("textes")).toObject();
  EXPECT_EQ(textes.value(u8("texte/TEXTE.TXT")).toString(), u8("Bonjour les enfants."));

  // The web player's files, the marker of an export; the summary lists what is missing.
  EXPECT_FALSE(f.exporte_(QStringLiteral("index.html")).isEmpty());
  EXPECT_FALSE(f.exporte_(QStringLiteral("scenova.js")).isEmpty());
  EXPECT_TRUE(QFileInfo(f.destination + u'/' + QLatin1String(kMarqueExport)).isFile());
  const QString resume = texte_export(result);
  EXPECT_TRUE(resume.contains(u8("musique.wav"))) << resume.toStdString();
  EXPECT_TRUE(resume.contains(u8("absent.txt")));
  EXPECT_TRUE(resume.contains(u8("abime.dat")));
  EXPECT_TRUE(resume.contains(u8("3 page(s)")));
}

TEST(WebExport, FilesAreNamedAsTheRecordsNameThem) {
  ExportFixture f;
  // On disk "Chat.JPG", in the record "chat.jpg"; names with blanks, "#", "%" and "?".
  f.supprime(QStringLiteral("vignette/chat.png"));
  f.fichier(QStringLiteral("vignette/Chat.JPG"), PresentationFixture::png(QSize(8, 8)));
  f.fichier(u8("son/clic #1 100%?.wav"), "RIFF....WAVE");
  f.depart[3] = u8("[TYPE]vignette|[FICHIER_VIGNETTE]chat.jpg|[X]400|[Y]80|[LARGEUR]160|[HAUTEUR]120|");
  f.depart[4] = u8("[TYPE]son|[FICHIER_SON]clic #1 100%?.wav|[X]700|[Y]20|");
  ASSERT_TRUE(f.exporte().exporte);
  const QJsonObject fichiers = f.presentation().value(u8("fichiers")).toObject();
  EXPECT_EQ(fichiers.value(u8("vignette/chat.jpg")).toString(), u8("vignette/chat.jpg"));
  EXPECT_TRUE(QFileInfo(f.destination + u8("/vignette/chat.jpg")).isFile());
  EXPECT_FALSE(QFileInfo(f.destination + u8("/vignette/Chat.JPG")).exists());
  EXPECT_EQ(fichiers.value(u8("son/clic #1 100%?.wav")).toString(), u8("son/clic_1_100_.wav"));
  EXPECT_TRUE(QFileInfo(f.destination + u8("/son/clic_1_100_.wav")).isFile());
}

TEST(WebExport, OnlyWebAndMailAddressesAreKept) {
  ExportFixture f;
  const char* adresses[] = {"http://ecole.fr", "HTTPS://ecole.fr/a?b=1", "mailto:classe@ecole.fr",
                            "javascript:alert(1)", "file:///etc/passwd", "www.ecole.fr"};
  for (const char* adresse : adresses)
    f.suite << u8("[TYPE]lien web|[BTN_X]1|[BTN_Y]1|[BTN_LARGEUR]5|[BTN_HAUTEUR]5|[LIGNE_ADRESSE]%1|").arg(u8(adresse));
  const ExportResult result = f.exporte();
  ASSERT_TRUE(result.exporte);
  QStringList refusees;
  for (const ExportProblem& p : result.problemes) {
    EXPECT_EQ(p.page, u8("suite.dat"));
    refusees << p.message;
  }
  ASSERT_EQ(refusees.size(), 3) << refusees.join(u'\n').toStdString();
  EXPECT_TRUE(refusees.at(0).contains(u8("javascript:alert(1)")));
  EXPECT_TRUE(refusees.at(1).contains(u8("file:///etc/passwd")));
  EXPECT_TRUE(refusees.at(2).contains(u8("www.ecole.fr")));
}

TEST(WebExport, ThePointerIsAPictureWithItsHotSpot) {
  ExportFixture f;
  QImage fleche(32, 32, QImage::Format_ARGB32);
  fleche.fill(Qt::black);
  ASSERT_TRUE(writeCursor(f.ressources + QStringLiteral("pointeur.cur"), fleche, QPoint(5, 7)));
  ASSERT_TRUE(f.exporte().exporte);
  const QJsonObject pointeur = f.presentation().value(u8("pointeur")).toObject();
  EXPECT_EQ(pointeur.value(u8("url")).toString(), u8("pointeur.png"));
  EXPECT_EQ(pointeur.value(u8("x")).toInt(), 5);
  EXPECT_EQ(pointeur.value(u8("y")).toInt(), 7);
  EXPECT_EQ(QImage(f.destination + u8("/pointeur.png")).size(), QSize(32, 32));
}

TEST(WebExport, WithoutTheWebPlayerNothingIsExported) {
  ExportFixture f;
  QDir(f.ressources + QStringLiteral("web")).removeRecursively();
  const ExportResult result = f.exporte();
  EXPECT_FALSE(result.exporte);
  EXPECT_TRUE(result.erreur.contains(u8("lecteur web"))) << result.erreur.toStdString();
  EXPECT_FALSE(QFileInfo::exists(f.destination));
}
