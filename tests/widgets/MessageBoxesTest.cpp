/*
 * Tests the message-box prompts by answering each modal box from a zero-delay timer. The timer
 * records the box's title, text, icon and button labels before pressing a button, and the test
 * then checks the boolean the prompt returns. The timer must be set before the prompt is called,
 * because the prompt blocks until the box closes.
 */
#include "widgets/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// What the next modal message box showed, and which button was pressed on it.
struct SeenBox {
  bool shown = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
};

// Presses `button` on the next modal message box once it shows, after recording it.
void answerNextBox(SeenBox* seen, QMessageBox::StandardButton button) {
  // A zero timeout fires from the event loop the box runs while it is modal, so
  // activeModalWidget() is the box by then.
  QTimer::singleShot(0, [seen, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A failing ASSERT here only returns from the lambda, not from the test.
    ASSERT_NE(box, nullptr);
    *seen = {true, box->windowTitle(), box->text(), box->icon(), {}};
    for (QAbstractButton* b : box->buttons()) seen->buttons << b->text();
    // Sorting makes the comparison independent of the order in which the platform lays out the
    // buttons.
    seen->buttons.sort();
    box->button(button)->click();
  });
}

TEST(MessageBoxes, ConfirmAsksWithOkAndAnnuler) {
  QWidget window;
  MessageBoxes boxes(&window);
  const struct {
    QMessageBox::StandardButton pressed;
    bool answer;
  } cases[] = {{QMessageBox::Ok, true}, {QMessageBox::Cancel, false}};
  for (const auto& c : cases) {
    SeenBox seen;
    answerNextBox(&seen, c.pressed);
    EXPECT_EQ(boxes.confirm(QStringLiteral("Scenova"), QStringLiteral("Lancer le jeu ?")), c.answer);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("Scenova"));
    EXPECT_EQ(seen.text, QStringLiteral("Lancer le jeu ?"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    // Cancel is expected as "Annuler", so Qt's button texts must come out in French.
    EXPECT_EQ(seen.buttons, (QStringList{"Annuler", "OK"}));
  }
}

// A Yes/No question: "Non" is the default button, so Enter answers no; Escape is a no too.
TEST(MessageBoxes, AskAsksWithOuiAndNonNonBeingTheDefault) {
  QWidget window;
  MessageBoxes boxes(&window);
  const struct {
    QMessageBox::StandardButton pressed;
    bool answer;
  } cases[] = {{QMessageBox::Yes, true}, {QMessageBox::No, false}};
  for (const auto& c : cases) {
    SeenBox seen;
    answerNextBox(&seen, c.pressed);
    EXPECT_EQ(boxes.ask(QStringLiteral("Scenova"), QStringLiteral("Remplacer le fichier ?")), c.answer);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QStringLiteral("Remplacer le fichier ?"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons.size(), 2);
  }
  bool defaultIsNo = false;
  QTimer::singleShot(0, [&defaultIsNo] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // Reads the default button instead of pressing one, then closes the box with reject() as
    // Escape would; ask() must then return false.
    defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
    box->reject();
  });
  EXPECT_FALSE(boxes.ask(QStringLiteral("Scenova"), QStringLiteral("Remplacer le fichier ?")));
  EXPECT_TRUE(defaultIsNo);
}

TEST(MessageBoxes, TellShowsTheIconAskedFor) {
  // With a null parent the box is still found through activeModalWidget().
  MessageBoxes boxes(nullptr);
  const struct {
    UserPrompts::Icon icon;
    QMessageBox::Icon shown;
  } cases[] = {{UserPrompts::Icon::Information, QMessageBox::Information},
               {UserPrompts::Icon::Warning, QMessageBox::Warning},
               {UserPrompts::Icon::Critical, QMessageBox::Critical}};
  for (const auto& c : cases) {
    SeenBox seen;
    answerNextBox(&seen, QMessageBox::Ok);
    boxes.tell(QStringLiteral("Scenova - Problème"), QStringLiteral("Fichier non trouvé"), c.icon);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("Scenova - Problème"));
    EXPECT_EQ(seen.text, QStringLiteral("Fichier non trouvé"));
    EXPECT_EQ(seen.icon, c.shown);
    // tell() offers a single button whatever the icon.
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
  }
}

}  // namespace
