#include "PagePictures.h"

#include "check/PresentationPages.h"
#include "core/Couleur.h"
#include "core/Page.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "page/AffichagePage.h"
#include "page/ImagePage.h"
#include "page/LinkLayer.h"
#include "page/LinkLook.h"
#include "page/PageLimits.h"
#include "page/PageView.h"

#include <QFileInfo>
#include <QPainter>
#include <QtMath>

namespace {

// As many link buttons as the player shows on one page.
constexpr int kMaxBoutons = 32768;
// Pages are drawn at this many times the picture's size, then reduced smoothly: text and
// frames stay legible without drawing the whole page at full size.
constexpr double kOversampling = 2.0;

// A title as the player shows it: outer blanks removed, a single "&" (an access key) not shown,
// "&&" shown as one "&".
QString titreAffiche(const QString& record) {
  const QString ligne = lit_champ(cle::kLigneTitre, record).trimmed();
  QString shown;
  shown.reserve(ligne.size());
  for (qsizetype i = 0; i < ligne.size(); ++i) {
    if (ligne.at(i) != u'&') {
      shown += ligne.at(i);
    } else if (i + 1 < ligne.size() && ligne.at(i + 1) == u'&') {
      shown += u'&';
      ++i;
    }
  }
  return shown.trimmed();
}

}  // namespace

PagePictures::PagePictures(const QString& dossierPresentation, const QSize& largest)
    : dossiers_(PresentationPages(dossierPresentation).dossiers()), largest_(largest) {}

PagePictures::~PagePictures() = default;

QImage PagePictures::picture(const QString& chemin) { return kept(chemin, largest_, false).picture; }

QImage PagePictures::picture(const QString& chemin, const QSize& largest) { return kept(chemin, largest, false).picture; }

QString PagePictures::titre(const QString& chemin) { return kept(chemin, largest_, true).titre; }

const PagePictures::Kept& PagePictures::kept(const QString& chemin, const QSize& largest, bool anySize) {
  const QFileInfo info(chemin);
  const auto it = kept_.constFind(chemin);
  if (it != kept_.constEnd() && it->modified == info.lastModified() && it->size == info.size() &&
      (anySize || it->largest == largest))
    return *it;
  Page page;
  Kept made{info.lastModified(), info.size(), largest, QImage(), QString()};
  if (PresentationPages::litPage(chemin, &page, nullptr)) {
    made.picture = draw(page, largest);
    made.titre = titreAffiche(page.objet(genre::kTitre));
  }
  ++made_;
  return *kept_.insert(chemin, made);
}

QImage PagePictures::draw(const Page& page, const QSize& largest) {
  if (!view_) {
    view_ = std::make_unique<PageView>(dossiers_, Apparence::Lecteur);
    // Drawn into pictures only, never shown on a screen.
    view_->setAttribute(Qt::WA_DontShowOnScreen);
    view_->show();
  }
  PageView& view = *view_;
  view.hideTitle();
  view.hideText();
  view.thumbnail()->hide();
  view.thumbnail()->setImage(QImage());
  view.linkLayer()->clear();

  // The page record gives the size and the background; a background picture sets the size,
  // as in the player.
  const QString fond = page.page();
  const QRect taille = rectangle_objet(fond);
  QSize size(taille.width(), taille.height());
  const QString nomImage = lit_champ(cle::kFichierImageFond, fond);
  QImage image;
  if (!nomImage.trimmed().isEmpty()) image = view.readPicture(FileKind::Image, nomImage);
  if (!image.isNull()) size = image.size().boundedTo(QSize(PageLimits::kMaxPixels, PageLimits::kMaxPixels));
  view.setBackground(couleur_champ(cle::kCouleurFond, fond), image);
  if (size.isEmpty()) return QImage();
  view.resize(size);

  // The last title, text zone and thumbnail of the page show, as in the player; every link
  // button shows.
  const QString titre = page.objet(genre::kTitre);
  if (!titre.isEmpty()) view.showTitle(titre);
  const QString texte = page.objet(genre::kTexte);
  if (!texte.isEmpty()) {
    const QString fichier = lit_champ(cle::kFichierTexte, texte);
    if (fichier.trimmed().isEmpty()) {
      view.showText(texte, nullptr);
    } else {
      const QString contenu = view.readText(fichier);
      view.showText(texte, &contenu);
    }
  }
  const QString vignette = page.objet(genre::kVignette);
  if (!vignette.isEmpty()) {
    const QImage picture = view.readPicture(FileKind::Vignette, lit_champ(cle::kFichierVignette, vignette));
    if (!picture.isNull()) view.showThumbnail(vignette, picture);
  }
  int bouton = 0;
  for (const QString& lien : page.liens()) {
    if (bouton >= kMaxBoutons) break;
    view.linkLayer()->setLook(bouton++, aspect_lien(lien, Apparence::Lecteur));
  }

  const double scale = qMin(double(largest.width()) / size.width(), double(largest.height()) / size.height());
  const double drawn = qMin(1.0, scale * kOversampling);
  QImage grand(QSize(qMax(1, qCeil(size.width() * drawn)), qMax(1, qCeil(size.height() * drawn))),
               QImage::Format_RGB32);
  grand.fill(Qt::white);
  {
    QPainter painter(&grand);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.scale(drawn, drawn);
    view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  }
  const QSize final(qMax(1, qRound(size.width() * scale)), qMax(1, qRound(size.height() * scale)));
  return grand.scaled(final, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
