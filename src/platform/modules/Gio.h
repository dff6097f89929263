#pragma once

// The desktop's associations through GIO, as the platform's stand-ins use them.

// GIO names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <QString>

#include <memory>

namespace Gio {

// Drops a GObject reference.
struct Unref {
  void operator()(gpointer object) const {
    if (object) g_object_unref(object);
  }
};

// One owned reference to a GObject.
template <class T>
using Ref = std::unique_ptr<T, Unref>;

// A UTF-8 text from GIO (a null string for nullptr).
inline QString text(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

}  // namespace Gio
