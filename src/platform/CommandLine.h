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

// True when a program name has no folder: no "\", "/" or drive colon.
bool isBareName(const QString& name);

// The executable a name starts: an executable file named with its path as it is, a bare name
// looked for on PATH; empty when there is none.
QString findProgramOnPath(const QString& name);

// The program a command line names, and the text of its arguments.
struct CommandProgram {
  QString program;    // native separators, letter case resolved
  QString arguments;  // the rest of the command line, as written
  bool found = false; // the program names an existing file
};

// Splits a command line into its program and its arguments and finds the program. A quoted
// name ends at its closing quote; an unquoted one is the longest prefix ending before a blank
// that names an existing program (Windows reads "C:\Program Files\x.exe a" so), else the first
// word. A bare name stands for that name in bareFolder (when one is given); when no such file
// exists it is looked for on PATH, and a missing "name.exe" also as "name" ("calc.exe" may start
// calc). A name with a folder stands for that file alone. A program that is not found is the
// first word, in bareFolder when it is bare.
CommandProgram findCommandProgram(const QString& commandLine, const QString& bareFolder = {});

// Starts a program detached with its own argument vector; false when it could not start.
bool startProgram(const QString& program, const QStringList& arguments, int showState);

// Starts a command line: its program found as above (no bare folder), its arguments split with
// the Windows rules. False when the program does not exist or could not start.
bool startCommandLine(const QString& commandLine, int showState);

// Takes every program start for its lifetime (tests): startProgram hands the recorder what it
// would start and returns its answer instead of starting anything. The previous recorder (or
// real starts) is back when it ends.
class ScopedLaunchRecorder {
 public:
  using Recorder = std::function<bool(const QString& program, const QStringList& arguments, int showState)>;
  explicit ScopedLaunchRecorder(Recorder recorder);
  ~ScopedLaunchRecorder();
  ScopedLaunchRecorder(const ScopedLaunchRecorder&) = delete;
  ScopedLaunchRecorder& operator=(const ScopedLaunchRecorder&) = delete;

 private:
  Recorder previous_;
};
