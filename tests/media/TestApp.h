#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <functional>

// The application object the media tests need for windows and timers (made once).
inline QApplication& testApp() {
  static int argc = 1;
  static char name[] = "media_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// Lets events run until the condition holds or a generous bound passes; the condition's last value.
inline bool waitFor(const std::function<bool()>& condition, int boundMs = 10000) {
  testApp();
  QElapsedTimer elapsed;
  elapsed.start();
  while (!condition()) {
    if (elapsed.elapsed() > boundMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}
