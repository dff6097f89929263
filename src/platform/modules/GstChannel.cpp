/*
 * Plays one medium through a GStreamer playbin and answers each command with an MciError code.
 * open builds the pipeline with MciSinks' sinks and an optional audiopanorama filter, then prepare
 * brings it to PAUSED before stream info, rectangle and volume are applied. Commands first call
 * poll, which turns end and error messages into a stopped mode. Times pass through toNs and
 * fromNs, in milliseconds or video frames. mode_, ended_, endNs_ and heldNs_ together decide what
 * position reports between plays and seeks.
 */
#include "GstChannel.h"

#include <gst/gst.h>
#include <gst/video/video.h>
#include <gst/video/videooverlay.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "platform/MciError.h"
#include "MciSinks.h"

namespace {

// Longest wait for a medium to be ready after opening or moving in it.
constexpr GstClockTime kPrepareTimeout = 4 * GST_SECOND;

// playbin's "flags": video, audio, software volume; no subtitles or visualisation.
constexpr guint kPlayFlags = 0x1 | 0x2 | 0x10;

// Keeps only what the channel reads (end, errors, readiness); every other message is dropped at
// once, so the bus never fills up while nobody asks for a status.
GstBusSyncReply keepUsefulMessages(GstBus*, GstMessage* message, gpointer) {
  // A sync handler runs as each message is posted, before it is queued, so poll, prepare and
  // flushSeek only ever find these three types.
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
    case GST_MESSAGE_ERROR:
    case GST_MESSAGE_ASYNC_DONE:
      return GST_BUS_PASS;
    default:
      gst_message_unref(message);
      return GST_BUS_DROP;
  }
}

quint32 codeOfError(GstMessage* message) {
  GError* error = nullptr;
  gst_message_parse_error(message, &error, nullptr);
  // Missing or unreadable resources read as FileNotFound and other resource errors as Hardware;
  // every other domain, such as decoding or stream format, gives InvalidFile.
  quint32 code = MciError::InvalidFile;
  if (error && error->domain == GST_RESOURCE_ERROR &&
      (error->code == GST_RESOURCE_ERROR_NOT_FOUND || error->code == GST_RESOURCE_ERROR_OPEN_READ ||
       error->code == GST_RESOURCE_ERROR_READ))
    code = MciError::FileNotFound;
  else if (error && error->domain == GST_RESOURCE_ERROR)
    code = MciError::Hardware;
  g_clear_error(&error);
  return code;
}

// Beyond this many nanoseconds (some 146 years) a time means nothing; it also keeps every
// conversion far from the limits of 64-bit integers.
constexpr qint64 kMaxNs = qint64(1) << 62;

// value × num / denom, rounded (down when asked) and kept within ±kMaxNs: numbers in commands
// come from outside and may be as large as 64 bits allow.
qint64 scaled(qint64 value, qint64 num, qint64 denom, bool roundDown = false) {
  // Worked in long double so value × num cannot overflow. For example, 2 frames at 25 fps are 2 ×
  // 1 000 000 000 / 25 = 80 000 000 ns.
  const long double exact = static_cast<long double>(value) * num / denom;
  const long double rounded = roundDown ? std::floor(exact) : std::round(exact);
  return static_cast<qint64>(std::clamp<long double>(rounded, -kMaxNs, kMaxNs));
}

}  // namespace

GstChannel::~GstChannel() {
  // The pipeline is brought to NULL before any reference is dropped; the sink, overlay and
  // panorama each hold an extra reference taken in open.
  if (pipeline_) gst_element_set_state(pipeline_, GST_STATE_NULL);
  if (overlay_) gst_object_unref(overlay_);
  if (videoSink_) gst_object_unref(videoSink_);
  if (panorama_) gst_object_unref(panorama_);
  if (pipeline_) gst_object_unref(pipeline_);
}

