/*
 * Checks the wrappers in media/Canal.h against a scripted MCI handler. Each wrapper builds one or
 * more command strings, sends them through mciSendString, and turns the code and reply into a text
 * result or a rounded number. The CanalTest fixture installs the handler for each test, records
 * every command in `sent` and answers from `answers`. A test scripts replies with answer() or
 * fail(), calls a wrapper, then compares `sent` and the result. PilotesMci points the platform
 * settings at a temporary folder, so the system.ini driver entries are read, checked and written
 * there and not in a real one.
 */
#include "media/Canal.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>
#include <QWidget>

#include <optional>

#include "TempDir.h"
#include "platform/Mci.h"
#include "platform/NativeWindow.h"
#include "platform/PlatformSettings.h"
#include "widgets/NativeWidgetSize.h"

namespace {

// Records every command and answers from a table: command -> (code, reply); 0 and "" otherwise.
class CanalTest : public ::testing::Test {
 protected:

  // Keys are lowercased here and again at lookup, so a scripted reply matches a command whatever
  // case the wrapper writes it in; a later call for the same command replaces the earlier entry.
  void answer(const QString& command, const QString& reply, quint32 code = 0) {
    answers[command.toLower()] = {code, reply};
  }
  // Leaves the reply empty, as a failed command gives no text; the wrappers then see only the
  // code.
  void fail(const QString& command, quint32 code = 263) { answers[command.toLower()] = {code, QString()}; }

