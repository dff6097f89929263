/*
 * Converts GLib's UTF-8 strings, null giving an empty string, and resolves an application's
 * executable to a full path when the search finds it.
 */
#include "Gio.h"

#include "CommandLine.h"

namespace Gio {

QString text(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

QString executableOf(GAppInfo* app) {
  const QString name = text(g_app_info_get_executable(app));
  if (name.isEmpty()) return {};
  const QString found = findProgramOnPath(name);
  return found.isEmpty() ? name : found;
}

}  // namespace Gio
