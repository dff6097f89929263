// Listening to a sound and previewing a video inside the choosers, on the real media layer
// (no sound device: SCENOVA_MCI_SILENT).
#include "FilesFixture.h"

#include "core/Record.h"
#include "editor/files/Selection_fichier_son.h"
#include "editor/files/Selection_fichier_video.h"
#include "editor/files/VolumeBars.h"
#include "media/Canal.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QScrollBar>

namespace {

// Lets events run until the condition holds or a generous bound passes.
bool waitFor(const std::function<bool()>& condition) {
  // Pumps events in slices of up to 20 ms. After 10 s it returns false, so a stalled player fails
  // the caller's EXPECT instead of hanging the run.
  QElapsedTimer elapsed;
  elapsed.start();
  while (!condition()) {
    if (elapsed.elapsed() > 10000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Every test gets a fresh temporary folder with copies of the four media fixtures in "src".
class MediaPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // File names are appended directly to src, so it carries its trailing separator.
    src = dir.mkdir("src");
    for (const char* name : {"tone.wav", "clip.mp4", "corrupt.mp4", "garbage.wav"})
      QFile::copy(mediaFixture(name), src + name);
  }
  // ferme_tout runs after every test, including failed ones, so a channel left open by one test is
  // never seen by the next.
  void TearDown() override { ferme_tout(); }

  // The left and right volumes differ (80 and 60), so each check can tell which side a bar drives.
  // Sizes start at 0 and the ratio at 1.
  QString request(const QString& filtre) const {
    return record({{"[FILTRE]", filtre}, {"[DOSSIER_SOURCE]", src}, {"[DOSSIER_DESTINATION]", dir.path() + "pres/"},
                    {"[RENOMME]", "0"}, {"[FICHIER]", ""}, {"[LARGEUR]", "0"}, {"[HAUTEUR]", "0"}, {"[RAPPORT]", "1"},
                    {"[VOLUME_G]", "80"}, {"[VOLUME_D]", "60"}});
  }

  TempDir dir;
  QString src;
  ScriptedPrompts prompts;
};

TEST_F(MediaPreviewTest, ListeningFollowsTheVolumeBarsAndStopsWithTheSelection) {
  // Made with new so that reject can be checked before the explicit delete at the end.
  auto* d = new Selection_fichier_son(request("*.wav"));
  d->setPrompts(&prompts);
  // Listening stays disabled until a file is selected.
  EXPECT_FALSE(control<QPushButton>(d, "btn_aperçu")->isEnabled());
  ASSERT_TRUE(clickFile(d, "tone.wav"));
  EXPECT_TRUE(control<QPushButton>(d, "btn_aperçu")->isEnabled());
  // ecouter opens "canal_son" at the request's volumes.
  d->ecouter();
  EXPECT_NE(canal_mode("canal_son"), "ERROR");
  EXPECT_EQ(canal_lit_volume("canal_son", "left"), 80);
  EXPECT_EQ(canal_lit_volume("canal_son", "right"), 60);

  d->volumes()->volumeG()->setValue(40);
  // Moving the bar changes the open channel at once. The readout pads the value to three
  // characters (" 40").
  EXPECT_EQ(canal_lit_volume("canal_son", "left"), 40);
  EXPECT_EQ(control<QLabel>(d, "etiq_volumeG")->text(), " 40");

  // Another file stops what plays; a sound that cannot be opened plays nothing, silently.
  ASSERT_TRUE(clickFile(d, "garbage.wav"));
  // Selecting another file closes the channel, which canal_mode then reports as "ERROR".
  EXPECT_EQ(canal_mode("canal_son"), "ERROR");
  d->ecouter();
  EXPECT_EQ(canal_mode("canal_son"), "ERROR");
  // The sound that cannot be opened leaves the channel closed and shows no prompt.
  EXPECT_TRUE(prompts.errors.isEmpty());

  // Closing the dialog closes the channel.
  ASSERT_TRUE(clickFile(d, "tone.wav"));
  d->ecouter();
  EXPECT_NE(canal_mode("canal_son"), "ERROR");
  d->reject();
  // reject closes the channel while the dialog still exists, before the delete.
  EXPECT_EQ(canal_mode("canal_son"), "ERROR");
  delete d;
}

TEST_F(MediaPreviewTest, TheVideoPlaysInsideTheDialogFittedToItsBox) {
  Selection_fichier_video d(request("*.mp4"));
  d.setPrompts(&prompts);
  // Shown, so the preview area can report isVisible.
  d.show();
  ASSERT_TRUE(clickFile(&d, "clip.mp4"));
  // The readouts hold "000" until the preview measures the clip.
  EXPECT_EQ(control<QLabel>(&d, "etiq_largeur")->text(), "000");
  control<QPushButton>(&d, "btn_aperçu")->click();
  EXPECT_TRUE(prompts.errors.isEmpty());
  EXPECT_EQ(control<QLabel>(&d, "etiq_largeur")->text(), "160");
  EXPECT_EQ(control<QLabel>(&d, "etiq_hauteur")->text(), "120");
  auto* area = control<QWidget>(&d, "aperçu_vidéo");
  EXPECT_TRUE(area->isVisible());
  EXPECT_EQ(area->parentWidget(), control<QFrame>(&d, "cadre_aperçu"));
  // The box is 165 x 121. A 4:3 clip gives int(165 x 120 / 160) = 123 high, and (121 − 123) / 2 =
  // −1 for y.
  EXPECT_EQ(area->geometry(), QRect(0, -1, 165, 123));  // the box's width, centred vertically
  // Playback starts asynchronously, so the test waits for "aperçu1" to reach "playing".
  EXPECT_TRUE(waitFor([] { return canal_mode("aperçu1") == "playing"; }));
  EXPECT_EQ(canal_lit_volume("aperçu1", "right"), 60);
  d.volumes()->volumeD()->setValue(20);
  EXPECT_EQ(canal_lit_volume("aperçu1", "right"), 20);

  // Selecting another file stops the preview and hides its area.
  ASSERT_TRUE(clickFile(&d, "corrupt.mp4"));
  EXPECT_EQ(canal_mode("aperçu1"), "ERROR");
  EXPECT_TRUE(area->isHidden());
}

TEST_F(MediaPreviewTest, ACorruptVideoIsReportedAndHandsBackRatioOne) {
  // A corrupt clip fails its preview with one error. Ok still hands back ratio " 1", width "000",
  // the file name and the left volume as " 80".
  Selection_fichier_video d(request("*.mp4"));
  d.setPrompts(&prompts);
  ASSERT_TRUE(clickFile(&d, "corrupt.mp4"));
  control<QPushButton>(&d, "btn_aperçu")->click();
  EXPECT_EQ(prompts.errors, QStringList{"Ce type de fichier n'est pas reconnu !"});
  // The error must not accept the dialog.
  EXPECT_TRUE(d.isVisible() || !d.result());
  d.ok();
  EXPECT_EQ(lit_champ("[RAPPORT]", d.reponse()), " 1");
  EXPECT_EQ(lit_champ("[LARGEUR]", d.reponse()), "000");
  EXPECT_EQ(lit_champ("[FICHIER]", d.reponse()), "corrupt.mp4");
  EXPECT_EQ(lit_champ("[VOLUME_G]", d.reponse()), " 80");
  EXPECT_EQ(canal_mode("aperçu1"), "ERROR");
}

TEST_F(MediaPreviewTest, OkMeasuresAVideoNeverPreviewed) {
  Selection_fichier_video d(request("*.mp4"));
  d.setPrompts(&prompts);
  ASSERT_TRUE(clickFile(&d, "clip.mp4"));
  // clip.mp4 measures 160 x 120 without ever being previewed.
  EXPECT_FLOAT_EQ(d.rapport_video(), 160.0f / 120.0f);
  d.ok();
  // A video ratio keeps six decimals (" 1.333333"), unlike a picture's three.
  EXPECT_EQ(lit_champ("[RAPPORT]", d.reponse()), " 1.333333");
  EXPECT_EQ(lit_champ("[LARGEUR]", d.reponse()), "160");
  EXPECT_EQ(lit_champ("[HAUTEUR]", d.reponse()), "120");
  EXPECT_EQ(lit_champ("[DOSSIER_SOURCE]", d.reponse()), src);
  // Measuring at Ok leaves no preview channel open.
  EXPECT_EQ(canal_mode("aperçu1"), "ERROR");
}

// The readouts under the volume bars show "100" each, side by side, beside the preview area.
TEST_F(MediaPreviewTest, TheVolumeReadoutsStandApartInBothChoosers) {
  Selection_fichier_son son(request("*.wav"));
  Selection_fichier_video video(request("*.mp4"));
  // The same layout checks run on the sound chooser and on the video chooser.
  for (QDialog* d : {static_cast<QDialog*>(&son), static_cast<QDialog*>(&video)}) {
    SCOPED_TRACE(d->windowTitle().toStdString());
    auto* g = control<QLabel>(d, "etiq_volumeG");
    auto* droite = control<QLabel>(d, "etiq_volumeD");
    for (QLabel* l : {g, droite}) {
      l->setText("100");
      EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance("100")) << l->objectName().toStdString();
      EXPECT_TRUE(d->rect().contains(l->geometry())) << l->objectName().toStdString();
    }
    EXPECT_FALSE(g->geometry().intersects(droite->geometry()));
    // The right bar's object name is "VolumeD", with a capital V.
    EXPECT_FALSE(control<QScrollBar>(d, "volumeG")->geometry().intersects(control<QScrollBar>(d, "VolumeD")->geometry()));
    // Only the video chooser has a preview frame as a direct child; for the sound chooser these
    // checks are skipped.
    if (auto* cadre = d->findChild<QFrame*>("cadre_aperçu", Qt::FindDirectChildrenOnly)) {
      EXPECT_FALSE(cadre->geometry().intersects(g->geometry()));
      EXPECT_FALSE(cadre->geometry().intersects(control<QScrollBar>(d, "volumeG")->geometry()));
    }
  }
}

}  // namespace
