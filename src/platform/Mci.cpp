#include "Mci.h"

#include <QFile>

#include "MciError.h"
#include "MciInterpreter.h"

namespace {

MciHandler& handler() {
  static MciHandler installed;
  return installed;
}

MciInterpreter& interpreter() {
  static MciInterpreter instance;
  return instance;
}

// With SCENOVA_TRACE_MCI naming a file, each command is appended to it with its result.
void trace(const QString& command, quint32 code) {
  const QString path = qEnvironmentVariable("SCENOVA_TRACE_MCI");
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::Append)) return;
  const QString result = code == 0 ? QStringLiteral("Success") : mciGetErrorString(code);
  file.write((command + u'\t' + result + u'\n').toUtf8());
}

}  // namespace

quint32 mciSendString(const QString& command, QString* reply) {
  QString answer;
  const quint32 code = handler() ? handler()(command, &answer) : interpreter().send(command, &answer);
  if (reply) *reply = answer;
  trace(command, code);
  return code;
}

QString mciGetErrorString(quint32 code) { return MciError::text(code).left(128); }

void setMciHandler(MciHandler handler_) { handler() = std::move(handler_); }
