#include "WidgetTesting.h"
#include "widgets/AccessKeyMenu.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A menu like the file menu: two entries share the access key E, one of them disabled.
struct Menu {
  AccessKeyMenu menu{QStringLiteral("&Fichier")};
  QAction* ouvrir = menu.addAction(QStringLiteral("Ouvrir un projet &existant"));
  QAction* separateur = menu.addSeparator();
  QAction* enregistrer = menu.addAction(QStringLiteral("&Enregistrer la page écran"));
  QAction* quitter = menu.addAction(QStringLiteral("&Quitter"));

  // Opens the menu and presses a key; the actions triggered.
  QList<QAction*> press(char key) {
    QList<QAction*> triggered;
    QObject::connect(&menu, &QMenu::triggered, [&](QAction* a) { triggered << a; });
    menu.popup(QPoint(0, 0));
    QTest::keyClick(&menu, key);
    menu.close();
    return triggered;
  }
};

using AccessKeyMenuTest = WidgetTesting::WidgetTest;

TEST_F(AccessKeyMenuTest, AKeyActsOnTheOnlyEnabledEntryThatHasIt) {
  const struct {
    const char* name;
    bool enregistrerEnabled;
    char key;
    int triggered;  // index of the action expected, -1 for none
  } cases[] = {
      {"the shared key with the other entry disabled", false, 'e', 0},
      {"the shared key with both enabled moves the highlight only", true, 'e', -1},
      {"a key of its own", true, 'q', 2},
      {"a key nobody has", false, 'z', -1},
  };
  for (const auto& c : cases) {
    Menu m;
    m.enregistrer->setEnabled(c.enregistrerEnabled);
    const QList<QAction*> actions{m.ouvrir, m.enregistrer, m.quitter};
    const QList<QAction*> expected = c.triggered < 0 ? QList<QAction*>{} : QList<QAction*>{actions[c.triggered]};
    EXPECT_EQ(m.press(c.key), expected) << c.name;
  }
}

}  // namespace
