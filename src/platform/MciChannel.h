#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QtGui/qwindowdefs.h>
#include <optional>

// One opened medium, driven the way the media commands expect. Positions and lengths are in the
// channel's time format: video frames at the file's rate (milliseconds for a file without
// video), or milliseconds. The media module makes channels (see MediaEngine.h).
class MciChannel {
 public:
  enum class Mode { Stopped, Playing, Paused };
  enum class Side { Both, Left, Right };

  virtual ~MciChannel() = default;

  // Opens the file and prepares it (waits a few seconds at most); 0 or an error code. Its
  // sound goes to a sink that discards it when silent is true.
  virtual quint32 open(const QString& path, WId parent, bool silent) = 0;

  // Plays from `from` (else the current position) to `to` (else the end); 0 or an error code.
  virtual quint32 play(std::optional<qint64> from, std::optional<qint64> to) = 0;

  // Pauses a playing medium; 0 or an error code when it is not playing.
  virtual quint32 pause() = 0;

  // Plays on a paused medium; 0 or an error code when it is not paused.
  virtual quint32 resume() = 0;

  // Stops playing, keeping the position.
  virtual quint32 stop() = 0;

  // Moves to a position (stopping play); 0 or an error code when out of range.
  virtual quint32 seek(qint64 position) = 0;

  // Moves to the start or to the end (stopping play).
  virtual quint32 seekToEdge(bool end) = 0;

  // "playing", "paused" or "stopped" (also once the end has been reached).
  virtual QString mode() = 0;

  // The length, in the current time format.
  virtual qint64 length() = 0;

  // The position, in the current time format; the end point once it has been reached.
  virtual qint64 position() = 0;

  // True for milliseconds, false for frames.
  virtual void setTimeFormatMs(bool milliseconds) = 0;
  virtual bool timeFormatMs() const = 0;

  // Switches a side's sound (or both) on or off.
  virtual void setAudio(Side side, bool on) = 0;

  // Sets a side's volume (or both), 0 to 1000.
  virtual void setVolume(Side side, int volume) = 0;

  // A side's volume; for both sides, their mean.
  virtual int volume(Side side) const = 0;

  // Sets the playing speed (1000 is normal); 0 or an error code.
  virtual quint32 setSpeed(qint64 speed) = 0;
  virtual qint64 speed() const = 0;

  // Places the picture at that rectangle of the parent window.
  virtual void putWindow(const QRect& rect) = 0;

  // The video's own size ({0, 0} without video).
  virtual QSize videoSize() const = 0;
};
