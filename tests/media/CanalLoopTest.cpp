/*
 * Tests the loop that keeps replaying a stretch of a media channel. A fake media handler records
 * every command, answers the position query with the test's position (or error 263 while not
 * open), reports a length of 100, and fails play commands on demand. Each test starts looping with
 * canal_boucle and then moves the position. It then waits until the loop sends a play command and
 * checks the bounds that command carries.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "TestApp.h"
#include "media/Canal.h"
#include "media/ChannelLoop.h"
#include "platform/Mci.h"

namespace {

// A channel whose position the test moves, looped by a loop the test owns; every command is
// recorded.
class CanalLoopTest : public ::testing::Test {
 protected:
  // Counts by substring, so every "play m from … to …" sent by the loop is counted.
  int plays() const { return sent.filter("play m").size(); }
  int polls() const { return sent.filter("status m position").size(); }

  // Lets the loop poll the position at least once more.
  bool waitForAPoll() {
    const int before = polls();
    // Compares against the count taken before, so a poll that already happened does not satisfy
    // the wait.
    return waitFor([&] { return polls() > before; });
  }

  QStringList sent;
  int position = 0;
  bool open = true;
  bool playFails = false;
  ScopedMciHandler handler{[this](const QString& command, QString* reply) -> quint32 {
    sent << command;
    if (command == "status m position") {
      // An error code here makes the loop's position read fail, as it would on a closed channel.
      if (!open) return 263;
      if (reply) *reply = QString::number(position);
    }
    // This length is what empty bounds stretch to: "play m from 0 to 100" below.
    if (command == "status m length" && reply) *reply = "100";
    if (command.startsWith("play m")) return playFails ? 263 : 0;
    return 0;
  }};
  ChannelLoop loop;
};

TEST_F(CanalLoopTest, PlaysTheStretchAgainOnceItsEndIsReached) {
  EXPECT_TRUE(canal_boucle(loop, 42, "m", "10", "60", true));
  // 59 is below the end 60, so a poll must not replay; at 60 the loop plays 10 to 60 again.
  position = 59;
  ASSERT_TRUE(waitForAPoll());
  EXPECT_EQ(plays(), 0);
  position = 60;
  ASSERT_TRUE(waitFor([&] { return plays() > 0; }));
  EXPECT_EQ(sent.filter("play m").first(), "play m from 10 to 60");
}

TEST_F(CanalLoopTest, EmptyBoundsLoopTheWholeFile) {
  position = 100;
  canal_boucle(loop, 42, "m", "", "", true);
  ASSERT_TRUE(waitFor([&] { return plays() > 0; }));
  EXPECT_EQ(sent.filter("play m").first(), "play m from 0 to 100");
}

TEST_F(CanalLoopTest, PlayingTheLoopingChannelChangesItsStretch) {
  canal_boucle(loop, 42, "m", "0", "50", true);
  canal_joue("m", "20", "30", &loop);
  // Drops the commands sent so far, so only the replay after the new stretch is checked.
  sent.clear();
  position = 30;
  ASSERT_TRUE(waitFor([&] { return plays() > 0; }));
  EXPECT_EQ(sent.filter("play m").first(), "play m from 20 to 30");
}

TEST_F(CanalLoopTest, AnotherChannelOrAnotherLoopLeavesTheStretch) {
  canal_boucle(loop, 42, "m", "0", "50", true);
  ChannelLoop other;
  canal_joue("autre", "20", "30", &loop);
  canal_joue("m", "5", "6", &other);
  canal_joue("m", "7", "8");
  sent.clear();
  position = 50;
  ASSERT_TRUE(waitFor([&] { return plays() > 0; }));
  EXPECT_EQ(sent.filter("play m").first(), "play m from 0 to 50");
}

TEST_F(CanalLoopTest, ClosingTheLoopingChannelStopsTheLoop) {
  const struct {
    const char* how;
    std::function<QString(ChannelLoop&)> close;
  } cases[] = {
      {"canal_ferme", [](ChannelLoop& l) { return canal_ferme("M", &l); }},
      {"ferme_tout", [](ChannelLoop& l) { return ferme_tout(&l); }},
  };
  for (const auto& c : cases) {
    canal_boucle(loop, 42, "m", "0", "50", true);
    // The channel is named "M" here and "m" when looped, so closing matches names without regard
    // to letter case.
    EXPECT_EQ(c.close(loop), "Success") << c.how;
    EXPECT_FALSE(loop.isLooping("m")) << c.how;
    EXPECT_FALSE(canal_boucle(loop, 42, "m", "0", "50", false)) << c.how << ": nothing left to stop";
  }
}

TEST_F(CanalLoopTest, ClosingAnotherChannelKeepsLooping) {
  canal_boucle(loop, 42, "m", "0", "50", true);
  canal_ferme("autre", &loop);
  EXPECT_TRUE(loop.isLooping("m"));
  EXPECT_TRUE(canal_boucle(loop, 42, "m", "0", "50", false));
}

TEST_F(CanalLoopTest, AFailedReplayStopsTheLoop) {
  playFails = true;
  // 90 is already past the end 50, so the first poll replays; that play fails and no second one
  // follows.
  position = 90;
  canal_boucle(loop, 42, "m", "0", "50", true);
  ASSERT_TRUE(waitFor([&] { return plays() > 0; }));
  EXPECT_EQ(plays(), 1);
  EXPECT_FALSE(canal_boucle(loop, 42, "m", "0", "50", false));  // its timer has stopped
}

TEST_F(CanalLoopTest, AnUnreadablePositionIsWaitedOut) {
  open = false;
  // 80 is past the end, but while the position cannot be read no replay is sent.
  position = 80;
  canal_boucle(loop, 42, "m", "0", "50", true);
  ASSERT_TRUE(waitForAPoll());
  EXPECT_EQ(plays(), 0);
  open = true;
  ASSERT_TRUE(waitFor([&] { return plays() > 0; }));
}

TEST_F(CanalLoopTest, SwitchingOffStopsLooping) {
  canal_boucle(loop, 42, "m", "0", "50", true);
  EXPECT_TRUE(loop.isLooping("M"));
  EXPECT_TRUE(canal_boucle(loop, 42, "m", "0", "50", false));
  EXPECT_FALSE(loop.isLooping("m"));
}

}  // namespace
