#include "AffichagePage.h"

#include "BoutonPage.h"
#include "EtiquettePage.h"
#include "ImagePage.h"
#include "widgets/PageLimits.h"
#include "core/Couleur.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "widgets/FrameShape.h"
#include "widgets/Fonts.h"

#include <cmath>

namespace {

bool actif(const QString& key, const QString& record) { return lit_nombre_champ(key, record) != 0; }
int place(const QString& key, const QString& record) { return PageLimits::place(lit_nombre_champ(key, record)); }
int longueur(const QString& key, const QString& record) { return PageLimits::length(lit_nombre_champ(key, record)); }
double points(const QString& record) { return PageLimits::points(lit_nombre_champ(cle::kTaille, record)); }

// A colour number of a record; values beyond any integer count as black.
QColor couleur(const QString& key, const QString& record) {
  const double v = lit_nombre_champ(key, record);
  if (!(std::abs(v) < 9.2e18)) return couleur_windows(0);
  return couleur_windows(static_cast<qint64>(v));
}

// The fill of an invisible hot zone in the editor, and its caption.
const QColor kFondZoneInvisible(0xE0, 0xE0, 0xE0);
const QString kZoneInvisible = QStringLiteral("Zone sensible Invisible");

}  // namespace

SlotBouton cree_slot_bouton(QWidget* fond, int i) {
  SlotBouton slot;
  slot.btn = new BoutonPage(fond);
  slot.btn->setObjectName(QStringLiteral("btn_%1").arg(i));
  slot.btn->hide();
  return slot;
}

void cache_bouton(const SlotBouton& slot) {
  for (QWidget* w : {static_cast<QWidget*>(slot.btn), static_cast<QWidget*>(slot.ombre),
                     static_cast<QWidget*>(slot.cadre), static_cast<QWidget*>(slot.cadreOmbre)})
    if (w) w->hide();
}

