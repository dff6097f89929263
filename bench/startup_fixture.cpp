// Writes the start-up measurement's presentation into a program folder: a start page with a
// 1600×1200 JPEG background, a shadowed title, a 30 KB text zone, a 640×480 thumbnail and 20
// symbol buttons.
//   startup_fixture <program-folder>
#include "BenchFixture.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) return 2;
  BenchPresentation presentation(QString::fromLocal8Bit(argv[1]));
  const QString depart = presentation.pageComplete();
  QStringList records = lit_lignes(depart);
  for (int i = 0; i < 20; ++i)
    records.append(BenchPresentation::set(
        ecrit_champ(QStringLiteral("[BTN_X]"), enreg_defaut(QStringLiteral("lien page")), QString::number(700 + i % 10 * 60)),
        {{"[BTN_Y]", i < 10 ? "950" : "1020"}, {"[BTN_ASPECT]", "symbole"}, {"[FICHIER_PAGE]", "depart.dat"}}));
  return ecrit_lignes(depart, records) ? 0 : 1;
}
