#include "Scenova.h"
#include "widgets/ProgramApplication.h"

int main(int argc, char** argv) {
  ProgramApplication app(argc, argv);

  PlayerOptions options;
  options.exitAfterFirstPaint = app.exitAfterFirstPaint();

  Scenova window(QCoreApplication::applicationDirPath(), std::move(options));
  if (!window.demarrage() || window.fermee()) return 0;
  return QApplication::exec();
}
