#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class MusiqueFond;
class QWidget;
struct Dossiers;

// The page's sound and video: "canal_son" and "canal_video", their end-of-media polling, and
// the pausing and resuming of the other media around them.
class MediasPage : public QObject {
  Q_OBJECT

 public:
  // `laissePasser` lets pending events run and answers false when the caller must give way (a
  // newer page load began meanwhile, or the window is closing).
  MediasPage(QWidget* window, QWidget* supportVideo, MusiqueFond& musique, const Dossiers& dossiers,
             std::function<bool()> laissePasser);

  // Plays a record's sound; nothing when its file name is empty or the file cannot be opened.
  void aff_son(const QString& record);
  // Plays a record's video in the video frame.
  void aff_video(const QString& record);
  // Ends the sound, forgets the registered one and resumes the music. It lets pending events run
  // first, and gives way when they started another sound or page meanwhile.
  void arret_son();
  // Ends the video and resumes what it paused; gives way as arret_son does.
  void arret_video();

  // Registers a sound record (the page's sound or a "lien son"); the empty string forgets it.
  void enregistre_son(const QString& record) { sonEnregistre_ = record; }
  // The registered sound record, or the empty string.
  QString son_enregistre() const { return sonEnregistre_; }
  // True while the video frame is shown.
  bool video_visible() const;

  // Closes the page's video and sound (a page is being cleared).
  void ferme_canaux_page();
  // Pauses the music and closes the video and sound, leaving timers and registration alone.
  void silence();

  QTimer& timer_son() { return timerSon_; }
  QTimer& timer_video() { return timerVideo_; }
  // Timer ticks: end the medium once its channel has played to its end.
  void tick_son();
  void tick_video();

 signals:
  // The video frame has just been shown (over the page): controls that must stay above it
  // raise themselves.
  void video_affichee();
  // The video frame is about to become a native window: controls that must then lie above it
  // as native windows of their own become so first.
  void fenetre_video_requise();

 private:
  std::function<bool()> laissePasser_;

  QWidget* supportSon_;
  QWidget* supportVideo_;
  MusiqueFond& musique_;
  const Dossiers& dossiers_;
  QString sonEnregistre_;
  QTimer timerSon_;
  QTimer timerVideo_;
  // Counts what was done to each channel, so that a stop that let events run can tell whether
  // they opened or closed the channel meanwhile.
  int changementsSon_ = 0;
  int changementsVideo_ = 0;
};

// Closes a channel, ignoring the result.
void ferme_canal(const QString& alias);
