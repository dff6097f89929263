#pragma once

#include "core/Dossiers.h"

#include <QString>

// The state the editor's main window shares with its dialogs. The main window owns the one
// instance and hands it to every dialog that reads or changes it; nothing else is global.
struct EditorContext {
  // Program, resources and defaults folders, and those of the open presentation.
  Dossiers dossiers;
  // The settings record "défaut" in memory; dialogs update its source-folder and
  // window-position fields, which reach defaut.txt at the next write of the settings.
  QString parametres;
};
