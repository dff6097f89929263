/*
 * Decides, for each media file of a presentation, how it enters the web export (copied, redrawn as
 * PNG, converted to Ogg Opus or WebM, or MIDI played into sound first) and carries that out.
 * traitement makes the choice, suffixe gives the new extension and exporte writes the file. MP4
 * videos are examined once and the answer is kept in videos_, and those that cannot be read are
 * kept in illisibles_. continuer_ is asked during long conversions whether to go on.
 */
#include "MediaExport.h"

#include "SparseCopy.h"

#include "core/Guillemets.h"
#include "platform/MediaConverter.h"
#include "platform/Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The General MIDI sound fonts fluidsynth plays MIDI music with, the first found.
constexpr const char* kPolicesSon[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};
// Longest a MIDI file may take to be played into a sound file, in milliseconds.
constexpr int kMidiMax = 10 * 60 * 1000;
// fluidsynth is polled at this step, and kMidiMax is counted in steps of it.
constexpr int kPasMs = 100;

// Exact comparison: callers pass a suffix already lowercased.
bool parmi(const QString& suffixe, std::initializer_list<const char*> liste) {
  for (const char* s : liste)
    if (suffixe == QLatin1String(s)) return true;
  return false;
}

// Messages name the file only, not its folder.
QString cite(const QString& chemin) { return entre_guillemets(QFileInfo(chemin).fileName()); }

}  // namespace

MediaExport::MediaExport(std::function<bool()> continuer) : continuer_(std::move(continuer)) {}

MediaExport::Traitement MediaExport::traitement(const QString& source, FileKind kind) {
  // Lowercased so "PHOTO.JPG" and "photo.jpg" are treated alike.
  const QString suffixe = QFileInfo(source).suffix().toLower();
  switch (kind) {
    case FileKind::Image:
    case FileKind::Vignette:
      // Any other picture, a BMP for instance, is redrawn as PNG.
      return parmi(suffixe, {"jpg", "jpeg", "jpe", "gif", "png"}) ? Traitement::Copie : Traitement::Png;
    case FileKind::Son:
      if (parmi(suffixe, {"wav", "mp3", "ogg", "oga", "opus"})) return Traitement::Copie;
      // Sounds neither kept nor MIDI, such as FLAC, become Ogg Opus.
      return parmi(suffixe, {"mid", "midi", "rmi", "kar"}) ? Traitement::Midi : Traitement::OggOpus;
    case FileKind::Video: {
      if (parmi(suffixe, {"webm"})) return Traitement::Copie;
      if (!parmi(suffixe, {"mp4", "m4v"})) return Traitement::WebM;
      // An MP4 that every browser plays stays as it is: looked at once.
      const auto it = videos_.constFind(source);
      if (it != videos_.constEnd()) return *it;
      MediaConverter* converter = mediaConverter();
      const MediaConverter::Contenu contenu = converter ? converter->examine(source) : MediaConverter::Contenu();
      // Only a video the converter examined and found unreadable is recorded; without a converter
      // nothing is recorded here, and convertit later reports the missing module.
      if (converter && !contenu.lisible) illisibles_.insert(source, contenu.erreur);
      return *videos_.insert(source, contenu.mp4H264Aac ? Traitement::Copie : Traitement::WebM);
    }
    // Kinds other than pictures, sounds and videos are copied unchanged.
    default: return Traitement::Copie;
  }
}

QString MediaExport::suffixe(const QString& source, FileKind kind) {
  switch (traitement(source, kind)) {
    // An empty suffix means the file keeps its own extension.
    case Traitement::Copie: return {};
    case Traitement::Png: return QStringLiteral("png");
    case Traitement::OggOpus:
    case Traitement::Midi: return QStringLiteral("ogg");
    case Traitement::WebM: return QStringLiteral("webm");
  }
  return {};
}

MediaResult MediaExport::exporte(const QString& source, FileKind kind, const QString& cible) {
  // Only a source that an earlier traitement call (through suffixe, for instance) found unreadable
  // is refused here, before any conversion is tried.
  if (const auto illisible = illisibles_.constFind(source); illisible != illisibles_.constEnd()) {
    MediaResult result;
    result.raison = QStringLiteral("La vidéo %1 n’a pas pu être convertie : %2").arg(cite(source), *illisible);
    return result;
  }
  switch (traitement(source, kind)) {
    case Traitement::Copie: return copie(source, cible);
    case Traitement::Png: return png(source, cible);
    case Traitement::OggOpus: return convertit(source, cible, false);
    case Traitement::Midi: return midi(source, cible);
    case Traitement::WebM: return convertit(source, cible, true);
  }
  return {};
}

