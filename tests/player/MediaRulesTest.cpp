/*
 * Checks how the player drives its media channels, judged by the command strings it sends:
 * background music in numbered columns, a page's own sound and video, and the sounds and videos
 * that links start. Each test builds a presentation on disk with withMusic and startOn. It then
 * reads the commands sent since the previous commands() call, along with the state of the medias
 * and musique objects. A channel's end is simulated by endOf, which sets the playback position to
 * its length for one timer tick. Several tests first leave a click or a key to run later, so that
 * it lands inside the events that a medium's end lets run.
 */
#include "PlayerFixture.h"

#include "player/BoutonsLiens.h"
#include "player/MediasPage.h"
#include "player/MusiqueFond.h"
#include "core/Presentations.h"
#include "player/PageArea.h"
#include "widgets/AccessKeyLabel.h"
#include "widgets/SymbolLabel.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace {

// True when a command contains part anywhere in its text, unlike count below, which only matches
// commands that begin with it.
bool any(const QStringList& commands, const QString& part) {
  return std::any_of(commands.begin(), commands.end(), [&](const QString& c) { return c.contains(part); });
}

// Matching on the start means a "Pause canal_musfond" prefix is not confused with a command that
// only mentions the alias further on.
int count(const QStringList& commands, const QString& part) {
  return std::count_if(commands.begin(), commands.end(), [&](const QString& c) { return c.startsWith(part); });
}

class MediaRules : public PlayerTest {
 protected:
  // A presentation with background music in the given columns (their files exist).
  void withMusic(std::initializer_list<int> columns) {
    // Every presentation names all four music files, and only the listed columns get a file on
    // disk. The volumes 50 and " 25.5" are expected as 500 and 260 by the first test: trimmed,
    // rounded (25.5 to 26), then times ten.
    presentation("p", "P",
                 {{"[FICHIER_MUSIQUE_0]", "m0.wav"}, {"[FICHIER_MUSIQUE_1]", "m1.wav"}, {"[FICHIER_MUSIQUE_2]", "m2.wav"},
                  {"[FICHIER_MUSIQUE_3]", "m3.wav"}, {"[VOLUME_G_0]", "50"}, {"[VOLUME_D_0]", " 25.5"}});
    for (int c : columns) dir_.write(QStringLiteral("p/son/m%1.wav").arg(c), "RIFF");
    // The page sound and video files exist in every case, with content that is not real media.
    for (const char* f : {"son/bip.wav", "son/ok.wav", "video/film.mp4"}) dir_.write(QStringLiteral("p/") + QLatin1String(f), "x");
  }
  void startOn(const QStringList& records) {
    page("p", "depart.dat", QStringList{enreg_defaut(QStringLiteral("page"))} + records);
    ASSERT_TRUE(start());
  }
  // Ends the medium of a channel: its position reaches its length, then one timer tick.
  void endOf(void (MediasPage::*tick)()) {
    position_ = length_;
    (player_->medias().*tick)();
    // The position goes back to 0 so that a later tick does not find the medium ended a second
    // time.
    position_ = 0;
  }
  // The commands sent after the last one that contains `part`.
  static QStringList after(const QStringList& commands, const QString& part) {
    // The scan runs from the end, so the slice follows the last matching command; a file opened
    // twice is judged by its second open.
    for (qsizetype i = commands.size() - 1; i >= 0; --i)
      if (commands[i].contains(part)) return commands.mid(i + 1);
    // A missing match fails the test even though the empty list returned would let a caller's
    // EXPECT_FALSE(contains) pass.
    ADD_FAILURE() << "no command contains " << part.toStdString();
    return {};
  }
  // A page sound whose volumes 80 and 20 are expected to be sent as 800 and 200 on canal_son.
  const QString son_ = record(QStringLiteral("son"), {{"[FICHIER_SON]", "bip.wav"}, {"[VOLUME_G]", "80"}, {"[VOLUME_D]", "20"}});
};

