#pragma once

#include "page/AffichagePage.h"
#include "page/BoutonPage.h"

#include <QCursor>
#include <QObject>
#include <QString>
#include <QVector>

class FrameShape;
class SymbolLabel;
class QWidget;

// The link-button slots of a page: each slot is the clickable button, the shadow of its symbol,
// its frame and the frame's shadow, drawn from the link record the button holds.
class BoutonsLiens : public QObject {
  Q_OBJECT

 public:
  // Highest slot index: the slot index is a 16-bit integer.
  static constexpr int kMaxIndex = 32767;

  explicit BoutonsLiens(QWidget* fond);

  // The index of a free slot, creating one when all are in use; -1 when none can be made.
  int fn_BtnLibre();
  // Stores a link record in a slot.
  void set_record(int i, const QString& record);
  // The link record of a slot.
  QString record(int i) const;
  // Draws the button of a slot from its record.
  void aff_bouton(int i);
  // Unloads every slot but the first, which is hidden.
  void decharge();
  // Highest index of the loaded slots.
  int nb_boutons() const { return charges_ - 1; }

  // The pointer shown over every button, those already drawn included.
  void set_pointeur(const QCursor& cursor);

  // The controls of a slot, for tests and for the page's own use.
  BoutonPage* btn(int i) const { return slots_[i].widgets.btn; }
  SymbolLabel* btn_ombre(int i) const { return slots_[i].widgets.ombre; }
  FrameShape* cadre(int i) const { return slots_[i].widgets.cadre; }
  FrameShape* cadre_ombre(int i) const { return slots_[i].widgets.cadreOmbre; }

 signals:
  // The button of a slot was clicked.
  void clique(int i);

 private:
  struct Slot {
    LinkSlot widgets;
    QString record;
  };

  Slot nouveau_slot(int i);

  // Unloaded slots keep their controls, hidden, up to this many, so that the next page's buttons
  // need not be created again.
  static constexpr int kSlotsGardes = 1024;

  QWidget* fond_;
  QVector<Slot> slots_;
  int charges_ = 1;
  QCursor pointeur_;
};
