/*
 * Draws a preview of a link record's look on a fixed-size, cross-hatched frame. The constructor
 * builds the four preview widgets with cree_slot. montre writes a new position and size into a
 * copy of the record and passes that copy to montre_bouton, so the page code draws the look. It
 * then centres the symbol or word and moves its shadow. A frame gets a real zone centred in the
 * area; a symbol or an invisible zone gets a zero-sized zone, and its label is centred afterwards.
 */
#include "ApercuAspect.h"

#include "core/Record.h"
#include "core/RecordKeys.h"
#include "page/BoutonPage.h"
#include "widgets/Fonts.h"
#include "widgets/FrameShape.h"
#include "page/PageLimits.h"
#include "widgets/SymbolLabel.h"
#include "widgets/Twips.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// The look preview's height and its frame's width, in twips.
constexpr int kHauteurSupport = 1455;
constexpr int kLargeurCadre = 1155;

}  // namespace

ApercuAspect::ApercuAspect(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("support_titre"));
  // Both sides are in twips and converted by pixels; the centring in montre works from this fixed
  // size.
  setFixedSize(pixels(kLargeur), pixels(kHauteurSupport));
  slot_ = cree_slot(this);
}

LinkSlot ApercuAspect::cree_slot(QWidget* support) {
  // The shadows lie under their looks; the symbol (or word) above everything.
  LinkSlot slot;
  slot.cadreOmbre = new FrameShape(support);
  slot.cadreOmbre->setObjectName(QStringLiteral("cadre_aspectOmbre"));
  slot.cadre = new FrameShape(support);
  slot.cadre->setObjectName(QStringLiteral("cadre_aspect"));
  slot.ombre = new SymbolLabel(support);
  slot.ombre->setObjectName(QStringLiteral("etiq_aspectOmbre"));
  slot.btn = new BoutonPage(support);
  slot.btn->setObjectName(QStringLiteral("etiq_aspect"));
  for (QWidget* w : {static_cast<QWidget*>(slot.cadreOmbre), static_cast<QWidget*>(slot.cadre),
                     static_cast<QWidget*>(slot.ombre), static_cast<QWidget*>(slot.btn)}) {
    // The widgets let the mouse through, so clicks reach the support, and they stay hidden until a
    // preview is drawn.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->hide();
  }
  return slot;
}

void ApercuAspect::montre(const QString& enreg) {
  cache_bouton(slot_);
  const QString aspect = lit_champ(cle::kBtnAspect, enreg);
  QString r = enreg;
  BoutonPage* etiq = slot_.btn;
  if (aspect == u"cadre") {
    // The frame keeps its width; rectangles, ovals and rounded rectangles are half as high.
    const int forme = lit_entier_champ(cle::kBtnFormeCadre, enreg);
    const bool carre = forme == FrameShape::Square || forme == FrameShape::Circle || forme == FrameShape::RoundedSquare;
    const int largeur = pixels(kLargeurCadre);
    // Example: a rectangle, which is not one of the three square shapes, gets a height of
    // pixels(577), since 1155 / 2 is 577 in integer twips.
    const int hauteur = carre ? largeur : pixels(kLargeurCadre / 2);
    r = ecrit_champ(cle::kBtnX, r, QString::number((width() - largeur) / 2));
    r = ecrit_champ(cle::kBtnY, r, QString::number((height() - hauteur) / 2));
    r = ecrit_champ(cle::kBtnLargeur, r, QString::number(largeur));
    r = ecrit_champ(cle::kBtnHauteur, r, QString::number(hauteur));
    montre_bouton(slot_, r, Apparence::Apercu);
    // The frame look draws no symbol, so the label is hidden after montre_bouton.
    etiq->hide();
    return;
  }
  // Any other look gets a zero-sized zone at 0,0; its label is centred further down by moving it.
  r = ecrit_champ(cle::kBtnX, r, QStringLiteral("0"));
  r = ecrit_champ(cle::kBtnY, r, QStringLiteral("0"));
  r = ecrit_champ(cle::kBtnLargeur, r, QStringLiteral("0"));
  r = ecrit_champ(cle::kBtnHauteur, r, QStringLiteral("0"));
  montre_bouton(slot_, r, Apparence::Apercu);
  etiq->setToolTip(QString());
  if (aspect == u"invisible") {
    const QFont font = police(QStringLiteral("Arial"), 18);
    const QString mot = QStringLiteral("Invisible");
    etiq->setCaption(mot, font, Qt::black);
    const QFontMetrics metrics(font);
    etiq->resize(metrics.horizontalAdvance(mot) + 2, metrics.height());
  } else if (aspect != u"symbole") {
    // A look other than invisible or symbole stops here, with nothing centred.
    return;
  }
  etiq->move((width() - etiq->width()) / 2, (height() - etiq->height()) / 2);
  if (!slot_.ombre->isHidden()) {
    // Half the font size, counted in twips, to the right and below.
    const double taille = std::abs(PageLimits::points(lit_nombre_champ(cle::kBtnTailleSymbole, enreg)));
    // Example: if PageLimits::points gives 60, the shadow sits 60 / 2 / 15 = 2 pixels to the right
    // and below.
    const int decalage = qRound(taille / 2.0 / 15.0);
    slot_.ombre->move(etiq->x() + decalage, etiq->y() + decalage);
  }
}

void ApercuAspect::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.fillRect(rect(), QBrush(QColor(0xC0, 0xC0, 0xC0), Qt::DiagCrossPattern));
  // The painter ends before QFrame::paintEvent opens its own painter on the same widget, so the
  // frame's border is drawn over the hatching.
  painter.end();
  QFrame::paintEvent(event);
}
