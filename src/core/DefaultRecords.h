#pragma once

#include "RecordKeys.h"

#include <QString>

// The default record of a kind ("page", "titre", "lien page", …, "projet", "défaut");
// the empty string for any other name. The records are made of the key constants, which this
// header brings in so that they are ready before the statics of any file that asks for one.
QString enreg_defaut(const QString& kind);
