/*
 * Builds the output tree from `run`'s chain of steps, which stops at the first step that returns
 * false. Each step reports through `fail`, which prints the reason and returns false. `source_`
 * and `output_` are absolute and end in "/", so every step joins them to a relative path by plain
 * concatenation. Sources are expanded into full records and written in Windows-1252 with CR LF
 * line ends through `QSaveFile`. All pages are read before any is written, because a page link
 * copies fields from the page it leads to.
 */
#include "ResourceBuilder.h"

#include "platform/Cursor.h"
#include "Drawings.h"
#include "SourceRecords.h"
#include "Sounds.h"
#include "core/Record.h"
#include "platform/TextEncoding.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

// The trailing "/" lets callers append a subfolder or file name directly.
const QString kDemo = QStringLiteral("demo/");

// `makeFolders` creates each of these under demo/, whether or not a later step fills it.
const QStringList kSubfolders = {"scenario", "image", "vignette", "texte",
                                 "son",      "video", "exe",      "document"};

}  // namespace

// Both paths are made absolute and given a trailing "/", so a relative path such as
// "demo/son/clic.wav" can be appended as it is.
ResourceBuilder::ResourceBuilder(const QString& sourceFolder, const QString& outputFolder)
    : source_(QDir(sourceFolder).absolutePath() + u'/'),
      output_(QDir(outputFolder).absolutePath() + u'/') {}

// `makeFolders` must come first, because `writeBytes` and `writeImage` do not create folders.
// `writePages` comes last, so it can check for videos already placed in the output. A failure
// stops the chain, but files written before it stay.
bool ResourceBuilder::run() {
  return makeFolders() && drawPictures() && writeSounds() &&
         copyFolder(QStringLiteral("_ressources/documentation")) &&
         copyFolder(QStringLiteral("demo/document")) && writeTexts() && writeDescription() &&
         writePages();
}

// Always false, so callers can write `return fail(...)`.
bool ResourceBuilder::fail(const QString& message) {
  std::fprintf(stderr, "scenova_resources: %s\n", qPrintable(message));
  return false;
}

bool ResourceBuilder::makeFolders() {
  QStringList folders = {QStringLiteral("_ressources/defaut"),
                         QStringLiteral("_ressources/documentation")};
  for (const QString& sub : kSubfolders) folders << kDemo + sub;
  for (const QString& folder : folders) {
    // `mkpath` creates missing parents and also succeeds when the folder already exists.
    if (!QDir().mkpath(output_ + folder)) return fail(QStringLiteral("cannot create ") + folder);
  }
  return true;
}

bool ResourceBuilder::writeBytes(const QString& relative, const QByteArray& bytes) {
  QSaveFile file(output_ + relative);
  // A short write counts as failure. Until `commit` succeeds, any file already at the target is
  // left unchanged.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return fail(QStringLiteral("cannot write ") + relative);
  }
  return true;
}

bool ResourceBuilder::writeImage(const QString& relative, const QImage& image, const char* format) {
  QSaveFile file(output_ + relative);
  // Only BMP output is converted to an RGB888 copy; other formats get the image as drawn. The
  // quality of 90 is passed to every format.
  const QImage stored = qstrcmp(format, "BMP") == 0 ? image.convertToFormat(QImage::Format_RGB888) : image;
  if (!file.open(QIODevice::WriteOnly) || !stored.save(&file, format, 90) || !file.commit()) {
    return fail(QStringLiteral("cannot write the picture ") + relative);
  }
  return true;
}

