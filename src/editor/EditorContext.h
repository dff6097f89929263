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
  // Set by the link commands while they ask a new link's dialog: its close box then cancels, as a
  // new page's or project's does, instead of handing the start record back. The dialog takes the
  // mark as it opens, so that the dialogs it opens in turn keep their own close box.
  bool nouveau_lien = false;
};
