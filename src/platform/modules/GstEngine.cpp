// The media module: GStreamer, and the channels that play through it.
#include "platform/MediaEngine.h"

#include <QtGlobal>
#include <gst/gst.h>

#include "GstChannel.h"

namespace {

class GstEngine : public MediaEngine {
 public:
  bool start() override {
    static const bool ready = gst_init_check(nullptr, nullptr, nullptr);
    return ready;
  }

  std::unique_ptr<MciChannel> createChannel() override { return std::make_unique<GstChannel>(); }
};

}  // namespace

extern "C" Q_DECL_EXPORT MediaEngine* scenova_media_engine() {
  static GstEngine engine;
  return &engine;
}
