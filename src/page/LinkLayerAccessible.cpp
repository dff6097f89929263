/*
 * Shows a LinkLayer to assistive technologies. A factory, installed once, gives each LinkLayer
 * widget a grouping interface whose children are the layer's shown buttons, in their order. Each
 * child holds only a guarded pointer to the layer and the button's number. It asks the layer for
 * its name, tooltip, zone and focus at every query. The layer makes each child through
 * nouvelle_interface_bouton the first time it is asked for it, then registers and keeps it. A
 * press action goes back through LinkLayer::activate.
 */
#include "LinkLayerAccessible.h"

#include "LinkLayer.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

// One link button: a push button with the layer's name for it and its zone on the screen.
class BoutonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  BoutonAccessible(LinkLayer* layer, int i) : layer_(layer), i_(i) {}

  // The interface is invalid once the layer is destroyed (the QPointer turns null) or button i is
  // hidden; text, rect and state check this before reading the layer.
  bool isValid() const override { return layer_ && layer_->isShown(i_); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return layer_ ? layer_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(layer_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return layer_->accessibleName(i_);
    if (t == QAccessible::Description) return layer_->look(i_).bulle;
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect zone = layer_->look(i_).zone;
    // The zone is in layer coordinates and only its corner is mapped, so the size is kept: zone
    // (10,20 30x40) on a layer whose origin is at global (100,200) gives (110,220 30x40).
    return QRect(layer_->mapToGlobal(zone.topLeft()), zone.size());
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = isValid() && layer_->focusRing() == i_;
    // A hidden button keeps its registered interface, so it is reported invisible rather than
    // dropped.
    s.invisible = !isValid();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    // activate checks again that the button is shown, so pressing a hidden button emits nothing.
    if (name == pressAction() && layer_) layer_->activate(i_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<LinkLayer> layer_;
  int i_;
};

// The layer: a group whose children are its buttons shown.
class CoucheAccessible : public QAccessibleWidget {
 public:
  explicit CoucheAccessible(LinkLayer* layer) : QAccessibleWidget(layer, QAccessible::Grouping) {}

  // Children are counted afresh from shownButtons at each call, so child k is the k-th shown
  // button, not button k: with buttons 0 and 2 shown, child 1 is button 2.
  int childCount() const override { return static_cast<int>(couche()->shownButtons().size()); }
  QAccessibleInterface* child(int index) const override {
    const QVector<int> shown = couche()->shownButtons();
    return index >= 0 && index < shown.size() ? couche()->accessibleButton(shown.at(index)) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const QVector<int> shown = couche()->shownButtons();
    for (int k = 0; k < shown.size(); ++k)
      if (couche()->accessibleButton(shown.at(k)) == child) return k;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int i = couche()->buttonAt(couche()->mapFromGlobal(QPoint(x, y)));
    return i >= 0 ? couche()->accessibleButton(i) : nullptr;
  }
  // With no ring, focusRing is -1 and accessibleButton returns null for it.
  QAccessibleInterface* focusChild() const override { return couche()->accessibleButton(couche()->focusRing()); }

 private:
  LinkLayer* couche() const { return static_cast<LinkLayer*>(widget()); }
};

QAccessibleInterface* fabrique(const QString& className, QObject* object) {
  // Other classes get null here, which leaves them to Qt's other factories.
  if (className == QLatin1String("LinkLayer") && object && object->isWidgetType())
    return new CoucheAccessible(static_cast<LinkLayer*>(object));
  return nullptr;
}

}  // namespace

void installe_accessibilite_liens() {
  // A function-local static is initialised once, so every layer may call this and the factory is
  // installed a single time.
  static const bool installee = [] {
    QAccessible::installFactory(fabrique);
    return true;
  }();
  (void)installee;
}

QAccessibleInterface* nouvelle_interface_bouton(LinkLayer* layer, int i) { return new BoutonAccessible(layer, i); }
