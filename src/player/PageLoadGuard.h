#pragma once

#include <QElapsedTimer>

#include <functional>

// Keeps page loads apart while pending events run in the middle of them. A load lets events run
// every few milliseconds of work, so that clicks and timers act during a long load; a click may
// then start a newer load, and Escape or the window's closing may end the running one. A load
// that let events run checks that it is still the newest and gives way otherwise: the newest
// load wins, and none goes on once the window is closing.
class PageLoadGuard {
 public:
  // What a pause in a load did.
  enum class Pause {
    GoOn,       // too soon after events last ran: nothing ran, the load goes on
    EventsRan,  // pending events ran, and the load goes on
    GiveWay,    // the load must end: a newer one began, the running one was ended, or the window is closing
  };

  // Work a load does between two runs of pending events, in milliseconds: clicks and timers act
  // during a long load, and a huge page is not slowed by running them after every record.
  static constexpr qint64 kStepMs = 8;

  // `runEvents` lets pending events run (the program processes the application's events).
  explicit PageLoadGuard(std::function<void()> runEvents, qint64 stepMs = kStepMs);

  // A load begins: the loads already running give way at their next pause, and the first pause
  // of this one lets events run.
  void begin();
  // Ends the running load, if any: it gives way at its next pause.
  void interrupt();
  // The window is closing: every load gives way, now and from now on.
  void close();
  // True once the window is closing.
  bool closed() const { return closed_; }

  // Names the newest load (or the latest end of one); isCurrent tells whether it still is.
  int ticket() const { return ticket_; }
  // True while no load began or ended since that ticket and the window is open.
  bool isCurrent(int ticket) const { return !closed_ && ticket == ticket_; }

  // Lets pending events run now; false when the caller must give way (a load began or ended
  // meanwhile, or the window is closing).
  bool runEvents();
  // A pause in a load: pending events run when stepMs of work have passed since they last ran.
  Pause pause();

 private:
  std::function<void()> runEvents_;
  qint64 stepMs_;
  int ticket_ = 0;
  bool closed_ = false;
  // Time since pending events last ran; invalid at the start of a load.
  QElapsedTimer sinceEvents_;
};
