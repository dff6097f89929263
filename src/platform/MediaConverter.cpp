/*
 * Loads the converter on the first call; later calls get the same pointer, null included, and
 * loading is never retried.
 */
#include "MediaConverter.h"

#include "PlatformModule.h"

MediaConverter* mediaConverter() {
  static MediaConverter* const converter =
      PlatformModule::load<MediaConverter>(QStringLiteral("libscenova_gstreamer.so"), "scenova_media_converter");
  return converter;
}
