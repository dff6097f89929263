#include "PageArea.h"

#include "core/Couleur.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "page/EtiquettePage.h"
#include "page/ImagePage.h"
#include "page/PageLimits.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QPaintEvent>

#include <utility>

PageArea::PageArea(const Dossiers& dossiers, std::function<bool()> laissePasser, QWidget* parent)
    : PageView(dossiers, Apparence::Lecteur, parent), laissePasser_(std::move(laissePasser)) {
  // The video frame becomes a native window when a video first plays (MediasPage asks for its
  // handle). It lies alone in a holder that covers the page: a native widget made while its
  // siblings are not yet created turns them native too, and every label of the page would then
  // be a window of its own, slow to show and hide.
  cadreVideo_ = new QWidget(this);
  cadreVideo_->setObjectName(QStringLiteral("cadre_video"));
  cadreVideo_->setAttribute(Qt::WA_TransparentForMouseEvents);
  cadreVideo_->setAttribute(Qt::WA_NoSystemBackground);
  supportVideo_ = new QWidget(cadreVideo_);
  supportVideo_->setObjectName(QStringLiteral("support_video"));
  supportVideo_->setAttribute(Qt::WA_DontCreateNativeAncestors);
  QPalette black = supportVideo_->palette();
  black.setColor(QPalette::Window, Qt::black);
  supportVideo_->setPalette(black);
  supportVideo_->setAutoFillBackground(true);
  supportVideo_->hide();
  connect(thumbnail(), &ImagePage::clicked, this, &PageArea::cache_vignette);
}

// The corner that centres a page of that size in the window. Both sizes are at most a page's,
// so the differences cannot overflow.
static QPoint coin_centre(const QWidget* window, QSize page) {
  return QPoint((window->width() - page.width()) / 2, (window->height() - page.height()) / 2);
}

void PageArea::centre(int largeur, int hauteur) {
  taillePage_ = QSize(PageLimits::length(largeur), PageLimits::length(hauteur));
  setGeometry(QRect(coin_centre(parentWidget(), taillePage_), taillePage_));
}

void PageArea::recentre() {
  if (taillePage_.isEmpty()) return;
  move(coin_centre(parentWidget(), taillePage_));
}

void PageArea::aff_fond(const QString& record) {
  const QRect taille = rectangle_objet(record);
  centre(taille.width(), taille.height());
  const QString image = lit_champ(cle::kFichierImageFond, record);
  QImage picture;
  if (!image.trimmed().isEmpty()) picture = readPicture(FileKind::Image, image);
  setBackground(couleur_champ(cle::kCouleurFond, record), picture);
  if (!picture.isNull()) resize(picture.size().boundedTo(QSize(PageLimits::kMaxPixels, PageLimits::kMaxPixels)));
  show();
  update();
}

void PageArea::affiche_photo(const QImage& image) {
  setBackground(couleur(), image);
  centre(image.width(), image.height());
  show();
  update();
}

// A title or text record replaces the one shown before it; it reaches the labels when the page
// is painted or clicked, a label is looked at, or the load ends.
void PageArea::aff_titre(const QString& record) {
  titreEnAttente_ = record;
  titreAttend_ = true;
}

void PageArea::aff_texte(const QString& record) {
  texteEnAttente_ = record;
  texteAttend_ = true;
}

void PageArea::pose_en_attente() const {
  auto* self = const_cast<PageArea*>(this);
  if (titreAttend_) {
    titreAttend_ = false;
    self->pose_titre(std::exchange(titreEnAttente_, QString()));
  }
  if (texteAttend_) {
    texteAttend_ = false;
    self->pose_texte(std::exchange(texteEnAttente_, QString()));
  }
}

EtiquettePage* PageArea::etiq_titre() const {
  pose_en_attente();
  return titleLabel();
}

EtiquettePage* PageArea::etiq_titre_ombre() const {
  pose_en_attente();
  return titleShadow();
}

EtiquettePage* PageArea::zone_texte() const {
  pose_en_attente();
  return textLabel();
}

EtiquettePage* PageArea::zone_texte_ombre() const {
  pose_en_attente();
  return textShadow();
}

void PageArea::pose_titre(const QString& record) { showTitle(record); }

// A load reads each text file once, however many records show it.
void PageArea::pose_texte(const QString& record) {
  const QString file = lit_champ(cle::kFichierTexte, record).trimmed();
  if (file.isEmpty()) {
    showText(record, nullptr);
    return;
  }
  QString caption;
  if (const QString* lu = textes_.object(file)) {
    caption = *lu;
  } else {
    caption = readText(file);
    textes_.insert(file, new QString(caption), qMax<qsizetype>(1, caption.size()));
  }
  showText(record, &caption);
}

bool PageArea::aff_vignette(const QString& record) {
  const QString name = lit_champ(cle::kFichierVignette, record);
  if (name == vignetteTag_) return true;
  thumbnail()->hide();
  if (!laissePasser_()) return false;
  const QImage picture = readPicture(FileKind::Vignette, name);
  if (picture.isNull()) {
    thumbnail()->setImage(picture);
    vignetteTag_.clear();
    return true;
  }
  showThumbnail(record, picture);
  vignetteTag_ = name;
  vignetteDeLien_ = lit_champ(cle::kType, record) == genre::kLienVignette;
  return true;
}

void PageArea::oublie_textes() {
  pose_en_attente();
  textes_.clear();
}

void PageArea::efface() {
  titreAttend_ = texteAttend_ = false;
  titreEnAttente_.clear();
  texteEnAttente_.clear();
  textes_.clear();
  cache_vignette();
  thumbnail()->setImage(QImage());
  for (EtiquettePage* label : {titleLabel(), titleShadow(), textLabel(), textShadow()}) {
    label->setText(QString());
    label->hide();
  }
  setBackground(couleur(), QImage());
  show();
  update();
}

bool PageArea::vignette_visible() const { return thumbnail()->isVisible(); }

void PageArea::cache_vignette() {
  thumbnail()->hide();
  vignetteTag_.clear();
  vignetteDeLien_ = false;
}

bool PageArea::texte_visible() const { return zone_texte()->isVisible(); }

void PageArea::cache_texte() {
  pose_en_attente();
  hideText();
}

void PageArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  cadreVideo_->setGeometry(rect());
}

void PageArea::paintEvent(QPaintEvent* event) {
  pose_en_attente();
  PageView::paintEvent(event);
  emit peint();
}

QImage PageArea::decodePicture(const QString& path) { return pictures_.load(path); }

void PageArea::mousePressEvent(QMouseEvent* event) {
  pose_en_attente();
  if (event->button() == Qt::LeftButton && controlAt(event->position().toPoint()) == nullptr) emit clique();
  event->accept();
}