quint32 GstChannel::open(const QString& path, WId parent, bool silent) {
  const QFileInfo info(path);
  if (!info.isFile() || !info.isReadable()) return MciError::FileNotFound;
  pipeline_ = gst_element_factory_make("playbin", nullptr);
  if (!pipeline_) return MciError::CannotLoadDriver;
  gchar* uri = gst_filename_to_uri(QFile::encodeName(info.absoluteFilePath()).constData(), nullptr);
  if (!uri) return MciError::FileNotFound;
  GstElement* overlay = nullptr;
  // ref_sink gives the channel a reference of its own, so videoSink_ stays usable by
  // applyRectangle until the destructor drops it.
  videoSink_ = GST_ELEMENT(gst_object_ref_sink(MciSinks::videoSink(parent, &overlay)));
  overlay_ = overlay ? GST_ELEMENT(gst_object_ref(overlay)) : nullptr;
  // Optional: without audiopanorama the balance is lost and only the louder side's volume applies.
  panorama_ = gst_element_factory_make("audiopanorama", nullptr);
  if (panorama_) {
    gst_object_ref_sink(panorama_);
    g_object_set(panorama_, "method", 1, nullptr);  // simple: attenuates one side only
  }
  g_object_set(pipeline_, "uri", uri, "flags", kPlayFlags, "audio-sink", MciSinks::audioSink(silent), "video-sink",
               videoSink_, nullptr);
  if (panorama_) g_object_set(pipeline_, "audio-filter", panorama_, nullptr);
  g_free(uri);
  GstBus* bus = gst_element_get_bus(pipeline_);
  gst_bus_set_sync_handler(bus, keepUsefulMessages, nullptr, nullptr);
  gst_object_unref(bus);
  // A failed preparation returns its code with the pipeline back in NULL; stream info, rectangle
  // and volume are applied only to a ready medium.
  const quint32 code = prepare();
  if (code != MciError::None) return code;
  readStreamInfo();
  // A video starts drawn at its own size from the window's corner; without video the rectangle
  // stays empty, which applyRectangle turns into the whole window.
  if (!videoSize_.isEmpty()) rect_ = QRect(QPoint(0, 0), videoSize_);
  applyRectangle();
  applyVolume();
  return MciError::None;
}

// Brings the pipeline to PAUSED and waits, bounded, until its first picture and sound are ready.
quint32 GstChannel::prepare() {
  const GstStateChangeReturn ret = gst_element_set_state(pipeline_, GST_STATE_PAUSED);
  // A synchronous or non-prerolling change needs no wait. Otherwise the first ASYNC_DONE or ERROR
  // within kPrepareTimeout decides, and no message in time gives DeviceNotReady.
  if (ret == GST_STATE_CHANGE_SUCCESS || ret == GST_STATE_CHANGE_NO_PREROLL) return MciError::None;
  GstBus* bus = gst_element_get_bus(pipeline_);
  quint32 code = MciError::DeviceNotReady;
  GstMessage* message = gst_bus_timed_pop_filtered(
      bus, kPrepareTimeout, static_cast<GstMessageType>(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR));
  if (message) {
    code = GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR ? codeOfError(message) : MciError::None;
    gst_message_unref(message);
  }
  gst_object_unref(bus);
  if (code != MciError::None) gst_element_set_state(pipeline_, GST_STATE_NULL);
  return code;
}

void GstChannel::readStreamInfo() {
  gint videos = 0;
  g_object_get(pipeline_, "n-video", &videos, nullptr);
  // Only the first video stream is read; a sound-only medium keeps videoSize_ at 0×0 and fpsN_ at
  // 0.
  if (videos <= 0) return;
  GstPad* pad = nullptr;
  g_signal_emit_by_name(pipeline_, "get-video-pad", 0, &pad);
  if (!pad) return;
  GstCaps* caps = gst_pad_get_current_caps(pad);
  gst_object_unref(pad);
  if (!caps) return;
  GstVideoInfo video;
  if (gst_video_info_from_caps(&video, caps)) {
    const int parN = std::max(1, GST_VIDEO_INFO_PAR_N(&video));
    const int parD = std::max(1, GST_VIDEO_INFO_PAR_D(&video));
    // The width is corrected by the pixel aspect ratio: 720 × 576 at 16:15 gives 768 × 576.
    videoSize_ = QSize(int(scaled(GST_VIDEO_INFO_WIDTH(&video), parN, parD)), GST_VIDEO_INFO_HEIGHT(&video));
    fpsN_ = GST_VIDEO_INFO_FPS_N(&video);
    // An fpsN_ of 0 makes framesAreVideo false, so frames then count as milliseconds.
    fpsD_ = std::max(1, GST_VIDEO_INFO_FPS_D(&video));
  }
  gst_caps_unref(caps);
}

// Reads the end and error messages that came in since the last look, without waiting.
void GstChannel::poll() {
  GstBus* bus = gst_element_get_bus(pipeline_);
  while (GstMessage* message = gst_bus_pop(bus)) {
    const GstMessageType type = GST_MESSAGE_TYPE(message);
    // Only a playing medium reacts. The end sets ended_, so positionNs reports endNs_ until the
    // next seek; an error just stops. Other messages are simply discarded.
    if ((type == GST_MESSAGE_EOS || type == GST_MESSAGE_ERROR) && mode_ == Mode::Playing) {
      if (type == GST_MESSAGE_EOS) ended_ = true;
      mode_ = Mode::Stopped;
      gst_element_set_state(pipeline_, GST_STATE_PAUSED);
    }
    gst_message_unref(message);
  }
  gst_object_unref(bus);
}