TEST_F(MediaRules, MusicStartsWithItsVolumesAndAPageSoundPausesIt) {
  withMusic({0});
  startOn({son_});
  const QStringList sent = commands();
  EXPECT_TRUE(any(sent, QStringLiteral("m0.wav type MPEGVideo Alias canal_musfond parent ")));
  EXPECT_TRUE(sent.contains(QStringLiteral("setaudio canal_musfond left Volume to 500")));
  EXPECT_TRUE(sent.contains(QStringLiteral("setaudio canal_musfond right Volume to 260")));  // 25.5 rounds to 26
  const qsizetype openSon = sent.indexOf(QRegularExpression(QStringLiteral("open .*bip.wav.*canal_son.*")));
  ASSERT_GE(openSon, 0);
  // The music pause must be the very command after the sound's open, at index 1 of the slice that
  // starts at the open.
  EXPECT_EQ(sent.mid(openSon).indexOf(QStringLiteral("Pause canal_musfond")), 1);
  EXPECT_TRUE(sent.contains(QStringLiteral("setaudio canal_son left Volume to 800")));
  EXPECT_TRUE(player_->medias().timer_son().isActive());
  // Ending the sound is expected to close its channel, resume the music, stop the sound timer and
  // clear the registered sound.
  endOf(&MediasPage::tick_son);
  const QStringList after = commands();
  EXPECT_TRUE(after.contains(QStringLiteral("Close canal_son")));
  EXPECT_TRUE(after.contains(QStringLiteral("Resume canal_musfond")));
  EXPECT_FALSE(player_->medias().timer_son().isActive());
  EXPECT_EQ(player_->medias().son_enregistre(), QString());
}

