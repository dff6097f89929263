#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QtGui/qwindowdefs.h>
#include <optional>

typedef struct _GstElement GstElement;

// One opened medium: a GStreamer playbin driven the way the media commands expect. Positions and
// lengths are in the channel's time format: video frames at the file's rate (milliseconds for a
// file without video), or milliseconds.
class MciChannel {
 public:
  enum class Mode { Stopped, Playing, Paused };
  enum class Side { Both, Left, Right };

  MciChannel() = default;
  ~MciChannel();
  MciChannel(const MciChannel&) = delete;
  MciChannel& operator=(const MciChannel&) = delete;

  // Opens the file and prepares it (waits a few seconds at most); 0 or an error code.
  quint32 open(const QString& path, WId parent);

  // Plays from `from` (else the current position) to `to` (else the end); 0 or an error code.
  quint32 play(std::optional<qint64> from, std::optional<qint64> to);

  // Pauses a playing medium; 0 or an error code when it is not playing.
  quint32 pause();

  // Plays on a paused medium; 0 or an error code when it is not paused.
  quint32 resume();

  // Stops playing, keeping the position.
  quint32 stop();

  // Moves to a position (stopping play); 0 or an error code when out of range.
  quint32 seek(qint64 position);

  // Moves to the start or to the end (stopping play).
  quint32 seekToEdge(bool end);

  // "playing", "paused" or "stopped" (also once the end has been reached).
  QString mode();

  // The length, in the current time format.
  qint64 length();

  // The position, in the current time format; the end point once it has been reached.
  qint64 position();

  // True for milliseconds, false for frames.
  void setTimeFormatMs(bool milliseconds);
  bool timeFormatMs() const { return milliseconds_; }

  // Switches a side's sound (or both) on or off.
  void setAudio(Side side, bool on);

  // Sets a side's volume (or both), 0 to 1000.
  void setVolume(Side side, int volume);

  // A side's volume; for both sides, their mean.
  int volume(Side side) const;

  // Sets the playing speed (1000 is normal); 0 or an error code.
  quint32 setSpeed(qint64 speed);
  qint64 speed() const { return speed_; }

  // Places the picture at that rectangle of the parent window.
  void putWindow(const QRect& rect);

  // The video's own size ({0, 0} without video).
  QSize videoSize() const { return videoSize_; }

 private:
  quint32 prepare();
  void readStreamInfo();
  void poll();
  qint64 toNs(qint64 units) const;
  qint64 fromNs(qint64 ns, bool roundDown = false) const;
  qint64 durationNs();
  qint64 positionNs();
  bool framesAreVideo() const;
  quint32 playSegment(qint64 startNs, qint64 stopNs);
  bool flushSeek(qint64 startNs, qint64 stopNs);
  void applyVolume();
  void applyRectangle();

  GstElement* pipeline_ = nullptr;
  GstElement* videoSink_ = nullptr;
  GstElement* overlay_ = nullptr;
  GstElement* panorama_ = nullptr;
  Mode mode_ = Mode::Stopped;
  bool ended_ = false;
  qint64 endNs_ = -1;
  // Where a seek left the stopped medium: the pipeline may not answer a position there (at the
  // very end of the stream, for one), so it is remembered until the medium plays again.
  std::optional<qint64> heldNs_;
  qint64 durationNs_ = -1;
  int fpsN_ = 0;
  int fpsD_ = 1;
  QSize videoSize_{0, 0};
  QRect rect_;
  bool milliseconds_ = true;
  int left_ = 1000;
  int right_ = 1000;
  bool leftOn_ = true;
  bool rightOn_ = true;
  qint64 speed_ = 1000;
};