// Frames are used only when the time format is frames and a frame rate is known; otherwise units
// are milliseconds.
bool GstChannel::framesAreVideo() const { return !milliseconds_ && fpsN_ > 0; }

qint64 GstChannel::toNs(qint64 units) const {
  // At 30000/1001 fps, 30 frames are 30 × 1 000 000 000 × 1001 / 30000 = 1 001 000 000 ns.
  return framesAreVideo() ? scaled(units, qint64(GST_SECOND) * fpsD_, fpsN_) : scaled(units, GST_MSECOND, 1);
}

qint64 GstChannel::fromNs(qint64 ns, bool roundDown) const {
  return framesAreVideo() ? scaled(ns, fpsN_, qint64(GST_SECOND) * fpsD_, roundDown)
                          : scaled(ns, 1, GST_MSECOND, roundDown);
}

qint64 GstChannel::durationNs() {
  // Cached once the pipeline knows it; until then each call asks again and the answer is 0.
  if (durationNs_ <= 0) {
    gint64 duration = -1;
    if (gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &duration) && duration > 0) durationNs_ = duration;
  }
  return std::max<qint64>(durationNs_, 0);
}

qint64 GstChannel::positionNs() {
  // A seek's held position comes first, then the end point once the end was reached; a failed
  // query reads as 0.
  if (heldNs_) return *heldNs_;
  if (ended_) return endNs_;
  gint64 position = 0;
  if (!gst_element_query_position(pipeline_, GST_FORMAT_TIME, &position) || position < 0) position = 0;
  return position;
}

bool GstChannel::flushSeek(qint64 startNs, qint64 stopNs) {
  const auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
  // The rate is speed_ in thousandths, so 2000 plays at 2.0; a negative stop leaves the stream's
  // own end as the stop.
  const bool ok = gst_element_seek(pipeline_, speed_ / 1000.0, GST_FORMAT_TIME, flags, GST_SEEK_TYPE_SET, startNs,
                                   stopNs < 0 ? GST_SEEK_TYPE_NONE : GST_SEEK_TYPE_SET, stopNs);
  // Wait for the new position to be ready, then forget what the old stretch reported.
  gst_element_get_state(pipeline_, nullptr, nullptr, kPrepareTimeout);
  GstBus* bus = gst_element_get_bus(pipeline_);
  while (GstMessage* message = gst_bus_pop(bus)) gst_message_unref(message);
  gst_object_unref(bus);
  ended_ = false;
  return ok;
}

quint32 GstChannel::playSegment(qint64 startNs, qint64 stopNs) {
  heldNs_.reset();
  gst_element_set_state(pipeline_, GST_STATE_PAUSED);
  if (!flushSeek(startNs, stopNs)) return MciError::Internal;
  // With no stop the end point is the duration, so position after the end equals length.
  endNs_ = stopNs < 0 ? durationNs() : stopNs;
  if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) return MciError::Hardware;
  mode_ = Mode::Playing;
  return MciError::None;
}

quint32 GstChannel::play(std::optional<qint64> from, std::optional<qint64> to) {
  if ((from && *from < 0) || (to && *to < 0)) return MciError::OutOfRange;
  poll();
  const qint64 length = durationNs();
  // Without a start, play goes on from positionNs, which still returns a seek's held position
  // because playSegment clears it only afterwards.
  const qint64 startNs = from ? toNs(*from) : positionNs();
  const qint64 stopNs = to ? toNs(*to) : -1;
  // A length of 0 (not yet known) skips the upper bound; a stop equal to the start is accepted.
  if (length > 0 && (startNs > length || stopNs > length)) return MciError::OutOfRange;
  if (stopNs >= 0 && stopNs < startNs) return MciError::OutOfRange;
  return playSegment(startNs, stopNs);
}

quint32 GstChannel::pause() {
  poll();
  if (mode_ == Mode::Paused) return MciError::None;
  if (mode_ != Mode::Playing) return MciError::NonApplicableFunction;
  gst_element_set_state(pipeline_, GST_STATE_PAUSED);
  mode_ = Mode::Paused;
  return MciError::None;
}

quint32 GstChannel::resume() {
  poll();
  if (mode_ != Mode::Paused) return MciError::NonApplicableFunction;
  if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) return MciError::Hardware;
  mode_ = Mode::Playing;
  return MciError::None;
}

quint32 GstChannel::stop() {
  poll();
  // Stopping always succeeds and keeps the position; ended_ stays set, so an ended medium still
  // reports its end.
  gst_element_set_state(pipeline_, GST_STATE_PAUSED);
  mode_ = Mode::Stopped;
  return MciError::None;
}

