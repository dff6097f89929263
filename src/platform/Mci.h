#pragma once

#include <QString>
#include <functional>

// The media command interpreter: media files are opened under an alias and driven by command
// strings ("open … alias …", "play …", "status … mode", …), one GStreamer pipeline per alias.

// Sends one media command string; 0 on success, else an error code. reply receives the answer.
quint32 mciSendString(const QString& command, QString* reply = nullptr);

// The French error text of a code (at most 128 characters).
QString mciGetErrorString(quint32 code);

// A stand-in for the interpreter, as tests install it.
using MciHandler = std::function<quint32(const QString& command, QString* reply)>;

// Tests: replace the interpreter by a recorder (nullptr restores the real one).
void setMciHandler(MciHandler handler);
