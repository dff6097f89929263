#include "Selection_fichier_image.h"

#include "PicturePreview.h"
#include "PreviewFit.h"
#include "UserPrompts.h"
#include "core/Record.h"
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

FileSelectionDialog::Member image() {
  FileSelectionDialog::Member m;
  m.legende = QStringLiteral("Editeur Scenova - Sélection d'un fichier image (");
  return m;
}

}  // namespace

Selection_fichier_image::Selection_fichier_image(const QString& requete, QWidget* parent)
    : FileSelectionDialog(requete, image(), parent) {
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
  ouvre();
}

void Selection_fichier_image::retireApercu() {
  apercu_->setImage(QImage());
  apercu_->setGeometry(cadreApercu_->rect());
  lu_.clear();
}

void Selection_fichier_image::aff_apercu_image(const QString& path) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  retireApercu();
  const QRect box = cadreApercu_->rect();
  const PicturePreview preview =
      lit_apercu(path, [&](QSize s) { return ajuste_image(box, s.width(), s.height(), kSeuilImage); });
  if (!preview.image.isNull()) {
    const double w = preview.taille.width(), h = preview.taille.height();
    etiqLargeur_->setText(texte_nombre(w));
    etiqHauteur_->setText(texte_nombre(h));
    apercu_->setGeometry(ajuste_image(box, w, h, kSeuilImage));
    apercu_->setImage(preview.image);
    lu_ = path;
  }
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QApplication::restoreOverrideCursor();
  if (preview.image.isNull()) {
    const QString text = preview.taille.isValid()
                             ? QStringLiteral("Cette image (%1 x %2) est trop grande ou abîmée : elle ne peut pas être affichée.")
                                   .arg(preview.taille.width())
                                   .arg(preview.taille.height())
                             : kPasReconnu;
    prompts().error(this, windowTitle(), text);
  }
}

void Selection_fichier_image::avantClic() {
  etiqLargeur_->setText(kZero);
  etiqHauteur_->setText(kZero);
}

void Selection_fichier_image::apercu() { aff_apercu_image(etiqNomfic()->text()); }

void Selection_fichier_image::videApercu() { retireApercu(); }

void Selection_fichier_image::majSelectionMembre(bool selectionne) {
  if (!selectionne) retireApercu();
}

bool Selection_fichier_image::accepteFichier(const QString& source) {
  // The answer's size and ratio come from the preview: a file that could not be shown has none.
  if (lu_ == source && lit_nombre(etiqHauteur_->text()) > 0) return true;
  prompts().error(this, windowTitle(), kPasReconnu);
  return false;
}

void Selection_fichier_image::champsMembre(QString& reponse) {
  const double w = lit_nombre(etiqLargeur_->text()), h = lit_nombre(etiqHauteur_->text());
  reponse = ecrit_champ(QStringLiteral("[RAPPORT]"), reponse, texte_nombre(rapport_image(w, h)));
  reponse = ecrit_champ(QStringLiteral("[LARGEUR]"), reponse, etiqLargeur_->text());
  reponse = ecrit_champ(QStringLiteral("[HAUTEUR]"), reponse, etiqHauteur_->text());
}
