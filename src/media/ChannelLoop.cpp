/*
 * Loops a channel from a 100 ms timer. set records the stretch and starts or stops the timer, and
 * each tick replays the stretch once the channel's position reaches its end. The end is read as a
 * number, so it must already be numeric, as canal_boucle makes it.
 */
#include "ChannelLoop.h"

#include "Canal.h"
#include "core/Record.h"

ChannelLoop::ChannelLoop(QObject* parent) : QObject(parent) {
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, &ChannelLoop::boucle_minuterie);
}

bool ChannelLoop::set(WId window, const QString& alias, const QString& start, const QString& end, bool on) {
  start_ = start;
  end_ = end;
  window_ = window;
  if (on) {
    alias_ = alias;
    timer_.start();
    return true;
  }
  alias_.clear();
  const bool wasRunning = timer_.isActive();
  timer_.stop();
  return wasRunning;
}

bool ChannelLoop::isLooping(const QString& alias) const {
  return !alias_.isEmpty() && alias_.compare(alias, Qt::CaseInsensitive) == 0;
}

void ChannelLoop::setStretch(const QString& start, const QString& end) {
  start_ = start;
  end_ = end;
}

void ChannelLoop::stop() {
  alias_.clear();
  timer_.stop();
}

void ChannelLoop::boucle_minuterie() {
  if (alias_.isEmpty()) return;
  const int position = canal_position(alias_);
  if (position == -1) return;
  // Passing this lets canal_joue hand the same stretch back. A failed replay stops the timer while
  // alias_ stays set.
  if (position >= lit_nombre(end_) && canal_joue(alias_, start_, end_, this) != QLatin1String("Success")) timer_.stop();
}
