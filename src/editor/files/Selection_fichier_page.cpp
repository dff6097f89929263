/*
 * A screen page chooser built directly on the answer dialog. It lists the page files of the
 * request's destination folder and previews the selected page from its records: background colour
 * or picture, title line and size. It answers with the page name and that size. Selecting a row
 * runs fileClicked, which resets the size readouts and rebuilds the preview; the readouts set
 * there are what ok writes into the answer. Background pictures are looked up in an "image" folder
 * beside the pages' folder, and slow ones decode on a worker thread guarded by a generation
 * counter.
 */
#include "Selection_fichier_page.h"

#include "PicturePreview.h"
#include "PreviewDecoder.h"
#include "PreviewFit.h"
#include "core/Couleur.h"
#include "core/Page.h"
#include "core/Paths.h"
#include "core/Record.h"
#include "core/RecordFile.h"
#include "core/RecordKeys.h"
#include "platform/FileSystem.h"
#include "widgets/StretchedPicture.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString kZero = QStringLiteral("0000");

// Rectangles in this file are in twips; pixels() converts each side separately.
void place(QWidget* widget, int x, int y, int w, int h) {
  widget->setGeometry(pixels(x), pixels(y), pixels(w), pixels(h));
}

// Example: "*.txt ; *.*;" gives "*.txt" and "*". An empty or all-blank filter gives "*", so that
// every file is listed.
QStringList namePatterns(const QString& filtre) {
  QStringList patterns;
  for (QString p : filtre.split(';')) {
    p = p.trimmed();
    if (!p.isEmpty()) patterns.append(p == QLatin1String("*.*") ? QStringLiteral("*") : p);
  }
  if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
  return patterns;
}

}  // namespace

QString Selection_fichier_page::demande(const QString& echange, QWidget* parent) {
  Selection_fichier_page dialog(echange, parent);
  dialog.exec();
  return dialog.reponse();
}

