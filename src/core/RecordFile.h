#pragma once

#include <QHash>
#include <QString>

struct Dossiers;

// The subfolder of a presentation that holds the files of one kind of record field.
enum class FileKind { Image, Scenario, Son, Texte, Vignette, Video, Exe, Document };

// The folder of a kind in the open presentation, as the folder variables give it.
const QString& dossier_du_genre(const Dossiers& dossiers, FileKind kind);

// What became of a file name that a record gives.
struct RecordFile {
  enum class Status {
    Found,           // a regular file of exactly that name
    OtherCase,       // a regular file whose name differs only in letter case
    Missing,         // nothing of that name, in any letter case
    NotRegularFile,  // a folder (or another non-file) bears the name
    NotBareName,     // the name holds a separator or is "." or ".."
    NoName,          // the record names nothing (empty or blanks)
  };
  Status status = Status::NoName;
  // Where the file is, letter case resolved as far as the disk allows; also set for a missing
  // file or a folder, so that callers can name the place. Empty for NotBareName and NoName.
  QString path;

  // True when a regular file was found (in its own letter case or another).
  bool found() const { return status == Status::Found || status == Status::OtherCase; }
};

// The file a record names inside a folder: the exact name, else the name in another letter case.
// The name is taken as the record gives it (outer blanks are part of it).
RecordFile trouve_fichier(const QString& folder, const QString& name);

// The file a record names in the subfolder of its kind of the open presentation.
RecordFile trouve_fichier(const Dossiers& dossiers, FileKind kind, const QString& name);

// The files found during one load of a page, each looked up on disk once however many records
// name it. Clear it when the load starts again (files may have changed in between).
class RecordFileCache {
 public:
  // The file of a kind and name, from the cache or the disk.
  const RecordFile& trouve(const Dossiers& dossiers, FileKind kind, const QString& name);
  // Forgets every file found.
  void clear() { found_.clear(); }

 private:
  QHash<QString, RecordFile> found_;
};
