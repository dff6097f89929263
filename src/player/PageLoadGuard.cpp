/*
 * Each of begin, interrupt and close bumps the ticket; runEvents notes it before events run and
 * checks it after.
 */
#include "PageLoadGuard.h"

#include <utility>

PageLoadGuard::PageLoadGuard(std::function<void()> runEvents, qint64 stepMs)
    : runEvents_(std::move(runEvents)), stepMs_(stepMs) {}

void PageLoadGuard::begin() {
  ++ticket_;
  sinceEvents_.invalidate();
}

void PageLoadGuard::interrupt() { ++ticket_; }

void PageLoadGuard::close() {
  closed_ = true;
  ++ticket_;
}

bool PageLoadGuard::runEvents() {
  const int ticket = ticket_;
  runEvents_();
  sinceEvents_.start();
  return isCurrent(ticket);
}

PageLoadGuard::Pause PageLoadGuard::pause() {
  // Within the step nothing runs, yet closing still ends the load; begin invalidates the timer, so
  // each load's first pause runs events.
  if (sinceEvents_.isValid() && sinceEvents_.elapsed() < stepMs_) return closed_ ? Pause::GiveWay : Pause::GoOn;
  return runEvents() ? Pause::EventsRan : Pause::GiveWay;
}
