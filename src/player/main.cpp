#include "Scenova.h"
#include "widgets/ProgramApplication.h"

int main(int argc, char** argv) {
  ProgramApplication app(argc, argv);

  // Settings from the environment are read here, once.
  PlayerOptions options;
  options.exitAfterFirstPaint = qEnvironmentVariableIsSet("SCENOVA_EXIT_AFTER_FIRST_PAINT");

  Scenova window(QCoreApplication::applicationDirPath(), std::move(options));
  if (!window.demarrage() || window.fermee()) return 0;
  return QApplication::exec();
}
