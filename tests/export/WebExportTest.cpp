/*
 * Checks what a web export writes for a presentation: the data in presentation.js, the names given
 * to its files, the links it keeps, the pointer picture, and the files it refuses. Each test
 * changes the fixture's pages (f.depart, f.suite), its description (f.descr) or its files, exports
 * with ExportFixture::exporte, then reads the JSON back with presentation() and exported bytes
 * with exporte_. Outcomes are checked in three places: presentation.js, the ExportResult's problem
 * and exclusion lists, and the French summary from texte_export.
 */
#include "ExportFixture.h"

#include "export/ExportCommand.h"
#include "export/ExportDestination.h"
#include "platform/Cursor.h"

#include <QDir>
#include <QDirIterator>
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
  // These bytes are no page text, so this page lands under "illisibles" and not under "pages".
  f.fichier(QStringLiteral("scenario/abime.dat"), QByteArray("\x00\x01\x02", 3));
  // Removing the music the description names turns it into a missing file.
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
  // QJsonObject keys come out sorted. seule.dat is listed though no record leads to it, and
  // abime.dat is left out.
  EXPECT_EQ(pages.keys(), (QStringList{u8("depart.dat"), u8("seule.dat"), u8("suite.dat")}));
  const QJsonArray depart = pages.value(u8("depart.dat")).toArray();
  ASSERT_EQ(depart.size(), f.depart.size());
  for (qsizetype i = 0; i < f.depart.size(); ++i) EXPECT_EQ(depart.at(i).toString(), f.depart.at(i));
  EXPECT_TRUE(p.value(u8("illisibles")).toObject().contains(u8("abime.dat")));
  // Three readable pages: depart.dat, seule.dat and suite.dat.
  EXPECT_EQ(result.pages, 3);

  const QJsonObject cibles = p.value(u8("cibles")).toObject();
  EXPECT_EQ(cibles.value(u8("suite.dat")).toString(), u8("suite.dat"));
  EXPECT_EQ(cibles.value(u8("depart.dat")).toString(), u8("depart.dat"));
  // A link to a page that does not exist maps to null.
  EXPECT_TRUE(cibles.value(u8("perdue.dat")).isNull());

  const QJsonObject fichiers = p.value(u8("fichiers")).toObject();
  EXPECT_EQ(fichiers.value(u8("vignette/chat.png")).toString(), u8("vignette/chat.png"));
  EXPECT_EQ(fichiers.value(u8("son/clic.wav")).toString(), u8("son/clic.wav"));
  // The exported name drops the accent and turns the blank into an underscore.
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
  // Replaces records the fixture's start page already holds. The record says "chat.jpg" while the
  // disk holds "Chat.JPG".
  f.depart[3] = u8("[TYPE]vignette|[FICHIER_VIGNETTE]chat.jpg|[X]400|[Y]80|[LARGEUR]160|[HAUTEUR]120|");
  f.depart[4] = u8("[TYPE]son|[FICHIER_SON]clic #1 100%?.wav|[X]700|[Y]20|");
  ASSERT_TRUE(f.exporte().exporte);
  const QJsonObject fichiers = f.presentation().value(u8("fichiers")).toObject();
  EXPECT_EQ(fichiers.value(u8("vignette/chat.jpg")).toString(), u8("vignette/chat.jpg"));
  // The file is found despite the difference in case, and written under the record's spelling
  // only.
  EXPECT_TRUE(QFileInfo(f.destination + u8("/vignette/chat.jpg")).isFile());
  EXPECT_FALSE(QFileInfo(f.destination + u8("/vignette/Chat.JPG")).exists());
  // Each run of other characters becomes one underscore: " #" gives "_" and "%?" gives "_", so
  // "clic #1 100%?" becomes "clic_1_100_".
  EXPECT_EQ(fichiers.value(u8("son/clic #1 100%?.wav")).toString(), u8("son/clic_1_100_.wav"));
  EXPECT_TRUE(QFileInfo(f.destination + u8("/son/clic_1_100_.wav")).isFile());
}

