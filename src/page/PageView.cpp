/*
 * A page's background widget owns the title and text labels with their shadows, the thumbnail and,
 * once asked for, the link layer. The show and hide calls hand records and those widgets to helper
 * functions. Files named by records are looked up through dossiers_, then read or decoded here.
 */
#include "PageView.h"

#include "EtiquettePage.h"
#include "ImagePage.h"
#include "LinkLayer.h"
#include "core/TextFiles.h"
#include "platform/Pictures.h"

#include <QPaintEvent>
#include <QPainter>

PageView::PageView(const Dossiers& dossiers, const Apparence& apparence, QWidget* parent)
    : QWidget(parent), dossiers_(dossiers), apparence_(apparence) {
  setObjectName(QStringLiteral("fond"));
  // Qt then skips clearing the widget before painting, so paintEvent relies on peint_fond to fill
  // the whole dirty rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Made in the order they stack: the thumbnail under the text zone, the title on top.
  vignette_ = new ImagePage(this);
  vignette_->setObjectName(QStringLiteral("vignette_image"));
  vignette_->hide();
  texteOmbre_ = cree_etiquette(this, QStringLiteral("zone_texte_ombre"), true, true, apparence_);
  texte_ = cree_etiquette(this, QStringLiteral("zone_texte"), true, false, apparence_);
  titreOmbre_ = cree_etiquette(this, QStringLiteral("etiq_titre_ombre"), false, true, apparence_);
  titre_ = cree_etiquette(this, QStringLiteral("etiq_titre"), false, false, apparence_);
}

void PageView::setBackground(const QColor& couleur, const QImage& image) {
  couleur_ = couleur;
  // No update is requested here, so the new background shows at the next paint.
  image_ = image;
}

void PageView::showTitle(const QString& record) { montre_titre(titre_, titreOmbre_, record, apparence_); }

void PageView::showText(const QString& record, const QString* contenu) {
  montre_texte(texte_, texteOmbre_, record, contenu, apparence_);
}

void PageView::showThumbnail(const QString& record, const QImage& picture) {
  vignette_->setImage(picture);
  montre_image(vignette_, record, apparence_);
}

void PageView::hideTitle() {
  titre_->hide();
  titreOmbre_->hide();
}

void PageView::hideText() {
  texte_->hide();
  texteOmbre_->hide();
}

LinkLayer* PageView::linkLayer() {
  // The layer is made on first request; until then controlAt asks the page directly, since no
  // layer covers its controls.
  if (!liens_) liens_ = new LinkLayer(this);
  return liens_;
}

QWidget* PageView::controlAt(const QPoint& pos) { return liens_ ? liens_->controlBelow(pos) : childAt(pos); }

RecordFile PageView::recordFile(FileKind kind, const QString& name) const {
  return trouve_fichier(dossiers_, kind, name);
}

QString PageView::readText(const QString& name, bool* found) const {
  const RecordFile file = recordFile(FileKind::Texte, name);
  // found may be null; a missing file gives an empty string, and the flag tells that apart from an
  // empty file.
  if (found) *found = file.found();
  return file.found() ? lit_fichier(file.path) : QString();
}

QImage PageView::readPicture(FileKind kind, const QString& name) {
  const RecordFile file = recordFile(kind, name);
  return file.found() ? decodePicture(file.path) : QImage();
}

QImage PageView::decodePicture(const QString& path) { return loadPicture(path); }

void PageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  peint_fond(painter, event->rect(), image_, couleur_);
}
