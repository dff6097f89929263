// Placeholder for the sound chooser so that this branch links on its own; the real dialog
// replaces it.
#include "Selection_fichier_son.h"

QString Selection_fichier_son::demande(const QString&, QWidget*) { return {}; }
