/*
 * Loads the renderer on the first call; later calls reuse that pointer, null included, with no
 * retry.
 */
#include "MetafileRenderer.h"

#include "PlatformModule.h"

MetafileRenderer* metafileRenderer() {
  static MetafileRenderer* const renderer =
      PlatformModule::load<MetafileRenderer>(QStringLiteral("libscenova_wmf.so"), "scenova_metafile_renderer");
  return renderer;
}
