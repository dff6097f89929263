#pragma once

#include "page/AffichagePage.h"

#include <QFrame>
#include <QString>

// The area under "Aspect du bouton" that shows the button's look over a cross-hatch.
class ApercuAspect : public QFrame {
  Q_OBJECT

 public:
  // The area's width, in twips.
  static constexpr int kLargeur = 1575;

  explicit ApercuAspect(QWidget* parent = nullptr);

  // Shows the look of a link record: a word for an invisible button, its symbol, or its frame,
  // each with its shadow, centred.
  void montre(const QString& enreg);

  // The four widgets: the symbol or word (its hot zone), its shadow, the frame and its shadow.
  const LinkSlot& slot() const { return slot_; }

  // The four widgets of a look preview on a support, hidden, letting the mouse through.
  static LinkSlot cree_slot(QWidget* support);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  LinkSlot slot_;
};