bool ResourceBuilder::drawPictures() {
  QPoint hotSpot;
  const QImage pointer = Drawings::hand(&hotSpot);
  // `Drawings::hand` fills `hotSpot`, which `writeCursor` stores in the cursor file.
  if (!writeCursor(output_ + QStringLiteral("_ressources/pointeur.cur"), pointer, hotSpot)) {
    return fail(QStringLiteral("cannot write the pointer"));
  }
  return writeImage(QStringLiteral("fond.jpg"), Drawings::splash(), "JPEG") &&
         writeImage(kDemo + QStringLiteral("image/ecole.jpg"), Drawings::schoolYard(), "JPEG") &&
         writeImage(kDemo + QStringLiteral("image/carte.bmp"), Drawings::villageMap(), "BMP") &&
         writeImage(kDemo + QStringLiteral("vignette/chat.jpg"), Drawings::cat(), "JPEG") &&
         writeImage(kDemo + QStringLiteral("vignette/ecole.jpg"), Drawings::school(), "JPEG");
}

bool ResourceBuilder::writeSounds() {
  return writeBytes(kDemo + QStringLiteral("son/carillon.wav"), Sounds::carillon()) &&
         writeBytes(kDemo + QStringLiteral("son/musique.wav"), Sounds::musique()) &&
         writeBytes(kDemo + QStringLiteral("son/clic.wav"), Sounds::clic()) &&
         writeBytes(kDemo + QStringLiteral("son/fanfare.wav"), Sounds::fanfare());
}

bool ResourceBuilder::copyFolder(const QString& relative) {
  const QDir dir(source_ + relative);
  // Copies only plain files, sorted by name and without recursion, to the same relative path under
  // the output. A source folder that lists no files copies nothing and succeeds.
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
    QFile in(dir.filePath(name));
    if (!in.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read ") + in.fileName());
    if (!writeBytes(relative + u'/' + name, in.readAll())) return false;
  }
  return true;
}

// On failure `*ok` is false, the reason is printed and the result is empty; otherwise the file is
// decoded as UTF-8.
QString ResourceBuilder::readSource(const QString& relative, bool* ok) {
  QFile in(source_ + relative);
  *ok = in.open(QIODevice::ReadOnly);
  if (!*ok) {
    fail(QStringLiteral("cannot read ") + in.fileName());
    return {};
  }
  return QString::fromUtf8(in.readAll());
}

// Every line, including the last, is followed by CR LF, so {"a", "b"} becomes "a\r\nb\r\n". On
// failure the message names the first character with no Windows-1252 byte, and `*bytes` may
// already hold the earlier lines.
bool ResourceBuilder::encode1252(const QString& relative, const QStringList& lines, QByteArray* bytes) {
  bytes->clear();
  for (const QString& line : lines) {
    QByteArray encoded;
    if (!Windows1252::encode(line, &encoded)) {
      return fail(QStringLiteral("%1: \"%2\" has no Windows-1252 byte")
                      .arg(relative, Windows1252::firstUnencodable(line)));
    }
    bytes->append(encoded);
    bytes->append("\r\n");
  }
  return true;
}

bool ResourceBuilder::writeTexts() {
  const QString folder = kDemo + QStringLiteral("texte/");
  // Each file in texte/ is written back under the same name, re-encoded from UTF-8 to Windows-1252
  // with CR LF.
  for (const QString& name : QDir(source_ + folder).entryList(QDir::Files, QDir::Name)) {
    bool ok = false;
    const QString text = readSource(folder + name, &ok);
    QByteArray bytes;
    if (!ok || !encode1252(folder + name, TextEncoding::splitLines(text), &bytes) ||
        !writeBytes(folder + name, bytes)) {
      return false;
    }
  }
  return true;
}

bool ResourceBuilder::writeRecords(const QString& relative, const QStringList& records) {
  QByteArray bytes;
  return encode1252(relative, records, &bytes) && writeBytes(relative, bytes);
}

bool ResourceBuilder::writeDescription() {
  const QString relative = kDemo + QStringLiteral("descr.txt");
  bool ok = false;
  const QStringList sources = SourceRecords::records(readSource(relative, &ok));
  if (!ok) return false;
  // Exactly one record is accepted; `expand` signals its error with an empty result.
  if (sources.size() != 1) return fail(relative + QStringLiteral(" must hold one record"));
  QString error;
  const QString record = SourceRecords::expand(sources.first(), &error);
  if (record.isEmpty()) return fail(relative + QStringLiteral(": ") + error);
  return writeRecords(relative, {record});
}

