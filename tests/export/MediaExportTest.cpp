/*
 * Checks how the web export converts or copies the media files a presentation uses. Each test adds
 * files with ExportFixture::fichier, names them in page or description records, exports, and reads
 * presentation.js back. Its "fichiers" object maps each file, as the records name it, to its path
 * in the export, or to null when it could not be exported; "absents" then holds the reason.
 * Bitmaps and metafiles become PNG, MIDI becomes Ogg Opus, videos under some names become WebM,
 * and other files are copied, sparse ones keeping their holes.
 */
#include "ExportFixture.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const QString kFixtures = QStringLiteral(SCENOVA_MEDIA_FIXTURES);

QString u8(const char* text) { return QString::fromUtf8(text); }

// An unreadable fixture gives empty bytes. The WebM test asserts its clip is not empty before
// relying on it.
QByteArray fixture(const char* name) {
  QFile file(kFixtures + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A placeable metafile of 200 × 100 units at 100 units an inch: one blue rectangle over it all.
QByteArray metafile() {
  QByteArray records;
  QDataStream out(&records, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  // Each record begins with its own size in 16-bit words: 2 for the 32-bit size, 1 for the
  // function, then one per parameter. The rectangle, with 4 parameters, is 7 words.
  const auto record = [&out](quint16 function, std::initializer_list<qint16> parameters) {
    out << quint32(3 + parameters.size()) << function;
    for (qint16 p : parameters) out << p;
  };
  record(0x020B, {0, 0});                    // window origin
  record(0x020C, {100, 200});                // window extent: height, width
  record(0x02FC, {0, 0x0000, 0x00FF, 0});    // solid brush, blue (COLORREF 0xFF0000)
  record(0x012D, {0});                       // select it
  record(0x041B, {100, 200, 0, 0});          // rectangle: bottom, right, top, left
  // The closing record has function 0 and no parameters, so it is 3 words.
  record(0x0000, {});
  QByteArray file;
  QDataStream head(&file, QIODevice::WriteOnly);
  head.setByteOrder(QDataStream::LittleEndian);
  // The ten header words are XORed together into the checksum written right after them.
  const quint16 key[] = {0xCDD7, 0x9AC6, 0, 0, 0, 200, 100, 100, 0, 0};
  quint16 checksum = 0;
  for (quint16 k : key) {
    head << k;
    checksum ^= k;
  }
  // The size field counts 16-bit words: the 9 words of this second header part plus the records'
  // bytes halved.
  head << checksum << quint16(1) << quint16(9) << quint16(0x0300) << quint32(9 + records.size() / 2) << quint16(1)
       << quint32(7) << quint16(0);
  return file + records;
}

// The fixture with one more record on its start page.
ExportResult exporteAvec(ExportFixture& f, const QString& record) {
  // Appends to the start page, so the records already there keep their indexes in f.depart.
  f.depart << record;
  return f.exporte();
}

}  // namespace

TEST(MediaExport, BitmapsAndMetafilesBecomePng) {
  ExportFixture f;
  QImage bleue(QSize(40, 30), QImage::Format_RGB32);
  bleue.fill(Qt::blue);
  ASSERT_TRUE(bleue.save(f.chemin(QStringLiteral("image/fond.bmp")), "BMP"));
  f.fichier(QStringLiteral("vignette/dessin.WMF"), metafile());
  // Replaces the start page's first record so that the page's background is fond.bmp.
  f.depart[0] = u8("[TYPE]page|[FICHIER_PAGE]depart.dat|[FICHIER_IMAGE_FOND]fond.bmp|[LARGEUR]800|[HAUTEUR]600|");
  const ExportResult result =
      exporteAvec(f, u8("[TYPE]lien vignette|[BTN_X]1|[BTN_Y]1|[BTN_LARGEUR]9|[BTN_HAUTEUR]9|[FICHIER_VIGNETTE]dessin.WMF|"));
  ASSERT_TRUE(result.exporte) << result.erreur.toStdString();
  const QJsonObject fichiers = f.presentation().value(u8("fichiers")).toObject();
  EXPECT_EQ(fichiers.value(u8("image/fond.bmp")).toString(), u8("image/fond.png"));
  // Keys keep the name as written, case included ("dessin.WMF"). Only the exported path takes the
  // .png extension.
  EXPECT_EQ(fichiers.value(u8("vignette/dessin.WMF")).toString(), u8("vignette/dessin.png"));
  EXPECT_TRUE(f.exporte_(QStringLiteral("image/fond.png")).startsWith("\x89PNG"));
  const QImage fond(f.destination + u8("/image/fond.png"));
  EXPECT_EQ(fond.size(), QSize(40, 30));
  EXPECT_EQ(fond.pixelColor(20, 15), QColor(Qt::blue));
  // The metafile drawn at the size the page shows it (96 pixels an inch).
  const QImage dessin(f.destination + u8("/vignette/dessin.png"));
  ASSERT_FALSE(dessin.isNull());
  // 200 × 100 units at 100 units an inch is 2 × 1 inch, which at 96 pixels an inch gives 192 × 96.
  // The tolerance allows for rounding.
  EXPECT_NEAR(dessin.width(), 192, 3);
  EXPECT_NEAR(dessin.height(), 96, 3);
  // The centre falls inside the blue rectangle that covers the whole drawing.
  EXPECT_GT(dessin.pixelColor(dessin.width() / 2, dessin.height() / 2).blue(), 200);
}

TEST(MediaExport, AnUnreadablePictureIsListedAndTheExportGoesOn) {
  ExportFixture f;
  // Begins like a BMP but holds no picture, so decoding fails.
  f.fichier(QStringLiteral("image/fond.bmp"), "BM pas une image");
  f.depart[0] = u8("[TYPE]page|[FICHIER_PAGE]depart.dat|[FICHIER_IMAGE_FOND]fond.bmp|[LARGEUR]800|[HAUTEUR]600|");
  const ExportResult result = f.exporte();
  ASSERT_TRUE(result.exporte);
  const QJsonObject p = f.presentation();
  // The key stays, with a null value, and its reason goes under "absents". The export still
  // succeeds, with exactly one problem.
  EXPECT_TRUE(p.value(u8("fichiers")).toObject().value(u8("image/fond.bmp")).isNull());
  EXPECT_TRUE(p.value(u8("absents")).toObject().value(u8("image/fond.bmp")).toString().contains(u8("ne peut pas être lue")));
  EXPECT_EQ(result.problemes.size(), 1);
}

TEST(MediaExport, MidiMusicBecomesOggOpus) {
  // Needs a fluidsynth program on the search path; without one the test is skipped.
  if (QStandardPaths::findExecutable(QStringLiteral("fluidsynth")).isEmpty()) GTEST_SKIP() << "no fluidsynth";
  ExportFixture f;
  f.fichier(QStringLiteral("son/air.MID"), fixture("note.mid"));
  // Replaces the description's first line to add a MIDI background music.
  f.descr[0] = u8("[TITRE_PRESENTATION]Essai|[DOSSIER_PRESENTATION]essai|[FICHIER_MUSIQUE_0]air.MID|");
  const ExportResult result = f.exporte();
  ASSERT_TRUE(result.exporte) << result.erreur.toStdString();
  EXPECT_TRUE(result.problemes.isEmpty()) << texte_export(result).toStdString();
  EXPECT_EQ(f.presentation().value(u8("fichiers")).toObject().value(u8("son/air.MID")).toString(), u8("son/air.ogg"));
  const QByteArray ogg = f.exporte_(QStringLiteral("son/air.ogg"));
  EXPECT_TRUE(ogg.startsWith("OggS"));
  EXPECT_TRUE(ogg.contains("OpusHead"));
}

TEST(MediaExport, VideosBecomeWebMUnlessBrowsersPlayThem) {
  ExportFixture f;
  const QByteArray clip = fixture("clip.mp4");
  ASSERT_FALSE(clip.isEmpty());
  f.fichier(QStringLiteral("video/clip.mp4"), clip);
  f.fichier(QStringLiteral("video/film.avi"), clip);  // read by its content, whatever its name
  f.depart << u8("[TYPE]vidéo|[FICHIER_VIDEO]clip.mp4|[X]1|[Y]1|[LARGEUR]160|[HAUTEUR]120|");
  const ExportResult result =
      exporteAvec(f, u8("[TYPE]lien vidéo|[BTN_X]1|[BTN_Y]1|[BTN_LARGEUR]9|[BTN_HAUTEUR]9|[FICHIER_VIDEO]film.avi|"));
  ASSERT_TRUE(result.exporte) << result.erreur.toStdString();
  EXPECT_TRUE(result.problemes.isEmpty()) << texte_export(result).toStdString();
  const QJsonObject fichiers = f.presentation().value(u8("fichiers")).toObject();
  // The same bytes are copied unchanged under the .mp4 name, and converted to WebM with VP8 and
  // Opus tracks under the .avi name.
  EXPECT_EQ(fichiers.value(u8("video/clip.mp4")).toString(), u8("video/clip.mp4"));
  EXPECT_EQ(f.exporte_(QStringLiteral("video/clip.mp4")), clip);
  EXPECT_EQ(fichiers.value(u8("video/film.avi")).toString(), u8("video/film.webm"));
  const QByteArray webm = f.exporte_(QStringLiteral("video/film.webm"));
  EXPECT_TRUE(webm.startsWith("\x1a\x45\xdf\xa3"));  // an EBML (WebM) header
  EXPECT_TRUE(webm.contains("V_VP8"));
  EXPECT_TRUE(webm.contains("A_OPUS"));
}

TEST(MediaExport, AVideoThatCannotBeDecodedIsListedWithItsReason) {
  ExportFixture f;
  // Sound data under a video name and plain text under another: neither decodes as video.
  f.fichier(QStringLiteral("video/abimee.mp4"), fixture("garbage.wav"));
  f.fichier(QStringLiteral("video/texte.avi"), "Ceci n’est pas une vidéo.");
  f.depart << u8("[TYPE]vidéo|[FICHIER_VIDEO]abimee.mp4|[X]1|[Y]1|[LARGEUR]160|[HAUTEUR]120|");
  const ExportResult result =
      exporteAvec(f, u8("[TYPE]lien vidéo|[BTN_X]1|[BTN_Y]1|[BTN_LARGEUR]9|[BTN_HAUTEUR]9|[FICHIER_VIDEO]texte.avi|"));
  ASSERT_TRUE(result.exporte) << result.erreur.toStdString();
  const QJsonObject p = f.presentation();
  for (const char* cle : {"video/abimee.mp4", "video/texte.avi"}) {
    EXPECT_TRUE(p.value(u8("fichiers")).toObject().contains(u8(cle))) << cle;
    EXPECT_TRUE(p.value(u8("fichiers")).toObject().value(u8(cle)).isNull()) << cle;
    EXPECT_TRUE(p.value(u8("absents")).toObject().value(u8(cle)).toString().startsWith(u8("La vidéo"))) << cle;
  }
  EXPECT_EQ(result.problemes.size(), 2);
  // A failed conversion leaves no partial WebM file behind.
  EXPECT_FALSE(QFileInfo::exists(f.destination + u8("/video/texte.webm")));
}

TEST(MediaExport, ALongConversionStopsWhenTheExportIsCancelled) {
  ExportFixture f;
  f.fichier(QStringLiteral("video/film.avi"), fixture("clip.mp4"));
  f.depart << u8("[TYPE]vidéo|[FICHIER_VIDEO]film.avi|[X]1|[Y]1|[LARGEUR]160|[HAUTEUR]120|");
  // The author cancels while the video is being converted: the step is told again meanwhile.
  QStringList etapes;
  ExportOptions options;
  options.progression = [&etapes](int, int, const QString& quoi) {
    etapes << quoi;
    // The first report of each step returns true. A second report for the same step, made while
    // the video converts, returns false and cancels.
    return etapes.count(quoi) < 2;
  };
  const ExportResult result = f.exporte(options);
  EXPECT_TRUE(result.annule);
  EXPECT_FALSE(result.exporte);
  EXPECT_EQ(etapes.count(u8("video/film.avi")), 2);
  // The export stopped before writing presentation.js, and the destination was never created.
  EXPECT_FALSE(etapes.contains(u8("presentation.js")));
  EXPECT_FALSE(QFileInfo::exists(f.destination));
}

TEST(MediaExport, ASparseFileIsCopiedWithItsHoles) {
  ExportFixture f;
  // 2 GB that hold a few bytes, as "truncate" makes them.
  constexpr qint64 kTaille = qint64(2) << 30;
  const QString creux = f.fichier(QStringLiteral("document/creux.pdf"), "debut");
  {
    QFile file(creux);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(kTaille));
    // Data goes at the 1 GiB mark; everything between it and the first bytes stays unwritten.
    ASSERT_TRUE(file.seek(kTaille / 2));
    ASSERT_EQ(file.write("milieu"), 6);
  }
  {
    // Only where the file system keeps holes and tells them (as it must, or the copy would be
    // whole and this test would write 2 GB).
    const int fd = ::open(QFile::encodeName(creux).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const off_t trou = ::lseek(fd, 0, SEEK_HOLE);
    ::close(fd);
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(creux).constData(), &etat), 0);
    // Skipped when SEEK_HOLE fails, finds no hole before the end, or the source already uses more
    // than 1 MiB of blocks.
    if (trou < 0 || trou >= kTaille || etat.st_blocks * 512 > (qint64(1) << 20)) GTEST_SKIP() << "no holes on this file system";
  }
  f.depart << u8("[TYPE]lien document|[BTN_X]1|[BTN_Y]1|[BTN_LARGEUR]9|[BTN_HAUTEUR]9|[FICHIER_DOCUMENT]creux.pdf|");
  const ExportResult result = f.exporte();
  ASSERT_TRUE(result.exporte) << result.erreur.toStdString();
  EXPECT_TRUE(result.complet()) << texte_export(result).toStdString();
  const QString copie = f.destination + QStringLiteral("/document/creux.pdf");
  struct stat etat {};
  ASSERT_EQ(::stat(QFile::encodeName(copie).constData(), &etat), 0);
  EXPECT_EQ(etat.st_size, kTaille);
  EXPECT_LT(etat.st_blocks * 512, qint64(1) << 20);  // allocated: a few blocks, not 2 GB
  QFile file(copie);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.read(5), QByteArray("debut"));
  ASSERT_TRUE(file.seek(kTaille / 2 - 4));
  // The four bytes before "milieu" read as zeros, from the hole before it.
  EXPECT_EQ(file.read(10), QByteArray(4, '\0') + "milieu");
  ASSERT_TRUE(file.seek(kTaille - 3));
  // Reading 10 bytes from 3 before the end returns only those 3, all zeros from the trailing hole.
  EXPECT_EQ(file.read(10), QByteArray(3, '\0'));
}
