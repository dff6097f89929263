#include "BoutonsLiens.h"

#include "core/Couleur.h"
#include "core/Record.h"
#include "widgets/FrameShape.h"
#include "widgets/PageLimits.h"
#include "widgets/SymbolLabel.h"

#include <QWidget>

#include <cmath>

namespace {

// A field read with the strict conversion; false when it is not a number.
bool strict(const QString& key, const QString& record, double* value) {
  return nombre_strict(lit_champ(key, record), value);
}

int place(const char* key, const QString& record) {
  return PageLimits::place(lit_nombre_champ(QLatin1String(key), record));
}

int longueur(const char* key, const QString& record) {
  return PageLimits::length(lit_nombre_champ(QLatin1String(key), record));
}

// A colour number of a record: a COLORREF is 32 bits; larger values keep their low bits as the
// earlier version did, values beyond any integer count as 0.
QColor couleur(double value) {
  if (!(std::abs(value) < 9.2e18)) return couleur_windows(0);
  return couleur_windows(static_cast<qint64>(value));
}

}  // namespace

BoutonsLiens::BoutonsLiens(QWidget* fond) : QObject(fond), fond_(fond), pointeur_(Qt::PointingHandCursor) {
  slots_.append(nouveau_slot(0));
}

BoutonsLiens::Slot BoutonsLiens::nouveau_slot(int i) {
  Slot slot;
  slot.btn = new SymbolLabel(fond_);
  slot.btn->setObjectName(QStringLiteral("btn_%1").arg(i));
  slot.btn->hide();
  connect(slot.btn, &SymbolLabel::clicked, this, [this, i] { emit clique(i); });
  return slot;
}

SymbolLabel* BoutonsLiens::ombre(int i) {
  Slot& slot = slots_[i];
  if (!slot.ombre) {
    slot.ombre = new SymbolLabel(fond_);
    slot.ombre->setObjectName(QStringLiteral("btn_ombre_%1").arg(i));
    slot.ombre->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  return slot.ombre;
}

FrameShape* BoutonsLiens::cadre_de(int i, bool shadow) {
  FrameShape*& frame = shadow ? slots_[i].cadreOmbre : slots_[i].cadre;
  if (!frame) {
    frame = new FrameShape(fond_);
    frame->setObjectName(QStringLiteral("%1_%2").arg(shadow ? u"cadre_ombre" : u"cadre").arg(i));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  return frame;
}

int BoutonsLiens::fn_BtnLibre() {
  for (int i = 0; i < charges_; ++i)
    if (slots_[i].btn->isHidden()) return i;
  if (charges_ > kMaxIndex) return -1;
  if (charges_ == slots_.size()) slots_.append(nouveau_slot(charges_));
  return charges_++;
}

void BoutonsLiens::set_record(int i, const QString& record) { slots_[i].record = record; }

QString BoutonsLiens::record(int i) const { return slots_[i].record; }

void BoutonsLiens::aff_bouton(int i) {
  Slot& slot = slots_[i];
  const QString& r = slot.record;
  if (slot.cadre) slot.cadre->hide();
  if (slot.cadreOmbre) slot.cadreOmbre->hide();
  if (slot.ombre) slot.ombre->hide();
  slot.btn->clearSymbol();
  slot.btn->setGeometry(place("[BTN_X]", r), place("[BTN_Y]", r), longueur("[BTN_LARGEUR]", r),
                        longueur("[BTN_HAUTEUR]", r));
  slot.btn->show();
  const QString aspect = lit_champ(QStringLiteral("[BTN_ASPECT]"), r);
  if (aspect == u"symbole")
    aff_symbole(i, r);
  else if (aspect == u"cadre")
    aff_cadre(i, r);
  slot.btn->raise();
  const QString bulle = lit_champ(QStringLiteral("[INFO_BULLE]"), r);
  slot.btn->setToolTip(bulle.trimmed().isEmpty() ? QString() : u' ' + bulle + u' ');
  slot.btn->setCursor(pointeur_);
}

void BoutonsLiens::aff_symbole(int i, const QString& r) {
  double code = 0, size = 0, colour = 0, shadowColour = 0;
  // A symbol whose code, size or colour is not a number keeps its clickable zone but draws nothing.
  if (!strict(QStringLiteral("[BTN_CODE_SYMBOLE]"), r, &code) || !strict(QStringLiteral("[BTN_TAILLE_SYMBOLE]"), r, &size) ||
      !strict(QStringLiteral("[BTN_COULEUR]"), r, &colour))
    return;
  size = PageLimits::points(size);
  SymbolLabel* button = slots_[i].btn;
  button->setSymbol(arrondi(code), size, couleur(colour));
  if (lit_nombre_champ(QStringLiteral("[BTN_OMBRE]"), r) == 0) return;
  if (!strict(QStringLiteral("[BTN_OMBRE_COULEUR]"), r, &shadowColour)) return;
  SymbolLabel* shadow = ombre(i);
  shadow->setSymbol(arrondi(code), size, couleur(shadowColour));
  const double offset = size / 15.0;
  shadow->move(qRound(button->x() + offset), qRound(button->y() + offset));
  shadow->show();
}

void BoutonsLiens::aff_cadre(int i, const QString& r) {
  const int shape = lit_entier_champ(QStringLiteral("[BTN_FORME_CADRE]"), r);
  const int width = PageLimits::lineWidth(lit_nombre_champ(QStringLiteral("[BTN_EPAISSEUR_CADRE]"), r));
  const QRect box = slots_[i].btn->geometry();
  FrameShape* frame = cadre_de(i, false);
  frame->setShape(shape);
  frame->setLineWidth(width);
  frame->setLineColor(couleur_champ(QStringLiteral("[BTN_COULEUR]"), r));
  frame->setGeometry(box);
  frame->show();
  if (lit_nombre_champ(QStringLiteral("[BTN_OMBRE]"), r) == 0) return;
  FrameShape* shadow = cadre_de(i, true);
  shadow->setShape(shape);
  shadow->setLineWidth(width);
  shadow->setLineColor(couleur_champ(QStringLiteral("[BTN_OMBRE_COULEUR]"), r));
  shadow->setGeometry(box.translated(width, width));
  shadow->lower();
  shadow->show();
}

void BoutonsLiens::decharge() {
  for (int i = slots_.size() - 1; i >= 0; --i) {
    Slot& slot = slots_[i];
    slot.record.clear();
    for (QWidget* w : std::initializer_list<QWidget*>{slot.btn, slot.ombre, slot.cadre, slot.cadreOmbre}) {
      if (!w) continue;
      w->hide();
      // The button may be the one whose click is running: delete it once that is over.
      if (i >= kSlotsGardes) w->deleteLater();
    }
  }
  if (slots_.size() > kSlotsGardes) slots_.resize(kSlotsGardes);
  charges_ = 1;
}
