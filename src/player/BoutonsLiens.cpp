#include "BoutonsLiens.h"

#include "widgets/FrameShape.h"
#include "widgets/SymbolLabel.h"

#include <QWidget>

BoutonsLiens::BoutonsLiens(QWidget* fond) : QObject(fond), fond_(fond), pointeur_(Qt::PointingHandCursor) {
  slots_.append(nouveau_slot(0));
}

BoutonsLiens::Slot BoutonsLiens::nouveau_slot(int i) {
  Slot slot;
  slot.widgets = createLinkSlot(fond_, i);
  connect(slot.widgets.btn, &BoutonPage::clicked, this, [this, i] { emit clique(i); });
  return slot;
}

int BoutonsLiens::fn_BtnLibre() {
  for (int i = 0; i < charges_; ++i)
    if (slots_[i].widgets.btn->isHidden()) return i;
  if (charges_ > kMaxIndex) return -1;
  if (charges_ == slots_.size()) slots_.append(nouveau_slot(charges_));
  return charges_++;
}

void BoutonsLiens::set_record(int i, const QString& record) { slots_[i].record = record; }

QString BoutonsLiens::record(int i) const { return slots_[i].record; }

void BoutonsLiens::aff_bouton(int i) {
  Slot& slot = slots_[i];
  montre_bouton(slot.widgets, slot.record, Apparence::Lecteur);
  slot.widgets.btn->setCursor(pointeur_);
}

void BoutonsLiens::set_pointeur(const QCursor& cursor) {
  pointeur_ = cursor;
  for (int i = 0; i < charges_; ++i)
    if (!slots_[i].widgets.btn->isHidden()) slots_[i].widgets.btn->setCursor(pointeur_);
}

void BoutonsLiens::decharge() {
  for (int i = slots_.size() - 1; i >= 0; --i) {
    Slot& slot = slots_[i];
    slot.record.clear();
    const LinkSlot& w = slot.widgets;
    for (QWidget* widget : std::initializer_list<QWidget*>{w.btn, w.ombre, w.cadre, w.cadreOmbre}) {
      if (!widget) continue;
      widget->hide();
      // The button may be the one whose click is running: delete it once that is over.
      if (i >= kSlotsGardes) widget->deleteLater();
    }
  }
  if (slots_.size() > kSlotsGardes) slots_.resize(kSlotsGardes);
  charges_ = 1;
}
