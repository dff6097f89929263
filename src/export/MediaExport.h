#pragma once

#include "core/RecordFile.h"

#include <QString>

#include <functional>

// What became of one file of the presentation in the export.
struct MediaResult {
  // True when the file was written; then nom is its name in the export.
  bool ecrit = false;
  QString nom;
  // Why it was not written, in French (a file that cannot be read or converted).
  QString raison;
  // True when writing into the export failed (a full disk, a protected folder): the export stops.
  bool echecEcriture = false;
};

// Copies or converts the files that records name into formats every web browser shows or plays:
// pictures other than JPEG, GIF and PNG become PNG, MIDI music is played by fluidsynth into
// Ogg/Opus, sounds browsers do not play become Ogg/Opus, videos become WebM (an MP4 in H.264 and
// AAC stays as it is); documents are copied as they are (a sparse file's holes kept as holes).
class MediaExport {
 public:
  // continuer is asked during long conversions; false stops them.
  explicit MediaExport(std::function<bool()> continuer);

  // The name the file at `source` takes in the export for a record naming it `nom`: the suffix
  // of its format in the export ("fond.bmp" becomes "png"), or empty to keep the record's.
  QString suffixe(const QString& source, FileKind kind);

  // Writes the file at source into the file `cible` in the format its suffix() asks.
  MediaResult exporte(const QString& source, FileKind kind, const QString& cible);

 private:
  enum class Traitement { Copie, Png, OggOpus, Midi, WebM };
  Traitement traitement(const QString& source, FileKind kind);
  MediaResult copie(const QString& source, const QString& cible);
  MediaResult png(const QString& source, const QString& cible);
  MediaResult convertit(const QString& source, const QString& cible, bool video);
  MediaResult midi(const QString& source, const QString& cible);

  std::function<bool()> continuer_;
  // What the examination of a video decided, by path, and why a video could not be read.
  QHash<QString, Traitement> videos_;
  QHash<QString, QString> illisibles_;
};
