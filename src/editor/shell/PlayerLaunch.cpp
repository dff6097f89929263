#include "PlayerLaunch.h"

#include "platform/CommandLine.h"

#include <QDir>
#include <QFileInfo>

PlayerCommand playerCommand(const QString& programFolder, const QString& presentationFolder, const QString& page) {
  PlayerCommand command;
  const QFileInfo beside(QDir(programFolder).filePath(kPlayerName));
  if (beside.isFile() && beside.isExecutable()) command.program = QDir::toNativeSeparators(beside.absoluteFilePath());
  else command.program = findProgramOnPath(kPlayerName);
  // The folder without its last separator, as a folder is named on a command line.
  command.arguments = {QStringLiteral("--page"), page.trimmed(),
                       QDir::toNativeSeparators(QDir::cleanPath(QDir(presentationFolder).absolutePath()))};
  return command;
}

bool startPlayer(const PlayerCommand& command, QString* errorText) {
  if (command.program.isEmpty()) {
    if (errorText)
      *errorText = QStringLiteral("Le lecteur « %1 » est introuvable : il n'est ni à côté de l'éditeur, ni installé "
                                  "sur cet ordinateur.")
                       .arg(kPlayerName);
    return false;
  }
  // A normal window with the focus: the player makes itself full screen.
  if (startProgram(command.program, command.arguments, 1)) return true;
  if (errorText) *errorText = QStringLiteral("Le lecteur « %1 » n'a pas pu être lancé.").arg(command.program);
  return false;
}
