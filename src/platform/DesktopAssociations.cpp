/*
 * Gives the desktop module's associations, loaded on the first call and kept, and turns a
 * launcher's program into its path on PATH when found.
 */
#include "DesktopAssociations.h"

#include "CommandLine.h"
#include "PlatformModule.h"

DesktopAssociations* desktopAssociations() {
  // The static keeps the result, a null one included, so loading is tried once only.
  static DesktopAssociations* const associations =
      PlatformModule::load<DesktopAssociations>(QStringLiteral("libscenova_gio.so"), "scenova_desktop_associations");
  return associations;
}

QString programOf(const DesktopApplication& application) {
  if (application.executable.isEmpty()) return {};
  const QString found = findProgramOnPath(application.executable);
  return found.isEmpty() ? application.executable : found;
}
