#pragma once

#include "platform/CommandLine.h"
#include "platform/Shell.h"
#include "platform/UserPrompts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// One program start that the launch recorder saw.
struct Start {
  QString program;
  QStringList arguments;
  int showState = 0;
};

// Records program starts instead of starting anything, for its lifetime.
class RecordedStarts {
 public:
  std::vector<Start> starts;

 private:
  ScopedLaunchRecorder recorder_{[this](const QString& program, const QStringList& arguments, int showState) {
    starts.push_back({program, arguments, showState});
    return true;
  }};
};

// What the program was asked or told through its prompts.
struct Prompt {
  QString kind;  // "confirm" or "tell"
  QString title;
  QString text;
  UserPrompts::Icon icon = UserPrompts::Icon::Information;
};

// Prompts that answer every confirmation with `answer` and remember what they saw.
class RecordingPrompts : public UserPrompts {
 public:
  explicit RecordingPrompts(bool answer = true) : answer_(answer) {}
  bool confirm(const QString& title, const QString& question) override {
    seen.push_back({QStringLiteral("confirm"), title, question});
    return answer_;
  }
  void tell(const QString& title, const QString& text, Icon icon) override {
    seen.push_back({QStringLiteral("tell"), title, text, icon});
  }
  std::vector<Prompt> seen;

 private:
  bool answer_;
};

// Sets an environment variable (or unsets it for a null value) and restores it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QString& value) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value.isNull()) qunsetenv(name);
    else qputenv(name, value.toUtf8());
  }
  ~ScopedEnv() {
    if (had_) qputenv(name_, old_);
    else qunsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};