Selection_fichier_page::Selection_fichier_page(const QString& request, QWidget* parent)
    : AnswerDialog(parent, {}), request_(request) {
  // The filter both appears in the title and chooses which files the list shows.
  const QString filtre = lit_champ(cle::kFiltre, request_);
  dress(QString(), QStringLiteral("Editeur Scenova - Sélection d'une page écran (") + filtre + QStringLiteral(")"),
        8);
  setFixedSize(pixels(7545), pixels(3810));

  etiqNomfic_ = new QLabel(this);
  etiqNomfic_->setObjectName(QStringLiteral("etiq_nomfic"));
  etiqNomfic_->setTextFormat(Qt::PlainText);
  place(etiqNomfic_, 240, 120, 7065, 255);

  listeFichiers_ = new QListWidget(this);
  listeFichiers_->setObjectName(QStringLiteral("liste_fichiers"));
  listeFichiers_->setUniformItemSizes(true);
  place(listeFichiers_, 240, 480, 3480, 2775);

  cadreApercu_ = new QFrame(this);
  cadreApercu_->setObjectName(QStringLiteral("cadre_aperçu"));
  cadreApercu_->setFrameShape(QFrame::Box);
  // Filled, so that a page's background colour, set through the palette, is visible behind the
  // picture.
  cadreApercu_->setAutoFillBackground(true);
  place(cadreApercu_, 4005, 480, 3060, 2295);
  apercu_ = new StretchedPicture(cadreApercu_);
  apercu_->setObjectName(QStringLiteral("aperçu"));
  apercu_->setGeometry(cadreApercu_->rect());
  apercu_->hide();
  etiqTitre_ = new QLabel(cadreApercu_);
  etiqTitre_->setObjectName(QStringLiteral("etiq_titre"));
  etiqTitre_->setTextFormat(Qt::PlainText);
  QFont bold = font();
  bold.setBold(true);
  etiqTitre_->setFont(bold);
  // A plate of its own over the page's colour or picture, whatever they are.
  etiqTitre_->setAutoFillBackground(true);
  QPalette plate = etiqTitre_->palette();
  plate.setColor(QPalette::Window, QColor(240, 240, 240));
  plate.setColor(QPalette::WindowText, Qt::black);
  etiqTitre_->setPalette(plate);
  // Two pixels in from the frame's corner; its maximum width later leaves the same margin on the
  // right.
  etiqTitre_->move(2, 2);
  etiqTitre_->hide();

  etiqLargeur_ = new QLabel(kZero, this);
  etiqLargeur_->setObjectName(QStringLiteral("etiq_largeur"));
  etiqLargeur_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  place(etiqLargeur_, 4005, 2835, 1320, 255);
  auto* x = new QLabel(QStringLiteral("x"), this);
  x->setObjectName(QStringLiteral("etiq_x"));
  x->setAlignment(Qt::AlignCenter);
  place(x, 5385, 2835, 240, 255);
  etiqHauteur_ = new QLabel(kZero, this);
  etiqHauteur_->setObjectName(QStringLiteral("etiq_hauteur"));
  place(etiqHauteur_, 5685, 2835, 1320, 255);

  btnAnnuler_ = cancelButton(this);
  place(btnAnnuler_, 4005, 3255, 1455, 420);
  btnOk_ = new QPushButton(QStringLiteral("&Ok"), this);
  btnOk_->setObjectName(QStringLiteral("btn_ok"));
  btnOk_->setDefault(true);
  // Usable once a page is selected: a page without a name cannot be opened or linked to.
  btnOk_->setEnabled(false);
  place(btnOk_, 5610, 3255, 1455, 420);
  connect(btnOk_, &QPushButton::clicked, this, &Selection_fichier_page::ok);

  // The pages' folder is the presentation's "scenario" folder; its pictures lie beside it.
  const QString destination = lit_champ(cle::kDossierDestination, request_).trimmed();
  if (!destination.isEmpty()) {
    // folder_ keeps a trailing separator, so a bare page name can be appended to it directly.
    folder_ = avec_separateur(FileSystem::resolveCase(FileSystem::nativePath(destination)));
    // (The finder gives the place of a folder too, in the letter case it bears on the disk.)
    pictureFolder_ = trouve_fichier(dossier_parent(folder_), QStringLiteral("image")).path;
    QDir dir(folder_);
    // An unreadable or missing folder leaves the list empty, and "&Ok" stays disabled.
    if (dir.isReadable())
      listeFichiers_->addItems(dir.entryList(namePatterns(filtre), QDir::Files, QDir::Name | QDir::IgnoreCase));
  }
  // Connected before the preselection below, so selecting the request's file already shows its
  // preview and enables "&Ok".
  connect(listeFichiers_, &QListWidget::itemSelectionChanged, this, &Selection_fichier_page::fileClicked);
  // A double-click opens the page, as "&Ok" does.
  connect(listeFichiers_, &QListWidget::itemDoubleClicked, this, &Selection_fichier_page::ok);
  const QString fichier = lit_champ(cle::kFichier, request_);
  for (int i = 0; i < listeFichiers_->count(); ++i) {
    // The comparison is exact: a name that differs only in letter case selects nothing.
    if (listeFichiers_->item(i)->text() == fichier) {
      listeFichiers_->setCurrentRow(i);
      break;
    }
  }
  listeFichiers_->setFocus();
}

void Selection_fichier_page::fileClicked() {
  // Reset first, so a page that sets no size (no page record, or a picture that cannot be read)
  // leaves "0000".
  etiqLargeur_->setText(kZero);
  etiqHauteur_->setText(kZero);
  const QList<QListWidgetItem*> selected = listeFichiers_->selectedItems();
  const QString name = selected.isEmpty() ? QString() : selected.first()->text();
  etiqNomfic_->setText(name);
  btnOk_->setEnabled(!name.isEmpty());
  // With no selection, the preview is cleared and "&Ok" stays disabled.
  if (name.isEmpty()) {
    removePreview();
    return;
  }
  aff_apercu_page(folder_ + name);
}

void Selection_fichier_page::removePreview() {
  // Any worker decode still pending holds an older generation and is ignored.
  ++generation_;
  apercu_->setImage(QImage());
  apercu_->setGeometry(cadreApercu_->rect());
  apercu_->hide();
  etiqTitre_->hide();
  // Back to the dialog's own palette, which undoes a page's background colour.
  cadreApercu_->setPalette(palette());
}

