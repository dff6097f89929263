#include "Scenova.h"
#include "core/ProgramCommand.h"
#include "widgets/ProgramApplication.h"

int main(int argc, char** argv) {
  // The command line is read, and the folders worked out, before any window-system connection:
  // help, version and bad values need no display.
  const ProgramStart start = demarrage_du_processus(argc, argv, ProgramCommand::Program::Lecteur, aide_lecteur());
  if (start.status >= 0) return start.status;

  ProgramApplication app(argc, argv);
  PlayerOptions options;
  options.exitAfterFirstPaint = app.exitAfterFirstPaint();
  options.presentation = start.presentation;
  options.page = start.page;

  Scenova window(start.dossiers, std::move(options));
  if (!window.demarrage() || window.fermee()) return 0;
  return QApplication::exec();
}
