#pragma once

#include <memory>

class MciChannel;

// What plays media: GStreamer, in the media module, loaded the first time a medium is opened.
class MediaEngine {
 public:
  virtual ~MediaEngine() = default;

  // Starts the media framework (once); false when it cannot start.
  virtual bool start() = 0;

  // A new channel, not yet open.
  virtual std::unique_ptr<MciChannel> createChannel() = 0;
};

// The media module's engine; nullptr when the module cannot be loaded.
MediaEngine* mediaEngine();
