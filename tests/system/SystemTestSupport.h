#pragma once

#include "platform/CommandLine.h"
#include "platform/Shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <vector>

// One program start that the launch recorder saw.
struct Start {
  QString program;
  QStringList arguments;
  int showState = 0;
};

// Records program starts and answers associations and opens instead of the desktop, for the
// life of the object.
class RecordingSeams {
 public:
  RecordingSeams() {
    setLaunchRecorder([this](const QString& program, const QStringList& arguments, int showState) {
      starts.push_back({program, arguments, showState});
      return true;
    });
  }
  ~RecordingSeams() {
    setLaunchRecorder({});
    setAssociationAnswer({});
    setOpenRecorder({});
  }
  std::vector<Start> starts;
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

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// The application object that message boxes need, made once.
inline void ensureApplication() {
  static int argc = 1;
  static char name[] = "system_tests";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
}

// What the next modal message box showed.
struct SeenBox {
  bool shown = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next modal message box with a button and records what it showed. Call it just
// before the code that may show the box; flushPendingAnswer() afterwards drops an unused answer.
inline void answerNextBox(SeenBox* seen, QMessageBox::StandardButton button) {
  QTimer::singleShot(0, [seen, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    *seen = {true, box->windowTitle(), box->text(), box->icon()};
    box->button(button)->click();
  });
}

inline void flushPendingAnswer() { QCoreApplication::processEvents(); }
