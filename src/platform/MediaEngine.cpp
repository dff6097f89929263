/*
 * Loads the engine on the first call and keeps that pointer, null included, for good.
 */
#include "MediaEngine.h"

#include "PlatformModule.h"

MediaEngine* mediaEngine() {
  static MediaEngine* const engine =
      PlatformModule::load<MediaEngine>(QStringLiteral("libscenova_gstreamer.so"), "scenova_media_engine");
  return engine;
}
