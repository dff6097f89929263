#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>

class QWidget;

// The presentation's background music: up to four files played in turn on "canal_musfond",
// looping for as long as the presentation runs.
class MusiqueFond : public QObject {
  Q_OBJECT

 public:
  // `laissePasser` lets pending events run and answers false when the window is closing.
  MusiqueFond(QWidget* window, std::function<bool()> laissePasser);

  // Fills the music table from the project record.
  void MusFond_Charge(const QString& enregProjet, const QString& dossierSon);
  // Starts the next available music.
  void MusFond_joue();
  // The column to try next.
  int musique_courante() const { return courante_; }
  void set_musique_courante(int colonne) { courante_ = colonne; }

  // True once a music has been opened: other media then pause and resume it.
  bool active() const { return !tag_.isEmpty(); }
  // The path of the music last opened, or the empty string.
  QString tag() const { return tag_; }
  // Pauses and resumes the music when it is active.
  void pause();
  void reprend();
  // Closes the channel (the music stays active, as its Tag does).
  void ferme();

  // The end-of-music polling.
  QTimer& timer() { return timer_; }
  // The tick of the polling timer: once the music has played to its end, lets pending events
  // run and starts the next one, unless those events started or closed a music meanwhile.
  void tick();

 private:
  std::function<bool()> laissePasser_;
  QWidget* support_;
  std::array<std::array<QString, 4>, 3> musiques_;
  int courante_ = 0;
  QString tag_;
  QTimer timer_;
  // Counts the openings and closings of the channel.
  int changements_ = 0;
};