bool ResourceBuilder::readPages(QHash<QString, QStringList>* pages) {
  const QString folder = kDemo + QStringLiteral("scenario/");
  // Only "*.dat" files are read, and each page is stored under its file name.
  for (const QString& name : QDir(source_ + folder).entryList({"*.dat"}, QDir::Files, QDir::Name)) {
    bool ok = false;
    const QStringList sources = SourceRecords::records(readSource(folder + name, &ok));
    if (!ok) return false;
    QStringList records;
    for (const QString& source : sources) {
      QString error;
      records << SourceRecords::expand(source, &error);
      // `expand` returns an empty string on error, so the record just appended shows whether it
      // succeeded.
      if (records.last().isEmpty()) return fail(folder + name + QStringLiteral(": ") + error);
    }
    // The first record must be of type "page" and name its own file; `completePageLinks` relies on
    // this when it reads a target page's first record.
    if (records.isEmpty() || lit_champ(QStringLiteral("[TYPE]"), records.first()) != u"page" ||
        lit_champ(QStringLiteral("[FICHIER_PAGE]"), records.first()) != name) {
      return fail(folder + name + QStringLiteral(" must start with its own page record"));
    }
    pages->insert(name, records);
  }
  return true;
}

// A page link carries the size and look of the page it leads to, as the editor's link dialog
// stores them.
bool ResourceBuilder::completePageLinks(QHash<QString, QStringList>* pages) {
  // Links read their targets from this copy, taken before any record in `pages` is changed in
  // place.
  const QHash<QString, QStringList> read = *pages;
  const QStringList copied = {"[LARGEUR]", "[HAUTEUR]", "[FICHIER_IMAGE_FOND]", "[COULEUR_FOND]"};
  for (auto it = pages->begin(); it != pages->end(); ++it) {
    for (QString& record : it.value()) {
      if (lit_champ(QStringLiteral("[TYPE]"), record) != u"lien page") continue;
      const QString target = lit_champ(QStringLiteral("[FICHIER_PAGE]"), record);
      if (!read.contains(target)) return fail(it.key() + QStringLiteral(" links to a missing page ") + target);
      // The first record of a page is its page record, as `readPages` checked.
      const QString page = read.value(target).first();
      // Each of the four fields is set to the target page's value, so the link holds the target's
      // size, background picture and background colour.
      for (const QString& key : copied) record = ecrit_champ(key, record, lit_champ(key, page));
    }
  }
  return true;
}

// The video is made by gst-launch-1.0 before this program runs; when that could not be done,
// the records that would show it are left out so that every file a page names exists.
void ResourceBuilder::dropMissingVideos(QStringList* records) const {
  // Walking backwards keeps the indices still to visit valid after `removeAt`.
  for (qsizetype i = records->size() - 1; i >= 0; --i) {
    const QString file = lit_champ(QStringLiteral("[FICHIER_VIDEO]"), records->at(i)).trimmed();
    // Records with no [FICHIER_VIDEO] value are kept. The video is looked up in the output's
    // demo/video/ folder, not in the sources.
    if (file.isEmpty() || QFile::exists(output_ + kDemo + QStringLiteral("video/") + file)) continue;
    std::fprintf(stderr, "scenova_resources: warning: no video %s, its record is left out\n",
                 qPrintable(file));
    records->removeAt(i);
  }
}

bool ResourceBuilder::writePages() {
  QHash<QString, QStringList> pages;
  if (!readPages(&pages) || !completePageLinks(&pages)) return false;
  // The start page is checked only after every page has been read and its links completed; pages
  // are then written in the hash's order.
  if (!pages.contains(QStringLiteral("depart.dat"))) return fail(QStringLiteral("no start page depart.dat"));
  for (auto it = pages.begin(); it != pages.end(); ++it) {
    dropMissingVideos(&it.value());
    if (!writeRecords(kDemo + QStringLiteral("scenario/") + it.key(), it.value())) return false;
  }
  return true;
}
