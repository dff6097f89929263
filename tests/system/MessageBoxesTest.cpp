/*
 * Checks that MessageBoxes shows real modal QMessageBox dialogs with the title, text, icon and
 * buttons asked for. Each dialog blocks in its own event loop. So answerNextBox queues a
 * zero-delay timer that fires inside that loop, records the active modal box into SeenBox and
 * clicks the chosen button. It must be called before confirm or tell.
 */
#include "widgets/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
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
  QTimer::singleShot(0, [seen, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A failed ASSERT only leaves this lambda, so when no box is shown nothing is recorded and
    // seen.shown stays false for the test to catch.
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
    EXPECT_EQ(seen.buttons, (QStringList{"Annuler", "OK"}));
  }
}

TEST(MessageBoxes, TellShowsTheIconAskedFor) {
  // With a null parent the box is still found, because answerNextBox looks for the application's
  // active modal widget.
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
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
  }
}

}  // namespace
