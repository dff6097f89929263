// Checks the program folder as the build leaves it: the demo presentation's records, texts and
// media, the pointer, the splash picture and the documentation.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QStringDecoder>
#include <QtEndian>

#include "core/DefaultRecords.h"
#include "core/Presentations.h"
#include "core/Record.h"
#include "platform/Windows1252.h"

namespace {

// The folder comes from SCENOVA_PROGRAM_DIR with native separators turned into "/". A trailing "/"
// is added so names can be appended directly.
QString programFolder() { return QDir::fromNativeSeparators(qEnvironmentVariable("SCENOVA_PROGRAM_DIR")) + u'/'; }

QString demoFolder() { return programFolder() + QStringLiteral("demo/"); }

QByteArray readBytes(const QString& path) {
  QFile f(path);
  // A file that cannot be opened reads as empty; tests that need content assert it is not empty.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isFile(const QString& path) { return QFileInfo(path).isFile(); }

// The keys of a record's fields, in order.
QStringList keys(const QString& record) {
  QStringList out;
  // Keys are read from the start of the record. Each key runs from "[" to its "]", and the next
  // key starts just after the following "|". Reading stops at the first field that doesn't start
  // with "[" or lacks "]" or "|". Example: "[A]x|[B]y|" gives "[A]" and "[B]".
  for (qsizetype at = 0; at < record.size() && record[at] == u'[';) {
    const qsizetype close = record.indexOf(u']', at);
    const qsizetype bar = record.indexOf(u'|', close);
    if (close < 0 || bar < 0) break;
    out << record.mid(at, close - at + 1);
    at = bar + 1;
  }
  return out;
}

// The lines of a record or text file written in Windows-1252 with CR LF.
QStringList lines(const QString& path) {
  QString text = Windows1252::decode(readBytes(path));
  // Dropping the final CR LF keeps split from adding an empty last line: "a\r\nb\r\n" gives "a"
  // and "b".
  if (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
  return text.split(QStringLiteral("\r\n"));
}

QString type(const QString& record) { return lit_champ(QStringLiteral("[TYPE]"), record); }

QStringList pageFiles() {
  // Only *.dat files are taken, sorted by name.
  return QDir(demoFolder() + QStringLiteral("scenario")).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
}

// Every file written in Windows-1252 with CR LF: the description, the pages and the texts.
QStringList eightBitFiles() {
  // The description comes first, then every page, then every file in texte.
  QStringList out = {demoFolder() + QStringLiteral("descr.txt")};
  for (const QString& page : pageFiles()) out << demoFolder() + QStringLiteral("scenario/") + page;
  for (const QString& text : QDir(demoFolder() + QStringLiteral("texte")).entryList(QDir::Files)) {
    out << demoFolder() + QStringLiteral("texte/") + text;
  }
  return out;
}

// The build leaves the video out (and the records that show it) when it cannot encode one.
bool videoMade() { return !QDir(demoFolder() + QStringLiteral("video")).isEmpty(QDir::Files); }

bool validUtf8(const QByteArray& bytes) {
  // The bytes are decoded only to see whether the UTF-8 decoder flags an error; the decoded text
  // itself is not used.
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString ignored = decoder(bytes);
  return !decoder.hasError();
}

const QString kDescr = QStringLiteral("descr.txt");

TEST(DemoDescription, IsTheProjectRecordInTheDefaultFieldOrder) {
  const QStringList descr = lines(demoFolder() + kDescr);
  ASSERT_EQ(descr.size(), 1);
  const QString& record = descr.first();
  // The fields must be in exactly the order of the default project record.
  EXPECT_EQ(keys(record), keys(enreg_defaut(QStringLiteral("projet"))));
  EXPECT_EQ(lit_champ(QStringLiteral("[VERSION]"), record), QStringLiteral("3"));
  EXPECT_EQ(lit_champ(QStringLiteral("[TITRE_PRESENTATION]"), record), QStringLiteral("Découverte de Scenova"));
  EXPECT_EQ(lit_champ(QStringLiteral("[DOSSIER_PRESENTATION]"), record), QStringLiteral("demo"));
  EXPECT_EQ(lit_entier_champ(QStringLiteral("[BOUTONS_NAVIGATION]"), record), 1);
  EXPECT_EQ(lit_entier_champ(QStringLiteral("[BARRE_TACHES]"), record), 0);

  // A dark blue: COLORREF 0x00BBGGRR with blue ahead and every channel dark.
  const int colour = lit_entier_champ(QStringLiteral("[COULEUR_ARRIERE_PLAN]"), record);
  // Example: 0x00400000 gives red 0, green 0 and blue 64, which passes all four checks.
  const int red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  EXPECT_GT(blue, red);
  EXPECT_GT(blue, green);
  EXPECT_LT(blue, 128);
  // The top byte of a COLORREF stays zero.
  EXPECT_EQ(colour >> 24, 0);
}

TEST(DemoDescription, NamesOneBackgroundMusicThatExists) {
  const QString record = lines(demoFolder() + kDescr).first();
  const QString music = lit_champ(QStringLiteral("[FICHIER_MUSIQUE_0]"), record);
  EXPECT_TRUE(isFile(demoFolder() + QStringLiteral("son/") + music)) << qPrintable(music);
  // Both channels of the first track's volume must be within 1 to 100.
  for (const char* key : {"[VOLUME_G_0]", "[VOLUME_D_0]"}) {
    const int volume = lit_entier_champ(QString::fromLatin1(key), record);
    EXPECT_GT(volume, 0) << key;
    EXPECT_LE(volume, 100) << key;
  }
  for (int i = 1; i < 4; ++i) {
    // Unused tracks 1 to 3 each hold a single space.
    EXPECT_EQ(lit_champ(QStringLiteral("[FICHIER_MUSIQUE_%1]").arg(i), record), QStringLiteral(" ")) << i;
  }
}

TEST(DemoDescription, DemoIsListedAndResourcesAreNot) {
  QStringList folders;
  for (const QString& entry : liste_presentations(programFolder())) {
    // The folder name is taken back from each list entry. The demo's entry must start with its
    // title followed by padding.
    folders << QDir(dossier_entree(entry)).dirName();
    if (folders.last() == QStringLiteral("demo")) {
      EXPECT_TRUE(entry.startsWith(QStringLiteral("Découverte de Scenova ")));
    }
  }
  EXPECT_TRUE(folders.contains(QStringLiteral("demo")));
  EXPECT_FALSE(folders.contains(QStringLiteral("_ressources")));
}

TEST(EightBitFiles, AreWindows1252WithCrLfLineEnds) {
  const QStringList files = eightBitFiles();
  // There must be at least the description, five pages and three texts.
  ASSERT_GE(files.size(), 1 + 5 + 3);
  for (const QString& path : files) {
    SCOPED_TRACE(path.toStdString());
    const QByteArray bytes = readBytes(path);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Every LF must follow a CR, and every CR must be followed by an LF.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
      } else if (bytes[i] == '\r') {
        EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at " << i;
      }
    }
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "byte-order mark";
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    // Pure ASCII passes. Otherwise the bytes must not be valid UTF-8: a Windows-1252 accent such
    // as a lone 0xE9 is not valid UTF-8, while text saved as UTF-8 would decode cleanly.
    EXPECT_TRUE(ascii || !validUtf8(bytes)) << "written as UTF-8";
  }
}

TEST(EightBitFiles, VideoKindsAreStoredWithTheByteE9) {
  if (!videoMade()) GTEST_SKIP() << "no video could be encoded on this machine";
  QByteArray all;
  for (const QString& page : pageFiles()) all += readBytes(demoFolder() + QStringLiteral("scenario/") + page);
  EXPECT_TRUE(all.contains("[TYPE]vid\xE9o|"));
  EXPECT_TRUE(all.contains("[TYPE]lien vid\xE9o|"));
  // 0xE9 is "é" in Windows-1252. Its UTF-8 form, C3 A9, must not appear anywhere in the pages.
  EXPECT_FALSE(all.contains("vid\xC3\xA9o"));
}

TEST(EightBitFiles, StartTextShowsAccentsAndAccessKeys) {
  const QByteArray bytes = readBytes(demoFolder() + QStringLiteral("texte/ACCUEIL.TXT"));
  const QString text = Windows1252::decode(bytes);
  EXPECT_TRUE(text.contains(u'é'));
  // In the access-key convention, "&&" shows a single ampersand.
  EXPECT_TRUE(text.contains(QStringLiteral("R&&D")));
  // A single "&" before a letter: an access key.
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|[^&])&[A-Za-z]"))));
  // Counted after CR LF splitting, so it needs at least three lines.
  EXPECT_GE(lines(demoFolder() + QStringLiteral("texte/ACCUEIL.TXT")).size(), 3) << "a few paragraphs";
}

