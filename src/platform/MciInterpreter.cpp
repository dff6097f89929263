/*
 * Parses one command string, picks what to do from its first word, and finds the named channel in
 * a map keyed by the case-folded alias, so "Clip" and "clip" reach the same channel. open builds a
 * channel through the media engine and stores it only once the file has opened; close erases it,
 * and the map's unique_ptr destroys it. Every other verb needs an alias already open and passes
 * the remaining words to a reader for that verb, which checks keywords and numbers in order and
 * answers ExtraCharacters when words are left over.
 */
#include "MciInterpreter.h"

#include <QRect>
#include <algorithm>

#include "FileSystem.h"
#include "MciChannel.h"
#include "MciCommand.h"
#include "MciError.h"
#include "MediaEngine.h"
#include "PlatformSettings.h"

namespace {

// Places and sizes of a picture stay within this many pixels, far beyond any screen, so that
// no rectangle arithmetic can overflow.
constexpr qint64 kMaxCoordinate = 1 << 20;

// Aliases compare without regard to case.
QString key(const QString& alias) { return alias.toCaseFolded(); }

// Quotes are stripped in parse, so a file named "type" is taken as this keyword even when quoted,
// and open answers FilenameRequired.
bool isOpenKeyword(const QString& word) {
  for (const char* keyword : {"type", "alias", "parent", "style", "shareable"})
    if (word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool knownDeviceType(const QString& type) {
  for (const char* known : {"mpegvideo", "avivideo", "waveaudio", "sequencer"})
    if (type.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Reads nothing when the next word is neither "left" nor "right", so the caller then sees that
// word again.
MciChannel::Side readSide(MciCommand& command) {
  if (command.take(QStringLiteral("left"))) return MciChannel::Side::Left;
  if (command.take(QStringLiteral("right"))) return MciChannel::Side::Right;
  return MciChannel::Side::Both;
}

// Reads "keyword <integer>"; the error code of a missing or bad number.
quint32 readValue(MciCommand& command, qint64* value) {
  // The keyword has already been taken; at the end the number is missing, and a word that is not a
  // number stays unread and gives BadInteger.
  if (command.atEnd()) return MciError::MissingParameter;
  return command.takeInteger(value) ? MciError::None : MciError::BadInteger;
}

// Nonzero exactly when words remain, so callers can write `if (code = finished(...)) return
// code;`.
quint32 finished(const MciCommand& command) {
  return command.atEnd() ? MciError::None : MciError::ExtraCharacters;
}

}  // namespace

MciInterpreter::MciInterpreter() = default;
MciInterpreter::~MciInterpreter() = default;

quint32 MciInterpreter::send(const QString& text, QString* reply) {
  // Cleared first so that a failed command leaves an empty reply.
  if (reply) reply->clear();
  MciCommand command;
  if (!command.parse(text)) return MciError::NoClosingQuote;
  if (command.atEnd()) return MciError::MissingCommandString;
  // Lowercased so "PLAY" works; later keywords compare case-insensitively in MciCommand.
  const QString verb = command.next().toLower();
  if (verb == u"open") return open(command);
  if (verb == u"close") return close(command);
  return onChannel(verb, command, reply);
}

quint32 MciInterpreter::onChannel(const QString& verb, MciCommand& command, QString* reply) {
  static const QStringList verbs = {QStringLiteral("play"), QStringLiteral("pause"), QStringLiteral("resume"), QStringLiteral("stop"),  QStringLiteral("status"),
                                    QStringLiteral("set"),  QStringLiteral("seek"),  QStringLiteral("put"),    QStringLiteral("where"), QStringLiteral("setaudio")};
  // An unknown verb is reported before the alias is looked at, so "foo x" gives
  // UnrecognizedCommand even when x is not open.
  if (!verbs.contains(verb)) return MciError::UnrecognizedCommand;
  if (command.atEnd()) return MciError::MissingParameter;
  // Only close accepts "all"; these verbs need one alias.
  if (command.nextIs(QStringLiteral("all"))) return MciError::CannotUseAll;
  const auto found = channels_.find(key(command.next()));
  if (found == channels_.end()) return MciError::InvalidDeviceName;
  MciChannel& channel = *found->second;
  if (verb == u"play") return play(channel, command);
  if (verb == u"status") return status(channel, command, reply);
  if (verb == u"set") return set(channel, command);
  if (verb == u"seek") return seek(channel, command);
  if (verb == u"put") return put(channel, command);
  if (verb == u"where") return where(channel, command, reply);
  if (verb == u"setaudio") return setaudio(channel, command);
  // pause, resume and stop take no words after the alias, so leftovers are refused before the
  // channel is touched.
  if (const quint32 code = finished(command)) return code;
  if (verb == u"pause") return channel.pause();
  if (verb == u"resume") return channel.resume();
  // The verb list leaves only "stop" at this point.
  return channel.stop();
}

// open <file> [type <t>] [alias <a>] [parent <window>] [style <n>] [shareable]
quint32 MciInterpreter::open(MciCommand& command) {
  // The first word after open is the file; a keyword in its place means it is missing.
  if (command.atEnd() || isOpenKeyword(command.peek())) return MciError::FilenameRequired;
  const QString path = command.next();
  // The alias defaults to the path as written, before case resolution, so "open clip.avi" is later
  // addressed as "clip.avi".
  QString alias = path;
  qint64 parent = 0;
  qint64 style = 0;
  // Options may come in any order and may repeat, the last value winning.
  while (!command.atEnd()) {
    quint32 code = MciError::None;
    if (command.take(QStringLiteral("type"))) {
      if (command.atEnd()) return MciError::MissingParameter;
      if (!knownDeviceType(command.next())) return MciError::DeviceNotInstalled;
    } else if (command.take(QStringLiteral("alias"))) {
      if (command.atEnd()) return MciError::MissingParameter;
      alias = command.next();
    } else if (command.take(QStringLiteral("parent"))) {
      code = readValue(command, &parent);
    } else if (command.take(QStringLiteral("style"))) {
      code = readValue(command, &style);
    } else if (!command.take(QStringLiteral("shareable"))) {
      return MciError::UnrecognizedKeyword;
    }
    // Only parent and style set a code; the other branches return directly.
    if (code) return code;
  }
  // Duplicate aliases are refused before the engine is loaded or a channel is built.
  if (channels_.count(key(alias))) return MciError::DeviceOpen;
  MediaEngine* engine = mediaEngine();
  if (!engine || !engine->start()) return MciError::CannotLoadDriver;
  std::unique_ptr<MciChannel> channel = engine->createChannel();
  // The parent number is taken as a window id; when opening fails, the new channel is destroyed
  // here and nothing is stored.
  if (const quint32 code = channel->open(FileSystem::resolveCase(path), WId(parent), platformSettings().mciSilent))
    return code;
  channels_[key(alias)] = std::move(channel);
  return MciError::None;
}

// close <alias> | close all
quint32 MciInterpreter::close(MciCommand& command) {
  if (command.atEnd()) return MciError::MissingParameter;
  if (command.take(QStringLiteral("all"))) {
    channels_.clear();
    return finished(command);
  }
  const auto found = channels_.find(key(command.next()));
  if (found == channels_.end()) return MciError::InvalidDeviceName;
  // Leftovers are checked before erasing, so "close x y" closes nothing.
  if (const quint32 code = finished(command)) return code;
  channels_.erase(found);
  return MciError::None;
}

// play <alias> [from <n>] [to <n>]
quint32 MciInterpreter::play(MciChannel& channel, MciCommand& command) {
  // Each bound stays empty unless given; "play x from 10 to 20" gives from 10 and to 20, and a
  // repeated keyword overwrites the earlier value.
  std::optional<qint64> from, to;
  while (!command.atEnd()) {
    qint64 value = 0;
    const bool isFrom = command.take(QStringLiteral("from"));
    // Any word other than from or to stops the command with UnrecognizedKeyword.
    if (!isFrom && !command.take(QStringLiteral("to"))) return MciError::UnrecognizedKeyword;
    if (const quint32 code = readValue(command, &value)) return code;
    (isFrom ? from : to) = value;
  }
  return channel.play(from, to);
}

// status <alias> mode | length | position | volume | left volume | right volume | speed | time format
quint32 MciInterpreter::status(MciChannel& channel, MciCommand& command, QString* reply) {
  if (command.atEnd()) return MciError::MissingParameter;
  QString answer;
  if (command.take(QStringLiteral("mode"))) {
    answer = channel.mode();
  } else if (command.take(QStringLiteral("length"))) {
    answer = QString::number(channel.length());
  } else if (command.take(QStringLiteral("position"))) {
    answer = QString::number(channel.position());
  } else if (command.take(QStringLiteral("speed"))) {
    answer = QString::number(channel.speed());
  } else if (command.take({QStringLiteral("time"), QStringLiteral("format")})) {
    answer = channel.timeFormatMs() ? QStringLiteral("milliseconds") : QStringLiteral("frames");
  } else {
    // "left volume" and "right volume" choose a side; a bare "volume" asks for both, and an
    // unknown word such as "foo" ends at the volume check below.
    const MciChannel::Side side = readSide(command);
    if (!command.take(QStringLiteral("volume"))) return MciError::UnrecognizedKeyword;
    answer = QString::number(channel.volume(side));
  }
  if (const quint32 code = finished(command)) return code;
  // The answer is only given once no words are left over.
  if (reply) *reply = answer;
  return MciError::None;
}

// set <alias> time format frames|ms | audio all|left|right on|off | speed <n>
quint32 MciInterpreter::set(MciChannel& channel, MciCommand& command) {
  if (command.take({QStringLiteral("time"), QStringLiteral("format")})) {
    if (command.take(QStringLiteral("frames")))
      channel.setTimeFormatMs(false);
    else if (command.take(QStringLiteral("ms")) || command.take(QStringLiteral("milliseconds")))
      channel.setTimeFormatMs(true);
    else
      return MciError::BadTimeFormat;
    return finished(command);
  }
  if (command.take(QStringLiteral("audio"))) {
    MciChannel::Side side = readSide(command);
    // Sound needs an explicit side: "left", "right" or "all"; "set x audio on" gives
    // UnrecognizedKeyword.
    if (side == MciChannel::Side::Both && !command.take(QStringLiteral("all"))) return MciError::UnrecognizedKeyword;
    const bool on = command.take(QStringLiteral("on"));
    // "on" was not found, so the word must be "off", else the state is missing.
    if (!on && !command.take(QStringLiteral("off"))) return MciError::MissingParameter;
    if (const quint32 code = finished(command)) return code;
    channel.setAudio(side, on);
    return MciError::None;
  }
  if (command.take(QStringLiteral("speed"))) {
    qint64 speed = 0;
    if (const quint32 code = readValue(command, &speed)) return code;
    if (const quint32 code = finished(command)) return code;
    return channel.setSpeed(speed);
  }
  // Nothing after the alias means a missing parameter; any other word is unknown.
  return command.atEnd() ? MciError::MissingParameter : MciError::UnrecognizedKeyword;
}

// seek <alias> to <n> | to start | to end
quint32 MciInterpreter::seek(MciChannel& channel, MciCommand& command) {
  // Without "to", even when other words follow, the answer is MissingParameter.
  if (!command.take(QStringLiteral("to"))) return MciError::MissingParameter;
  if (command.take(QStringLiteral("start"))) return finished(command) ? MciError::ExtraCharacters : channel.seekToEdge(false);
  if (command.take(QStringLiteral("end"))) return finished(command) ? MciError::ExtraCharacters : channel.seekToEdge(true);
  qint64 position = 0;
  if (const quint32 code = readValue(command, &position)) return code;
  if (const quint32 code = finished(command)) return code;
  return channel.seek(position);
}

// put <alias> window at <x> <y> <width> <height>
quint32 MciInterpreter::put(MciChannel& channel, MciCommand& command) {
  // "window at" and "destination at" are both accepted, with the same meaning.
  if (!command.take({QStringLiteral("window"), QStringLiteral("at")}) && !command.take({QStringLiteral("destination"), QStringLiteral("at")}))
    return MciError::UnrecognizedKeyword;
  int values[4] = {};
  for (int& value : values) {
    qint64 read = 0;
    if (const quint32 code = readValue(command, &read)) return code;
    // Each value is clamped before narrowing to int; a width of 5000000 becomes 1048576.
    value = int(std::clamp(read, -kMaxCoordinate, kMaxCoordinate));
  }
  if (const quint32 code = finished(command)) return code;
  // The four numbers are x, y, width and height, in that order.
  channel.putWindow(QRect(values[0], values[1], values[2], values[3]));
  return MciError::None;
}

// where <alias> destination | source: "0 0 width height", the video's own size
quint32 MciInterpreter::where(MciChannel& channel, MciCommand& command, QString* reply) {
  // "destination" and "source" both answer with the video's own size.
  if (!command.take(QStringLiteral("destination")) && !command.take(QStringLiteral("source")))
    return command.atEnd() ? MciError::MissingParameter : MciError::UnrecognizedKeyword;
  if (const quint32 code = finished(command)) return code;
  const QSize size = channel.videoSize();
  // A 640 by 480 video answers "0 0 640 480"; a file without video answers "0 0 0 0".
  if (reply) *reply = QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height());
  return MciError::None;
}

// setaudio <alias> [left|right] volume to <0-1000>
quint32 MciInterpreter::setaudio(MciChannel& channel, MciCommand& command) {
  // The side is optional; without one, both sides are set.
  const MciChannel::Side side = readSide(command);
  if (!command.take({QStringLiteral("volume"), QStringLiteral("to")})) return MciError::UnrecognizedKeyword;
  qint64 volume = 0;
  if (const quint32 code = readValue(command, &volume)) return code;
  if (const quint32 code = finished(command)) return code;
  // The range is checked after the leftover check, so "volume to 1500" gives OutOfRange only when
  // nothing follows.
  if (volume < 0 || volume > 1000) return MciError::OutOfRange;
  channel.setVolume(side, int(volume));
  return MciError::None;
}
