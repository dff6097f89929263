#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtGui/qwindowdefs.h>

// The looping of one channel: every 100 ms, once the channel has reached the end of its
// stretch, the stretch is played again. Whoever loops a channel owns one (a window that plays
// music in a loop, a preview); canal_boucle sets it, and canal_joue, canal_ferme and ferme_tout
// keep it in step when they are handed it.
class ChannelLoop : public QObject {
  Q_OBJECT

 public:
  explicit ChannelLoop(QObject* parent = nullptr);

  // Remembers the stretch and its window; starts looping alias when on, else stops looping.
  // Starting always succeeds; stopping succeeds when a loop was running.
  bool set(WId window, const QString& alias, const QString& start, const QString& end, bool on);

  // True when alias is the looping channel (letter case aside).
  bool isLooping(const QString& alias) const;

  // Gives the looping channel a new stretch.
  void setStretch(const QString& start, const QString& end);

  // Stops looping.
  void stop();

  // The window the loop was set for.
  WId window() const { return window_; }

 private:
  void boucle_minuterie();

  QTimer timer_;
  QString alias_;
  QString start_;
  QString end_;
  WId window_ = 0;
};
