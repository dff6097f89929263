#pragma once

#include "platform/MciChannel.h"

typedef struct _GstElement GstElement;

// A medium played by a GStreamer playbin.
class GstChannel : public MciChannel {
 public:
  GstChannel() = default;
  ~GstChannel() override;
  GstChannel(const GstChannel&) = delete;
  GstChannel& operator=(const GstChannel&) = delete;

  quint32 open(const QString& path, WId parent, bool silent) override;
  quint32 play(std::optional<qint64> from, std::optional<qint64> to) override;
  quint32 pause() override;
  quint32 resume() override;
  quint32 stop() override;
  quint32 seek(qint64 position) override;
  quint32 seekToEdge(bool end) override;
  QString mode() override;
  qint64 length() override;
  qint64 position() override;
  void setTimeFormatMs(bool milliseconds) override;
  bool timeFormatMs() const override { return milliseconds_; }
  void setAudio(Side side, bool on) override;
  void setVolume(Side side, int volume) override;
  int volume(Side side) const override;
  quint32 setSpeed(qint64 speed) override;
  qint64 speed() const override { return speed_; }
  void putWindow(const QRect& rect) override;
  QSize videoSize() const override { return videoSize_; }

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
