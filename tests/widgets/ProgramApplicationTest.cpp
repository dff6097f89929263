/*
 * Builds the application object from a minimal argument list and checks that Qt's own button
 * texts, the default locale and shortcut names come out in French.
 */
#include "widgets/ProgramApplication.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The application object made as the programs make it: Qt's own texts are French, whenever
// they are first needed.
TEST(ProgramApplication, QtsOwnTextsAreFrench) {
  QTranslator french;
  if (!french.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    GTEST_SKIP() << "Qt's French translations are not installed";
  // QApplication keeps a reference to argc and uses argv, so both must outlive app; here they stay
  // on the stack for the whole test.
  int argc = 1;
  char name[] = "scenova";
  char* argv[] = {name, nullptr};
  ProgramApplication app(argc, argv);

  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(QLocale().language(), QLocale::French);
  QMessageBox box(QMessageBox::Question, QStringLiteral("Editeur - Scenova"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QStringList buttons;
  for (QAbstractButton* b : box.buttons()) buttons << b->text();
  buttons.sort();
  EXPECT_EQ(buttons, QStringList({QStringLiteral("&Non"), QStringLiteral("&Oui"), QStringLiteral("Annuler")}));
  // The French catalogue keeps "Ctrl" as it is, so the native text stays Ctrl+S.
  EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+S"));
}

}  // namespace