namespace {

// The number of a slot, from its hot zone's name.
QString numero(const SlotBouton& slot) { return slot.btn->objectName().mid(4); }

SymbolLabel* ombre_de(SlotBouton& slot) {
  if (!slot.ombre) {
    slot.ombre = new SymbolLabel(slot.btn->parentWidget());
    slot.ombre->setObjectName(QStringLiteral("btn_ombre_") + numero(slot));
    slot.ombre->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  return slot.ombre;
}

FrameShape* cadre_de(SlotBouton& slot, bool ombre) {
  FrameShape*& cadre = ombre ? slot.cadreOmbre : slot.cadre;
  if (!cadre) {
    cadre = new FrameShape(slot.btn->parentWidget());
    cadre->setObjectName((ombre ? QStringLiteral("cadre_ombre_") : QStringLiteral("cadre_")) + numero(slot));
    cadre->setAttribute(Qt::WA_TransparentForMouseEvents);
    cadre->stackUnder(slot.btn);
  }
  return cadre;
}

}  // namespace

EtiquettePage* cree_etiquette(QWidget* fond, const QString& nom, bool retour_ligne, bool ombre) {
  auto* label = new EtiquettePage(fond);
  label->setObjectName(nom);
  label->setWordWrap(retour_ligne);
  label->setAttribute(Qt::WA_TransparentForMouseEvents, ombre);
  label->hide();
  return label;
}

QRect rectangle_objet(const QString& record) {
  return QRect(place(cle::kX, record), place(cle::kY, record), longueur(cle::kLargeur, record),
               longueur(cle::kHauteur, record));
}

void montre_titre(EtiquettePage* l, EtiquettePage* s, const QString& record, Apparence apparence) {
  const bool editeur = apparence == Apparence::Editeur;
  s->hide();
  const QString caption = lit_champ(cle::kLigneTitre, record).trimmed();
  const double size = points(record);
  const QFont font = police(lit_champ(cle::kPolice, record).trimmed(), size, actif(cle::kGras, record),
                            actif(cle::kItalique, record), actif(cle::kSouligne, record));
  for (EtiquettePage* label : {l, s}) {
    label->setAccessKeys(!editeur);
    label->setText(caption);
    label->setFont(font);
  }
  l->setBordure(editeur);
  l->setColor(couleur(cle::kCouleur, record));
  const int left = place(cle::kX, record);
  const int top = place(cle::kY, record);
  l->move(left, top);
  l->resize(l->sizeHint());
  if (actif(cle::kOmbre, record)) {
    // The player has always drawn a title's shadow one pixel nearer than the editor shows it.
    const double offset = std::abs(size) / 15.0 - (editeur ? 0.0 : 1.0);
    s->setColor(couleur(cle::kOmbreCouleur, record));
    s->setAlignment(l->alignment());
    s->setGeometry(qRound(left + offset), qRound(top + offset), l->width(), l->height());
    s->show();
  }
  l->show();
}

void montre_texte(EtiquettePage* l, EtiquettePage* s, const QString& record, const QString* contenu,
                  Apparence apparence) {
  const bool editeur = apparence == Apparence::Editeur;
  s->hide();
  const QRect r = rectangle_objet(record);
  l->setGeometry(r);
  l->setBordure(editeur);
  if (contenu) {
    const double size = points(record);
    const QFont font =
        police(lit_champ(cle::kPolice, record).trimmed(), size, actif(cle::kGras, record), actif(cle::kItalique, record));
    Qt::Alignment alignment = Qt::AlignLeft;
    switch (lit_entier_champ(cle::kAlignement, record)) {
      case 1: alignment = Qt::AlignRight; break;
      case 2: alignment = Qt::AlignHCenter; break;
      default: break;
    }
    for (EtiquettePage* label : {l, s}) {
      label->setAccessKeys(!editeur);
      label->setText(*contenu);
      label->setFont(font);
      label->setAlignment(alignment);
    }
    l->setColor(couleur(cle::kCouleur, record));
    if (actif(cle::kOmbre, record)) {
      const double offset = std::abs(size) / 15.0;
      s->setColor(couleur(cle::kOmbreCouleur, record));
      s->setGeometry(qRound(r.x() + offset), qRound(r.y() + offset), r.width(), r.height());
      s->show();
    }
  }
  l->show();
}

void montre_image(ImagePage* image, const QString& record, Apparence apparence) {
  image->setGeometry(rectangle_objet(record));
  image->setBordure(apparence == Apparence::Editeur);
  image->show();
}

void montre_bouton(SlotBouton& slot, const QString& r, Apparence apparence) {
  const bool editeur = apparence == Apparence::Editeur;
  cache_bouton(slot);
  BoutonPage* btn = slot.btn;
  btn->clearSymbol();
  btn->setLegende(QString(), QFont(), Qt::black);
  btn->setFond(QColor());
  btn->setBordure(editeur);
  btn->setGeometry(place(cle::kBtnX, r), place(cle::kBtnY, r), longueur(cle::kBtnLargeur, r),
                   longueur(cle::kBtnHauteur, r));
  btn->show();
  const QString aspect = lit_champ(cle::kBtnAspect, r);
  if (aspect == u"invisible" && editeur) {
    btn->setLegende(kZoneInvisible, police(QStringLiteral("Arial"), 8), Qt::black);
  } else if (aspect == u"symbole") {
    const int code = arrondi(lit_nombre_champ(cle::kBtnCodeSymbole, r));
    // The symbol takes its own size, whatever the record's width and height say.
    btn->setSymbol(code, PageLimits::points(lit_nombre_champ(cle::kBtnTailleSymbole, r)), couleur(cle::kBtnCouleur, r));
  }
  montre_aspect_bouton(slot, r, apparence);
  btn->raise();
  btn->setToolTip(lit_champ(cle::kInfoBulle, r).trimmed());
}

void montre_aspect_bouton(SlotBouton& slot, const QString& r, Apparence apparence) {
  BoutonPage* btn = slot.btn;
  const QString aspect = lit_champ(cle::kBtnAspect, r);
  if (aspect == u"invisible") {
    if (apparence == Apparence::Editeur) btn->setFond(kFondZoneInvisible);
  } else if (aspect == u"cadre") {
    const int shape = lit_entier_champ(cle::kBtnFormeCadre, r);
    const int width = PageLimits::lineWidth(lit_nombre_champ(cle::kBtnEpaisseurCadre, r));
    const QRect box = btn->geometry();
    FrameShape* cadre = cadre_de(slot, false);
    cadre->setShape(shape);
    cadre->setLineWidth(width);
    cadre->setLineColor(couleur(cle::kBtnCouleur, r));
    cadre->setGeometry(box);
    cadre->show();
    if (actif(cle::kBtnOmbre, r)) {
      FrameShape* ombre = cadre_de(slot, true);
      ombre->setShape(shape);
      ombre->setLineWidth(cadre->lineWidth());
      ombre->setLineColor(couleur(cle::kBtnOmbreCouleur, r));
      const int d = cadre->lineWidth();
      ombre->setGeometry(box.translated(d, d));
      ombre->lower();
      ombre->show();
    }
  } else if (aspect == u"symbole") {
    if (actif(cle::kBtnOmbre, r) && btn->code() != 0) {
      const double size = PageLimits::points(lit_nombre_champ(cle::kBtnTailleSymbole, r));
      SymbolLabel* ombre = ombre_de(slot);
      ombre->setSymbol(btn->code(), size, couleur(cle::kBtnOmbreCouleur, r));
      const double offset = std::abs(size) / 15.0;
      ombre->move(qRound(btn->x() + offset), qRound(btn->y() + offset));
      ombre->show();
      ombre->stackUnder(btn);
    }
  }
}
