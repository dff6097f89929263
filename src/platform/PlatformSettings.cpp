/*
 * One static PlatformSettings, default-built, is replaced by applyPlatformSettings or, for a
 * scope, by ScopedPlatformSettings; readPlatformSettings only reads the environment and installs
 * nothing.
 */
#include "PlatformSettings.h"

namespace {

PlatformSettings& current() {
  static PlatformSettings settings;
  return settings;
}

}  // namespace

PlatformSettings readPlatformSettings() {
  PlatformSettings settings;
  settings.configFolder = qEnvironmentVariable("SCENOVA_CONFIG_DIR");
  settings.registryFile = qEnvironmentVariable("SCENOVA_REGISTRY_FILE");
  settings.mciTraceFile = qEnvironmentVariable("SCENOVA_TRACE_MCI");
  // The variable counts as soon as it is set, even to an empty value.
  settings.mciSilent = qEnvironmentVariableIsSet("SCENOVA_MCI_SILENT");
  return settings;
}

void applyPlatformSettings(const PlatformSettings& settings) { current() = settings; }

const PlatformSettings& platformSettings() { return current(); }

// The copy taken here is what the destructor restores.
ScopedPlatformSettings::ScopedPlatformSettings(const PlatformSettings& settings) : previous_(current()) {
  current() = settings;
}

ScopedPlatformSettings::~ScopedPlatformSettings() { current() = previous_; }