  QStringList sent;
  QMap<QString, QPair<quint32, QString>> answers;
  // reply may be null for commands whose reply is not wanted, so it is written only when given; an
  // unscripted command gets code 0 and an empty reply, which the wrappers report as success.
  ScopedMciHandler handler{[this](const QString& command, QString* reply) -> quint32 {
    sent << command;
    const auto answer = answers.value(command.toLower(), {0u, QString()});
    if (reply) *reply = answer.second;
    return answer.first;
  }};
};

TEST_F(CanalTest, SimpleCommandsAreSentAsWritten) {
  // Speeds and volumes go out as ten times the given value, so 150 becomes 1500 and 7 becomes 70.
  // A channel of Left or RIGHT is sent as written, while an empty or other word such as centre
  // drops the channel from the command. With window 0 and a non-zero size the rectangle goes out
  // unchanged, negative x included.
  const struct {
    std::function<QString()> call;
    QString command;
  } cases[] = {
      {[] { return canal_ferme("canal_son"); }, "Close canal_son"},
      {[] { return canal_pause("canal_musfond"); }, "Pause canal_musfond"},
      {[] { return canal_stop("canal_video"); }, "Stop canal_video"},
      {[] { return canal_reprend("canal_musfond"); }, "Resume canal_musfond"},
      {[] { return ferme_tout(); }, "Close All"},
      {[] { return canal_audio("canal_video", "all", "off"); }, "set canal_video audio all off"},
      {[] { return canal_vitesse("canal_son", 150); }, "set canal_son speed 1500"},
      {[] { return canal_vitesse("canal_son", 0); }, "set canal_son speed 0"},
      {[] { return canal_volume("canal_son", "Left", 100); }, "setaudio canal_son Left Volume to 1000"},
      {[] { return canal_volume("canal_son", "RIGHT", 0); }, "setaudio canal_son RIGHT Volume to 0"},
      {[] { return canal_volume("canal_son", "", 55); }, "setaudio canal_son Volume to 550"},
      {[] { return canal_volume("canal_son", "centre", 7); }, "setaudio canal_son Volume to 70"},
      {[] { return canal_joue("aperçu1", "10", "20"); }, QStringLiteral("play aperçu1 from 10 to 20")},
      {[] { return canal_fenetre(0, "canal_video", 5, 6, 70, 80); }, "put canal_video window at 5 6 70 80"},
      {[] { return canal_fenetre(0, "canal_video", -3, 0, 1, 1); }, "put canal_video window at -3 0 1 1"},
  };
  for (const auto& c : cases) {
    sent.clear();
    // Code 0 from the handler is reported as the text Success; the expected command is streamed to
    // name the failing case.
    EXPECT_EQ(c.call(), "Success") << c.command.toStdString();
    // Each wrapper here sends exactly one command, with no format or status query before it.
    EXPECT_EQ(sent, QStringList{c.command});
  }
}

TEST_F(CanalTest, AFailedCommandGivesTheErrorText) {
  // Only this command is scripted to fail, and the wrapper returns the platform's text for the
  // code instead of Success.
  fail("Close canal_son", 263);
  EXPECT_EQ(canal_ferme("canal_son"), mciGetErrorString(263));
  EXPECT_NE(canal_ferme("canal_son"), "Success");
  EXPECT_FALSE(mciGetErrorString(263).isEmpty());
  // Error texts are bounded at 128 characters, even for a code with no known meaning such as
  // 123456.
  EXPECT_LE(mciGetErrorString(263).size(), 128);
  EXPECT_LE(mciGetErrorString(123456).size(), 128);
}

TEST_F(CanalTest, OpenSendsTheShortPathTypeAliasParentAndStyle) {
  TempDir dir;
  const QString plain = dir.write("son.wav", "x");
  const QString blanks = dir.write(QStringLiteral("mes sons/été 1.wav"), "x");
  dir.write("Chat.WAV", "x");
  // The expected path slot: a name without blanks is sent as given, and one with blanks is wrapped
  // in double quotes. A name differing only in case is replaced by the file's spelling on disk. A
  // missing file leaves the slot empty, giving two blanks after open.
  const struct {
    QString path;
    QString shortPath;
  } cases[] = {
      {plain, plain},
      {blanks, '"' + blanks + '"'},
      {dir.path() + "chat.wav", dir.path() + "Chat.WAV"},
      {dir.path() + "absent.wav", ""},
  };
  for (const auto& c : cases) {
    sent.clear();
    // The window number 123456 becomes the parent value; the Style number is fixed by canal_ouvre.
    canal_ouvre(123456, "canal_son", c.path, "MPEGVideo");
    EXPECT_EQ(sent, QStringList{"open " + c.shortPath + " type MPEGVideo Alias canal_son parent 123456 Style 1073741824"});
  }
}

TEST_F(CanalTest, LongCommandsAreCutToTheirBuffers) {
  TempDir dir;
  // The 180-character name makes the open command longer than 255 characters, so its tail is lost
  // while the start, up to the alias, survives.
  const QString path = dir.write(QString(180, 'a') + ".wav", "x");
  canal_ouvre(7, "canal_video", path, "MPEGVideo");
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].size(), 255);
  EXPECT_TRUE(sent[0].startsWith("open " + path + " type MPEGVideo Alias canal_video"));

  // A 130-character alias pushes every other command past 128 characters; each is cut to exactly
  // 128 and keeps at least the first 100 characters of the alias.
  const QString alias(130, 'b');
  const std::function<QString()> calls[] = {
      [&] { return canal_joue(alias, "1", "2"); },
      [&] { return canal_audio(alias, "all", "on"); },
      [&] { return canal_volume(alias, "left", 50); },
      [&] { return canal_vitesse(alias, 100); },
  };
  for (const auto& call : calls) {
    sent.clear();
    call();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0], sent[0].left(128));
    EXPECT_EQ(sent[0].size(), 128);
    EXPECT_TRUE(sent[0].contains(alias.left(100)));
  }
}

TEST_F(CanalTest, OutOfRangeVolumeAndSpeedSendNothing) {
  EXPECT_EQ(canal_volume("canal_son", "left", 101), "out of volume");
  EXPECT_EQ(canal_volume("canal_son", "", -1), "out of volume");
  EXPECT_EQ(canal_vitesse("canal_son", 201), "out of rate");
  EXPECT_EQ(canal_vitesse("canal_son", -1), "out of rate");
  // Range checks come before any command is built: volume must be 0 to 100 and speed 0 to 200, and
  // a value outside gets its own text and sends nothing.
  EXPECT_TRUE(sent.isEmpty());
}