class DemoPages : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each page file's records are stored under its file name. There must be at least five pages,
    // and the start page must be one of them.
    for (const QString& name : pageFiles()) pages_.insert(name, lines(demoFolder() + QStringLiteral("scenario/") + name));
    ASSERT_GE(pages_.size(), 5);
    ASSERT_TRUE(pages_.contains(QStringLiteral("depart.dat")));
  }

  // Maps a page file name to its records, in file order.
  QHash<QString, QStringList> pages_;
};

TEST_F(DemoPages, RecordsHaveKnownKindsInTheDefaultFieldOrder) {
  for (auto it = pages_.cbegin(); it != pages_.cend(); ++it) {
    for (const QString& record : it.value()) {
      SCOPED_TRACE((it.key() + u' ' + record).toStdString());
      const QString kind = type(record);
      const QString defaut = enreg_defaut(kind);
      // An unknown kind has no default record.
      ASSERT_FALSE(defaut.isEmpty()) << "unknown kind";
      EXPECT_NE(kind, QStringLiteral("défaut"));
      // Keys must be in the order of that kind's default record, and the record must end with "|".
      EXPECT_EQ(keys(record), keys(defaut));
      EXPECT_TRUE(record.endsWith(u'|'));
      // A tooltip may be at most 64 characters.
      EXPECT_LE(lit_champ(QStringLiteral("[INFO_BULLE]"), record).size(), 64) << "longer than the editor allows";
    }
  }
}

