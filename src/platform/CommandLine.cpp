#include "CommandLine.h"

#include "FileSystem.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace {

ScopedLaunchRecorder::Recorder& recorder() {
  static ScopedLaunchRecorder::Recorder instance;
  return instance;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

qsizetype skipBlanks(const QString& text, qsizetype i) {
  while (i < text.size() && isBlank(text.at(i))) ++i;
  return i;
}

// A reading of the program name of a command line: the name as written and where its arguments
// begin.
struct ProgramName {
  QString name;
  qsizetype argumentsStart = 0;
};

// The names a command line (without leading blanks) may start with, the longest first: the
// quoted name alone, or each prefix of an unquoted line that ends before a blank, down to the
// first word.
QList<ProgramName> possibleNames(const QString& text) {
  if (text.startsWith(u'"')) {
    const qsizetype close = text.indexOf(u'"', 1);
    if (close < 0) return {{text.mid(1), text.size()}};
    return {{text.mid(1, close - 1), close + 1}};
  }
  QList<ProgramName> names;
  for (qsizetype end = text.size(); end > 0; --end)
    if (end == text.size() || (isBlank(text.at(end)) && !isBlank(text.at(end - 1)))) names.append({text.left(end), end});
  return names;
}

// Where a name points: a bare name into the bare folder (when there is one), any other as written.
QString placed(const QString& name, const QString& bareFolder) {
  return isBareName(name) && !bareFolder.isEmpty() ? bareFolder + name : name;
}

// The existing file at a path (letter case resolved), or the empty string.
QString existingFile(const QString& path) {
  if (path.trimmed().isEmpty()) return {};
  const QString resolved = FileSystem::resolveCase(path);
  return FileSystem::fileExists(resolved) ? QFileInfo(resolved).absoluteFilePath() : QString();
}

// The program on PATH that a bare name stands for, also without a final ".exe".
QString onPath(const QString& name) {
  if (!isBareName(name)) return {};
  const QString found = findProgramOnPath(name);
  if (!found.isEmpty() || !name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) || name.size() <= 4) return found;
  const QString bare = name.chopped(4);
  const QString withoutExe = findProgramOnPath(bare);
  return withoutExe.isEmpty() ? findProgramOnPath(bare.toLower()) : withoutExe;
}

}  // namespace

QStringList splitArguments(const QString& text) {
  QStringList args;
  QString current;
  bool started = false;
  int backslashes = 0;
  int quotes = 0;  // as CommandLineToArgvW counts them: odd inside a group
  qsizetype i = skipBlanks(text, 0);
  while (i < text.size()) {
    const QChar c = text.at(i);
    if (isBlank(c) && quotes == 0) {
      args << current;
      current.clear();
      started = false;
      backslashes = 0;
      i = skipBlanks(text, i);
      continue;
    }
    started = true;
    if (c == u'\\') {
      current += c;
      ++backslashes;
      ++i;
      continue;
    }
    if (c != u'"') {
      current += c;
      backslashes = 0;
      ++i;
      continue;
    }
    if (backslashes % 2 == 0) {
      current.chop(backslashes / 2);
      ++quotes;
    } else {
      current.chop(backslashes / 2 + 1);
      current += u'"';
    }
    backslashes = 0;
    ++i;
    while (i < text.size() && text.at(i) == u'"') {
      if (++quotes == 3) {
        current += u'"';
        quotes = 0;
      }
      ++i;
    }
    if (quotes == 2) quotes = 0;
  }
  if (started) args << current;
  return args;
}

QStringList splitCommandLine(const QString& commandLine) {
  const QList<ProgramName> names = possibleNames(commandLine.mid(skipBlanks(commandLine, 0)));
  if (names.isEmpty()) return {};
  const ProgramName& first = names.constLast();
  return QStringList{first.name} + splitArguments(commandLine.mid(skipBlanks(commandLine, 0) + first.argumentsStart));
}

bool isBareName(const QString& name) {
  return !name.contains(u'\\') && !name.contains(u'/') && !name.contains(u':');
}

QString findProgramOnPath(const QString& name) {
  if (name.trimmed().isEmpty()) return {};
  return QStandardPaths::findExecutable(name);
}

CommandProgram findCommandProgram(const QString& commandLine, const QString& bareFolder) {
  const QString text = commandLine.mid(skipBlanks(commandLine, 0));
  const QList<ProgramName> names = possibleNames(text);
  for (const ProgramName& n : names)
    if (const QString file = existingFile(placed(n.name, bareFolder)); !file.isEmpty())
      return {file, text.mid(n.argumentsStart), true};
  for (const ProgramName& n : names)
    if (const QString file = onPath(n.name); !file.isEmpty()) return {file, text.mid(n.argumentsStart), true};
  // Not found: the program is the first word (the shortest name).
  if (names.isEmpty()) return {};
  const ProgramName& first = names.constLast();
  return {FileSystem::resolveCase(placed(first.name, bareFolder)), text.mid(first.argumentsStart), false};
}

bool startProgram(const QString& program, const QStringList& arguments, int showState) {
  if (recorder()) return recorder()(program, arguments, showState);
  if (program.isEmpty()) return false;
  return QProcess::startDetached(program, arguments);
}

bool startCommandLine(const QString& commandLine, int showState) {
  const CommandProgram command = findCommandProgram(commandLine);
  if (!command.found) return false;
  return startProgram(command.program, splitArguments(command.arguments), showState);
}

ScopedLaunchRecorder::ScopedLaunchRecorder(Recorder replacement)
    : previous_(std::exchange(recorder(), std::move(replacement))) {}

ScopedLaunchRecorder::~ScopedLaunchRecorder() { recorder() = std::move(previous_); }
