#pragma once

#include <QString>
#include <QStringList>

class FileStamp;

// A page file: the page record and one object record per line, kept as the strings they are, in
// file order, with readers by kind. Records are never re-formatted, so a page read and written
// back unchanged gives the same bytes. The kinds are read from the records as they are first
// asked for (a reader that goes through the page once looks at each record once), so even the
// const functions change the object: a page is not for use from several threads at once.
class Page {
 public:
  Page() = default;
  // A page holding these records, in this order.
  explicit Page(QStringList records);

  // Appends one record.
  void ajoute(const QString& record);

  // Every record, in file order.
  const QStringList& enregistrements() const { return records_; }
  qsizetype nombre() const { return records_.size(); }
  // The [TYPE] of record i (the reference holds until a record is added).
  const QString& type(qsizetype i) const {
    if (i >= types_.size()) litGenres(i);
    return types_.at(i);
  }

  // The page record (the last one when the file holds several), or the empty string.
  QString page() const;
  // The record of a single object ("titre", "texte", "vignette", "son", "vidéo"): the last
  // record of that kind, or the empty string when the page has none.
  QString objet(const QString& kind) const;
  // The link records, in file order.
  QStringList liens() const;

  // The records in the order the editor writes them: the page, the title, the text zone, the
  // picture thumbnail, the sound, the video, then the links in file order. A later record of a
  // single kind replaces an earlier one; records of unknown kinds are left out.
  QStringList ordre_editeur() const;

 private:
  // Reads the kinds of the records up to record i.
  void litGenres(qsizetype i) const;

  QStringList records_;
  // The kinds of the first types_.size() records.
  mutable QStringList types_;
};

// The five single-object kinds, in the order the editor writes them.
const QStringList& genres_uniques();

// How much of a page file lit_page reads, and what becomes of a larger file.
struct PageReadLimit {
  // Bytes read at most.
  qint64 maxBytes;
  // True: a larger file gives the records of its first maxBytes (the last one may be cut short).
  // False: a larger file is refused as no page at all.
  bool keepsStart;
};

// The editor's: a page it could only read in part is refused, so that it is never saved cut short.
inline constexpr PageReadLimit kEditorPageLimit{64 * 1024 * 1024, false};
// The player's: it shows what the first 64 MB of any page file hold.
inline constexpr PageReadLimit kPlayerPageLimit{64 * 1024 * 1024, true};
// A page chooser's preview: what the first 4 MB hold (page files are small; a preview stays quick).
inline constexpr PageReadLimit kPreviewPageLimit{4 * 1024 * 1024, true};

// Reads a page file within the editor's limit. False, with a French explanation in errorText,
// when the file is missing, is a folder, cannot be read or is too large; a file that reads but
// holds nothing usable gives a page without records. The stamp, when asked for, describes the
// very bytes read.
bool lit_page(const QString& path, Page* page, QString* errorText = nullptr, FileStamp* stamp = nullptr);

// Reads a page file within a limit; the rest as above. A failed read leaves an empty page.
bool lit_page(const QString& path, Page* page, const PageReadLimit& limit, QString* errorText = nullptr,
              FileStamp* stamp = nullptr);

// Writes the page in the editor's order (Windows-1252, CR LF, whole or not at all). False, with a
// French explanation in errorText, when the file could not be written; the old file then stays.
bool ecrit_page(const QString& path, const Page& page, QString* errorText = nullptr);

// The page file name an author typed, made ready for the page record: outer blanks removed and
// ".dat" added when the name ends otherwise (page lists show only "*.dat"). False, with a French
// explanation in errorText, for a name that is empty, names a folder ("/", "\", ".."), or holds
// a character a record cannot store ("|", or one that Windows-1252 lacks).
bool nom_page_valable(const QString& saisie, QString* nom, QString* errorText = nullptr);

// The name proposed for a new page of the scenario folder: "depart.dat" while there is none,
// else "page_" + three digits + ".dat" from the count of page files, moved on to the next number
// while a file or a folder bears that name.
QString nom_page_defaut(const QString& dossierScenario);
