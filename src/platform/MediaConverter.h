#pragma once

#include <QString>

#include <functional>

// What converts sounds and videos into the formats every web browser plays: GStreamer, in the
// media module, loaded the first time a file is converted.
class MediaConverter {
 public:
  // What a media file holds, as far as the media framework can read it.
  struct Contenu {
    // False when the file cannot be read or decoded; then erreur says why, in French.
    bool lisible = false;
    QString erreur;
    bool video = false;
    bool son = false;
    // An MP4 file whose picture is H.264 and whose sound, if any, is AAC.
    bool mp4H264Aac = false;
  };

  // The formats a file is converted to.
  enum class Format {
    OggOpus,  // sound only: Opus in an Ogg file
    WebM,     // picture in VP8 and sound in Opus, in a WebM file
  };

  virtual ~MediaConverter() = default;

  // What the file at that path holds.
  virtual Contenu examine(const QString& path) = 0;

  // Converts the file into target in that format; continuer is asked now and then and stops the
  // conversion when it answers false. False, with a French explanation, when the conversion
  // failed or was stopped (the target is then removed).
  virtual bool convertit(const QString& source, const QString& target, Format format,
                         const std::function<bool()>& continuer, QString* erreur) = 0;
};

// The media module's converter; nullptr when the module cannot be loaded.
MediaConverter* mediaConverter();
