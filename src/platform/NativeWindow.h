#pragma once

#include <QSize>
#include <QtGui/qwindowdefs.h>

#include <functional>

// Native windows known by their identifier, as media channels receive them. The platform layer
// draws no windows of its own: the program that owns them says how big one is, through a
// lookup it installs at start.
namespace NativeWindow {

// The size of the window with that native identifier (its frame for a top-level window), as
// the installed lookup answers; {0, 0} for the identifier 0, an unknown window or no lookup.
QSize windowSize(WId window);

// Installs a lookup of window sizes for its lifetime; the previous one is back when it ends.
class ScopedSizeLookup {
 public:
  using Lookup = std::function<QSize(WId window)>;
  explicit ScopedSizeLookup(Lookup lookup);
  ~ScopedSizeLookup();
  ScopedSizeLookup(const ScopedSizeLookup&) = delete;
  ScopedSizeLookup& operator=(const ScopedSizeLookup&) = delete;

 private:
  Lookup previous_;
};

}  // namespace NativeWindow
