// A module for the module loader's tests: its entry answers the name it was built with.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT const char* scenova_probe() { return SCENOVA_PROBE_NAME; }
