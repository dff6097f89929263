#pragma once

#include <QString>
#include <QStringList>

// Trying a presentation from the editor: the player started beside the editor on the open
// presentation at one page, as its own detached process, the editor staying open.

// The player's program name.
inline const QString kPlayerName = QStringLiteral("scenova3");

// A player to start: its program and its arguments ("--page", the page file, the folder).
struct PlayerCommand {
  QString program;  // empty when no player was found
  QStringList arguments;
};

// The command that plays the presentation in that folder from that page file: the player in the
// program folder (beside the editor), else the one found on PATH.
PlayerCommand playerCommand(const QString& programFolder, const QString& presentationFolder, const QString& page);

// Starts the command detached; false with a French explanation when there is no player or it could
// not start.
bool startPlayer(const PlayerCommand& command, QString* errorText);
