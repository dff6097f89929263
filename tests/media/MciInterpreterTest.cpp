/*
 * Runs the real MCI interpreter on media fixtures, through the canal wrappers and mciSendString.
 * Each test opens channels by alias, then plays, seeks or queries them and checks the replies.
 * Channels are process-wide state, so TearDown closes all of them after every test. Playback ends
 * asynchronously, so tests use waitFor until the mode reaches stopped and do not sleep.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QWidget>

#include <optional>

#include "TempDir.h"
#include "TestApp.h"
#include "media/Canal.h"
#include "platform/Mci.h"
#include "platform/MciError.h"
#include "platform/PlatformSettings.h"

namespace {

// A path prefix from the build; fixture names are appended to it directly.
const QString kFixtures = QStringLiteral(SCENOVA_MEDIA_FIXTURES);

// The settings of the tests with one change made by `change`.
PlatformSettings settingsWith(const std::function<void(PlatformSettings&)>& change) {
  // Copies the current settings so that only the field set by change differs.
  PlatformSettings settings = platformSettings();
  change(settings);
  return settings;
}

// Drives the real interpreter on the media files made for the tests, with sound discarded;
// everything is closed after.
class MciInterpreterTest : public ::testing::Test {
 protected:
  // Closing every alias keeps a channel left open by a failed assertion from making the next
  // test's open of the same alias fail.
  void TearDown() override { ferme_tout(); }

  // Sets mciSilent for the whole of every test, from before its body runs.
  const ScopedPlatformSettings silent{settingsWith([](PlatformSettings& s) { s.mciSilent = true; })};

  static QString fixture(const QString& name) { return kFixtures + name; }

  static QString open(const QString& alias, const QString& name) {
    // Opens with parent 0.
    return canal_ouvre(0, alias, fixture(name), "MPEGVideo");
  }

  static QString status(const QString& command) {
    QString reply;
    // Returns the raw reply, or error and the code, so a failure shows in the comparison.
    const quint32 code = mciSendString(command, &reply);
    return code == 0 ? reply : "error " + QString::number(code);
  }

  static bool waitUntilStopped(const QString& alias) {
    // Polls the mode while events run, up to waitFor's bound.
    return waitFor([&] { return canal_mode(alias) == "stopped"; });
  }
};

TEST_F(MciInterpreterTest, MeasuresVideoInFramesAndSoundInMilliseconds) {
  ASSERT_EQ(open("canal_video", "clip.mp4"), "Success");
  EXPECT_EQ(canal_longueur("canal_video"), 50);
  // The millisecond duration is allowed 40 ms, one frame at 25 frames a second; the frame rate
  // follows from 50 frames over 2 seconds.
  EXPECT_NEAR(canal_duree_ms("canal_video"), 2000, 40);
  EXPECT_EQ(canal_images_seconde("canal_video"), 25);
  EXPECT_EQ(canal_taille_native("canal_video", "cx"), 160);
  EXPECT_EQ(canal_taille_native("canal_video", "cy"), 120);
  // The duration query set the format back to frames, as this status reply shows.
  EXPECT_EQ(status("status canal_video time format"), "frames");

  for (const char* name : {"tone.wav", "tone.ogg"}) {
    ASSERT_EQ(open("canal_son", name), "Success") << name;
    EXPECT_NEAR(canal_longueur("canal_son"), 1000, 30) << name;  // no video: frames are milliseconds
    EXPECT_NEAR(canal_duree_ms("canal_son"), 1000, 30) << name;
    // Sound has no picture, so its destination rectangle is all zeros.
    EXPECT_EQ(status("Where canal_son destination"), "0 0 0 0");
    EXPECT_EQ(canal_mode("canal_son"), "stopped");
    EXPECT_EQ(canal_position("canal_son"), 0);
    // Closed each time so the next file can take the same alias.
    canal_ferme("canal_son");
  }
}

TEST_F(MciInterpreterTest, PlaysAStretchAndStopsAtItsEnd) {
  ASSERT_EQ(open("canal_son", "tone.wav"), "Success");
  // Plays from 100 to 300 in the file's frames, which are milliseconds for sound.
  EXPECT_EQ(canal_joue("canal_son", "100", "300"), "Success");
  EXPECT_EQ(canal_mode("canal_son"), "playing");
  ASSERT_TRUE(waitUntilStopped("canal_son"));
  EXPECT_EQ(canal_position("canal_son"), 300);
  // Given a non-zero length, canal_fini compares the position with it directly.
  int length = 300;
  EXPECT_TRUE(canal_fini("canal_son", length));
}

TEST_F(MciInterpreterTest, TheWholeFileEndsStoppedAtItsLength) {
  ASSERT_EQ(open("canal_video", "clip.mp4"), "Success");
  // An empty end plays to the length, 50 frames.
  ASSERT_EQ(canal_joue("canal_video", "40", ""), "Success");
  int length = 0;
  // Given 0, canal_fini fills in the length; playback from 40 is still going, so it has not ended.
  EXPECT_FALSE(canal_fini("canal_video", length));
  EXPECT_EQ(length, 50);
  ASSERT_TRUE(waitUntilStopped("canal_video"));
  EXPECT_TRUE(canal_fini("canal_video", length));
  EXPECT_EQ(canal_position("canal_video"), 50);
  EXPECT_NE(canal_reprend("canal_video"), "Success");  // nothing is paused
  // Playing again starts over.
  ASSERT_EQ(canal_joue("canal_video", "45", ""), "Success");
  EXPECT_EQ(canal_mode("canal_video"), "playing");
  EXPECT_TRUE(waitUntilStopped("canal_video"));
}

TEST_F(MciInterpreterTest, PauseHoldsThePositionAndResumeGoesOn) {
  ASSERT_EQ(open("canal_son", "tone.ogg"), "Success");
  EXPECT_NE(canal_pause("canal_son"), "Success");  // not playing yet
  ASSERT_EQ(canal_joue("canal_son", "", ""), "Success");
  // Waits on the position, not on time, so the pause comes once playback has visibly started.
  ASSERT_TRUE(waitFor([&] { return canal_position("canal_son") > 100; }));
  EXPECT_EQ(canal_pause("canal_son"), "Success");
  EXPECT_EQ(canal_mode("canal_son"), "paused");
  // Captured after the pause to check that the other channel's playback leaves it unchanged.
  const int held = canal_position("canal_son");
  // While another channel plays a stretch to its end, the paused one stays where it is.
  ASSERT_EQ(open("autre", "tone.wav"), "Success");
  ASSERT_EQ(canal_joue("autre", "0", "200"), "Success");
  ASSERT_TRUE(waitUntilStopped("autre"));
  EXPECT_EQ(canal_position("canal_son"), held);
  EXPECT_EQ(canal_mode("canal_son"), "paused");
  EXPECT_EQ(canal_reprend("canal_son"), "Success");
  EXPECT_EQ(canal_mode("canal_son"), "playing");
  ASSERT_TRUE(waitUntilStopped("canal_son"));
  // Resumed playback runs to the end, so the final position equals the length.
  EXPECT_EQ(canal_position("canal_son"), canal_longueur("canal_son"));
}

TEST_F(MciInterpreterTest, SeekMovesAndStops) {
  ASSERT_EQ(open("canal_video", "clip.mp4"), "Success");
  // Reading the length sets the time format to frames, so the positions below are frames.
  canal_longueur("canal_video");
  EXPECT_EQ(canal_va_et_joue("canal_video", 48), "Success");
  EXPECT_EQ(canal_mode("canal_video"), "playing");
  // A seek during playback succeeds and leaves the channel stopped at the new position.
  EXPECT_EQ(mciSendString("seek canal_video to 25"), 0u);
  EXPECT_EQ(canal_mode("canal_video"), "stopped");
  EXPECT_EQ(canal_position("canal_video"), 25);
  // 51 is one past the 50-frame length and is refused, while end seeks to the length.
  EXPECT_NE(mciSendString("seek canal_video to 51"), 0u);
  EXPECT_EQ(mciSendString("seek canal_video to end"), 0u);
  EXPECT_EQ(canal_position("canal_video"), 50);
  // A range past the length, or one whose start comes after its end, is refused.
  EXPECT_NE(canal_joue("canal_video", "0", "60"), "Success");
  EXPECT_NE(canal_joue("canal_video", "30", "20"), "Success");
}

TEST_F(MciInterpreterTest, VolumesAndSpeedAreAnsweredBack) {
  ASSERT_EQ(open("canal_son", "tone.wav"), "Success");
  // A newly opened channel starts at full volume.
  EXPECT_EQ(canal_lit_volume("canal_son", "left"), 100);
  EXPECT_EQ(canal_volume("canal_son", "Left", 30), "Success");
  EXPECT_EQ(canal_volume("canal_son", "right", 80), "Success");
  EXPECT_EQ(canal_lit_volume("canal_son", "left"), 30);
  EXPECT_EQ(canal_lit_volume("canal_son", "RIGHT"), 80);
  // The overall volume is reported in device units as the mean of the sides: 300 and 800 give 550.
  EXPECT_EQ(status("status canal_son volume"), "550");
  EXPECT_EQ(canal_volume("canal_son", "", 40), "Success");
  // Setting the overall volume sets each side, so left reads 400.
  EXPECT_EQ(status("status canal_son left volume"), "400");
  // Device volumes above 1000 are refused.
  EXPECT_NE(mciSendString("setaudio canal_son volume to 1001"), 0u);
  EXPECT_EQ(canal_audio("canal_son", "all", "off"), "Success");
  EXPECT_EQ(canal_audio("canal_son", "left", "on"), "Success");
  EXPECT_EQ(canal_vitesse("canal_son", 150), "Success");
  EXPECT_EQ(canal_lit_vitesse("canal_son"), 150);
  // canal_vitesse accepts 0, so the command goes out and the interpreter refuses it.
  EXPECT_NE(canal_vitesse("canal_son", 0), "Success");
  ASSERT_EQ(canal_joue("canal_son", "0", "200"), "Success");
  EXPECT_TRUE(waitUntilStopped("canal_son"));
}

TEST_F(MciInterpreterTest, PlaysMidiThroughTheSynthesiser) {
  ASSERT_EQ(open("canal_musfond", "note.mid"), "Success");
  // MIDI has no video, so its length is in milliseconds, about 500.
  EXPECT_NEAR(canal_longueur("canal_musfond"), 500, 20);
  ASSERT_EQ(canal_joue("canal_musfond", "", ""), "Success");
  ASSERT_TRUE(waitUntilStopped("canal_musfond"));
  int length = 0;
  EXPECT_TRUE(canal_fini("canal_musfond", length));
}

TEST_F(MciInterpreterTest, OpensAQuotedPathWithBlanksAndAccents) {
  TempDir dir;
  QFile source(fixture("tone.wav"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QString path = dir.write(QStringLiteral("dossier été/son d'Noël à 2.wav"), source.readAll());
  // The path holds blanks, accents and an apostrophe, and canal_ouvre sends it in quotes.
  ASSERT_EQ(canal_ouvre(0, QStringLiteral("aperçu1"), path, "MPEGVideo"), "Success");
  // Aliases match without regard to case, the accented letter included.
  EXPECT_NEAR(canal_longueur(QStringLiteral("APERÇU1")), 1000, 30);
  // A second alias may open the same file; keywords are read in any case, and parent 0 with style
  // 0 is accepted.
  EXPECT_EQ(mciSendString("open \"" + path + "\" type MPEGVideo alias autre"), 0u);
  EXPECT_EQ(mciSendString("open " + fixture("tone.wav") + " TYPE mpegvideo ALIAS nu parent 0 style 0"), 0u);
}

TEST_F(MciInterpreterTest, AnOpenAliasCannotBeOpenedAgain) {
  ASSERT_EQ(open("canal_son", "tone.wav"), "Success");
  // The alias stays taken, in any case, until it is closed; a second close finds no channel and
  // fails.
  EXPECT_NE(open("canal_son", "tone.ogg"), "Success");
  EXPECT_NE(open("CANAL_SON", "tone.ogg"), "Success");
  EXPECT_EQ(canal_ferme("canal_son"), "Success");
  EXPECT_NE(canal_ferme("canal_son"), "Success");
  EXPECT_EQ(open("canal_son", "tone.ogg"), "Success");
}

TEST_F(MciInterpreterTest, UnplayableFilesFailWithAnErrorText) {
  // Each failure returns a text and leaves no channel behind, so the mode query reports ERROR.
  for (const char* name : {"absent.wav", "corrupt.mp4", "garbage.wav"}) {
    const QString result = open("canal_son", name);
    EXPECT_NE(result, "Success") << name;
    EXPECT_FALSE(result.isEmpty()) << name;
    EXPECT_EQ(canal_mode("canal_son"), "ERROR") << name;
  }
  // A folder is not a playable medium.
  EXPECT_NE(mciSendString("open " + kFixtures + " type MPEGVideo alias dossier"), 0u);
}

TEST_F(MciInterpreterTest, CloseAllClosesEveryChannel) {
  ASSERT_EQ(open("canal_son", "tone.wav"), "Success");
  ASSERT_EQ(open("canal_video", "clip.mp4"), "Success");
  ASSERT_EQ(canal_joue("canal_video", "", ""), "Success");
  // Close All stops the playing video too. Afterwards neither alias answers, and a second Close
  // All with nothing open still succeeds.
  EXPECT_EQ(ferme_tout(), "Success");
  EXPECT_EQ(canal_mode("canal_son"), "ERROR");
  EXPECT_EQ(canal_position("canal_video"), -1);
  EXPECT_EQ(ferme_tout(), "Success");
}

TEST_F(MciInterpreterTest, VideoOpensInsideAWindow) {
  QWidget frame;
  frame.resize(320, 200);
  // The widget's native window becomes the parent.
  ASSERT_EQ(canal_ouvre(frame.winId(), "canal_video", fixture("clip.mp4"), "MPEGVideo"), "Success");
  // Zero size fills the 320 by 200 window, which leaves the video's native size as it was.
  EXPECT_EQ(canal_fenetre(frame.winId(), "canal_video", 0, 0, 0, 0), "Success");
  EXPECT_EQ(canal_taille_native("canal_video", "cx"), 160);  // the video's own size, whatever the window
  ASSERT_EQ(canal_joue("canal_video", "45", "50"), "Success");
  EXPECT_TRUE(waitUntilStopped("canal_video"));
}

TEST_F(MciInterpreterTest, MalformedCommandsFail) {
  ASSERT_EQ(open("canal_son", "tone.wav"), "Success");
  // Each command is wrong in one way: an unknown verb or alias, a missing or non-numeric value, an
  // unknown keyword or value, too few numbers, an extra word, an unclosed quote, an empty path, an
  // unknown device type, or close without an alias.
  const char* commands[] = {
      "",
      "   ",
      "jump canal_son",
      "play inconnu",
      "play canal_son from x",
      "play canal_son from",
      "play canal_son backwards",
      "pause all",
      "status canal_son colour",
      "status canal_son",
      "set canal_son time format smpte",
      "set canal_son audio all maybe",
      "put canal_son window at 1 2 3",
      "where canal_son",
      "setaudio canal_son volume 500",
      "stop canal_son now",
      "open \"/tmp/unclosed type MPEGVideo alias z",
      "open type MPEGVideo alias z",
      "open  type MPEGVideo Alias z parent 1 Style 1073741824",
      "open /tmp/x.wav type Cassette alias z",
      "open /tmp/x.wav type MPEGVideo alias z parent abc",
      "close",
  };
  for (const char* command : commands) {
    const quint32 code = mciSendString(command);
    EXPECT_NE(code, 0u) << command;
    EXPECT_FALSE(mciGetErrorString(code).isEmpty()) << command;
  }
  // None of the refused commands changed the open channel's state.
  EXPECT_EQ(canal_mode("canal_son"), "stopped");
}

// Numbers in commands come from records: the largest ones are refused or held to the medium,
// never turned into nonsense positions or rectangles.
TEST_F(MciInterpreterTest, HugeNumbersAreOutOfRange) {
  ASSERT_EQ(open("canal_son", "tone.wav"), "Success");
  ASSERT_EQ(open("canal_video", "clip.mp4"), "Success");
  canal_longueur("canal_video");  // frames
  // Positions beyond the medium, of either sign or at the 64-bit limits, are OutOfRange, and a
  // number too large for 64 bits is BadInteger. Window rectangles with extreme values are
  // accepted.
  const struct {
    const char* command;
    quint32 code;
  } cases[] = {
      {"play canal_son from 4444444444444444400", MciError::OutOfRange},
      {"play canal_son from 0 to 4444444444444444400", MciError::OutOfRange},
      {"play canal_son from -4444444444444444400", MciError::OutOfRange},
      {"play canal_son from 9223372036854775807", MciError::OutOfRange},
      {"seek canal_son to 4444444444444444400", MciError::OutOfRange},
      {"seek canal_son to -9223372036854775808", MciError::OutOfRange},
      {"play canal_video from 4444444444444444400", MciError::OutOfRange},
      {"seek canal_video to 9223372036854775807", MciError::OutOfRange},
      {"play canal_son from 99999999999999999999", MciError::BadInteger},
      {"put canal_video window at 2147483647 2147483647 9223372036854775807 -9223372036854775808", MciError::None},
      {"put canal_video window at -4444444444444444400 0 4444444444444444400 4444444444444444400", MciError::None},
  };
  for (const auto& c : cases) EXPECT_EQ(mciSendString(QString::fromLatin1(c.command)), c.code) << c.command;
  EXPECT_EQ(canal_mode("canal_son"), "stopped");
  // The video still plays normally after the refused and extreme commands.
  EXPECT_EQ(canal_joue("canal_video", "45", ""), "Success");
  EXPECT_TRUE(waitUntilStopped("canal_video"));
}

TEST_F(MciInterpreterTest, TraceFileListsEachCommandAndResult) {
  TempDir dir;
  const QString trace = dir.path() + "trace.txt";
  {
    // Tracing holds only within this block, so the close after it is not written.
    const ScopedPlatformSettings tracing(settingsWith([&](PlatformSettings& s) { s.mciTraceFile = trace; }));
    open("canal_son", "tone.wav");
    canal_ferme("inconnu");
  }
  canal_ferme("canal_son");
  // Each line is a command, a tab and its result text; the file ends with a newline, so splitting
  // leaves an empty last element.
  const QStringList lines = QString::fromUtf8(dir.read("trace.txt")).split('\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], "open " + fixture("tone.wav") + " type MPEGVideo Alias canal_son parent 0 Style 1073741824\tSuccess");
  // The close of an unknown alias is traced with the text for code 263.
  EXPECT_EQ(lines[1], "Close inconnu\t" + mciGetErrorString(263));
  EXPECT_EQ(lines[2], "");
}

}  // namespace