MediaResult MediaExport::copie(const QString& source, const QString& cible) {
  MediaResult result;
  // A sparse file (a big file of few data) stays sparse: its holes are not written as zeros.
  const CopyResult copie = copySparseFile(source, cible);
  if (!copie.ok) {
    // echecEcriture tells a failure on the export's side apart from a source that cannot be read.
    result.echecEcriture = copie.writeFailed;
    result.raison = copie.writeFailed
                        ? QStringLiteral("Le fichier %1 n’a pas pu être écrit dans l’export : %2.").arg(cite(cible), copie.reason)
                        : QStringLiteral("Le fichier %1 ne peut pas être lu : %2.").arg(cite(source), copie.reason);
    return result;
  }
  // A copy keeps the permissions of the original; the export is read by everyone.
  QFile::setPermissions(cible, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  result.ecrit = true;
  return result;
}

MediaResult MediaExport::png(const QString& source, const QString& cible) {
  MediaResult result;
  // Metafiles are drawn at the size the page shows them, as the player draws them.
  const QImage image = loadPicture(source);
  if (image.isNull()) {
    result.raison = QStringLiteral("L’image %1 ne peut pas être lue : son format est inconnu ou le fichier est abîmé.").arg(cite(source));
    return result;
  }
  if (!image.save(cible, "PNG")) {
    // A partly written file is removed so the export holds no broken picture.
    QFile::remove(cible);
    result.echecEcriture = true;
    result.raison = QStringLiteral("L’image %1 n’a pas pu être écrite dans l’export (disque plein ou protégé ?).").arg(cite(cible));
    return result;
  }
  result.ecrit = true;
  return result;
}

MediaResult MediaExport::convertit(const QString& source, const QString& cible, bool video) {
  MediaResult result;
  // The flag picks both the output format and the French wording, feminine for a video.
  const QString quoi = video ? QStringLiteral("La vidéo %1").arg(cite(source)) : QStringLiteral("Le son %1").arg(cite(source));
  const QString pasConverti = video ? QStringLiteral("n’a pas pu être convertie") : QStringLiteral("n’a pas pu être converti");
  MediaConverter* converter = mediaConverter();
  if (!converter) {
    result.raison = QStringLiteral("%1 %2 : le module GStreamer du programme est introuvable.").arg(quoi, pasConverti);
    return result;
  }
  QString erreur;
  if (!converter->convertit(source, cible, video ? MediaConverter::Format::WebM : MediaConverter::Format::OggOpus,
                            continuer_, &erreur)) {
    result.raison = QStringLiteral("%1 %2 : %3").arg(quoi, pasConverti, erreur);
    return result;
  }
  result.ecrit = true;
  return result;
}

MediaResult MediaExport::midi(const QString& source, const QString& cible) {
  MediaResult result;
  const QString programme = QStandardPaths::findExecutable(QStringLiteral("fluidsynth"));
  QString police;
  for (const char* chemin : kPolicesSon)
    if (police.isEmpty() && QFileInfo(QLatin1String(chemin)).isFile()) police = QLatin1String(chemin);
  if (programme.isEmpty() || police.isEmpty()) {
    result.raison = QStringLiteral("La musique MIDI %1 n’a pas pu être convertie : fluidsynth ou sa banque de sons n’est pas installé.")
                        .arg(cite(source));
    return result;
  }
  // The WAV is written in a working folder that is removed when the function returns.
  QTemporaryDir travail;
  const QString wav = travail.filePath(QStringLiteral("musique.wav"));
  QProcess fluidsynth;
  fluidsynth.setProcessChannelMode(QProcess::MergedChannels);
  // Plays the MIDI file into a WAV file at 48000 Hz with gain 0.5, with no MIDI input driver and
  // no interactive shell.
  fluidsynth.start(programme, {QStringLiteral("-n"), QStringLiteral("-i"), QStringLiteral("-q"), QStringLiteral("-g"),
                               QStringLiteral("0.5"), QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-T"),
                               QStringLiteral("wav"), QStringLiteral("-F"), wav, police, source});
  int attente = 0;
  // Each wait lasts at most 100 ms; after 6001 waits attente reaches 600100 and passes kMidiMax,
  // so fluidsynth is stopped after about ten minutes.
  while (!fluidsynth.waitForFinished(kPasMs)) {
    attente += kPasMs;
    const bool arret = continuer_ && !continuer_();
    // A process that is no longer running but did not finish normally, one that never started for
    // instance, is reported as not answering.
    if (arret || attente > kMidiMax || fluidsynth.state() == QProcess::NotRunning) {
      fluidsynth.kill();
      fluidsynth.waitForFinished();
      result.raison = arret ? QStringLiteral("La conversion a été interrompue.")
                            : QStringLiteral("La musique MIDI %1 n’a pas pu être convertie : fluidsynth ne répond pas.").arg(cite(source));
      return result;
    }
  }
  // A WAV file of 44 bytes or less holds no more than its header, so it has no sound.
  if (fluidsynth.exitStatus() != QProcess::NormalExit || fluidsynth.exitCode() != 0 || QFileInfo(wav).size() <= 44) {
    result.raison = QStringLiteral("La musique MIDI %1 n’a pas pu être convertie : fluidsynth ne sait pas la lire.").arg(cite(source));
    return result;
  }
  result = convertit(wav, cible, false);
  // The temporary WAV's name would mean nothing to the user, so the message names the MIDI source
  // instead.
  if (!result.ecrit) result.raison = QStringLiteral("La musique MIDI %1 n’a pas pu être convertie.").arg(cite(source));
  return result;
}
