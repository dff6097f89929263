#pragma once

#include "LinkLook.h"

#include <QCursor>
#include <QHash>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <functional>

class QAccessibleInterface;

// The link buttons of a page, painted by one widget laid over the page's other controls, in the
// order of their numbers (a later button over an earlier one); their frames' shadows are painted
// by a second widget under every other control. A page of ten thousand buttons is two widgets,
// not tens of thousands. A left click on a button's zone reports it; every mouse event outside
// the buttons goes on to the control beneath as if the layer were not there, and the pointer
// takes that control's shape. A program that handles the buttons' mouse events itself (the
// editor, which drags them) names a widget to take them instead.
class LinkLayer : public QWidget {
  Q_OBJECT

 public:
  // A layer covering the page, on top of its controls.
  explicit LinkLayer(QWidget* page);
  ~LinkLayer() override;

  // Buttons held, shown or not.
  int count() const { return static_cast<int>(boutons_.size()); }
  // Shows button i in that look (buttons up to i that were never shown are made, hidden).
  void setLook(int i, const LinkLook& look);
  // Hides button i.
  void hideButton(int i);
  // Button i as shown.
  const LinkLook& look(int i) const { return boutons_.at(i).look; }
  bool isShown(int i) const { return i >= 0 && i < count() && boutons_.at(i).shown; }
  // Hides and forgets every button.
  void clear();

  // The topmost shown button whose zone holds that point of the page, or -1.
  int buttonAt(const QPoint& pos) const;
  // The control of the page under that point, this layer left out (null: the page itself).
  QWidget* controlBelow(const QPoint& pos);

  // The pointer over the buttons.
  void setButtonCursor(const QCursor& cursor);
  // The pointer takes the shape of what lies under it now, though it did not move: buttons
  // came or went under it, or a dialog that covered the window closed. Done on its own after
  // every change of the buttons and every dialog; the work waits for the event loop.
  void followPointer();

  // The widget that takes the mouse events of button i in place of the layer, laid over the
  // button by the call (null: the layer takes them, and reports clicks).
  using Taker = std::function<QWidget*(int)>;
  void setTaker(Taker taker) { taker_ = std::move(taker); }

  // The keyboard's focus ring around button i (-1: none). Assistive technologies hear of it.
  void setFocusRing(int i);
  int focusRing() const { return anneau_; }
  // Follows button i as a click does.
  void activate(int i);

  // The name that assistive technologies give button i: by default its tooltip. A program that
  // knows the buttons' records names the buttons without one.
  using Namer = std::function<QString(int)>;
  void setNamer(Namer namer) { namer_ = std::move(namer); }
  QString accessibleName(int i) const;

  // The shown buttons in their order, and what assistive technologies see of button i (made
  // the first time they ask, kept while the button is).
  QVector<int> shownButtons() const;
  QAccessibleInterface* accessibleButton(int i);

 signals:
  // A left button was pressed and released over button i, or the keyboard followed it.
  void clicked(int i);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  class FrameShadows;
  struct Bouton {
    LinkLook look;
    bool shown = false;
  };

  void repaint_zone(const LinkLook& look);
  bool forward(QMouseEvent* event, QWidget* target = nullptr);
  void pointOverButton();
  void takeShapeOf(QWidget* target);
  void takeShapeAt(const QPoint& pos);
  void followPointerLater();
  void repaintRing();
  void forgetAccessibles();

  QVector<Bouton> boutons_;
  FrameShadows* ombres_;
  QCursor curseur_{Qt::PointingHandCursor};
  Taker taker_;
  bool surBouton_ = false;
  // A look at the pointer's place is due (followPointerLater).
  bool suiviPrevu_ = false;
  // The button a left press took, until its release.
  int presse_ = -1;
  // The control beneath that took a press outside the buttons, until the buttons are released.
  QPointer<QWidget> cible_;
  // Zones to repaint since the last paint: beyond a few, the whole layer is repainted.
  int zonesEnAttente_ = 0;
  // The button with the keyboard's focus ring, or -1.
  int anneau_ = -1;
  Namer namer_;
  QHash<int, unsigned> accessibles_;
};

// The box that the keyboard's focus ring draws around a zone, and the ring itself: a light band
// between two dark lines, seen on any background. The player's navigation buttons use it too.
QRect boite_anneau(const QRect& zone);
void peint_anneau(QPainter& painter, const QRect& zone);
