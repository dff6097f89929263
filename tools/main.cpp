// scenova_resources SOURCE_FOLDER PROGRAM_FOLDER: writes the shipped files into the program folder.
// scenova_resources --icones FOLDER: draws the programs' icons into FOLDER/hicolor/.
#include "Icons.h"
#include "ResourceBuilder.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 3 && args.at(1) == QLatin1String("--icones")) return writeIcons(args.at(2)) ? 0 : 1;
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: scenova_resources SOURCE_FOLDER PROGRAM_FOLDER | --icones FOLDER\n");
    return 2;
  }
  return ResourceBuilder(args.at(1), args.at(2)).run() ? 0 : 1;
}
