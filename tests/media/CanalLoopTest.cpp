#include <gtest/gtest.h>

#include <QStringList>

#include "TestApp.h"
#include "media/Canal.h"
#include "platform/Mci.h"

namespace {

// A channel whose position the test moves; every command is recorded.
class CanalLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testApp();
    setMciHandler([this](const QString& command, QString* reply) -> quint32 {
      sent << command;
      if (command == "status m position") {
        if (!open) return 263;
        if (reply) *reply = QString::number(position);
      }
      if (command == "status m length" && reply) *reply = "100";
      if (command.startsWith("play m")) return playFails ? 263 : 0;
      return 0;
    });
  }
  void TearDown() override {
    canal_boucle(0, "m", "", "", false);
    setMciHandler(nullptr);
  }

  int plays() const { return sent.filter("play m").size(); }

  QStringList sent;
  int position = 0;
  bool open = true;
  bool playFails = false;
};

TEST_F(CanalLoopTest, PlaysTheStretchAgainOnceItsEndIsReached) {
  EXPECT_TRUE(canal_boucle(42, "m", "10", "60", true));
  position = 59;
  EXPECT_FALSE(waitFor([&] { return plays() > 0; }, 400));
  position = 60;
  ASSERT_TRUE(waitFor([&] { return plays() > 0; }));
  EXPECT_EQ(sent.filter("play m").first(), "play m from 10 to 60");
}

TEST_F(CanalLoopTest, EmptyBoundsLoopTheWholeFile) {
  position = 100;
  canal_boucle(42, "m", "", "", true);
  ASSERT_TRUE(waitFor([&] { return plays() > 0; }));
  EXPECT_EQ(sent.filter("play m").first(), "play m from 0 to 100");
}

TEST_F(CanalLoopTest, PlayingTheLoopingChannelChangesItsStretch) {
  canal_boucle(42, "m", "0", "50", true);
  canal_joue("m", "20", "30");
  sent.clear();
  position = 30;
  ASSERT_TRUE(waitFor([&] { return plays() > 0; }));
  EXPECT_EQ(sent.filter("play m").first(), "play m from 20 to 30");
}

TEST_F(CanalLoopTest, ClosingTheLoopingChannelStopsTheTimer) {
  canal_boucle(42, "m", "0", "50", true);
  canal_ferme("m");
  sent.clear();
  position = 80;
  waitFor([] { return false; }, 300);
  EXPECT_TRUE(sent.isEmpty());
  EXPECT_FALSE(canal_boucle(42, "m", "0", "50", false));  // nothing left to stop
}

TEST_F(CanalLoopTest, AFailedReplayStopsTheTimer) {
  playFails = true;
  position = 90;
  canal_boucle(42, "m", "0", "50", true);
  ASSERT_TRUE(waitFor([&] { return plays() > 0; }));
  waitFor([] { return false; }, 300);
  EXPECT_EQ(plays(), 1);
}

TEST_F(CanalLoopTest, SwitchingOffStopsLooping) {
  canal_boucle(42, "m", "0", "50", true);
  EXPECT_TRUE(canal_boucle(42, "m", "0", "50", false));
  position = 80;
  waitFor([] { return false; }, 300);
  EXPECT_EQ(plays(), 0);
}

}  // namespace
