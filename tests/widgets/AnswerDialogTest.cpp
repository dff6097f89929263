#include <gtest/gtest.h>

#include "WidgetTesting.h"
#include "widgets/AnswerDialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include <functional>
#include <vector>

using namespace WidgetTesting;

namespace {

// A dialog on the base, with an "&Ok" that answers "oui", and a reject() that counts its calls
// as a dialog whose reject() asks or restores first would.
class Dialogue : public AnswerDialog {
 public:
  explicit Dialogue(const QString& closeBox, bool escapeCancels = true) : AnswerDialog(nullptr) {
    setCloseBoxAnswer(closeBox);
    setEscapeCancels(escapeCancels);
    cancelButton(this);
    connect(button(QStringLiteral("btn_ok"), QStringLiteral("&Ok"), this), &QPushButton::clicked, this,
            [this] { confirm(QStringLiteral("oui")); });
  }
  void keep(const QPoint& place, std::function<void(const QPoint&)> kept) { keepPlace(place, std::move(kept)); }
  void reject() override {
    ++rejects;
    AnswerDialog::reject();
  }
  int rejects = 0;
};

void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(w, &event);
}

void click(QWidget* d, const char* name) { d->findChild<QPushButton*>(QString::fromUtf8(name))->click(); }

class AnswerDialogTest : public WidgetTest {};

TEST_F(AnswerDialogTest, EachWayOutGivesItsAnswer) {
  const struct {
    const char* how;
    QString closeBox;
    std::function<void(Dialogue&)> act;
    QString answer;
    bool visible;
  } cases[] = {
      {"Ok", "demande", [](Dialogue& d) { click(&d, "btn_ok"); }, "oui", false},
      {"Annuler", "demande", [](Dialogue& d) { click(&d, "btn_annuler"); }, "", false},
      {"Escape", "demande", [](Dialogue& d) { press(&d, Qt::Key_Escape); }, "", false},
      {"close box", "demande", [](Dialogue& d) { d.close(); }, "demande", false},
      {"close box, no answer set", "", [](Dialogue& d) { d.close(); }, "", false},
      // Only a bare Escape cancels; with a modifier it is some other key and the dialog stays.
      {"Shift+Escape", "demande", [](Dialogue& d) { press(&d, Qt::Key_Escape, Qt::ShiftModifier); }, "demande", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Dialogue d(c.closeBox);
    d.show();
    c.act(d);
    EXPECT_EQ(d.reponse(), c.answer);
    EXPECT_EQ(d.isVisible(), c.visible);
  }
}

// A dialog that lets Escape reach reject() gets the call, and so the chance to ask or restore.
TEST_F(AnswerDialogTest, EscapeReachesRejectWhenTheDialogAsksForIt) {
  for (const bool cancels : {true, false}) {
    SCOPED_TRACE(cancels);
    Dialogue d(QStringLiteral("demande"), cancels);
    d.show();
    press(&d, Qt::Key_Escape);
    EXPECT_EQ(d.rejects, 1);
    EXPECT_FALSE(d.isVisible());
    // The base empties the answer itself; otherwise the answer is the dialog's to decide.
    EXPECT_EQ(d.reponse(), cancels ? QString() : QStringLiteral("demande"));
  }
}

// The kept place is where the window opens, and the place it has when it closes is handed on
// once, however often the dialog closes.
TEST_F(AnswerDialogTest, AKeptPlaceIsHandedOnOnce) {
  std::vector<QPoint> kept;
  Dialogue d{QString()};
  d.keep(QPoint(40, 30), [&kept](const QPoint& p) { kept.push_back(p); });
  EXPECT_EQ(d.pos(), QPoint(40, 30));
  d.show();
  d.move(50, 60);
  click(&d, "btn_annuler");
  d.show();
  d.move(70, 80);
  d.close();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0], QPoint(50, 60));
}

}  // namespace
