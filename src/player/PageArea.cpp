#include "PageArea.h"

#include "core/Couleur.h"
#include "core/Dossiers.h"
#include "core/Paths.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "page/AffichagePage.h"
#include "page/EtiquettePage.h"
#include "page/ImagePage.h"
#include "widgets/PageLimits.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace {

const Apparence& kLecteur = Apparence::Lecteur;

}  // namespace

PageArea::PageArea(const Dossiers& dossiers, std::function<bool()> laissePasser, QWidget* parent)
    : QWidget(parent), dossiers_(dossiers), laissePasser_(std::move(laissePasser)), color_(Qt::white) {
  setObjectName(QStringLiteral("fond"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  vignette_ = new ImagePage(this);
  vignette_->setObjectName(QStringLiteral("vignette_image"));
  vignette_->hide();
  // A click on a title or text, or on their shadows, lands on it, not on the page behind.
  texteOmbre_ = cree_etiquette(this, QStringLiteral("zone_texte_ombre"), true, true, kLecteur);
  texte_ = cree_etiquette(this, QStringLiteral("zone_texte"), true, false, kLecteur);
  titreOmbre_ = cree_etiquette(this, QStringLiteral("etiq_titre_ombre"), false, true, kLecteur);
  titre_ = cree_etiquette(this, QStringLiteral("etiq_titre"), false, false, kLecteur);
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
  connect(vignette_, &ImagePage::clicked, this, &PageArea::cache_vignette);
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
  if (!image.trimmed().isEmpty()) picture = pictures_.load(fichier_dans_dossier(dossiers_.image, image));
  color_ = couleur_champ(cle::kCouleurFond, record);
  image_ = picture;
  if (!image_.isNull()) resize(image_.size().boundedTo(QSize(PageLimits::kMaxPixels, PageLimits::kMaxPixels)));
  show();
  update();
}

void PageArea::affiche_photo(const QImage& image) {
  image_ = image;
  centre(image_.width(), image_.height());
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
  return titre_;
}

EtiquettePage* PageArea::etiq_titre_ombre() const {
  pose_en_attente();
  return titreOmbre_;
}

EtiquettePage* PageArea::zone_texte() const {
  pose_en_attente();
  return texte_;
}

EtiquettePage* PageArea::zone_texte_ombre() const {
  pose_en_attente();
  return texteOmbre_;
}

void PageArea::pose_titre(const QString& record) { montre_titre(titre_, titreOmbre_, record, kLecteur); }

// A load reads each text file once, however many records show it.
void PageArea::pose_texte(const QString& record) {
  const QString file = lit_champ(cle::kFichierTexte, record).trimmed();
  if (file.isEmpty()) {
    montre_texte(texte_, texteOmbre_, record, nullptr, kLecteur);
    return;
  }
  QString caption;
  if (const QString* lu = textes_.object(file)) {
    caption = *lu;
  } else {
    const QString path = fichier_dans_dossier(dossiers_.texte, file);
    if (!path.isEmpty()) caption = lit_fichier(path);
    textes_.insert(file, new QString(caption), qMax<qsizetype>(1, caption.size()));
  }
  montre_texte(texte_, texteOmbre_, record, &caption, kLecteur);
}

bool PageArea::aff_vignette(const QString& record) {
  const QString name = lit_champ(cle::kFichierVignette, record);
  if (name == vignetteTag_) return true;
  vignette_->hide();
  if (!laissePasser_()) return false;
  const QImage picture = pictures_.load(fichier_dans_dossier(dossiers_.vignette, name));
  vignette_->setImage(picture);
  if (picture.isNull()) {
    vignetteTag_.clear();
    return true;
  }
  montre_image(vignette_, record, kLecteur);
  vignetteTag_ = name;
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
  vignette_->setImage(QImage());
  for (EtiquettePage* label : {titre_, titreOmbre_, texte_, texteOmbre_}) {
    label->setText(QString());
    label->hide();
  }
  image_ = QImage();
  show();
  update();
}

bool PageArea::vignette_visible() const { return vignette_->isVisible(); }

void PageArea::cache_vignette() {
  vignette_->hide();
  vignetteTag_.clear();
}

bool PageArea::texte_visible() const { return zone_texte()->isVisible(); }

void PageArea::cache_texte() {
  pose_en_attente();
  texte_->hide();
  texteOmbre_->hide();
}

void PageArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  cadreVideo_->setGeometry(rect());
}

void PageArea::paintEvent(QPaintEvent* event) {
  pose_en_attente();
  QPainter painter(this);
  peint_fond(painter, event->rect(), image_, color_);
  emit peint();
}

void PageArea::mousePressEvent(QMouseEvent* event) {
  pose_en_attente();
  if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) emit clique();
  event->accept();
}
