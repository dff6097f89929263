#pragma once

#include <QString>

// What the environment may change in the platform layer. A program reads it once at start
// (readPlatformSettings) and hands it over (applyPlatformSettings); nothing below reads the
// environment for these values itself.
struct PlatformSettings {
  // SCENOVA_CONFIG_DIR: the folder that holds system.ini and the registry store; empty for the
  // user's configuration folder of this system.
  QString configFolder;
  // SCENOVA_REGISTRY_FILE: the registry's text store; empty for configFolder + "registre.ini".
  QString registryFile;
  // SCENOVA_TRACE_MCI: a file that every media command is appended to with its result.
  QString mciTraceFile;
  // SCENOVA_MCI_SILENT: media play their sound into a sink that discards it.
  bool mciSilent = false;
};

// The settings the environment gives.
PlatformSettings readPlatformSettings();

// Makes the settings those of the platform layer for the rest of the run.
void applyPlatformSettings(const PlatformSettings& settings);

// The settings in force (the defaults until some are applied).
const PlatformSettings& platformSettings();

// Applies settings for its lifetime and puts the previous ones back when it ends (tests).
class ScopedPlatformSettings {
 public:
  explicit ScopedPlatformSettings(const PlatformSettings& settings);
  ~ScopedPlatformSettings();
  ScopedPlatformSettings(const ScopedPlatformSettings&) = delete;
  ScopedPlatformSettings& operator=(const ScopedPlatformSettings&) = delete;

 private:
  PlatformSettings previous_;
};
