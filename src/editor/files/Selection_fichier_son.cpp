/*
 * Adds three things to the shared file chooser: a listen button, a hidden native window that hosts
 * the sound channel "canal_son", and volume bars that drive that channel. The shared dialog calls
 * back selectionUpdated, beforeCopy, addMemberFields and closeChannel. ecouter opens and plays the
 * channel, while the selection hook and the destructor both close it, so a sound stops with its
 * selection or the dialog.
 */
#include "Selection_fichier_son.h"

#include "ChooserPrompts.h"
#include "VolumeBars.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "media/Canal.h"
#include "widgets/PaintedIcons.h"

#include <QLabel>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>

QString Selection_fichier_son::demande(const QString& echange, QWidget* parent) {
  Selection_fichier_son dialog(echange, parent);
  dialog.exec();
  return dialog.reponse();
}

namespace {

const QString kCanal = QStringLiteral("canal_son");

FileSelectionDialog::Member soundMember() {
  FileSelectionDialog::Member m;
  m.caption = QStringLiteral("Editeur Scenova - Sélection d'un fichier son (");
  return m;
}

}  // namespace

Selection_fichier_son::Selection_fichier_son(const QString& request, QWidget* parent)
    : FileSelectionDialog(request, soundMember(), parent) {
  btnApercu_ = new QPushButton(QIcon(QPixmap::fromImage(image_ecouter())), QStringLiteral("Ecouter"), this);
  btnApercu_->setObjectName(QStringLiteral("btn_aperçu"));
  btnApercu_->setIconSize(QSize(28, 28));
  btnApercu_->setAutoDefault(false);
  btnApercu_->setEnabled(false);
  place(btnApercu_, 4320, 2760, 1500, 600);
  connect(btnApercu_, &QPushButton::clicked, this, &Selection_fichier_son::ecouter);
  // The window the sound channel is attached to; a sound shows nothing in it.
  supportSon_ = new QWidget(this);
  supportSon_->setObjectName(QStringLiteral("support_son"));
  supportSon_->setAttribute(Qt::WA_NativeWindow);
  place(supportSon_, 4320, 3480, 615, 615);
  supportSon_->hide();
  volumes_ = new VolumeBars(this, kCanal, 6420, 2700, 570, 2595);
  volumes_->loadFromRequest(request);
  // Called last, once the button, host window and bars used by the callbacks exist.
  start();
}

Selection_fichier_son::~Selection_fichier_son() { closeChannel(); }

void Selection_fichier_son::ecouter() {
  // Closing first stops a sound that is still playing, so each press starts from the beginning.
  canal_ferme(kCanal);
  const QString path = etiqNomfic()->text();
  if (path.isEmpty()) return;
  // Any status but "Success" leaves the sound unplayed, with no message.
  if (canal_ouvre(supportSon_->winId(), kCanal, path, QStringLiteral("MPEGVideo")) != u"Success") return;
  // A zero-sized area: a sound needs the window only to attach to.
  canal_fenetre(supportSon_->winId(), kCanal, 0, 0, 0, 0);
  // Set before playing, since the bars send volumes only when they are moved.
  volumes_->applyToChannel();
  canal_joue(kCanal, QString(), QString());
}

void Selection_fichier_son::selectionUpdated(bool selectionne) {
  // Any change of selection stops the sound of the previous file.
  canal_ferme(kCanal);
  btnApercu_->setEnabled(selectionne);
}

void Selection_fichier_son::beforeCopy(const QString& target) {
  prompts().inform(this, windowTitle(), target);
}

void Selection_fichier_son::addMemberFields(QString& answer) {
  answer = ecrit_champ(cle::kVolumeG, answer, texte_nombre(volumes_->left()));
  answer = ecrit_champ(cle::kVolumeD, answer, texte_nombre(volumes_->right()));
}

void Selection_fichier_son::closeChannel() { canal_ferme(kCanal); }
