#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtGui/qwindowdefs.h>

// The looping of one channel at a time: every 100 ms, once the channel has reached the end of
// its stretch, the stretch is played again.
class BoucleCanal : public QObject {
  Q_OBJECT

 public:
  // The looping of the program.
  static BoucleCanal& instance();

  // Remembers the stretch and its window; starts looping alias when actif, else stops looping.
  // Starting always succeeds; stopping succeeds when a loop was running.
  bool regle(WId fenetre, const QString& alias, const QString& debut, const QString& fin, bool actif);

  // True when alias is the looping channel.
  bool boucle(const QString& alias) const;

  // Gives the looping channel a new stretch.
  void change_extrait(const QString& debut, const QString& fin);

  // Stops looping.
  void arrete();

 private:
  BoucleCanal();
  void minuterie();

  QTimer timer_;
  QString alias_;
  QString debut_;
  QString fin_;
  WId fenetre_ = 0;
};
