#include "check/PresentationChecker.h"
#include "check/PresentationFixture.h"

#include <gtest/gtest.h>

namespace {

QStringList codes(const Report& report) {
  QStringList list;
  for (const Finding& f : report.constats()) list << f.page + u':' + f.code;
  return list;
}

// A page given by its records stands for its file, even one not written yet; the files stay as
// they are.
TEST(CheckOptions, APageGivenByItsRecordsIsCheckedInPlaceOfItsFile) {
  const struct {
    const char* name;
    const char* page;
    // Changes the fixture's records before they are written; the given page's records after.
    std::function<void(PresentationFixture&)> ecrit;
    std::function<QStringList(const PresentationFixture&)> donnee;
    QStringList attendus;
  } cases[] = {
      {"the file is broken, the canvas is not", "suite.dat",
       [](PresentationFixture& p) { p.suite[1].replace(QStringLiteral("depart.dat"), QStringLiteral("absente.dat")); },
       [](const PresentationFixture& p) {
         QStringList r = p.suite;
         r[1].replace(QStringLiteral("absente.dat"), QStringLiteral("depart.dat"));
         return r;
       },
       {}},
      {"the canvas is broken, the file is not", "suite.dat", [](PresentationFixture&) {},
       [](const PresentationFixture& p) {
         QStringList r = p.suite;
         r[1].replace(QStringLiteral("depart.dat"), QStringLiteral("absente.dat"));
         return r;
       },
       {"suite.dat:page-manquante"}},
      {"a new page, not saved, that depart.dat links to", "nouvelle.dat",
       [](PresentationFixture& p) {
         p.depart << QStringLiteral("[TYPE]lien page|[BTN_X]200|[BTN_Y]500|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|"
                                    "[FICHIER_PAGE]nouvelle.dat|");
       },
       [](const PresentationFixture&) {
         return QStringList{QStringLiteral("[TYPE]page|[FICHIER_PAGE]nouvelle.dat|[LARGEUR]800|[HAUTEUR]600|"),
                            QStringLiteral("[TYPE]vignette|[FICHIER_VIGNETTE]absente.png|[X]10|[Y]10|[LARGEUR]50|[HAUTEUR]50|")};
       },
       {"nouvelle.dat:image-manquante"}},
      {"a new page that nothing links to", "seule.dat", [](PresentationFixture&) {},
       [](const PresentationFixture&) {
         return QStringList{QStringLiteral("[TYPE]page|[FICHIER_PAGE]seule.dat|[LARGEUR]800|[HAUTEUR]600|")};
       },
       {"seule.dat:page-non-atteinte"}},
  };
  for (const auto& c : cases) {
    PresentationFixture p;
    c.ecrit(p);
    p.ecrit();
    const QByteArray fichiers = p.tmp.read(QStringLiteral("essai/scenario/suite.dat"));
    CheckOptions options;
    options.page = QString::fromLatin1(c.page);
    options.enregistrements = c.donnee(p);
    const EditorCheckResult r = verifie_presentation(p.dossier, options);
    ASSERT_TRUE(r.resultat.lu) << c.name;
    EXPECT_FALSE(r.interrompu) << c.name;
    EXPECT_EQ(codes(r.resultat.rapport), c.attendus) << c.name;
    EXPECT_EQ(p.tmp.read(QStringLiteral("essai/scenario/suite.dat")), fichiers) << c.name;
    EXPECT_FALSE(QFile::exists(p.chemin(QStringLiteral("scenario/") + options.page)) && options.page != u"suite.dat")
        << c.name;
  }
}

// A finding about a whole page names no object, even after a page whose last record was an
// object (the report window outlines the object of a finding).
TEST(CheckOptions, AFindingAboutAWholePageNamesNoObject) {
  PresentationFixture p;
  p.apres.insert(QStringLiteral("scenario/oubliee.dat"),
                 "[TYPE]page|[FICHIER_PAGE]oubliee.dat|[LARGEUR]800|[HAUTEUR]600|\r\n[TYPE]inconnu|\r\n");
  p.ecrit();
  const CheckResult r = verifie_presentation(p.dossier);
  QStringList vus;
  for (const Finding& f : r.rapport.constats()) {
    vus << f.code;
    EXPECT_TRUE(f.object.kind.isEmpty()) << f.code.toStdString();
    EXPECT_EQ(f.object.record, -1) << f.code.toStdString();
  }
  EXPECT_EQ(vus, QStringList({"page-non-atteinte", "genre-inconnu"}));
}

// The progression hears of each page before it is read, and may stop the check: the pages read
// until then are reported, the unused files (known only at the end) are not.
TEST(CheckOptions, TheProgressionFollowsThePagesAndMayStopTheCheck) {
  for (const int arret : {0, 1, -1}) {
    PresentationFixture p;
    p.depart[2].replace(QStringLiteral("TEXTE.TXT"), QStringLiteral("absent.txt"));
    p.suite[1].replace(QStringLiteral("depart.dat"), QStringLiteral("absente.dat"));
    p.ecrit();
    p.fichier(QStringLiteral("son/vieux.wav"), "x");
    QList<std::pair<int, int>> appels;
    CheckOptions options;
    options.progression = [&](int faites, int total) {
      appels.append({faites, total});
      return faites != arret;
    };
    const EditorCheckResult r = verifie_presentation(p.dossier, options);
    const QStringList tout{"depart.dat:texte-manquant", "suite.dat:page-manquante", ":fichier-inutilise",
                           ":fichier-inutilise"};
    EXPECT_EQ(r.interrompu, arret >= 0) << arret;
    EXPECT_EQ(codes(r.resultat.rapport), arret < 0 ? tout : tout.mid(0, arret)) << arret;
    QList<std::pair<int, int>> attendus;
    for (int i = 0; i <= (arret < 0 ? 1 : arret); ++i) attendus.append({i, 2});
    EXPECT_EQ(appels, attendus) << arret;
  }
}

}  // namespace
