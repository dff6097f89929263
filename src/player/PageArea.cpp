#include "PageArea.h"

#include "core/Couleur.h"
#include "core/Dossiers.h"
#include "core/Paths.h"
#include "core/Record.h"
#include "core/TextFiles.h"
#include "widgets/AccessKeyLabel.h"
#include "widgets/Fonts.h"
#include "widgets/PageLimits.h"
#include "widgets/StretchedPicture.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace {

const QString kX = QStringLiteral("[X]");
const QString kY = QStringLiteral("[Y]");
const QString kLargeur = QStringLiteral("[LARGEUR]");
const QString kHauteur = QStringLiteral("[HAUTEUR]");

// A position read with the strict conversion; a value that is not a number falls back to the
// lenient reading, so a damaged title still shows.
double position_stricte(const QString& key, const QString& record) {
  double v = 0;
  const QString text = lit_champ(key, record);
  return nombre_strict(text, &v) ? v : lit_nombre(text);
}

bool actif(const QString& key, const QString& record) { return lit_nombre_champ(key, record) != 0; }

// Places, sizes and font sizes of a record, within what a page can hold.
int place(const QString& key, const QString& record) { return PageLimits::place(lit_nombre_champ(key, record)); }
int longueur(const QString& key, const QString& record) { return PageLimits::length(lit_nombre_champ(key, record)); }
double points(const QString& record) { return PageLimits::points(lit_nombre_champ(QStringLiteral("[TAILLE]"), record)); }

// Makes a page label: transparent, and catching clicks so that they never reach the page.
AccessKeyLabel* nouvelle_etiquette(QWidget* parent, const char* name, bool wrap) {
  auto* label = new AccessKeyLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setWordWrap(wrap);
  // A click on a title or text lands on it, not on the page behind.
  label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  label->hide();
  return label;
}

}  // namespace

