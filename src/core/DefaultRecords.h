#pragma once

#include <QString>

// The default record of a kind ("page", "titre", "lien page", …, "projet", "défaut");
// the empty string for any other name.
QString enreg_defaut(const QString& kind);

// True when the [TYPE] is one of the nine link kinds.
bool est_lien(const QString& type);
