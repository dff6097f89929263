/*
 * Adds to the shared file chooser a framed native preview window for the channel "aperçu1", width
 * and height readouts, a preview button and volume bars. Pressing "A&perçu" opens the channel,
 * measures the video into the readouts, fits the window to them and plays. Building the answer
 * reuses the same channel to measure the ratio. The preview window being shown marks that the
 * channel may be open: ferme_apercu closes it only then, which is why selectionUpdated closes
 * before it hides.
 */
#include "Selection_fichier_video.h"

#include "PreviewFit.h"
#include "ChooserPrompts.h"
#include "VolumeBars.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "media/Canal.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

QString Selection_fichier_video::demande(const QString& echange, QWidget* parent) {
  Selection_fichier_video dialog(echange, parent);
  dialog.exec();
  return dialog.reponse();
}

namespace {

const QString kCanal = QStringLiteral("aperçu1");
const QString kZero = QStringLiteral("000");

FileSelectionDialog::Member videoMember() {
  FileSelectionDialog::Member m;
  m.caption = QStringLiteral("Editeur Scenova - Sélection d'un fichier vidéo (");
  m.alwaysAnswerSource = true;
  m.renameLabelAlwaysEnabled = true;
  return m;
}

}  // namespace

Selection_fichier_video::Selection_fichier_video(const QString& request, QWidget* parent)
    : FileSelectionDialog(request, videoMember(), parent) {
  cadreApercu_ = new QFrame(this);
  cadreApercu_->setObjectName(QStringLiteral("cadre_aperçu"));
  cadreApercu_->setFrameShape(QFrame::Box);
  place(cadreApercu_, 4320, 2700, 2475, 1815);
  // The video draws itself into this native child window.
  apercuVideo_ = new QWidget(cadreApercu_);
  apercuVideo_->setObjectName(QStringLiteral("aperçu_vidéo"));
  apercuVideo_->setAttribute(Qt::WA_NativeWindow);
  apercuVideo_->setAutoFillBackground(true);
  QPalette black = apercuVideo_->palette();
  black.setColor(QPalette::Window, Qt::black);
  apercuVideo_->setPalette(black);
  // Fills the whole frame until a measured size refits it.
  apercuVideo_->setGeometry(cadreApercu_->rect());
  apercuVideo_->hide();

  etiqLargeur_ = new QLabel(kZero, this);
  etiqLargeur_->setObjectName(QStringLiteral("etiq_largeur"));
  etiqLargeur_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  place(etiqLargeur_, 4320, 4575, 1020, 255);
  auto* x = new QLabel(QStringLiteral("x"), this);
  x->setObjectName(QStringLiteral("etiq_x"));
  x->setAlignment(Qt::AlignCenter);
  place(x, 5400, 4575, 240, 255);
  etiqHauteur_ = new QLabel(kZero, this);
  etiqHauteur_->setObjectName(QStringLiteral("etiq_hauteur"));
  place(etiqHauteur_, 5700, 4575, 1020, 255);

  // Alt+A belongs to "&Annuler": the preview takes Alt+P, so that both keys act.
  btnApercu_ = new QPushButton(QStringLiteral("A&perçu"), this);
  btnApercu_->setObjectName(QStringLiteral("btn_aperçu"));
  btnApercu_->setAutoDefault(false);
  btnApercu_->setEnabled(false);
  place(btnApercu_, 4320, 4905, 2475, 390);
  connect(btnApercu_, &QPushButton::clicked, this, &Selection_fichier_video::apercu_video);

  // The bars stand as far apart as their readouts are wide, so that "100" and "100" never run
  // into one another.
  volumes_ = new VolumeBars(this, kCanal, 6870, 2700, 330, 2595);
  volumes_->loadFromRequest(request);
  start();
}

Selection_fichier_video::~Selection_fichier_video() { ferme_apercu(); }

void Selection_fichier_video::ferme_apercu() {
  // Hiding the window before this call would skip the close, so callers close first.
  if (!apercuVideo_->isHidden()) canal_ferme(kCanal);
}

void Selection_fichier_video::ajuste_apercu() {
  // Works from the readouts, so it only means something after openPreview has measured the video.
  apercuVideo_->setGeometry(
      fitVideo(cadreApercu_->rect(), lit_nombre(etiqLargeur_->text()), lit_nombre(etiqHauteur_->text())));
}

bool Selection_fichier_video::openPreview() {
  ferme_apercu();
  // Each opening starts from the full frame, whatever the previous fit was.
  apercuVideo_->setGeometry(cadreApercu_->rect());
  apercuVideo_->show();
  // On failure the window stays shown and the readouts keep whatever they held.
  if (canal_ouvre(apercuVideo_->winId(), kCanal, etiqNomfic()->text(), QStringLiteral("MPEGVideo")) != u"Success")
    return false;
  etiqLargeur_->setText(QString::number(canal_taille_native(kCanal, QStringLiteral("cx"))));
  etiqHauteur_->setText(QString::number(canal_taille_native(kCanal, QStringLiteral("cy"))));
  return true;
}

void Selection_fichier_video::apercu_video() {
  if (!openPreview()) {
    prompts().error(this, windowTitle(), QStringLiteral("Ce type de fichier n'est pas reconnu !"));
    return;
  }
  ajuste_apercu();
  // Comes after ajuste_apercu, so the picture fills the fitted window rather than the whole frame.
  canal_fenetre(apercuVideo_->winId(), kCanal, 0, 0, apercuVideo_->width(), apercuVideo_->height());
  volumes_->applyToChannel();
  canal_joue(kCanal, QString(), QString());
}

float Selection_fichier_video::rapport_video() {
  // Stays 1 when the file cannot be opened; a 1920 x 1080 video gives 1920/1080 ≈ 1.778.
  float rapport = 1;
  if (!openPreview()) return rapport;
  const double w = lit_nombre(etiqLargeur_->text()), h = lit_nombre(etiqHauteur_->text());
  // A file without a picture measures 0 x 0: its ratio stays 1.
  if (w > 0 && h > 0) rapport = float(w) / float(h);
  ferme_apercu();
  return rapport;
}

void Selection_fichier_video::beforeClick() {
  // Resets the readouts before each click, so a file never shows the previous file's size.
  etiqLargeur_->setText(kZero);
  etiqHauteur_->setText(kZero);
}

void Selection_fichier_video::selectionUpdated(bool selectionne) {
  ferme_apercu();
  apercuVideo_->hide();
  btnApercu_->setEnabled(selectionne);
}

void Selection_fichier_video::addMemberFields(QString& answer) {
  // Must come first: measuring rewrites the readouts that the next two fields copy, and
  // openPreview also stops any preview that is playing.
  answer = ecrit_champ(cle::kRapport, answer, texte_nombre(rapport_video(), 7));
  answer = ecrit_champ(cle::kLargeur, answer, etiqLargeur_->text());
  answer = ecrit_champ(cle::kHauteur, answer, etiqHauteur_->text());
  answer = ecrit_champ(cle::kVolumeG, answer, texte_nombre(volumes_->left()));
  answer = ecrit_champ(cle::kVolumeD, answer, texte_nombre(volumes_->right()));
}

void Selection_fichier_video::closeChannel() { ferme_apercu(); }
