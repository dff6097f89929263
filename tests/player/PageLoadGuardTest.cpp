// The guard that keeps page loads apart while pending events run during them: the newest load
// wins, an ended load gives way, and nothing goes on once the window is closing.
#include "player/PageLoadGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

using Pause = PageLoadGuard::Pause;

// A step no test run reaches: only the first pause of a load lets events run.
constexpr qint64 kNever = std::numeric_limits<qint64>::max();

// A guard whose pending events are what the test says they are, counted.
struct Guard {
  explicit Guard(qint64 stepMs) : guard(
            [this] {
              ++eventsRun;
              if (events) events();
            },
            stepMs) {}
  int eventsRun = 0;
  std::function<void()> events;
  PageLoadGuard guard;
};

// What a load's pauses give when pending events do one thing during its first pause.
TEST(PageLoadGuard, ALoadGivesWayToWhatEventsDidDuringIt) {
  const struct {
    const char* what;
    std::function<void(PageLoadGuard&)> events;
    Pause expected;
  } cases[] = {
      {"nothing", [](PageLoadGuard&) {}, Pause::EventsRan},
      {"a click loads a newer page", [](PageLoadGuard& g) { g.begin(); }, Pause::GiveWay},
      {"Escape ends the load", [](PageLoadGuard& g) { g.interrupt(); }, Pause::GiveWay},
      {"the window closes", [](PageLoadGuard& g) { g.close(); }, Pause::GiveWay},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Guard g(kNever);
    g.guard.begin();
    bool done = false;
    g.events = [&] {
      if (!std::exchange(done, true)) c.events(g.guard);
    };
    EXPECT_EQ(g.guard.pause(), c.expected);
    EXPECT_EQ(g.eventsRun, 1);
  }
}

// A click during a load starts a newer load from inside the older one's pause: the newer load
// runs to its end, and the older one ends when the events return to it.
TEST(PageLoadGuard, TheNewestOfNestedLoadsWins) {
  Guard g(0);
  std::vector<Pause> newer;
  g.events = [&] {
    if (g.eventsRun != 1) return;
    g.guard.begin();
    for (int i = 0; i < 3; ++i) newer.push_back(g.guard.pause());
  };
  g.guard.begin();
  EXPECT_EQ(g.guard.pause(), Pause::GiveWay);
  EXPECT_EQ(newer, std::vector<Pause>(3, Pause::EventsRan));
  // A load begun afterwards goes on as usual.
  g.guard.begin();
  EXPECT_EQ(g.guard.pause(), Pause::EventsRan);
}

// Events run at the first pause of every load, then only once the step's work is done.
TEST(PageLoadGuard, EventsRunAtTheFirstPauseThenEveryStep) {
  {
    Guard g(kNever);
    g.guard.begin();
    EXPECT_EQ(g.guard.pause(), Pause::EventsRan);
    EXPECT_EQ(g.guard.pause(), Pause::GoOn);
    EXPECT_EQ(g.guard.pause(), Pause::GoOn);
    EXPECT_EQ(g.eventsRun, 1);
    // Events that ran outside a pause (a video stopped) also count as the last run...
    EXPECT_TRUE(g.guard.runEvents());
    EXPECT_EQ(g.guard.pause(), Pause::GoOn);
    // ...but a new load lets them run at its first pause whatever ran just before.
    g.guard.begin();
    EXPECT_EQ(g.guard.pause(), Pause::EventsRan);
    EXPECT_EQ(g.eventsRun, 3);
  }
  {
    Guard g(0);
    g.guard.begin();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.guard.pause(), Pause::EventsRan);
    EXPECT_EQ(g.eventsRun, 4);
  }
}

// Once the window is closing no load goes on, even at a pause too early to let events run,
// and a load begun afterwards gives way at once.
TEST(PageLoadGuard, NothingGoesOnOnceTheWindowCloses) {
  Guard g(kNever);
  g.guard.begin();
  EXPECT_EQ(g.guard.pause(), Pause::EventsRan);
  g.guard.close();
  EXPECT_TRUE(g.guard.closed());
  EXPECT_EQ(g.guard.pause(), Pause::GiveWay);
  EXPECT_EQ(g.eventsRun, 1);
  g.guard.begin();
  EXPECT_EQ(g.guard.pause(), Pause::GiveWay);
  EXPECT_FALSE(g.guard.runEvents());
  EXPECT_FALSE(g.guard.isCurrent(g.guard.ticket()));
}

// A click that stops a video lets events run outside any pause: it holds a ticket and goes on
// only while no load began or ended since.
TEST(PageLoadGuard, ATicketTellsWhetherALoadBeganOrEndedSince) {
  const struct {
    const char* what;
    std::function<void(PageLoadGuard&)> events;
    bool current;
  } cases[] = {
      {"nothing", [](PageLoadGuard&) {}, true},
      {"a page loads", [](PageLoadGuard& g) { g.begin(); }, false},
      {"Escape", [](PageLoadGuard& g) { g.interrupt(); }, false},
      {"the window closes", [](PageLoadGuard& g) { g.close(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Guard g(kNever);
    g.events = [&] { c.events(g.guard); };
    const int ticket = g.guard.ticket();
    EXPECT_EQ(g.guard.runEvents(), c.current);
    EXPECT_EQ(g.guard.isCurrent(ticket), c.current);
  }
}

}  // namespace
