#pragma once

#include "page/LinkLook.h"

#include <QCursor>
#include <QObject>
#include <QString>
#include <QVector>

class LinkLayer;
class PageView;

// The link buttons of the page shown: the link record each holds, and its look painted on the
// page's link layer. Buttons are numbered from 0 in the order they are placed.
class BoutonsLiens : public QObject {
  Q_OBJECT

 public:
  // Highest button index: the index is a 16-bit integer.
  static constexpr int kMaxIndex = 32767;

  explicit BoutonsLiens(PageView* fond);

  // The index of a free button; -1 when none can be made.
  int fn_BtnLibre();
  // Stores a link record in a button.
  void set_record(int i, const QString& record);
  // The link record of a button.
  QString record(int i) const;
  // Draws a button in the look worked out from its record.
  void aff_bouton(int i, const LinkLook& look);
  // Forgets every button of the page.
  void decharge();
  // Highest index of the buttons placed (0 when there are none).
  int nb_boutons() const { return qMax(1, static_cast<int>(records_.size())) - 1; }

  // The pointer shown over every button, those already drawn included.
  void set_pointeur(const QCursor& cursor);

  // The layer that paints the buttons and takes their clicks; button i as shown, for tests.
  LinkLayer* couche() const { return couche_; }
  bool affiche(int i) const;
  const LinkLook& aspect(int i) const;

 signals:
  // Button i was clicked.
  void clique(int i);

 private:
  LinkLayer* couche_;
  QVector<QString> records_;
};
