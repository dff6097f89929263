/*
 * Sends each media command to the handler of the innermost ScopedMciHandler or, when none is in
 * force, to one process-wide interpreter, then traces it. Each scope saves the handler it replaced
 * and puts it back when destroyed, so scopes have to end in the reverse order of their creation.
 */
#include "Mci.h"

#include <QFile>
#include <utility>

#include "MciError.h"
#include "MciInterpreter.h"
#include "PlatformSettings.h"

namespace {

ScopedMciHandler::Handler& handler() {
  static ScopedMciHandler::Handler installed;
  return installed;
}

MciInterpreter& interpreter() {
  static MciInterpreter instance;
  return instance;
}

// Appends the command and its result to the trace file, when there is one.
void trace(const QString& command, quint32 code) {
  const QString& path = platformSettings().mciTraceFile;
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::Append)) return;
  const QString result = code == 0 ? QStringLiteral("Success") : mciGetErrorString(code);
  file.write((command + u'\t' + result + u'\n').toUtf8());
}

}  // namespace

quint32 mciSendString(const QString& command, QString* reply) {
  QString answer;
  // An empty std::function tests false, so without a scope in force the interpreter answers.
  const quint32 code = handler() ? handler()(command, &answer) : interpreter().send(command, &answer);
  if (reply) *reply = answer;
  // Traced after the reply is filled, failures included; the trace file is reopened for every
  // command.
  trace(command, code);
  return code;
}

QString mciGetErrorString(quint32 code) { return MciError::text(code).left(128); }

ScopedMciHandler::ScopedMciHandler(Handler replacement) : previous_(std::exchange(handler(), std::move(replacement))) {}

ScopedMciHandler::~ScopedMciHandler() { handler() = std::move(previous_); }
