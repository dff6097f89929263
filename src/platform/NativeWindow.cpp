/*
 * A single static lookup answers windowSize; each ScopedSizeLookup swaps its own lookup in and
 * puts the previous one back, so scopes must end in reverse order.
 */
#include "NativeWindow.h"

#include <utility>

namespace NativeWindow {

namespace {

ScopedSizeLookup::Lookup& installed() {
  static ScopedSizeLookup::Lookup lookup;
  return lookup;
}

}  // namespace

QSize windowSize(WId window) {
  if (window == 0 || !installed()) return {0, 0};
  return installed()(window);
}

ScopedSizeLookup::ScopedSizeLookup(Lookup lookup) : previous_(std::exchange(installed(), std::move(lookup))) {}

ScopedSizeLookup::~ScopedSizeLookup() { installed() = std::move(previous_); }

}  // namespace NativeWindow
