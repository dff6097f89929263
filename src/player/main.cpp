#include "Scenova.h"
#include "core/ProgramCommand.h"
#include "core/ProgramFolder.h"
#include "widgets/ProgramApplication.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
  // The command line is read, and the folders worked out, before any window-system connection:
  // help, version and bad values need no display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  ProgramFolderRequest request;
  request.programDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  request.environment = qEnvironmentVariable("SCENOVA_DOSSIER");
  request.home = QDir::homePath();
  const ProgramStart start = demarrage_programme(arguments, ProgramCommand::Program::Lecteur, request, aide_lecteur());
  if (start.status >= 0) {
    std::fwrite(start.sortie.constData(), 1, static_cast<size_t>(start.sortie.size()), stdout);
    std::fwrite(start.erreurs.constData(), 1, static_cast<size_t>(start.erreurs.size()), stderr);
    return start.status;
  }

  ProgramApplication app(argc, argv);
  PlayerOptions options;
  options.exitAfterFirstPaint = app.exitAfterFirstPaint();
  options.presentation = start.presentation;
  options.page = start.page;

  Scenova window(start.dossiers, std::move(options));
  if (!window.demarrage() || window.fermee()) return 0;
  return QApplication::exec();
}