TEST(WebExport, OnlyWebAndMailAddressesAreKept) {
  ExportFixture f;
  const char* adresses[] = {"http://ecole.fr", "HTTPS://ecole.fr/a?b=1", "mailto:classe@ecole.fr",
                            "javascript:alert(1)", "file:///etc/passwd", "www.ecole.fr"};
  // Every address goes on the second page, so each problem must name suite.dat.
  for (const char* adresse : adresses)
    f.suite << u8("[TYPE]lien web|[BTN_X]1|[BTN_Y]1|[BTN_LARGEUR]5|[BTN_HAUTEUR]5|[LIGNE_ADRESSE]%1|").arg(u8(adresse));
  const ExportResult result = f.exporte();
  ASSERT_TRUE(result.exporte);
  QStringList refusees;
  for (const ExportProblem& p : result.problemes) {
    EXPECT_EQ(p.page, u8("suite.dat"));
    refusees << p.message;
  }
  // Three are refused, in record order: the javascript and file schemes and an address with no
  // scheme. http, upper-case HTTPS and mailto are kept.
  ASSERT_EQ(refusees.size(), 3) << refusees.join(u'\n').toStdString();
  EXPECT_TRUE(refusees.at(0).contains(u8("javascript:alert(1)")));
  EXPECT_TRUE(refusees.at(1).contains(u8("file:///etc/passwd")));
  EXPECT_TRUE(refusees.at(2).contains(u8("www.ecole.fr")));
}

TEST(WebExport, ThePointerIsAPictureWithItsHotSpot) {
  ExportFixture f;
  QImage fleche(32, 32, QImage::Format_ARGB32);
  fleche.fill(Qt::black);
  // A cursor in the program folder with its hot spot at (5, 7). The export must carry the spot as
  // x and y beside a PNG of the same 32 × 32 size.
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
  // Without the player's folder, the export fails before creating the destination.
  QDir(f.ressources + QStringLiteral("web")).removeRecursively();
  const ExportResult result = f.exporte();
  EXPECT_FALSE(result.exporte);
  EXPECT_TRUE(result.erreur.contains(u8("lecteur web"))) << result.erreur.toStdString();
  EXPECT_FALSE(QFileInfo::exists(f.destination));
}

