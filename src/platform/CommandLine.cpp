#include "CommandLine.h"

#include "FileSystem.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {

LaunchRecorder& recorder() {
  static LaunchRecorder instance;
  return instance;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

qsizetype skipBlanks(const QString& text, qsizetype i) {
  while (i < text.size() && isBlank(text.at(i))) ++i;
  return i;
}

bool hasSeparator(const QString& name) { return name.contains(u'/') || name.contains(u'\\'); }

// The existing file a program name stands for, or the empty string.
QString existingProgram(const QString& name) {
  if (name.isEmpty()) return {};
  const QString path = FileSystem::resolveCase(name);
  if (FileSystem::fileExists(path)) return QFileInfo(path).absoluteFilePath();
  if (!hasSeparator(name)) return QStandardPaths::findExecutable(name);
  return {};
}

// The program on PATH that a missing "name.exe" may stand for.
QString programWithoutExe(const QString& name) {
  if (!name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) return {};
  QString bare = FileSystem::nativePath(name);
  bare = bare.mid(bare.lastIndexOf(QDir::separator()) + 1);
  bare.chop(4);
  if (bare.isEmpty()) return {};
  const QString found = QStandardPaths::findExecutable(bare);
  return found.isEmpty() ? QStandardPaths::findExecutable(bare.toLower()) : found;
}

CommandProgram quotedProgram(const QString& text) {
  const qsizetype close = text.indexOf(u'"', 1);
  const QString name = close < 0 ? text.mid(1) : text.mid(1, close - 1);
  CommandProgram result;
  result.arguments = close < 0 ? QString() : text.mid(close + 1);
  result.program = existingProgram(name);
  if (result.program.isEmpty()) result.program = programWithoutExe(name);
  result.found = !result.program.isEmpty();
  if (!result.found) result.program = FileSystem::nativePath(name);
  return result;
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
  const QString text = commandLine.mid(skipBlanks(commandLine, 0));
  if (text.isEmpty()) return {};
  QString program;
  qsizetype rest = 0;
  if (text.startsWith(u'"')) {
    const qsizetype close = text.indexOf(u'"', 1);
    program = close < 0 ? text.mid(1) : text.mid(1, close - 1);
    rest = close < 0 ? text.size() : close + 1;
  } else {
    while (rest < text.size() && !isBlank(text.at(rest))) ++rest;
    program = text.left(rest);
  }
  return QStringList{program} + splitArguments(text.mid(rest));
}

CommandProgram findCommandProgram(const QString& commandLine) {
  const QString text = commandLine.mid(skipBlanks(commandLine, 0));
  if (text.startsWith(u'"')) return quotedProgram(text);
  CommandProgram result;
  for (qsizetype end = text.size(); end > 0; --end) {
    if (end < text.size() && !(isBlank(text.at(end)) && !isBlank(text.at(end - 1)))) continue;
    const QString program = existingProgram(text.left(end));
    if (program.isEmpty()) continue;
    return {program, text.mid(end), true};
  }
  qsizetype firstEnd = 0;
  while (firstEnd < text.size() && !isBlank(text.at(firstEnd))) ++firstEnd;
  const QString first = text.left(firstEnd);
  result.arguments = text.mid(firstEnd);
  result.program = programWithoutExe(first);
  result.found = !result.program.isEmpty();
  if (!result.found) result.program = FileSystem::nativePath(first);
  return result;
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

void setLaunchRecorder(LaunchRecorder launcher) { recorder() = std::move(launcher); }
