#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starting programs from Windows command lines, never through a shell.
//
// Show states: 1 normal window with focus, 3 maximised with focus. A program started on this
// platform places its own window; X11 and Wayland give a starter no say in it, so the show
// state is handed to the launch recorder and otherwise has no effect.

// Splits a command line into its arguments with the Windows rules (those of CommandLineToArgvW):
// the program name ends at the first blank, or at the closing quote when it begins with one;
// in the other arguments quotes group blanks, 2n backslashes before a quote give n backslashes
// and a quote that groups, 2n+1 give n backslashes and a literal quote, and a third quote in a
// row inside a group is a literal quote.
QStringList splitCommandLine(const QString& commandLine);

// Splits the text that follows a program name with the rules of the arguments above.
QStringList splitArguments(const QString& text);

// The program a command line names, and the text of its arguments.
struct CommandProgram {
  QString program;    // native separators, letter case resolved
  QString arguments;  // the rest of the command line, as written
  bool found = false; // the program names an existing file
};

// Finds the program of a command line as Windows does for a name with unquoted blanks: the
// longest prefix ending before a blank that names an existing file (a name without folder is
// also looked for on PATH). A quoted name is taken as it stands. When nothing exists and the
// name ends with ".exe", the same name without ".exe" is looked for on PATH ("calc.exe" may
// start calc); otherwise the program is the first word and is not found.
CommandProgram findCommandProgram(const QString& commandLine);

// Starts a program detached with its own argument vector; false when it could not start.
bool startProgram(const QString& program, const QStringList& arguments, int showState);

// Starts a command line: its program found as above, its arguments split with the Windows
// rules. False when the program does not exist or could not start.
bool startCommandLine(const QString& commandLine, int showState);

// Test seam: while a recorder is set, startProgram hands it what it would start and returns its
// answer instead of starting anything. An empty function restores real starts.
using LaunchRecorder = std::function<bool(const QString& program, const QStringList& arguments, int showState)>;
void setLaunchRecorder(LaunchRecorder recorder);