TEST(WebExport, FilesOutsideThePresentationAreNeverExported) {
  ExportFixture f;
  // Beside the presentation, in the author's other files.
  const QByteArray secret("SECRET DE L'AUTEUR");
  const QString notes = f.tmp.write(QStringLiteral("secret/notes.txt"), secret);
  const QString photo = f.tmp.write(QStringLiteral("secret/photo.png"), PresentationFixture::png(QSize(4, 4)) + secret);
  const QString voix = f.tmp.write(QStringLiteral("secret/voix.wav"), "RIFF....WAVE" + secret);
  const QString page = f.tmp.write(QStringLiteral("secret/page.dat"), "[TYPE]page|[FICHIER_PAGE]lien.dat|[TITRE]" + secret + "|\r\n");
  // The program folder's parent is "..\": the way up from the presentation to the author's files.
  const QString programme = QDir(f.tmp.path()).dirName();
  const QString lien = u8("[TYPE]lien document|[BTN_X]1|[BTN_Y]1|[BTN_LARGEUR]9|[BTN_HAUTEUR]9|[FICHIER_DOCUMENT]%1|");
  const QString fond = u8("[TYPE]page|[FICHIER_PAGE]depart.dat|[FICHIER_IMAGE_FOND]%1|[LARGEUR]800|[HAUTEUR]600|");
  // Symbolic links in the presentation's folders, to the author's files and to its own files.
  const auto relie = [&f](const QString& cible, const QString& relatif) {
    ASSERT_TRUE(QFile::link(cible, f.chemin(relatif))) << relatif.toStdString();
  };
  // Each of these links sits inside the presentation but points out of it, so the export must
  // judge where a link leads, not where it sits.
  relie(notes, u8("document/lien.pdf"));
  relie(photo, u8("vignette/photo.png"));
  relie(photo, u8("image/fond.png"));
  relie(voix, u8("son/voix.wav"));
  relie(voix, u8("son/musique2.wav"));
  relie(notes, u8("texte/notes.txt"));
  relie(notes, u8("video/film.webm"));
  relie(page, u8("scenario/lien.dat"));
  f.fichier(u8("document/vrai.pdf"), "<p>vrai</p>");
  // These two links resolve inside the presentation and must be exported.
  relie(f.chemin(u8("document/vrai.pdf")), u8("document/interne.pdf"));
  relie(f.chemin(u8("vignette/chat.png")), u8("vignette/chat2.png"));

  const struct {
    const char* quoi;
    QString record;
    QString cle;  // in the export's files, or its texts
  } dehors[] = {
      {"absolute path", lien.arg(notes), u8("document/") + notes},
      {"../ path", lien.arg(u8("../%1/secret/notes.txt").arg(programme)), u8("document/../%1/secret/notes.txt").arg(programme)},
      {"..\\ path", lien.arg(u8("..\\%1\\secret\\notes.txt").arg(programme)), u8("document/..\\%1\\secret\\notes.txt").arg(programme)},
      {"document link", lien.arg(u8("lien.pdf")), u8("document/lien.pdf")},
      {"picture link", u8("[TYPE]vignette|[FICHIER_VIGNETTE]photo.png|[X]1|[Y]1|[LARGEUR]9|[HAUTEUR]9|"), u8("vignette/photo.png")},
      {"background link", {}, u8("image/fond.png")},
      {"sound link", u8("[TYPE]son|[FICHIER_SON]voix.wav|[X]1|[Y]1|"), u8("son/voix.wav")},
      {"music link", {}, u8("son/musique2.wav")},
      {"text link", u8("[TYPE]lien texte|[BTN_X]1|[BTN_Y]1|[BTN_LARGEUR]9|[BTN_HAUTEUR]9|[FICHIER_TEXTE]notes.txt|"),
       u8("texte/notes.txt")},
      {"video link", u8("[TYPE]vidéo|[FICHIER_VIDEO]film.webm|[X]1|[Y]1|[LARGEUR]9|[HAUTEUR]9|"), u8("video/film.webm")},
  };
  // The background and the music have no record in dehors; they come in through the start page's
  // first record and the description.
  f.depart[0] = fond.arg(u8("fond.png"));
  f.descr[0] += u8("[FICHIER_MUSIQUE_1]musique2.wav|");
  for (const auto& c : dehors)
    if (!c.record.isEmpty()) f.depart << c.record;
  // Links that resolve inside the presentation are exported, whatever way they take.
  f.depart << lien.arg(u8("interne.pdf")) << lien.arg(u8("..\\%1\\essai\\document\\vrai.pdf").arg(programme))
           << u8("[TYPE]vignette|[FICHIER_VIGNETTE]chat2.png|[X]1|[Y]1|[LARGEUR]9|[HAUTEUR]9|");

  const ExportResult result = f.exporte();
  ASSERT_TRUE(result.exporte) << result.erreur.toStdString();
  const QJsonObject p = f.presentation();
  const QJsonObject fichiers = p.value(u8("fichiers")).toObject();
  const QJsonObject absents = p.value(u8("absents")).toObject();
  for (const auto& c : dehors) {
    EXPECT_FALSE(fichiers.value(c.cle).isString()) << c.quoi;
    EXPECT_FALSE(p.value(u8("textes")).toObject().contains(c.cle)) << c.quoi;
    // The reason the browser shows in the file's place.
    EXPECT_TRUE(absents.value(c.cle).toString().contains(u8("en dehors du dossier de la présentation"))) << c.quoi;
  }
  EXPECT_FALSE(p.value(u8("pages")).toObject().contains(u8("lien.dat")));
  // The ten cases plus lien.dat, the linked page kept out of "pages", make eleven exclusions, none
  // counted as a problem.
  EXPECT_EQ(result.exclus.size(), qsizetype(std::size(dehors)) + 1);  // and the page
  EXPECT_TRUE(result.problemes.isEmpty()) << texte_export(result).toStdString();

  // Not one byte of the author's files in the export.
  QDirIterator tout(f.destination, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (tout.hasNext()) {
    QFile file(tout.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(secret)) << file.fileName().toStdString();
  }
  EXPECT_EQ(f.exporte_(fichiers.value(u8("document/interne.pdf")).toString()), QByteArray("<p>vrai</p>"));
  // A backslash path that climbs out of the presentation and back into it still reaches vrai.pdf.
  EXPECT_EQ(f.exporte_(fichiers.value(u8("document/..\\%1\\essai\\document\\vrai.pdf").arg(programme)).toString()),
            QByteArray("<p>vrai</p>"));
  EXPECT_FALSE(fichiers.value(u8("vignette/chat2.png")).toString().isEmpty());

  // Said under "À savoir", never "Tout a été exporté"; the command line says it with its status.
  const QString resume = texte_export(result);
  EXPECT_FALSE(resume.contains(u8("Tout a été exporté"))) << resume.toStdString();
  // Only the text from "À savoir :" onward is searched, so the names must appear in that section.
  const QString aSavoir = resume.mid(resume.indexOf(u8("À savoir :")));
  for (const char* nom : {"lien.pdf", "photo.png", "fond.png", "voix.wav", "musique2.wav", "notes.txt", "film.webm", "lien.dat"})
    EXPECT_TRUE(aSavoir.contains(u8(nom))) << nom << "\n" << resume.toStdString();
  EXPECT_TRUE(aSavoir.contains(u8("« lien.pdf » est en dehors du dossier de la présentation : il n’est pas exporté."))) << resume.toStdString();
  // Exclusions alone keep the export from being complete, and the command line then reports
  // kSortieProblemes.
  EXPECT_FALSE(result.complet());
  EXPECT_EQ(commande_export_web(f.dossier, f.destination, f.ressources, nullptr).status, kSortieProblemes);
}
