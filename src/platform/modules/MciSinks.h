#pragma once

#include <QtGui/qwindowdefs.h>

typedef struct _GstElement GstElement;

// The output elements of a media pipeline, chosen for the machine the program runs on.
namespace MciSinks {

// The audio output: the sound server or device when one answers, else a sink that discards the
// sound at its real pace (so the end of a medium comes when it would have been heard).
// silent always chooses the discarding sink.
GstElement* audioSink(bool silent);

// The video output drawing into the native window `parent`, or a sink that discards pictures at
// their real pace when there is no window or no display. *overlay receives the element that
// draws into the window (nullptr when none); it belongs to the returned sink.
GstElement* videoSink(WId parent, GstElement** overlay);

// A new reference to the filter that sets the drawn size for a sink that cannot scale (nullptr when the
// sink scales itself); see videoSink.
GstElement* scalingFilter(GstElement* videoSink);

}  // namespace MciSinks