TEST_F(MediaRules, ClickOnThePageEndsTheRegisteredSound) {
  withMusic({0});
  startOn({son_, record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Titre"}, {"[X]", "300"}, {"[Y]", "300"}})});
  PageArea* fond = player_->fond();
  commands();
  clickOn(fond->etiq_titre());  // a click on a title is not a click on the page
  EXPECT_TRUE(commands().isEmpty());
  // (600, 20) is an empty spot of the page; clicking it ends the registered sound, and the music
  // resumes.
  clickOn(fond, QPoint(600, 20));
  EXPECT_TRUE(commands().contains(QStringLiteral("Resume canal_musfond")));
  clickOn(fond, QPoint(600, 20));  // nothing registered any more
  EXPECT_TRUE(commands().isEmpty());
}

// A sound that ends lets pending events run before it closes its channel: a click that started
// another sound meanwhile, on this page or on a new one, keeps that sound playing and registered.
TEST_F(MediaRules, EndOfASoundGivesWayToASoundStartedMeanwhile) {
  // A page link loads autre.dat, whose own sound is ok.wav, and adds it to the history; a sound
  // link plays ok.wav and stays on the start page.
  const struct {
    const char* link;
    const char* history;
  } cases[] = {{"lien page", "|depart|autre"}, {"lien son", "|depart"}};
  for (const auto& c : cases) {
    // Each case runs in its own empty folder, swapped in for the fixture's, so that files written
    // by the previous case cannot be found.
    TempDir fresh;
    std::swap(dir_, fresh);
    withMusic({0});
    page("p", "autre.dat", {enreg_defaut(QStringLiteral("page")), record(QStringLiteral("son"), {{"[FICHIER_SON]", "ok.wav"}})});
    startOn({son_, record(QString::fromUtf8(c.link), {{"[FICHIER_PAGE]", "autre.dat"}, {"[FICHIER_SON]", "ok.wav"}})});
    // The click is left to run later, while the sound's end lets pending events run, as the
    // comment above the test describes.
    clickLinkLater(0);
    commands();
    endOf(&MediasPage::tick_son);
    const QStringList sent = commands();
    EXPECT_EQ(player_->historique().texte(), QString::fromUtf8(c.history)) << c.link;
    EXPECT_TRUE(player_->medias().son_enregistre().contains(QStringLiteral("ok.wav"))) << c.link;
    EXPECT_TRUE(player_->medias().timer_son().isActive()) << c.link;
    // Only commands after the last mention of ok.wav matter: a close or a resume there would undo
    // the new sound.
    const QStringList afterOpen = after(sent, QStringLiteral("ok.wav"));
    EXPECT_FALSE(afterOpen.contains(QStringLiteral("Close canal_son"))) << c.link;
    EXPECT_FALSE(afterOpen.contains(QStringLiteral("Resume canal_musfond"))) << c.link;
    // The player is destroyed while this case's folder still exists; then the fixture's folder is
    // swapped back, and fresh, now holding this case's files, goes out of scope.
    player_.reset();
    std::swap(dir_, fresh);
  }
}

TEST_F(MediaRules, EndOfAVideoGivesWayToAPageLoadedMeanwhile) {
  withMusic({});
  page("p", "autre.dat", {enreg_defaut(QStringLiteral("page")), record(QStringLiteral("vidéo"), {{"[FICHIER_VIDEO]", "film.mp4"}})});
  startOn({record(QStringLiteral("lien vidéo"), {{"[FICHIER_VIDEO]", "film.mp4"}, {"[BTN_X]", "400"}}),
           record(QStringLiteral("lien page"), {{"[FICHIER_PAGE]", "autre.dat"}, {"[BTN_X]", "500"}})});
  clickLink(0);
  ASSERT_TRUE(player_->fond()->support_video()->isVisible());
  // The page link runs during the video's end. autre.dat then opens its own film.mp4, which must
  // stay visible, with its timer running.
  clickLinkLater(1);
  commands();
  endOf(&MediasPage::tick_video);
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart|autre"));
  EXPECT_TRUE(player_->fond()->support_video()->isVisible());
  EXPECT_TRUE(player_->medias().timer_video().isActive());
  EXPECT_FALSE(after(commands(), QStringLiteral("film.mp4")).contains(QStringLiteral("Close canal_video")));
}

// Escape while the music's end lets events run: the presentation chosen then starts its own first
// music, which the ended music does not replace.
TEST_F(MediaRules, EndOfTheMusicGivesWayToAPresentationStartedMeanwhile) {
  withMusic({0});
  presentation("q", "Q", {{"[FICHIER_MUSIQUE_0]", "q0.wav"}, {"[FICHIER_MUSIQUE_1]", "q1.wav"}});
  dir_.write("q/son/q0.wav", "RIFF");
  dir_.write("q/son/q1.wav", "RIFF");
  page("p", "depart.dat", {enreg_defaut(QStringLiteral("page"))});
  page("q", "depart.dat", {enreg_defaut(QStringLiteral("page"))});
  // The chooser takes the entry ending with next: p/ for the first start, and q/ once Escape
  // reopens the chooser.
  QString next = QStringLiteral("p/");
  ASSERT_TRUE(start([&](const QStringList& entries) {
    for (const QString& e : entries)
      if (e.endsWith(next)) return lit_enreg_projet(e.mid(50));
    return QString();
  }));
  next = QStringLiteral("q/");
  // Escape is queued so that it is handled inside the music's end tick below, not before it.
  QCoreApplication::postEvent(player_.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  commands();
  position_ = length_;
  player_->musique().tick();
  position_ = 0;
  // Presentation q's first music is the current one, and no music open follows it, so the ended
  // music of p did not go on to its next column.
  EXPECT_TRUE(player_->musique().tag().endsWith(QStringLiteral("q0.wav"))) << player_->musique().tag().toStdString();
  EXPECT_TRUE(after(commands(), QStringLiteral("q0.wav")).filter(QStringLiteral("canal_musfond parent")).isEmpty());
  EXPECT_TRUE(player_->musique().timer().isActive());
}

TEST_F(MediaRules, SilentVideoPausesNothingAndAVideoWithSoundPausesBoth) {
  withMusic({0});
  startOn({son_, record(QStringLiteral("vidéo"), {{"[FICHIER_VIDEO]", "film.mp4"}, {"[VOLUME_G]", "0"}, {"[VOLUME_D]", "0"}}),
           record(QStringLiteral("lien vidéo"), {{"[FICHIER_VIDEO]", "film.mp4"}})});
  QStringList sent = commands();
  EXPECT_EQ(count(sent, QStringLiteral("Pause canal_musfond")), 1);  // the sound's, not the video's
  EXPECT_EQ(count(sent, QStringLiteral("Pause canal_son")), 0);
  EXPECT_TRUE(player_->fond()->support_video()->isVisible());
  // The page's video is expected at (0, 0), whereas the linked video checked further down sits at
  // (10, 100); both are 320 by 240.
  EXPECT_EQ(player_->fond()->support_video()->geometry(), QRect(0, 0, 320, 240));
  clickLink(0);  // replaces the silent video with one that has sound
  sent = commands();
  EXPECT_TRUE(sent.contains(QStringLiteral("Close canal_video")));
  EXPECT_TRUE(sent.contains(QStringLiteral("Pause canal_musfond")));
  EXPECT_TRUE(sent.contains(QStringLiteral("Pause canal_son")));
  EXPECT_EQ(player_->fond()->support_video()->geometry(), QRect(10, 100, 320, 240));
  // Ending the linked video resumes only the page sound; the music waits for that sound's own end.
  endOf(&MediasPage::tick_video);
  sent = commands();
  EXPECT_TRUE(sent.contains(QStringLiteral("Resume canal_son")));
  EXPECT_FALSE(sent.contains(QStringLiteral("Resume canal_musfond")));  // only once the sound ends
  EXPECT_FALSE(player_->fond()->support_video()->isVisible());
}

TEST_F(MediaRules, SoundLinkThatFailsStaysRegisteredUntilThePageIsClicked) {
  withMusic({});
  startOn({record(QStringLiteral("lien son"), {{"[FICHIER_SON]", "absent.wav"}}),
           record(QStringLiteral("lien son"), {{"[FICHIER_SON]", "ok.wav"}, {"[BTN_X]", "200"}})});
  // absent.wav cannot open, yet the link's sound stays registered; while it is, a second sound
  // link sends no command at all.
  clickLink(0);
  EXPECT_FALSE(player_->medias().son_enregistre().isEmpty());
  commands();
  clickLink(1);
  EXPECT_TRUE(commands().isEmpty());
  // A click on an empty spot of the page clears the registration, and after it ok.wav opens.
  clickOn(player_->fond(), QPoint(600, 20));
  commands();
  clickLink(1);
  EXPECT_TRUE(any(commands(), QStringLiteral("ok.wav")));
}

// The sound and video of a page are the files of their folders, in whatever letter case the disk
// gives them; a name that reaches out of its folder, or names nothing there, opens no file.
TEST_F(MediaRules, PageMediaAreTheFilesOfTheirFolders) {
  withMusic({});
  // Expected paths use native separators, as the open commands carry them.
  const QString p = QDir::toNativeSeparators(dir_.path() + "p/");
  const struct {
    QString record;
    QString alias;
    QString opened;
  } cases[] = {
      {record(QStringLiteral("son"), {{"[FICHIER_SON]", "BIP.WAV"}}), "canal_son", p + "son/bip.wav"},
      {record(QStringLiteral("vidéo"), {{"[FICHIER_VIDEO]", "Film.MP4"}}), "canal_video", p + "video/film.mp4"},
      {record(QStringLiteral("son"), {{"[FICHIER_SON]", "../video/film.mp4"}}), "canal_son", ""},
      {record(QStringLiteral("son"), {{"[FICHIER_SON]", "absent.wav"}}), "canal_son", ""},
  };
  // Each case rewrites media.dat and loads it from the running start page.
  startOn({});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record.toStdString());
    page("p", "media.dat", {enreg_defaut(QStringLiteral("page")), c.record});
    commands();
    player_->charge_Page(player_->dossiers().scenario + "media.dat");
    // Only opens on the case's alias count; the capture is the file part of the command.
    const QRegularExpression open(QStringLiteral("^open (.*) type MPEGVideo Alias %1 ").arg(c.alias));
    QStringList opened;
    for (const QString& command : commands())
      if (const QRegularExpressionMatch m = open.match(command); m.hasMatch()) opened.append(m.captured(1));
    // Exactly one open per load is expected; for the name that leaves its folder and for the
    // absent name, its file part is empty.
    EXPECT_EQ(opened, QStringList{QDir::toNativeSeparators(c.opened)});
  }
}

TEST_F(MediaRules, MusicColumnsPlayInTurn) {
  // Each case pairs the columns whose files exist with the opens expected over the first open plus
  // three ends: columns 0 and 2 alternate, column 0 alone repeats, column 2 alone opens only once,
  // and no file opens nothing.
  const struct {
    std::initializer_list<int> columns;
    const char* order;
  } cases[] = {
      {{0, 2}, "m0 m2 m0 m2"},
      {{0}, "m0 m0 m0 m0"},
      {{2}, "m2"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    TempDir fresh;
    std::swap(dir_, fresh);
    withMusic(c.columns);
    startOn({});
    for (int i = 0; i < 3; ++i) {
      position_ = length_;
      // When the music timer has stopped, as with no music file, no end is simulated.
      if (player_->musique().timer().isActive()) player_->musique().tick();
      position_ = 0;
    }
    QStringList opened;
    for (const QString& cmd : commands()) {
      // Captures the column name, such as m0, from each open on the music alias.
      const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(m\\d)\\.wav type .* canal_musfond")).match(cmd);
      if (m.hasMatch()) opened.append(m.captured(1));
    }
    EXPECT_EQ(opened.join(u' '), QString::fromUtf8(c.order));
    if (c.columns.size() == 0) {
      // With no music file at all, the current music index is expected to read 4.
      EXPECT_EQ(player_->musique().musique_courante(), 4);
    }
    // The music counts as active only when at least one column has its file.
    EXPECT_EQ(player_->musique().active(), c.columns.size() > 0);
    player_.reset();
    std::swap(dir_, fresh);
  }
}

TEST_F(MediaRules, PageChangeClosesThePageMediaAndResumesTheMusic) {
  withMusic({0});
  page("p", "autre.dat", {enreg_defaut(QStringLiteral("page"))});
  startOn({son_});
  commands();
  // Loading another page closes both page channels, even with no video shown, resumes the music
  // that the sound paused and clears the registered sound.
  player_->charge_Page(player_->dossiers().scenario + "autre.dat");
  const QStringList sent = commands();
  EXPECT_TRUE(sent.contains(QStringLiteral("Close canal_video")));
  EXPECT_TRUE(sent.contains(QStringLiteral("Close canal_son")));
  EXPECT_TRUE(sent.contains(QStringLiteral("Resume canal_musfond")));
  EXPECT_EQ(player_->medias().son_enregistre(), QString());
}

}  // namespace
