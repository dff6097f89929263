#include "Pictures.h"

#include "FileSystem.h"

#include <QBuffer>
#include <QImageReader>

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <array>
#include <memory>

namespace {

// Metafiles are small; anything larger than this is not one we show.
constexpr qint64 kMaxMetafileBytes = 64 * 1024 * 1024;
// Metafiles are drawn at the resolution of the page.
constexpr double kPageDpi = 96.0;

// True when the bytes start like a Windows metafile, with or without its placeable header.
bool looksLikeMetafile(const QByteArray& head) {
  static const QByteArray placeable("\xD7\xCD\xC6\x9A", 4);
  if (head.startsWith(placeable)) return true;
  // Plain header: type 1 (memory) or 2 (disk), header size 9 words, version 0x0100 or 0x0300.
  if (head.size() < 6) return false;
  const auto word = [&](int i) { return quint8(head[i]) | (quint8(head[i + 1]) << 8); };
  return (word(0) == 1 || word(0) == 2) && word(2) == 9 && (word(4) == 0x0100 || word(4) == 0x0300);
}

// The standard PostScript fonts metafile text asks for, drawn with the metric-compatible fonts
// installed with the programs.
wmfMapping* postscriptFonts() {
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
  static std::array<char*, 4> folders = {
      const_cast<char*>("/usr/share/fonts/truetype/liberation"),
      const_cast<char*>("/usr/share/fonts/truetype/liberation2"),
      const_cast<char*>("/usr/share/fonts/truetype/ancient-scripts"), nullptr};
  return folders.data();
}

// Collects the PNG that the metafile renderer writes.
int appendToBuffer(void* context, char* buffer, int length) {
  static_cast<QByteArray*>(context)->append(buffer, length);
  return length;
}

// Owns one metafile renderer.
struct RendererDeleter {
  void operator()(wmfAPI* api) const { wmf_api_destroy(api); }
};
using Renderer = std::unique_ptr<wmfAPI, RendererDeleter>;

// A renderer that draws into a PNG held in *png; null when the library cannot start.
Renderer createRenderer(QByteArray* png) {
  wmfAPI_Options options{};
  options.function = wmf_gd_function;
  options.fontdirs = fontFolders();
  options.font.ps = postscriptFonts();
  const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_FONTDIRS | WMF_OPT_FONTMAP | WMF_OPT_IGNORE_NONFATAL |
                              WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* api = nullptr;
  if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
    if (api) wmf_api_destroy(api);
    return nullptr;
  }
  Renderer renderer(api);
  wmf_gd_t* device = WMF_GD_GetData(api);
  if (!(device->flags & WMF_GD_SUPPORTS_PNG)) return nullptr;
  device->type = wmf_gd_png;
  device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
  device->sink.context = png;
  device->sink.function = appendToBuffer;
  return renderer;
}

// Draws a metafile at its own size (at the page's resolution); a null image on failure.
QImage renderMetafile(QByteArray bytes) {
  QByteArray png;
  Renderer renderer = createRenderer(&png);
  if (!renderer) return {};
  wmfAPI* api = renderer.get();
  if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()) != wmf_E_None) return {};
  wmfD_Rect box{};
  unsigned int width = 0;
  unsigned int height = 0;
  const bool drawn = wmf_scan(api, 0, &box) == wmf_E_None &&
                     wmf_display_size(api, &width, &height, kPageDpi, kPageDpi) == wmf_E_None && width > 0 &&
                     height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
  if (drawn) {
    wmf_gd_t* device = WMF_GD_GetData(api);
    device->bbox = box;
    device->width = width;
    device->height = height;
  }
  const bool played = drawn && wmf_play(api, 0, &box) == wmf_E_None;
  wmf_mem_close(api);
  renderer.reset();  // the PNG is complete once the renderer is closed
  if (!played) return {};
  return QImage::fromData(png, "PNG");
}

// A picture that Qt decodes itself, refusing absurd sizes before decoding.
QImage readRasterPicture(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(false);
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)) return {};
  QImage image = reader.read();
  if (image.width() > kMaxPictureSide || image.height() > kMaxPictureSide) return {};
  return image;
}

}  // namespace

QImage loadPicture(const QString& path) {
  if (path.trimmed().isEmpty() || !FileSystem::fileExists(path)) return {};
  const QString resolved = FileSystem::resolveCase(path);
  QByteArray head;
  if (!FileSystem::readBytes(resolved, &head, 22)) return {};
  if (!looksLikeMetafile(head)) return readRasterPicture(resolved);
  QByteArray bytes;
  if (!FileSystem::readBytes(resolved, &bytes, kMaxMetafileBytes + 1) || bytes.size() > kMaxMetafileBytes) return {};
  return renderMetafile(bytes);
}