quint32 GstChannel::seek(qint64 position) {
  if (position < 0) return MciError::OutOfRange;
  poll();
  const qint64 ns = toNs(position);
  const qint64 length = durationNs();
  // A position equal to the length is allowed. The medium is left stopped at ns, which stays held
  // until it plays again.
  if (length > 0 && ns > length) return MciError::OutOfRange;
  gst_element_set_state(pipeline_, GST_STATE_PAUSED);
  mode_ = Mode::Stopped;
  if (!flushSeek(ns, -1)) return MciError::Internal;
  heldNs_ = ns;
  return MciError::None;
}

// The end is the duration converted to units, which seek converts back to nanoseconds.
quint32 GstChannel::seekToEdge(bool end) { return seek(end ? fromNs(durationNs()) : 0); }

QString GstChannel::mode() {
  poll();
  switch (mode_) {
    case Mode::Playing: return QStringLiteral("playing");
    case Mode::Paused: return QStringLiteral("paused");
    case Mode::Stopped: break;
  }
  return QStringLiteral("stopped");
}

qint64 GstChannel::length() { return fromNs(durationNs()); }

// While playing, a position counts whole units played; the end point counts as the length does.
qint64 GstChannel::position() {
  poll();
  // Rounded down while the end is not reached, so 1 999 600 000 ns reads 1999 ms; at the end
  // rounding is to nearest, as length does.
  return fromNs(positionNs(), !ended_);
}

void GstChannel::setTimeFormatMs(bool milliseconds) { milliseconds_ = milliseconds; }

void GstChannel::setAudio(Side side, bool on) {
  if (side != Side::Right) leftOn_ = on;
  if (side != Side::Left) rightOn_ = on;
  applyVolume();
}

void GstChannel::setVolume(Side side, int volume) {
  volume = std::clamp(volume, 0, 1000);
  if (side != Side::Right) left_ = volume;
  if (side != Side::Left) right_ = volume;
  applyVolume();
}

int GstChannel::volume(Side side) const {
  switch (side) {
    case Side::Left: return left_;
    case Side::Right: return right_;
    case Side::Both: break;
  }
  // Both gives the mean rounded up: 1000 and 501 give 751.
  return (left_ + right_ + 1) / 2;
}

// The louder side sets the overall volume; the balance lowers the other side to its own level.
void GstChannel::applyVolume() {
  const double left = leftOn_ ? left_ / 1000.0 : 0.0;
  const double right = rightOn_ ? right_ / 1000.0 : 0.0;
  const double loudest = std::max(left, right);
  double balance = 0.0;
  // Left 1000 and right 500 give volume 1.0 and balance −0.5. A muted side counts as 0, so with
  // the left muted the balance is 1.0.
  if (loudest > 0 && left < right) balance = 1.0 - left / right;
  if (loudest > 0 && right < left) balance = -(1.0 - right / left);
  g_object_set(pipeline_, "volume", loudest, nullptr);
  if (panorama_) g_object_set(panorama_, "panorama", float(balance), nullptr);
}

quint32 GstChannel::setSpeed(qint64 speed) {
  // Speed is in thousandths: 1 to 100000, that is 0.001× to 100×. When not playing, it is only
  // stored for the next play.
  if (speed <= 0 || speed > 100000) return MciError::OutOfRange;
  poll();
  speed_ = speed;
  if (mode_ != Mode::Playing) return MciError::None;
  // A stop at the duration is dropped so the restart plays to the real end; the restart seeks from
  // the current position with the new rate.
  const qint64 stopNs = endNs_ >= 0 && endNs_ < durationNs() ? endNs_ : -1;
  return playSegment(positionNs(), stopNs);
}

void GstChannel::putWindow(const QRect& rect) {
  rect_ = rect;
  applyRectangle();
}

void GstChannel::applyRectangle() {
  if (!overlay_) return;
  if (rect_.isEmpty())
    gst_video_overlay_set_render_rectangle(GST_VIDEO_OVERLAY(overlay_), -1, -1, -1, -1);
  else
    gst_video_overlay_set_render_rectangle(GST_VIDEO_OVERLAY(overlay_), rect_.x(), rect_.y(), rect_.width(),
                                           rect_.height());
  if (GstElement* filter = MciSinks::scalingFilter(videoSink_)) {
    // The scaling filter's caps force the rectangle's size with square pixels, while ANY caps put
    // no limit on the size.
    GstCaps* caps = rect_.isEmpty() ? gst_caps_new_any()
                                    : gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, rect_.width(), "height",
                                                          G_TYPE_INT, rect_.height(), "pixel-aspect-ratio",
                                                          GST_TYPE_FRACTION, 1, 1, nullptr);
    g_object_set(filter, "caps", caps, nullptr);
    gst_caps_unref(caps);
    gst_object_unref(filter);
  }
  gst_video_overlay_expose(GST_VIDEO_OVERLAY(overlay_));
}
