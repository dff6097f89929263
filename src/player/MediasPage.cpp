/*
 * Drives two named channels, one for the page's sound and one for its video. Each play closes its
 * channel, opens the file again, starts a one-second polling timer and pauses the background
 * music; when a tick finds the end, the matching stop runs. A stop first lets pending events run
 * through laissePasser, then compares its channel's change counter to tell whether those events
 * reopened or closed the channel. Every open or close path raises the counters, and the registered
 * sound record decides whether a finished video resumes that sound or the music.
 */
#include "MediasPage.h"

#include "MusiqueFond.h"
#include "core/Dossiers.h"
#include "core/Record.h"
#include "core/RecordFile.h"
#include "core/RecordKeys.h"
#include "media/Canal.h"
#include "page/PageLimits.h"

#include <QWidget>

namespace {

// Every channel is opened with these aliases and this type.
const QString kSon = QStringLiteral("canal_son");
const QString kVideo = QStringLiteral("canal_video");
const QString kType = QStringLiteral("MPEGVideo");

// Sets the left and right volumes of a channel from a record's [VOLUME_G] and [VOLUME_D].
void volumes(const QString& alias, const QString& record) {
  // Each side's volume is read as an integer from the record.
  canal_volume(alias, QStringLiteral("left"), lit_entier_champ(cle::kVolumeG, record));
  canal_volume(alias, QStringLiteral("right"), lit_entier_champ(cle::kVolumeD, record));
}

}  // namespace

void ferme_canal(const QString& alias) { canal_ferme(alias); }

// The hidden widget exists only to give the sound channel a native window; both timers poll once a
// second.
MediasPage::MediasPage(QWidget* window, QWidget* supportVideo, MusiqueFond& musique, const Dossiers& dossiers,
                       std::function<bool()> laissePasser)
    : QObject(window), laissePasser_(std::move(laissePasser)), supportSon_(new QWidget(window)),
      supportVideo_(supportVideo), musique_(musique), dossiers_(dossiers) {
  supportSon_->setObjectName(QStringLiteral("support_son"));
  supportSon_->hide();
  timerSon_.setInterval(1000);
  timerVideo_.setInterval(1000);
  connect(&timerSon_, &QTimer::timeout, this, &MediasPage::tick_son);
  connect(&timerVideo_, &QTimer::timeout, this, &MediasPage::tick_video);
}

void MediasPage::aff_son(const QString& record) {
  const QString name = lit_champ(cle::kFichierSon, record);
  // A blank or whitespace-only name leaves the current sound playing.
  if (name.trimmed().isEmpty()) return;
  // Raising the counter makes any stop still waiting in laissePasser give way to this new sound.
  ++changementsSon_;
  ferme_canal(kSon);
  // The channel is told of a missing file too: it answers as it does for any file it cannot open.
  const RecordFile son = trouve_fichier(dossiers_, FileKind::Son, name);
  // On failure the music is not paused and the timer is not started.
  if (canal_ouvre(supportSon_->winId(), kSon, son.path, kType) != u"Success") return;
  musique_.pause();
  timerSon_.start();
  // The sound channel gets a zero rectangle.
  canal_fenetre(supportSon_->winId(), kSon, 0, 0, 0, 0);
  volumes(kSon, record);
  canal_joue(kSon, QString(), QString());
}

void MediasPage::tick_son() {
  int longueur = 0;
  // Only the end test is used; the length it fills in is not read.
  if (canal_fini(kSon, longueur)) arret_son();
}

void MediasPage::arret_son() {
  timerSon_.stop();
  sonEnregistre_.clear();
  // Example: the stop raises the counter to 5; if an event run inside laissePasser starts a new
  // sound, the counter reaches 6, so 5 differs from 6 and the new sound is neither closed nor
  // followed by the music.
  const int changements = ++changementsSon_;
  // Events that ran may have loaded a page or started a sound: theirs is not this sound to end.
  if (!laissePasser_() || changements != changementsSon_) return;
  ferme_canal(kSon);
  musique_.reprend();
}

void MediasPage::aff_video(const QString& record) {
  // The frame is placed from the record before its window handle is taken for the channel.
  supportVideo_->setGeometry(PageLimits::place(lit_nombre_champ(cle::kX, record)),
                             PageLimits::place(lit_nombre_champ(cle::kY, record)),
                             PageLimits::length(lit_nombre_champ(cle::kLargeur, record)),
                             PageLimits::length(lit_nombre_champ(cle::kHauteur, record)));
  ++changementsVideo_;
  ferme_canal(kVideo);
  const QString name = lit_champ(cle::kFichierVideo, record);
  // Emitted before winId() at the open, which turns the frame into a native window.
  emit fenetre_video_requise();
  const RecordFile video = trouve_fichier(dossiers_, FileKind::Video, name);
  if (canal_ouvre(supportVideo_->winId(), kVideo, video.path, kType) != u"Success") return;
  supportVideo_->show();
  supportVideo_->parentWidget()->raise();  // the frame's holder, over the page's controls
  supportVideo_->raise();
  emit video_affichee();
  timerVideo_.start();
  canal_fenetre(supportVideo_->winId(), kVideo, 0, 0, 0, 0);
  volumes(kVideo, record);
  canal_joue(kVideo, QString(), QString());
  // Example: volumes 0 and 0 keep the music and sound going; 50 and 0 pause the music, plus the
  // sound when one is registered.
  if (lit_nombre_champ(cle::kVolumeG, record) + lit_nombre_champ(cle::kVolumeD, record) == 0)
    return;  // a silent video lets the music and the sound go on
  musique_.pause();
  if (!sonEnregistre_.isEmpty()) canal_pause(kSon);
}

void MediasPage::tick_video() {
  int longueur = 0;
  if (canal_fini(kVideo, longueur)) arret_video();
}

void MediasPage::arret_video() {
  timerVideo_.stop();
  const int changements = ++changementsVideo_;
  if (!laissePasser_() || changements != changementsVideo_) return;
  ferme_canal(kVideo);
  supportVideo_->hide();
  // Only one of the two is resumed, matching what aff_video paused.
  if (!sonEnregistre_.isEmpty())
    canal_reprend(kSon);
  else
    musique_.reprend();
}

bool MediasPage::video_visible() const { return supportVideo_->isVisible(); }

void MediasPage::ferme_canaux_page() {
  // Both counters are raised so that any stop waiting in laissePasser gives way rather than
  // closing again or resuming media.
  ++changementsSon_;
  ++changementsVideo_;
  ferme_canal(kVideo);
  supportVideo_->hide();
  ferme_canal(kSon);
  sonEnregistre_.clear();
}

// Unlike ferme_canaux_page, this also pauses the music and keeps the registered sound record.
void MediasPage::silence() {
  ++changementsSon_;
  ++changementsVideo_;
  musique_.pause();
  ferme_canal(kVideo);
  supportVideo_->hide();
  ferme_canal(kSon);
}
