#include "MusiqueFond.h"

#include "core/Paths.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "media/Canal.h"

#include <QWidget>

namespace {

const QString kCanal = QStringLiteral("canal_musfond");
const QString kType = QStringLiteral("MPEGVideo");

}  // namespace

MusiqueFond::MusiqueFond(QWidget* window, std::function<bool()> laissePasser)
    : QObject(window), laissePasser_(std::move(laissePasser)), support_(new QWidget(window)) {
  support_->setObjectName(QStringLiteral("Support_MusFond"));
  support_->hide();
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &MusiqueFond::tick);
}

void MusiqueFond::MusFond_Charge(const QString& enregProjet, const QString& dossierSon) {
  for (int i = 0; i < 4; ++i) {
    const QString name = lit_champ(cle::fichierMusique(i), enregProjet);
    // A name that is not a bare file name never leaves the sound folder: it names no file.
    musiques_[0][i] = nom_nu(name) ? avec_separateur(dossierSon) + name : QString();
    musiques_[1][i] = lit_champ(cle::volumeGMusique(i), enregProjet);
    musiques_[2][i] = lit_champ(cle::volumeDMusique(i), enregProjet);
  }
}

void MusiqueFond::MusFond_joue() {
  for (;;) {
    if (courante_ >= 0 && courante_ < 4) {
      const QString path = musiques_[0][courante_];
      if (fichier_existe(path)) {
        ++changements_;
        canal_ferme(kCanal);
        if (canal_ouvre(support_->winId(), kCanal, path, kType) == u"Success") {
          tag_ = path;
          canal_fenetre(support_->winId(), kCanal, 0, 0, 0, 0);
          canal_volume(kCanal, QStringLiteral("left"), arrondi(lit_nombre(musiques_[1][courante_])));
          canal_volume(kCanal, QStringLiteral("right"), arrondi(lit_nombre(musiques_[2][courante_])));
          canal_joue(kCanal, QString(), QString());
          timer_.start();
          courante_ = (courante_ + 1) % 4;
        }
        return;
      }
      if (++courante_ < 4) continue;
    }
    // Past the last column: start again at the first, but only when it names a file.
    if (!fichier_existe(musiques_[0][0])) return;
    courante_ = 0;
  }
}

void MusiqueFond::pause() {
  if (active()) canal_pause(kCanal);
}

void MusiqueFond::reprend() {
  if (active()) canal_reprend(kCanal);
}

void MusiqueFond::ferme() {
  ++changements_;
  canal_ferme(kCanal);
}

void MusiqueFond::tick() {
  int longueur = 0;
  if (!canal_fini(kCanal, longueur)) return;
  timer_.stop();
  const int changements = changements_;
  // Events that ran may have started another presentation, whose music plays now.
  if (!laissePasser_() || changements != changements_) return;
  MusFond_joue();
}