TEST_F(DemoPages, StartWithTheirOwnPageRecordAndFitTheScreen) {
  // Each of these kinds may appear at most once on a page.
  const QStringList once = {"page", "titre", "texte", "vignette", "son", "vidéo"};
  for (auto it = pages_.cbegin(); it != pages_.cend(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    const QString page = it.value().first();
    EXPECT_EQ(type(page), QStringLiteral("page"));
    // A page's first record is its page record, and it names its own file.
    EXPECT_EQ(lit_champ(QStringLiteral("[FICHIER_PAGE]"), page), it.key());
    EXPECT_LE(lit_entier_champ(QStringLiteral("[LARGEUR]"), page), 1024);
    // Every page fits in 1024 by 700.
    EXPECT_LE(lit_entier_champ(QStringLiteral("[HAUTEUR]"), page), 700);
    for (const QString& kind : once) {
      const auto count = std::count_if(it.value().begin(), it.value().end(),
                                       [&](const QString& r) { return type(r) == kind; });
      EXPECT_LE(count, 1) << qPrintable(kind);
    }
  }
}

TEST_F(DemoPages, PicturePagesHaveTheSizeOfTheirPicture) {
  int picturePages = 0;
  for (auto it = pages_.cbegin(); it != pages_.cend(); ++it) {
    const QString page = it.value().first();
    // Trimming makes a blank field count as no picture.
    const QString picture = lit_champ(QStringLiteral("[FICHIER_IMAGE_FOND]"), page).trimmed();
    if (picture.isEmpty()) {
      // A page with no picture must have the "vide" look. A page with a picture must have the
      // "image" look and exactly that picture's pixel size.
      EXPECT_EQ(lit_champ(QStringLiteral("[ASPECT_PAGE]"), page), QStringLiteral("vide")) << qPrintable(it.key());
      continue;
    }
    ++picturePages;
    EXPECT_EQ(lit_champ(QStringLiteral("[ASPECT_PAGE]"), page), QStringLiteral("image")) << qPrintable(it.key());
    // QImageReader reads the size from the file header. A missing or unreadable picture gives an
    // invalid size, which then fails the comparison.
    const QSize size = QImageReader(demoFolder() + QStringLiteral("image/") + picture).size();
    EXPECT_EQ(size, QSize(lit_entier_champ(QStringLiteral("[LARGEUR]"), page),
                          lit_entier_champ(QStringLiteral("[HAUTEUR]"), page)))
        << qPrintable(it.key());
  }
  EXPECT_GE(picturePages, 2);
}

TEST_F(DemoPages, EveryNamedFileExistsInItsSubfolder) {
  // Each file field is paired with the demo subfolder its file must be in.
  const std::pair<const char*, const char*> folders[] = {
      {"[FICHIER_IMAGE_FOND]", "image"}, {"[FICHIER_VIGNETTE]", "vignette"}, {"[FICHIER_TEXTE]", "texte"},
      {"[FICHIER_SON]", "son"},          {"[FICHIER_VIDEO]", "video"},       {"[FICHIER_PAGE]", "scenario"},
      {"[FICHIER_DOCUMENT]", "document"}};
  int named = 0;
  for (auto it = pages_.cbegin(); it != pages_.cend(); ++it) {
    for (const QString& record : it.value()) {
      for (const auto& [key, folder] : folders) {
        const QString name = lit_champ(QString::fromLatin1(key), record).trimmed();
        if (name.isEmpty()) continue;
        SCOPED_TRACE((it.key() + u' ' + QString::fromLatin1(key) + u' ' + name).toStdString());
        ++named;
        // A name holding a separator or ".." is not a bare name.
        EXPECT_FALSE(name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral(".."))) << "not a bare name";
        EXPECT_TRUE(isFile(demoFolder() + QString::fromLatin1(folder) + u'/' + name)) << "missing";
      }
    }
  }
  // At least 20 file names must be found across all records.
  EXPECT_GE(named, 20);
}

