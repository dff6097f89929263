// The metafile module: Windows metafiles drawn by libwmf.
#include "platform/MetafileRenderer.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <array>
#include <memory>

#include "platform/Pictures.h"

namespace {

// Metafiles are drawn at the resolution of the page.
constexpr double kPageDpi = 96.0;

// The standard PostScript fonts metafile text asks for, drawn with the metric-compatible fonts
// installed with the programs.
wmfMapping* postscriptFonts() {
  // The standard PostScript font names mapped to font files; the table is static, so the pointer
  // handed to each renderer stays valid for the whole run, and the all-null last entry ends the
  // list.
  static std::array<wmfMapping, 15> fonts = {{
      {const_cast<char*>("Times-Roman"), const_cast<char*>("LiberationSerif-Regular.ttf"), {}},
      {const_cast<char*>("Times-Italic"), const_cast<char*>("LiberationSerif-Italic.ttf"), {}},
      {const_cast<char*>("Times-Bold"), const_cast<char*>("LiberationSerif-Bold.ttf"), {}},
      {const_cast<char*>("Times-BoldItalic"), const_cast<char*>("LiberationSerif-BoldItalic.ttf"), {}},
      {const_cast<char*>("Helvetica"), const_cast<char*>("LiberationSans-Regular.ttf"), {}},
      {const_cast<char*>("Helvetica-Oblique"), const_cast<char*>("LiberationSans-Italic.ttf"), {}},
      {const_cast<char*>("Helvetica-Bold"), const_cast<char*>("LiberationSans-Bold.ttf"), {}},
      {const_cast<char*>("Helvetica-BoldOblique"), const_cast<char*>("LiberationSans-BoldItalic.ttf"), {}},
      {const_cast<char*>("Courier"), const_cast<char*>("LiberationMono-Regular.ttf"), {}},
      {const_cast<char*>("Courier-Oblique"), const_cast<char*>("LiberationMono-Italic.ttf"), {}},
      {const_cast<char*>("Courier-Bold"), const_cast<char*>("LiberationMono-Bold.ttf"), {}},
      {const_cast<char*>("Courier-BoldOblique"), const_cast<char*>("LiberationMono-BoldItalic.ttf"), {}},
      {const_cast<char*>("Symbol"), const_cast<char*>("Symbola_hint.ttf"), {}},
      {const_cast<char*>("ZapfDingbats"), const_cast<char*>("Symbola_hint.ttf"), {}},
      {nullptr, nullptr, {}},
  }};
  return fonts.data();
}

// Folders searched for the font files above.
char** fontFolders() {
  // Three folders and a null pointer that ends the list, kept static for the same reason as the
  // font table.
  static std::array<char*, 4> folders = {
      const_cast<char*>("/usr/share/fonts/truetype/liberation"),
      const_cast<char*>("/usr/share/fonts/truetype/liberation2"),
      const_cast<char*>("/usr/share/fonts/truetype/ancient-scripts"), nullptr};
  return folders.data();
}

// Collects the PNG that the metafile renderer writes.
int appendToBuffer(void* context, char* buffer, int length) {
  // Each chunk the renderer writes is added to the end of the buffer; returning the full length
  // reports every byte as taken.
  static_cast<QByteArray*>(context)->append(buffer, length);
  return length;
}

// Owns one metafile renderer.
struct RendererDeleter {
  // The deleter lets an early return from createRenderer or render destroy the renderer without
  // further code.
  void operator()(wmfAPI* api) const { wmf_api_destroy(api); }
};
using Renderer = std::unique_ptr<wmfAPI, RendererDeleter>;

// A renderer that draws into a PNG held in *png; null when the library cannot start.
Renderer createRenderer(QByteArray* png) {
  // Only the options whose flags are set below are read: the drawing functions, the font folders
  // and the font map; non-fatal errors are ignored and error and debug output are turned off.
  wmfAPI_Options options{};
  options.function = wmf_gd_function;
  options.fontdirs = fontFolders();
  options.font.ps = postscriptFonts();
  const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_FONTDIRS | WMF_OPT_FONTMAP | WMF_OPT_IGNORE_NONFATAL |
                              WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* api = nullptr;
  // A failed create may still have allocated the renderer, so it is destroyed here before
  // returning null.
  if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
    if (api) wmf_api_destroy(api);
    return nullptr;
  }
  Renderer renderer(api);
  wmf_gd_t* device = WMF_GD_GetData(api);
  // Once the renderer is owned, returning null here destroys it, so a device that cannot write PNG
  // yields no renderer, just as a failed start does.
  if (!(device->flags & WMF_GD_SUPPORTS_PNG)) return nullptr;
  device->type = wmf_gd_png;
  device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
  // The device writes the PNG into memory through appendToBuffer, with `png` as its context, so
  // `png` must outlive the renderer.
  device->sink.context = png;
  device->sink.function = appendToBuffer;
  return renderer;
}

class WmfRenderer : public MetafileRenderer {
 public:
  // Reads the metafile from memory, measures its bounds and its size at 96 dots per inch, plays it
  // onto the device and decodes the PNG that results; any failing step yields a null image.
  QImage render(QByteArray bytes) override {
    QByteArray png;
    Renderer renderer = createRenderer(&png);
    if (!renderer) return {};
    wmfAPI* api = renderer.get();
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()) != wmf_E_None) return {};
    wmfD_Rect box{};
    unsigned int width = 0;
    unsigned int height = 0;
    // A picture is drawn only when the scan and the size both succeed and each side is between 1
    // and kMaxPictureSide; for example 800 by 600 passes, while 0 by 600 or a side above the limit
    // gives a null image.
    const bool drawn = wmf_scan(api, 0, &box) == wmf_E_None &&
                       wmf_display_size(api, &width, &height, kPageDpi, kPageDpi) == wmf_E_None && width > 0 &&
                       height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
    if (drawn) {
      wmf_gd_t* device = WMF_GD_GetData(api);
      // The device is given the scanned bounds and the pixel size only for a metafile that passed,
      // and play is skipped otherwise.
      device->bbox = box;
      device->width = width;
      device->height = height;
    }
    const bool played = drawn && wmf_play(api, 0, &box) == wmf_E_None;
    // The memory input is closed on both paths, before the renderer is released.
    wmf_mem_close(api);
    renderer.reset();  // the PNG is complete once the renderer is closed
    if (!played) return {};
    return QImage::fromData(png, "PNG");
  }
};

}  // namespace

// Exported with C linkage; every call returns the same renderer, created on the first call.
extern "C" Q_DECL_EXPORT MetafileRenderer* scenova_metafile_renderer() {
  static WmfRenderer renderer;
  return &renderer;
}
