/*
 * Adds a picture preview to the shared file chooser. On each click the selected file is measured,
 * fitted into the preview frame and decoded no larger than shown, either at once or on a worker
 * thread. The width and height labels hold the measured size; they feed both the check made on
 * "&Ok" and the answer's size and ratio fields. A generation counter, bumped whenever the preview
 * is cleared or restarted, lets a late worker result be dropped.
 */
#include "Selection_fichier_image.h"

#include "PicturePreview.h"
#include "PreviewDecoder.h"
#include "PreviewFit.h"
#include "ChooserPrompts.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "widgets/StretchedPicture.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

QString Selection_fichier_image::demande(const QString& echange, QWidget* parent) {
  Selection_fichier_image dialog(echange, parent);
  dialog.exec();
  return dialog.reponse();
}

namespace {

const QString kPasReconnu = QStringLiteral("Ce type de fichier n'est pas reconnu !");
const QString kZero = QStringLiteral("0000");

FileSelectionDialog::Member imageMember() {
  FileSelectionDialog::Member m;
  m.caption = QStringLiteral("Editeur Scenova - Sélection d'un fichier image (");
  return m;
}

}  // namespace

Selection_fichier_image::Selection_fichier_image(const QString& request, QWidget* parent)
    : FileSelectionDialog(request, imageMember(), parent) {
  cadreApercu_ = new QFrame(this);
  cadreApercu_->setObjectName(QStringLiteral("cadre_aperçu"));
  cadreApercu_->setFrameShape(QFrame::Box);
  place(cadreApercu_, 4320, 2700, 3060, 2295);
  apercu_ = new StretchedPicture(cadreApercu_);
  apercu_->setObjectName(QStringLiteral("aperçu"));
  apercu_->setGeometry(cadreApercu_->rect());
  etiqLargeur_ = new QLabel(kZero, this);
  etiqLargeur_->setObjectName(QStringLiteral("etiq_largeur"));
  etiqLargeur_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  place(etiqLargeur_, 4320, 5040, 1320, 255);
  auto* x = new QLabel(QStringLiteral("x"), this);
  x->setObjectName(QStringLiteral("etiq_x"));
  x->setAlignment(Qt::AlignCenter);
  place(x, 5700, 5040, 240, 255);
  etiqHauteur_ = new QLabel(kZero, this);
  etiqHauteur_->setObjectName(QStringLiteral("etiq_hauteur"));
  place(etiqHauteur_, 6000, 5040, 1320, 255);
  // start() comes last because it can select a file, and that reaches the overrides that use these
  // widgets.
  start();
}

void Selection_fichier_image::removePreview() {
  // Any worker decode still pending captured an older generation, so its picture will be ignored.
  ++generation_;
  apercu_->setImage(QImage());
  apercu_->setGeometry(cadreApercu_->rect());
  shownPath_.clear();
}

void Selection_fichier_image::aff_apercu_image(const QString& path) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Lets the wait cursor show before the read, which may be long; user input stays queued
  // meanwhile.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  removePreview();
  const QRect box = cadreApercu_->rect();
  // Bumped again after removePreview; the lambda below keeps this value so it can recognise its
  // own result.
  const quint64 generation = ++generation_;
  const QSize taille = pictureSize(path);
  if (decodesSlowly(path, taille)) {
    // Sized at once; the picture follows from a worker thread while the dialog stays usable.
    const QRect place = fitPicture(box, taille.width(), taille.height(), kPictureThreshold);
    etiqLargeur_->setText(texte_nombre(taille.width()));
    etiqHauteur_->setText(texte_nombre(taille.height()));
    apercu_->setGeometry(place);
    // Set before the pixels arrive, so "&Ok" accepts the file as soon as its size is known.
    shownPath_ = path;
    PreviewDecoder::start(path, place.size(), this, [this, generation](const QImage& image) {
      // Only the latest request may fill the preview; a later click or a clearing has changed
      // generation_.
      if (generation == generation_) apercu_->setImage(image);
    });
    QApplication::restoreOverrideCursor();
    return;
  }
  const PicturePreview preview =
      readPreview(path, [&](QSize s) { return fitPicture(box, s.width(), s.height(), kPictureThreshold); });
  if (!preview.image.isNull()) {
    const double w = preview.taille.width(), h = preview.taille.height();
    etiqLargeur_->setText(texte_nombre(w));
    etiqHauteur_->setText(texte_nombre(h));
    apercu_->setGeometry(fitPicture(box, w, h, kPictureThreshold));
    apercu_->setImage(preview.image);
    shownPath_ = path;
  }
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Restored before the error box, so the message appears with the normal cursor.
  QApplication::restoreOverrideCursor();
  if (preview.image.isNull()) {
    // A valid size with no pixels means the file was measured but could not be decoded; no size at
    // all means the file is not recognised.
    const QString text = preview.taille.isValid()
                             ? QStringLiteral("Cette image (%1 x %2) est trop grande ou abîmée : elle ne peut pas être affichée.")
                                   .arg(preview.taille.width())
                                   .arg(preview.taille.height())
                             : kPasReconnu;
    prompts().error(this, windowTitle(), text);
  }
}

void Selection_fichier_image::beforeClick() {
  // Reset before the new selection is handled; a file that cannot be previewed leaves these at
  // "0000", and acceptsFile then refuses it.
  etiqLargeur_->setText(kZero);
  etiqHauteur_->setText(kZero);
}

void Selection_fichier_image::apercu() { aff_apercu_image(etiqNomfic()->text()); }

void Selection_fichier_image::clearPreview() { removePreview(); }

void Selection_fichier_image::selectionUpdated(bool selectionne) {
  if (!selectionne) removePreview();
}

bool Selection_fichier_image::acceptsFile(const QString& source) {
  // The answer's size and ratio come from the preview: a file that could not be shown has none.
  if (shownPath_ == source && lit_nombre(etiqHauteur_->text()) > 0) return true;
  prompts().error(this, windowTitle(), kPasReconnu);
  return false;
}

void Selection_fichier_image::addMemberFields(QString& answer) {
  const double w = lit_nombre(etiqLargeur_->text()), h = lit_nombre(etiqHauteur_->text());
  // The ratio is computed from the label values, so it agrees with the [LARGEUR] and [HAUTEUR]
  // written next.
  answer = ecrit_champ(cle::kRapport, answer, texte_nombre(pictureRatio(w, h)));
  answer = ecrit_champ(cle::kLargeur, answer, etiqLargeur_->text());
  answer = ecrit_champ(cle::kHauteur, answer, etiqHauteur_->text());
}
