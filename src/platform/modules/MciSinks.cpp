#include "MciSinks.h"

#include <gst/gst.h>
#include <gst/video/videooverlay.h>

#include <QGuiApplication>

namespace {

// True when the element of that factory can be made and brought to READY.
bool works(const char* factory) {
  GstElement* element = gst_element_factory_make(factory, nullptr);
  if (!element) return false;
  const bool ok = gst_element_set_state(element, GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS;
  gst_element_set_state(element, GST_STATE_NULL);
  gst_object_unref(element);
  return ok;
}

// The first factory of the list that works on this machine (tried once), or "".
const char* firstWorking(std::initializer_list<const char*> factories) {
  for (const char* factory : factories)
    if (works(factory)) return factory;
  return "";
}

GstElement* discardingSink() {
  GstElement* sink = gst_element_factory_make("fakesink", nullptr);
  g_object_set(sink, "sync", TRUE, nullptr);
  return sink;
}

bool displayAvailable() {
  return qGuiApp && QGuiApplication::platformName() == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("DISPLAY");
}

// An X sink that cannot scale, behind a caps filter that the channel sets to the drawn size.
GstElement* scaledBin(GstElement* sink) {
  GstElement* bin = gst_bin_new(nullptr);
  GstElement* filter = gst_element_factory_make("capsfilter", "scale");
  gst_bin_add_many(GST_BIN(bin), filter, sink, nullptr);
  gst_element_link(filter, sink);
  GstPad* pad = gst_element_get_static_pad(filter, "sink");
  gst_element_add_pad(bin, gst_ghost_pad_new("sink", pad));
  gst_object_unref(pad);
  return bin;
}

}  // namespace

namespace MciSinks {

GstElement* audioSink(bool silent) {
  if (silent) return discardingSink();
  static const char* const factory = firstWorking({"pulsesink", "alsasink"});
  if (*factory == '\0') return discardingSink();
  GstElement* sink = gst_element_factory_make(factory, nullptr);
  return sink ? sink : discardingSink();
}

GstElement* videoSink(WId parent, GstElement** overlay) {
  *overlay = nullptr;
  if (parent == 0 || !displayAvailable()) return discardingSink();
  static const char* const factory = firstWorking({"xvimagesink", "ximagesink"});
  if (*factory == '\0') return discardingSink();
  GstElement* sink = gst_element_factory_make(factory, nullptr);
  if (!sink) return discardingSink();
  g_object_set(sink, "force-aspect-ratio", FALSE, nullptr);
  gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(sink), static_cast<guintptr>(parent));
  *overlay = sink;
  return qstrcmp(factory, "ximagesink") == 0 ? scaledBin(sink) : sink;
}

GstElement* scalingFilter(GstElement* videoSink) {
  if (!videoSink || !GST_IS_BIN(videoSink)) return nullptr;
  return gst_bin_get_by_name(GST_BIN(videoSink), "scale");
}

}  // namespace MciSinks