TEST_F(CanalTest, ZeroSizeFillsTheWindowAsTheProgramMeasuresIt) {
  // Replaces the window measurement: only window 77 has a size, 200 by 150, and every other
  // window, 0 included, measures 0 by 0.
  const NativeWindow::ScopedSizeLookup sizes([](WId window) { return window == 77 ? QSize(200, 150) : QSize(0, 0); });
  // When width or height is 0, both are taken from the measured window while x and y stay as
  // given, so 4 5 0 90 becomes 4 5 200 150; a window measuring 0 by 0 leaves the zeros in the
  // command.
  const struct {
    WId window;
    int x, y, width, height;
    const char* command;
  } cases[] = {
      {77, 0, 0, 0, 0, "put canal_video window at 0 0 200 150"},
      {77, 4, 5, 0, 90, "put canal_video window at 4 5 200 150"},
      {77, 4, 5, 90, 0, "put canal_video window at 4 5 200 150"},
      {77, 1, 2, 30, 40, "put canal_video window at 1 2 30 40"},
      {78, 0, 0, 0, 0, "put canal_video window at 0 0 0 0"},
      {0, 0, 0, 0, 0, "put canal_video window at 0 0 0 0"},
  };
  for (const auto& c : cases) {
    sent.clear();
    canal_fenetre(c.window, "canal_video", c.x, c.y, c.width, c.height);
    EXPECT_EQ(sent, QStringList{c.command});
  }
}

TEST_F(CanalTest, TheWidgetLookupMeasuresANativeWidget) {
  // nativeWidgetSize measures the child itself, since winId() gives frame its own native window,
  // so the command carries 200 by 150 and not the parent's 400 by 300.
  const NativeWindow::ScopedSizeLookup sizes(nativeWidgetSize);
  QWidget window;
  window.resize(400, 300);
  QWidget frame(&window);
  frame.setGeometry(10, 10, 200, 150);
  canal_fenetre(frame.winId(), "canal_video", 0, 0, 0, 0);
  EXPECT_EQ(sent, QStringList{"put canal_video window at 0 0 200 150"});
}

TEST_F(CanalTest, PlayWithoutBoundsPlaysTheWholeFile) {
  // An empty end makes canal_joue switch to frames, ask the length, then play to it; an empty
  // start becomes 0.
  answer("status canal_video length", "250");
  EXPECT_EQ(canal_joue("canal_video", "", ""), "Success");
  EXPECT_EQ(sent, QStringList({"set canal_video time format frames", "status canal_video length",
                               "play canal_video from 0 to 250"}));
  sent.clear();
  canal_joue("canal_video", "30", "");
  EXPECT_EQ(sent.last(), "play canal_video from 30 to 250");
  sent.clear();
  // With the length query failing the length is -1, and it is still sent as the end.
  fail("status canal_video length");
  canal_joue("canal_video", "", "");
  EXPECT_EQ(sent.last(), "play canal_video from 0 to -1");
}

TEST_F(CanalTest, LengthsAndPositionsAreRoundedNumbers) {
  // canal_longueur sets the frames format before asking, while canal_position asks directly, as
  // the recorded list shows.
  answer("status a length", "250");
  answer("status a position", "12.5");
  EXPECT_EQ(canal_longueur("a"), 250);
  EXPECT_EQ(canal_position("a"), 12);  // halves to even
  EXPECT_EQ(sent, QStringList({"set a time format frames", "status a length", "status a position"}));

  sent.clear();
  // canal_duree_ms asks in milliseconds and then sets the format back to frames, so later readings
  // stay in frames.
  EXPECT_EQ(canal_duree_ms("a"), 250);
  EXPECT_EQ(sent, QStringList({"set a time format ms", "status a length", "set a time format frames"}));

  // A failed query gives -1 from each of the three readers.
  fail("status a length");
  fail("status a position");
  EXPECT_EQ(canal_longueur("a"), -1);
  EXPECT_EQ(canal_duree_ms("a"), -1);
  EXPECT_EQ(canal_position("a"), -1);
}

TEST_F(CanalTest, TheResultOfASetIsNotChecked) {
  // The failing format command is ignored: the length query still goes out and its reply, 40, is
  // returned.
  fail("set a time format frames");
  answer("status a length", "40");
  EXPECT_EQ(canal_longueur("a"), 40);
}

TEST_F(CanalTest, ModeIsTheReplyOrError) {
  answer("status canal_son mode", "playing");
  EXPECT_EQ(canal_mode("canal_son"), "playing");
  EXPECT_EQ(sent, QStringList{"status canal_son mode"});
  // A failure gives the literal ERROR, not the error text the command wrappers return.
  fail("status canal_son mode");
  EXPECT_EQ(canal_mode("canal_son"), "ERROR");
}

