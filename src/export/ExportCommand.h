#pragma once

#include "check/CheckCommand.h"

#include <QString>

#include <cstdio>

// `atelivo3 --exporter-web DOSSIER DESTINATION`: exports with the web player of the "_ressources"
// folder given, tells its progress on `progression` as it goes, and gives the French summary
// and the exit status: 0 everything exported, 1 exported without some files (some of them outside
// the presentation) or with leftovers of an earlier export it could not remove, 2 nothing exported.
CommandOutput commande_export_web(const QString& dossier, const QString& destination, const QString& ressources,
                                  std::FILE* progression);