PageArea::PageArea(const Dossiers& dossiers, std::function<bool()> laissePasser, QWidget* parent)
    : QWidget(parent), dossiers_(dossiers), laissePasser_(std::move(laissePasser)), color_(Qt::white) {
  setObjectName(QStringLiteral("fond"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  vignette_ = new StretchedPicture(this);
  vignette_->setObjectName(QStringLiteral("vignette_image"));
  vignette_->hide();
  texteOmbre_ = nouvelle_etiquette(this, "zone_texte_ombre", true);
  texte_ = nouvelle_etiquette(this, "zone_texte", true);
  titreOmbre_ = nouvelle_etiquette(this, "etiq_titre_ombre", false);
  titre_ = nouvelle_etiquette(this, "etiq_titre", false);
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
  connect(vignette_, &StretchedPicture::clicked, this, &PageArea::cache_vignette);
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
  centre(longueur(kLargeur, record), longueur(kHauteur, record));
  const QString image = lit_champ(QStringLiteral("[FICHIER_IMAGE_FOND]"), record);
  QImage picture;
  if (!image.trimmed().isEmpty()) picture = pictures_.load(fichier_dans_dossier(dossiers_.image, image));
  color_ = couleur_champ(QStringLiteral("[COULEUR_FOND]"), record);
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

AccessKeyLabel* PageArea::etiq_titre() const {
  pose_en_attente();
  return titre_;
}

AccessKeyLabel* PageArea::etiq_titre_ombre() const {
  pose_en_attente();
  return titreOmbre_;
}

AccessKeyLabel* PageArea::zone_texte() const {
  pose_en_attente();
  return texte_;
}

AccessKeyLabel* PageArea::zone_texte_ombre() const {
  pose_en_attente();
  return texteOmbre_;
}

// Titles and text zones are shown or hidden once, at the end: a label hidden and shown again
// costs a round trip to the display server (the pointer is looked up), and pages of thousands
// of titles would crawl.
void PageArea::pose_titre(const QString& record) {
  bool ombre = false;
  const QString caption = lit_champ(QStringLiteral("[LIGNE_TITRE]"), record).trimmed();
  titre_->setText(caption);
  if (!caption.isEmpty()) {
    const int top = PageLimits::place(position_stricte(kY, record));
    const int left = PageLimits::place(position_stricte(kX, record));
    const double size = points(record);
    const QFont font = police(lit_champ(QStringLiteral("[POLICE]"), record), size,
                              actif(QStringLiteral("[GRAS]"), record), actif(QStringLiteral("[ITALIQUE]"), record),
                              actif(QStringLiteral("[SOULIGNE]"), record));
    titre_->setFont(font);
    titre_->setColor(couleur_champ(QStringLiteral("[COULEUR]"), record));
    titre_->move(left, top);
    if (actif(QStringLiteral("[OMBRE]"), record)) {
      titreOmbre_->setText(caption);
      titreOmbre_->setFont(font);
      titreOmbre_->setColor(couleur_champ(QStringLiteral("[OMBRE_COULEUR]"), record));
      const double offset = size / 15.0 - 1.0;
      titreOmbre_->move(qRound(left + offset), qRound(top + offset));
      ombre = true;
    }
  }
  titreOmbre_->setVisible(ombre);
  titre_->show();
}

void PageArea::pose_texte(const QString& record) {
  bool ombre = false;
  const int top = place(kY, record);
  const int left = place(kX, record);
  texte_->setGeometry(left, top, longueur(kLargeur, record), longueur(kHauteur, record));
  const QString file = lit_champ(QStringLiteral("[FICHIER_TEXTE]"), record).trimmed();
  if (!file.isEmpty()) {
    QString caption;
    if (const QString* lu = textes_.object(file)) {
      caption = *lu;
    } else {
      const QString path = fichier_dans_dossier(dossiers_.texte, file);
      if (!path.isEmpty()) caption = lit_fichier(path);
      textes_.insert(file, new QString(caption), qMax<qsizetype>(1, caption.size()));
    }
    const double size = points(record);
    const QFont font = police(lit_champ(QStringLiteral("[POLICE]"), record), size,
                              actif(QStringLiteral("[GRAS]"), record), actif(QStringLiteral("[ITALIQUE]"), record));
    Qt::Alignment alignment = Qt::AlignLeft;
    switch (lit_entier_champ(QStringLiteral("[ALIGNEMENT]"), record)) {
      case 1: alignment = Qt::AlignRight; break;
      case 2: alignment = Qt::AlignHCenter; break;
      default: break;
    }
    texte_->setText(caption);
    texte_->setFont(font);
    texte_->setColor(couleur_champ(QStringLiteral("[COULEUR]"), record));
    texte_->setAlignment(alignment);
    if (actif(QStringLiteral("[OMBRE]"), record)) {
      const double offset = size / 15.0;
      texteOmbre_->setText(caption);
      texteOmbre_->setFont(font);
      texteOmbre_->setColor(couleur_champ(QStringLiteral("[OMBRE_COULEUR]"), record));
      texteOmbre_->setAlignment(alignment);
      texteOmbre_->setGeometry(qRound(left + offset), qRound(top + offset), texte_->width(), texte_->height());
      ombre = true;
    }
  }
  texteOmbre_->setVisible(ombre);
  texte_->show();
}

bool PageArea::aff_vignette(const QString& record) {
  const QString name = lit_champ(QStringLiteral("[FICHIER_VIGNETTE]"), record);
  if (name == vignetteTag_) return true;
  vignette_->hide();
  if (!laissePasser_()) return false;
  vignette_->setGeometry(place(kX, record), place(kY, record), longueur(kLargeur, record), longueur(kHauteur, record));
  const QImage picture = pictures_.load(fichier_dans_dossier(dossiers_.vignette, name));
  if (picture.isNull()) {
    vignette_->setImage(QImage());
    vignetteTag_.clear();
    return true;
  }
  vignette_->setImage(picture);
  vignette_->show();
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
  for (AccessKeyLabel* label : {titre_, titreOmbre_, texte_, texteOmbre_}) {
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
  if (image_.isNull() || !image_.rect().contains(event->rect())) painter.fillRect(event->rect(), color_);
  if (!image_.isNull()) painter.drawImage(event->rect().topLeft(), image_, event->rect());
  emit peint();
}

void PageArea::mousePressEvent(QMouseEvent* event) {
  pose_en_attente();
  if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) emit clique();
  event->accept();
}