TEST_F(DemoPages, UseEveryObjectKind) {
  QSet<QString> used;
  for (const QStringList& records : std::as_const(pages_)) {
    for (const QString& record : records) used.insert(type(record));
  }
  QStringList kinds = {"page", "titre", "texte", "vignette", "son", "lien page", "lien texte", "lien vignette",
                       "lien son", "lien application", "lien web", "lien document", "lien sortie"};
  // The two video kinds are required only when the build could make a video.
  if (videoMade()) kinds << QStringLiteral("vidéo") << QStringLiteral("lien vidéo");
  for (const QString& kind : kinds) EXPECT_TRUE(used.contains(kind)) << qPrintable(kind);
}

TEST_F(DemoPages, AllPagesReachableFromTheStartAndEachLeadsHome) {
  // A breadth-first walk from depart.dat follows the targets of "lien page" records. A target with
  // no page file yields no records through value(), so the walk stops there.
  QSet<QString> reached = {QStringLiteral("depart.dat")};
  QStringList todo = {QStringLiteral("depart.dat")};
  while (!todo.isEmpty()) {
    const QString page = todo.takeFirst();
    for (const QString& record : pages_.value(page)) {
      if (type(record) != QStringLiteral("lien page")) continue;
      const QString target = lit_champ(QStringLiteral("[FICHIER_PAGE]"), record);
      if (!reached.contains(target)) {
        reached.insert(target);
        todo << target;
      }
    }
  }
  for (auto it = pages_.cbegin(); it != pages_.cend(); ++it) {
    // Every page must be reached from the start. Every page other than the start must also link
    // back to depart.dat.
    EXPECT_TRUE(reached.contains(it.key())) << qPrintable(it.key());
    if (it.key() == QStringLiteral("depart.dat")) continue;
    const bool home = std::any_of(it.value().begin(), it.value().end(), [](const QString& r) {
      return type(r) == QStringLiteral("lien page") &&
             lit_champ(QStringLiteral("[FICHIER_PAGE]"), r) == QStringLiteral("depart.dat");
    });
    EXPECT_TRUE(home) << qPrintable(it.key()) << " has no link back to the start page";
  }
}

TEST_F(DemoPages, PageLinksCarryTheirTargetsSize) {
  for (const QStringList& records : std::as_const(pages_)) {
    for (const QString& record : records) {
      if (type(record) != QStringLiteral("lien page")) continue;
      const QString target = pages_.value(lit_champ(QStringLiteral("[FICHIER_PAGE]"), record)).value(0);
      for (const char* key : {"[LARGEUR]", "[HAUTEUR]"}) {
        // A page link's width and height must equal those of its target's page record.
        EXPECT_EQ(lit_champ(QString::fromLatin1(key), record), lit_champ(QString::fromLatin1(key), target))
            << qPrintable(record);
      }
    }
  }
}

