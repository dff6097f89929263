#include <gtest/gtest.h>

#include "WidgetTesting.h"
#include "widgets/EnterClicksButton.h"

#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>
#include <memory>

using namespace WidgetTesting;

namespace {

// A window holding one control of each kind that meets Enter, and counts of what each one did.
struct Fenetre {
  explicit Fenetre(bool dialogue) : window(dialogue ? new QDialog : new QWidget) {
    auto* colonne = new QVBoxLayout(window.get());
    const auto ajoute = [&](QWidget* w, const char* name) {
      w->setObjectName(QString::fromUtf8(name));
      colonne->addWidget(w);
      if (auto* b = qobject_cast<QAbstractButton*>(w))
        QObject::connect(b, &QAbstractButton::clicked, window.get(), [this, name] { ++clicks[name]; });
    };
    auto* action = new QPushButton(QStringLiteral("<- &Créer"));
    action->setAutoDefault(false);
    ajoute(action, "action");
    auto* defaut = new QPushButton(QStringLiteral("&Ok"));
    defaut->setAutoDefault(false);
    defaut->setDefault(true);
    ajoute(defaut, "defaut");
    ajoute(new QToolButton, "outil");
    auto* bascule = new QToolButton;
    bascule->setCheckable(true);
    ajoute(bascule, "bascule");
    ajoute(new QCheckBox(QStringLiteral("Coche")), "coche");
    ajoute(new QLineEdit, "ligne");
    texte = new QPlainTextEdit;
    ajoute(texte, "texte");
    auto* liste = new QListWidget;
    liste->addItems({QStringLiteral("depart.dat"), QStringLiteral("hiver.dat")});
    liste->setCurrentRow(1);
    QObject::connect(liste, &QListWidget::itemActivated, window.get(), [this] { ++clicks["liste"]; });
    ajoute(liste, "liste");
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // Gives the control the focus and sends it one key press and release, as the keyboard does.
  void presse(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers, bool repetee) {
    auto* control = window->findChild<QWidget*>(QString::fromUtf8(name));
    ASSERT_NE(control, nullptr) << name;
    control->setFocus();
    ASSERT_TRUE(control->hasFocus()) << name;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repetee);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), repetee);
    QApplication::sendEvent(control, &release);
  }

  std::unique_ptr<QWidget> window;
  QPlainTextEdit* texte = nullptr;
  std::map<std::string, int> clicks;
};

class EnterClicksButtonTest : public WidgetTest {
 protected:
  EnterClicksButtonTest() { qApp->installEventFilter(&filtre); }
  ~EnterClicksButtonTest() override { qApp->removeEventFilter(&filtre); }
  EnterClicksButton filtre;
};

TEST_F(EnterClicksButtonTest, EnterClicksTheFocusedButtonOfADialogAndLeavesEveryOtherKeyAndControl) {
  const struct {
    const char* how;
    bool dialogue;
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool repetee;
    std::map<std::string, int> clicks;  // what acted, once each
  } cases[] = {
      {"Return on a button", true, "action", Qt::Key_Return, Qt::NoModifier, false, {{"action", 1}}},
      {"keypad Enter on a button", true, "action", Qt::Key_Enter, Qt::KeypadModifier, false, {{"action", 1}}},
      {"Enter on a button", true, "action", Qt::Key_Enter, Qt::NoModifier, false, {{"action", 1}}},
      {"Return on the default button", true, "defaut", Qt::Key_Return, Qt::NoModifier, false, {{"defaut", 1}}},
      {"Return on a tool button", true, "outil", Qt::Key_Return, Qt::NoModifier, false, {{"outil", 1}}},
      // A held key clicks once, on its first press.
      {"repeated Return", true, "action", Qt::Key_Return, Qt::NoModifier, true, {}},
      // With a modifier it is another key.
      {"Ctrl+Return", true, "action", Qt::Key_Return, Qt::ControlModifier, false, {}},
      {"Shift+Return", true, "action", Qt::Key_Return, Qt::ShiftModifier, false, {}},
      // Enter keeps its own meaning everywhere else: the default button for a box, a check box
      // or a toggle, the list's own activation, a new line in a text.
      {"Return in a one-line box", true, "ligne", Qt::Key_Return, Qt::NoModifier, false, {{"defaut", 1}}},
      {"Return on a check box", true, "coche", Qt::Key_Return, Qt::NoModifier, false, {{"defaut", 1}}},
      {"Return on a toggle", true, "bascule", Qt::Key_Return, Qt::NoModifier, false, {{"defaut", 1}}},
      {"Return in a list", true, "liste", Qt::Key_Return, Qt::NoModifier, false, {{"liste", 1}, {"defaut", 1}}},
      {"Return in a text", true, "texte", Qt::Key_Return, Qt::NoModifier, false, {}},
      {"Space still clicks", true, "action", Qt::Key_Space, Qt::NoModifier, false, {{"action", 1}}},
      // Outside a dialog a focused button keeps its own keys.
      {"Return in a window", false, "action", Qt::Key_Return, Qt::NoModifier, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Fenetre f(c.dialogue);
    f.presse(c.focus, c.key, c.modifiers, c.repetee);
    EXPECT_EQ(f.clicks, c.clicks);
    EXPECT_TRUE(f.window->isVisible());
    if (std::string(c.focus) == "texte") {
      EXPECT_EQ(f.texte->toPlainText(), QStringLiteral("\n"));
    }
  }
}

}  // namespace