TEST_F(CanalTest, NativeSizeReadsTheDestination) {
  // The reply holds four numbers; cx selects the third and cy the fourth, in any case, and each
  // call sends its own query.
  answer("Where canal_video destination", "0 0 320 240");
  EXPECT_EQ(canal_taille_native("canal_video", "cx"), 320);
  EXPECT_EQ(canal_taille_native("canal_video", "CY"), 240);
  EXPECT_EQ(sent, QStringList({"Where canal_video destination", "Where canal_video destination"}));
  sent.clear();
  // An unknown selector is refused before any query is sent.
  EXPECT_EQ(canal_taille_native("canal_video", "cz"), -1);
  EXPECT_TRUE(sent.isEmpty());
  // A reply without a fourth number gives -1, as does a failed query.
  answer("Where canal_video destination", "0 0 320");
  EXPECT_EQ(canal_taille_native("canal_video", "cy"), -1);
  fail("Where canal_video destination");
  EXPECT_EQ(canal_taille_native("canal_video", "cx"), -1);
}

TEST_F(CanalTest, EndIsReachedAtTheLength) {
  // The end is reached once the position reaches or passes the length: 250 of 250 and 260 of 250
  // have ended, 249 of 250 has not.
  const struct {
    QString position;
    int length;
    bool ended;
  } cases[] = {{"250", 250, true}, {"249", 250, false}, {"260", 250, true}, {"0", 0, true}};
  for (const auto& c : cases) {
    answer("status v position", c.position);
    int length = c.length;
    EXPECT_EQ(canal_fini("v", length), c.ended) << c.position.toStdString();
  }
}

TEST_F(CanalTest, EndReadsTheLengthOnceWhenGivenZero) {
  answer("status v length", "300");
  answer("status v position", "120");
  // A length of 0 makes canal_fini read the length and store it back through the reference, so the
  // second call sends only the position query.
  int length = 0;
  EXPECT_FALSE(canal_fini("v", length));
  EXPECT_EQ(length, 300);
  sent.clear();
  canal_fini("v", length);
  EXPECT_EQ(sent, QStringList{"status v position"});

  // A failed position query counts as not ended.
  fail("status v position");
  EXPECT_FALSE(canal_fini("v", length));
  answer("status v position", "500");
  fail("status v length");
  // When the length cannot be read it is stored as -1, and the call reports not ended even though
  // the position, 500, is past any length.
  length = 0;
  EXPECT_FALSE(canal_fini("v", length));
  EXPECT_EQ(length, -1);
}

TEST_F(CanalTest, PercentageOfTheLength) {
  // The percentage is position over length times 100, rounded: 50 of 200 gives 25.
  answer("status v length", "200");
  answer("status v position", "50");
  EXPECT_EQ(canal_pourcentage("v"), 25);
  answer("status v position", "1");
  EXPECT_EQ(canal_pourcentage("v"), 0);  // 0.5 rounds to even
  // A length of 0 gives 0 and is not divided by; a failed position gives -1.
  answer("status v length", "0");
  EXPECT_EQ(canal_pourcentage("v"), 0);
  fail("status v position");
  EXPECT_EQ(canal_pourcentage("v"), -1);
}

TEST(CanalFrameRate, FramesOverSecondsOfTheMsLength) {
  // The ms length is read first, then the frame length (which stays the format).
  QStringList sent;
  // The handler tracks the current time format so each length query answers in it, 2000 in ms and
  // 50 in frames, giving 50 frames over 2 seconds, which is 25.
  QString format = "frames";
  {
    const ScopedMciHandler handler([&](const QString& command, QString* reply) -> quint32 {
      sent << command;
      if (command.startsWith("set v time format ")) format = command.section(' ', -1);
      if (command == "status v length" && reply) *reply = format == "ms" ? "2000" : "50";
      return 0;
    });
    EXPECT_EQ(canal_images_seconde("v"), 25);
    EXPECT_EQ(sent.last(), "status v length");
    EXPECT_EQ(format, "frames");
  }
  {
    // Both lengths read as 0, and the rate is 0 rather than a division by zero.
    const ScopedMciHandler handler([](const QString& command, QString* reply) -> quint32 {
      if (command == "status v length" && reply) *reply = "0";
      return 0;
    });
    EXPECT_EQ(canal_images_seconde("v"), 0);
  }
  // Every status query fails while set commands succeed; the rate is then -1.
  const ScopedMciHandler handler([](const QString& command, QString*) -> quint32 { return command.contains("status") ? 263 : 0; });
  EXPECT_EQ(canal_images_seconde("v"), -1);
}