TEST_F(DemoPages, FrameButtonsShowAllSixShapesAndAnInvisibleZoneHasATooltip) {
  QSet<int> shapes;
  bool invisibleWithTooltip = false;
  for (const QStringList& records : std::as_const(pages_)) {
    for (const QString& record : records) {
      const QString look = lit_champ(QStringLiteral("[BTN_ASPECT]"), record);
      // The frame shape numbers used by "cadre" buttons are gathered, and all six, 0 to 5, must
      // appear.
      if (look == QStringLiteral("cadre")) shapes.insert(lit_entier_champ(QStringLiteral("[BTN_FORME_CADRE]"), record));
      // An "invisible" button counts only if its tooltip is not blank.
      if (look == QStringLiteral("invisible") && !lit_champ(QStringLiteral("[INFO_BULLE]"), record).trimmed().isEmpty()) {
        invisibleWithTooltip = true;
      }
    }
  }
  EXPECT_EQ(shapes, (QSet<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(invisibleWithTooltip);
}

TEST(Pointer, IsA32By32CursorWithItsHotSpotInside) {
  const QByteArray cur = readBytes(programFolder() + QStringLiteral("_ressources/pointeur.cur"));
  // 6 bytes of header, a 16-byte directory entry, a 40-byte bitmap header, 32×32 pixels at 4 bytes
  // each, and a 1-bit AND mask of 32 rows at 4 bytes each, for 4286 bytes in all.
  ASSERT_EQ(cur.size(), 6 + 16 + 40 + 32 * 32 * 4 + 32 * 4);
  const auto* b = reinterpret_cast<const uchar*>(cur.constData());
  EXPECT_EQ(qFromLittleEndian<quint16>(b + 0), 0);
  EXPECT_EQ(qFromLittleEndian<quint16>(b + 2), 2) << "resource type cursor";
  // The three header words are reserved (0), resource type, and image count (1).
  EXPECT_EQ(qFromLittleEndian<quint16>(b + 4), 1);
  // The directory entry's width and height bytes.
  EXPECT_EQ(b[6], 32);
  EXPECT_EQ(b[7], 32);
  // In a cursor's directory entry, offsets 10 and 12 hold the hot spot.
  EXPECT_LT(qFromLittleEndian<quint16>(b + 10), 32) << "hot spot x";
  EXPECT_LT(qFromLittleEndian<quint16>(b + 12), 32) << "hot spot y";
  // The image data size is the whole file minus the 22 header bytes, and the data starts at offset
  // 22.
  EXPECT_EQ(qFromLittleEndian<quint32>(b + 14), quint32(cur.size() - 22));
  EXPECT_EQ(qFromLittleEndian<quint32>(b + 18), 22u);
  // A 40-byte BITMAPINFOHEADER.
  EXPECT_EQ(qFromLittleEndian<quint32>(b + 22), 40u);
  // The bitmap height is 64, twice the 32 rows, because it counts both the colour rows and the
  // mask rows.
  EXPECT_EQ(qFromLittleEndian<qint32>(b + 30), 64) << "colour and mask rows";
  EXPECT_EQ(qFromLittleEndian<quint16>(b + 36), 32) << "bits per pixel";
  const QImage image = QImageReader(programFolder() + QStringLiteral("_ressources/pointeur.cur")).read();
  EXPECT_EQ(image.size(), QSize(32, 32));
  // Some pixels are drawn, some are transparent.
  const QByteArray mask = cur.right(32 * 4);
  // The mask may be neither all 0xFF nor all zero.
  EXPECT_NE(mask.count('\xFF'), mask.size());
  EXPECT_NE(mask.count('\0'), mask.size());
}

TEST(ShippedFiles, SplashDocumentationAndFoldersArePresent) {
  // The splash picture is 640 by 400.
  EXPECT_EQ(QImageReader(programFolder() + QStringLiteral("fond.jpg")).size(), QSize(640, 400));
  const QByteArray doc = readBytes(programFolder() + QStringLiteral("_ressources/documentation/accueil.htm"));
  EXPECT_TRUE(validUtf8(doc));
  // The documentation must be valid UTF-8 and declare that charset.
  EXPECT_TRUE(doc.contains("<meta charset=\"utf-8\">"));
  EXPECT_TRUE(QString::fromUtf8(doc).contains(QStringLiteral("présentation")));
  EXPECT_TRUE(QFileInfo(programFolder() + QStringLiteral("_ressources/defaut")).isDir());
  // All eight demo subfolders must exist, even those holding no files.
  for (const char* sub : {"scenario", "image", "vignette", "texte", "son", "video", "exe", "document"}) {
    EXPECT_TRUE(QFileInfo(demoFolder() + QString::fromLatin1(sub)).isDir()) << sub;
  }
}

TEST(ShippedFiles, SoundsArePcmWavesOfTheirLengths) {
  struct Case {
    const char* file;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {{"carillon.wav", 1.5, 3}, {"musique.wav", 18, 25}, {"clic.wav", 0.01, 0.3}, {"fanfare.wav", 1, 2.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QByteArray wav = readBytes(demoFolder() + QStringLiteral("son/") + QString::fromLatin1(c.file));
    ASSERT_GT(wav.size(), 44);
    const auto* b = reinterpret_cast<const uchar*>(wav.constData());
    // A RIFF file whose bytes 8 to 15 read "WAVEfmt ".
    EXPECT_TRUE(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ");
    // An audio format of 1 at offset 20 means PCM.
    EXPECT_EQ(qFromLittleEndian<quint16>(b + 20), 1) << "PCM";
    // Length is the data size at offset 40 divided by the byte rate at offset 28. This assumes the
    // data chunk directly follows a 16-byte fmt chunk. Example: 176400 bytes at 88200 bytes per
    // second gives 2 seconds.
    const double seconds = double(qFromLittleEndian<quint32>(b + 40)) / qFromLittleEndian<quint32>(b + 28);
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
  }
}

}  // namespace
