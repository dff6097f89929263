// Stand-ins for two dialogs built on another branch, so that this one links alone: both answer a
// cancel.
#include "editor/EditorContext.h"
#include "editor/dialogs/Projet.h"
#include "editor/files/Choix_repertoire.h"

QString Projet::demande(const QString&, EditorContext&, QWidget*) { return {}; }

QString Choix_repertoire::demande(const QString&, QWidget*) { return {}; }
