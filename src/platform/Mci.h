#pragma once

#include <QString>
#include <functional>

// The media command interpreter: media files are opened under an alias and driven by command
// strings ("open … alias …", "play …", "status … mode", …), one GStreamer pipeline per alias.

// Sends one media command string; 0 on success, else an error code. reply receives the answer.
// With the settings' mciTraceFile set, the command and its result are appended to that file.
quint32 mciSendString(const QString& command, QString* reply = nullptr);

// The French error text of a code (at most 128 characters).
QString mciGetErrorString(quint32 code);

// Stands in for the interpreter for its lifetime (tests): every command goes to the handler,
// which answers a code and fills the reply. The previous handler (or the interpreter) is back
// when it ends.
class ScopedMciHandler {
 public:
  using Handler = std::function<quint32(const QString& command, QString* reply)>;
  explicit ScopedMciHandler(Handler handler);
  ~ScopedMciHandler();
  ScopedMciHandler(const ScopedMciHandler&) = delete;
  ScopedMciHandler& operator=(const ScopedMciHandler&) = delete;

 private:
  Handler previous_;
};
