#include "PlayerFixture.h"

#include "player/BoutonsLiens.h"
#include "player/MediasPage.h"
#include "player/MusiqueFond.h"
#include "player/PageArea.h"

#include <QRegularExpression>

namespace {

bool any(const QStringList& commands, const QString& part) {
  return std::any_of(commands.begin(), commands.end(), [&](const QString& c) { return c.contains(part); });
}

int count(const QStringList& commands, const QString& part) {
  return std::count_if(commands.begin(), commands.end(), [&](const QString& c) { return c.startsWith(part); });
}

class MediaRules : public PlayerTest {
 protected:
  // A presentation with background music in the given columns (their files exist).
  void withMusic(std::initializer_list<int> columns) {
    presentation("p", "P",
                 {{"[FICHIER_MUSIQUE_0]", "m0.wav"}, {"[FICHIER_MUSIQUE_1]", "m1.wav"}, {"[FICHIER_MUSIQUE_2]", "m2.wav"},
                  {"[FICHIER_MUSIQUE_3]", "m3.wav"}, {"[VOLUME_G_0]", "50"}, {"[VOLUME_D_0]", " 25.5"}});
    for (int c : columns) dir_.write(QStringLiteral("p/son/m%1.wav").arg(c), "RIFF");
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
    position_ = 0;
  }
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
  EXPECT_EQ(sent.mid(openSon).indexOf(QStringLiteral("Pause canal_musfond")), 1);
  EXPECT_TRUE(sent.contains(QStringLiteral("setaudio canal_son left Volume to 800")));
  EXPECT_TRUE(player_->medias().timer_son().isActive());
  endOf(&MediasPage::tick_son);
  const QStringList after = commands();
  EXPECT_TRUE(after.contains(QStringLiteral("Close canal_son")));
  EXPECT_TRUE(after.contains(QStringLiteral("Resume canal_musfond")));
  EXPECT_FALSE(player_->medias().timer_son().isActive());
  EXPECT_EQ(player_->medias().son_enregistre(), QString());
}

TEST_F(MediaRules, ClickOnThePageEndsTheRegisteredSound) {
  withMusic({0});
  startOn({son_});
  commands();
  emit player_->fond()->clique();
  EXPECT_TRUE(commands().contains(QStringLiteral("Resume canal_musfond")));
  emit player_->fond()->clique();  // nothing registered any more
  EXPECT_TRUE(commands().isEmpty());
}

TEST_F(MediaRules, SilentVideoPausesNothingAndAVideoWithSoundPausesBoth) {
  withMusic({0});
  startOn({son_, record(QStringLiteral("vidéo"), {{"[FICHIER_VIDEO]", "film.mp4"}, {"[VOLUME_G]", "0"}, {"[VOLUME_D]", "0"}}),
           record(QStringLiteral("lien vidéo"), {{"[FICHIER_VIDEO]", "film.mp4"}})});
  QStringList sent = commands();
  EXPECT_EQ(count(sent, QStringLiteral("Pause canal_musfond")), 1);  // the sound's, not the video's
  EXPECT_EQ(count(sent, QStringLiteral("Pause canal_son")), 0);
  EXPECT_TRUE(player_->fond()->support_video()->isVisible());
  EXPECT_EQ(player_->fond()->support_video()->geometry(), QRect(0, 0, 320, 240));
  player_->clic_bouton(0);  // replaces the silent video with one that has sound
  sent = commands();
  EXPECT_TRUE(sent.contains(QStringLiteral("Close canal_video")));
  EXPECT_TRUE(sent.contains(QStringLiteral("Pause canal_musfond")));
  EXPECT_TRUE(sent.contains(QStringLiteral("Pause canal_son")));
  EXPECT_EQ(player_->fond()->support_video()->geometry(), QRect(10, 100, 320, 240));
  endOf(&MediasPage::tick_video);
  sent = commands();
  EXPECT_TRUE(sent.contains(QStringLiteral("Resume canal_son")));
  EXPECT_FALSE(sent.contains(QStringLiteral("Resume canal_musfond")));  // only once the sound ends
  EXPECT_FALSE(player_->fond()->support_video()->isVisible());
}

TEST_F(MediaRules, SoundLinkThatFailsStaysRegisteredUntilThePageIsClicked) {
  withMusic({});
  startOn({record(QStringLiteral("lien son"), {{"[FICHIER_SON]", "absent.wav"}}),
           record(QStringLiteral("lien son"), {{"[FICHIER_SON]", "ok.wav"}})});
  player_->clic_bouton(0);
  EXPECT_FALSE(player_->medias().son_enregistre().isEmpty());
  commands();
  player_->clic_bouton(1);
  EXPECT_TRUE(commands().isEmpty());
  emit player_->fond()->clique();
  commands();
  player_->clic_bouton(1);
  EXPECT_TRUE(any(commands(), QStringLiteral("ok.wav")));
}

TEST_F(MediaRules, MusicColumnsPlayInTurn) {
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
      if (player_->musique().timer().isActive()) player_->musique().tick();
      position_ = 0;
    }
    QStringList opened;
    for (const QString& cmd : commands()) {
      const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(m\\d)\\.wav type .* canal_musfond")).match(cmd);
      if (m.hasMatch()) opened.append(m.captured(1));
    }
    EXPECT_EQ(opened.join(u' '), QString::fromUtf8(c.order));
    if (c.columns.size() == 0) {
      EXPECT_EQ(player_->musique().musique_courante(), 4);
    }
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
  player_->charge_Page(player_->dossiers().scenario + "autre.dat");
  const QStringList sent = commands();
  EXPECT_TRUE(sent.contains(QStringLiteral("Close canal_video")));
  EXPECT_TRUE(sent.contains(QStringLiteral("Close canal_son")));
  EXPECT_TRUE(sent.contains(QStringLiteral("Resume canal_musfond")));
  EXPECT_EQ(player_->medias().son_enregistre(), QString());
}

}  // namespace
