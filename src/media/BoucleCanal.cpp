/*
 * Runs one loop shared by the whole program, reached through instance(). regle records the stretch
 * and starts or stops a 100 ms timer. On each tick, minuterie reads the channel's position and
 * replays the stretch once the position reaches fin. The replay goes through canal_joue without a
 * loop, so the stretch stays as regle or change_extrait last set it.
 */
#include "BoucleCanal.h"

#include "Canal.h"
#include "core/Record.h"

BoucleCanal& BoucleCanal::instance() {
  static BoucleCanal loop;
  return loop;
}

BoucleCanal::BoucleCanal() {
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, &BoucleCanal::minuterie);
}

bool BoucleCanal::regle(WId fenetre, const QString& alias, const QString& debut, const QString& fin, bool actif) {
  debut_ = debut;
  fin_ = fin;
  fenetre_ = fenetre;
  if (actif) {
    alias_ = alias;
    timer_.start();
    return true;
  }
  alias_.clear();
  const bool wasRunning = timer_.isActive();
  timer_.stop();
  return wasRunning;
}

bool BoucleCanal::boucle(const QString& alias) const {
  return !alias_.isEmpty() && alias_.compare(alias, Qt::CaseInsensitive) == 0;
}

void BoucleCanal::change_extrait(const QString& debut, const QString& fin) {
  debut_ = debut;
  fin_ = fin;
}

void BoucleCanal::arrete() {
  alias_.clear();
  timer_.stop();
}

void BoucleCanal::minuterie() {
  if (alias_.isEmpty()) return;
  const int position = canal_position(alias_);
  if (position == -1) return;
  // A failed replay stops the timer but leaves alias_ set, so boucle still answers true for that
  // channel.
  if (position >= lit_nombre(fin_) && canal_joue(alias_, debut_, fin_) != QLatin1String("Success")) timer_.stop();
}