TEST_F(CanalTest, SeekThenPlayAnswersTheSeek) {
  // Only the Play is scripted to fail, yet the result is Success, because canal_va_et_joue reports
  // the seek's code.
  fail("Play v", 263);
  EXPECT_EQ(canal_va_et_joue("v", 42), "Success");
  EXPECT_EQ(sent, QStringList({"seek v to 42", "Play v"}));
  // Once the seek fails with 282, that code's text is the result.
  fail("seek v to 42", 282);
  EXPECT_EQ(canal_va_et_joue("v", 42), mciGetErrorString(282));
}

TEST_F(CanalTest, VolumeAndSpeedAreReadInCallerUnits) {
  // Readings are divided by ten and rounded: 1000 gives 100 and a speed of 1500 gives 150; an
  // empty channel is left out of the query.
  answer("status s left Volume", "355");
  answer("status s Volume", "1000");
  answer("status s speed", "1500");
  EXPECT_EQ(canal_lit_volume("s", "left"), 36);  // 35.5 rounds to even
  EXPECT_EQ(canal_lit_volume("s", ""), 100);
  EXPECT_EQ(canal_lit_vitesse("s"), 150);
  EXPECT_EQ(sent, QStringList({"status s left Volume", "status s Volume", "status s speed"}));
  fail("status s speed");
  EXPECT_EQ(canal_lit_vitesse("s"), -1);
}

// system.ini in a folder of a temporary directory, as the settings say.
class PilotesMci : public ::testing::Test {
 protected:
  // The folder under the temporary directory is not created here. emplace installs the changed
  // settings for the rest of the test, and scoped, declared after dir, is destroyed before the
  // directory.
  void inFolder(const QString& name) {
    PlatformSettings settings = platformSettings();
    settings.configFolder = dir.path() + name;
    scoped.emplace(settings);
  }
  TempDir dir;
  std::optional<ScopedPlatformSettings> scoped;
};

TEST_F(PilotesMci, StartUpCheckFixesBothEntries) {
  inFolder("windows");
  EXPECT_EQ(lit_pilote_mci("MPEGVideo"), "None");
  // The key is written in lowercase with blanks round the equals sign, yet reading MPEGVideo finds
  // it and returns the value without the blanks.
  dir.write("windows/system.ini", "[boot]\r\nshell=x\r\n[mci]\r\nmpegvideo = autre.drv\r\nAVIVideo=mciavi.drv\r\n");
  EXPECT_EQ(lit_pilote_mci("MPEGVideo"), "autre.drv");
  // checkMciDrivers rewrites the wrong MPEGVideo entry in its own spelling without blanks. It
  // keeps the correct AVIVideo entry, the other section and the CRLF line ends.
  checkMciDrivers();
  EXPECT_EQ(lit_pilote_mci("MPEGVideo"), "mciqtz.drv");
  EXPECT_EQ(lit_pilote_mci("avivideo"), "mciavi.drv");
  EXPECT_EQ(dir.read("windows/system.ini"),
            "[boot]\r\nshell=x\r\n[mci]\r\nMPEGVideo=mciqtz.drv\r\nAVIVideo=mciavi.drv\r\n");
  // A new key is added and reads back in any case.
  ecrit_pilote_mci("waveaudio", "mciwave.drv");
  EXPECT_EQ(lit_pilote_mci("WAVEAUDIO"), "mciwave.drv");
}

TEST_F(PilotesMci, MissingFileIsCreatedWithBothEntries) {
  inFolder("nouveau");
  // The test never creates the nouveau folder, so checkMciDrivers makes the file itself, starting
  // with an [MCI] section that holds both entries.
  checkMciDrivers();
  EXPECT_EQ(dir.read("nouveau/system.ini"), "[MCI]\r\nMPEGVideo=mciqtz.drv\r\navivideo=mciavi.drv\r\n");
}

}  // namespace
