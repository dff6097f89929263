#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

// Lets events run until the condition holds or a generous bound passes; the condition's last
// value. The bound only keeps a fault from hanging the run: tests wait on states, never on time.
inline bool waitFor(const std::function<bool()>& condition, int boundMs = 10000) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (!condition()) {
    if (elapsed.elapsed() > boundMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}