void Selection_fichier_page::aff_apercu_page(const QString& path) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Lets the wait cursor show before the page is read; user input is held back meanwhile.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  removePreview();
  const QRect box = cadreApercu_->rect();
  // A file that cannot be read previews as an empty page.
  Page page;
  lit_page(path, &page, kPreviewPageLimit);
  // Records are visited in order, so a later page or title record overrides what an earlier one
  // set.
  for (qsizetype i = 0; i < page.nombre(); ++i) {
    const QString& line = page.enregistrements().at(i);
    const QString& type = page.type(i);
    if (type == genre::kPage) {
      QPalette colour = cadreApercu_->palette();
      colour.setColor(QPalette::Window, couleur_champ(cle::kCouleurFond, line));
      cadreApercu_->setPalette(colour);
      const QString image = lit_champ(cle::kFichierImageFond, line).trimmed();
      if (!image.isEmpty()) {
        // A bare name of the presentation's picture folder; any other name shows nothing.
        const QString imagePath = pictureFolder_.isEmpty() ? QString() : trouve_fichier(pictureFolder_, image).path;
        const QSize taille = imagePath.isEmpty() ? QSize() : pictureSize(imagePath);
        if (decodesSlowly(imagePath, taille)) {
          // Sized at once; the picture follows from a worker thread.
          const QRect place = fitPicture(box, taille.width(), taille.height(), kPageThreshold);
          etiqLargeur_->setText(texte_nombre(taille.width()));
          etiqHauteur_->setText(texte_nombre(taille.height()));
          apercu_->setGeometry(place);
          apercu_->show();
          // removePreview has already bumped generation_ for this page, so the current value
          // identifies this request.
          const quint64 generation = generation_;
          PreviewDecoder::start(imagePath, place.size(), this, [this, generation](const QImage& image) {
            if (generation == generation_) apercu_->setImage(image);
          });
          // Skips the synchronous read below; the remaining records are still handled.
          continue;
        }
        // With no path the preview stays empty: the readouts keep "0000" and the frame shows only
        // the colour.
        const PicturePreview preview =
            imagePath.isEmpty() ? PicturePreview{}
                                : readPreview(imagePath, [&](QSize s) { return fitPicture(box, s.width(), s.height(), kPageThreshold); });
        if (!preview.image.isNull()) {
          etiqLargeur_->setText(texte_nombre(preview.taille.width()));
          etiqHauteur_->setText(texte_nombre(preview.taille.height()));
          apercu_->setGeometry(fitPicture(box, preview.taille.width(), preview.taille.height(), kPageThreshold));
          apercu_->setImage(preview.image);
          apercu_->show();
        }
      } else {
        // Without a picture, the size is the page record's own width and height fields, copied as
        // text.
        etiqLargeur_->setText(lit_champ(cle::kLargeur, line));
        etiqHauteur_->setText(lit_champ(cle::kHauteur, line));
      }
    } else if (type == genre::kTitre) {
      etiqTitre_->setText(lit_champ(cle::kLigneTitre, line));
      // Caps the title at the frame's width minus the 2-pixel margins on both sides, before
      // adjustSize fits it to its text.
      etiqTitre_->setMaximumWidth(box.width() - 4);
      etiqTitre_->adjustSize();
      etiqTitre_->show();
      // Raised above the picture widget, which has the same frame as its parent.
      etiqTitre_->raise();
    }
  }
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QApplication::restoreOverrideCursor();
}

// Gives a page's size the way the preview finds it: "0000" twice when the page has no page record
// or its picture cannot be measured, the record's own width and height when it names no picture,
// and otherwise the picture's size in pixels.
QPair<QString, QString> Selection_fichier_page::taille_page(const QString& path) {
  QPair<QString, QString> taille(kZero, kZero);
  Page page;
  lit_page(path, &page, kPreviewPageLimit);
  const QString enreg = page.page();
  if (enreg.isEmpty()) return taille;
  const QString image = lit_champ(cle::kFichierImageFond, enreg).trimmed();
  if (image.isEmpty()) return {lit_champ(cle::kLargeur, enreg), lit_champ(cle::kHauteur, enreg)};
  // The pictures lie beside the pages' folder, as for the preview.
  const QString pictureFolder = trouve_fichier(dossier_parent(dossier_parent(path)), QStringLiteral("image")).path;
  const QString imagePath = pictureFolder.isEmpty() ? QString() : trouve_fichier(pictureFolder, image).path;
  const QSize size = imagePath.isEmpty() ? QSize() : pictureSize(imagePath);
  if (size.isValid()) taille = {texte_nombre(size.width()), texte_nombre(size.height())};
  return taille;
}

void Selection_fichier_page::ok() {
  // A blank name answers nothing and leaves the dialog open.
  if (etiqNomfic_->text().trimmed().isEmpty()) return;
  QString answer = request_;
  answer = ecrit_champ(cle::kFichier, answer, etiqNomfic_->text().trimmed());
  // The size is whatever the preview's readouts show: the picture's pixels, the page record's
  // fields, or "0000".
  answer = ecrit_champ(cle::kLargeur, answer, etiqLargeur_->text());
  answer = ecrit_champ(cle::kHauteur, answer, etiqHauteur_->text());
  confirm(answer);
}
