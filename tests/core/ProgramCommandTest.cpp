/*
 * Tests how the command line of the player and the editor is parsed into an action and values,
 * then how a start of the player turns it into a checked presentation, page and set of folders.
 * Parsing cases go through lit_ligne_commande, and start cases go through demarrage_programme on a
 * temporary tree built by the fixture, with an installed program folder and a home. A start ends
 * with status -1 when the program goes on, 0 after printing help or version, and 2 on an error,
 * and refused starts are checked to create no folder.
 */
#include "core/ProgramCommand.h"
#include "core/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

#include "TempDir.h"

namespace {

using Action = ProgramCommand::Action;
using Program = ProgramCommand::Program;

// Prepends "prog" as the program's own name, so the listed words are only what follows it.
QStringList args(std::initializer_list<const char*> list) {
  QStringList result{QStringLiteral("prog")};
  for (const char* a : list) result << QString::fromUtf8(a);
  return result;
}

TEST(LitLigneCommande, ReadsBothProgramsOptions) {
  struct Case {
    const char* name;
    Program program;
    QStringList arguments;
    Action action;
    const char* dossier;
    const char* presentation;
    const char* page;
    const char* erreur;  // a part of the French message
  };
  // Each row gives the program, the words after its name, the expected action, folder,
  // presentation and page, and a piece of the error. Qt's own options pass through, "--" makes the
  // next word a presentation even when it looks like an option, and an unknown option ahead of
  // --help yields an error rather than the help.
  const Case cases[] = {
      {"nothing", Program::Lecteur, args({}), Action::Demarre, "", "", "", ""},
      {"a presentation", Program::Lecteur, args({"demo"}), Action::Demarre, "", "demo", "", ""},
      {"a page", Program::Lecteur, args({"--page", "carte.dat", "demo"}), Action::Demarre, "", "demo", "carte.dat", ""},
      {"joined values", Program::Lecteur, args({"demo", "--page=carte.dat", "--dossier=/c"}), Action::Demarre, "/c",
       "demo", "carte.dat", ""},
      {"editor, folder", Program::Editeur, args({"--dossier", "/c", "/c/demo"}), Action::Demarre, "/c", "/c/demo", "",
       ""},
      {"Qt's options are Qt's", Program::Lecteur, args({"-platform", "offscreen", "-reverse", "--style=fusion", "demo"}),
       Action::Demarre, "", "demo", "", ""},
      {"a folder named like an option", Program::Lecteur, args({"--", "--page"}), Action::Demarre, "", "--page", "", ""},
      {"an unknown option before the help", Program::Lecteur, args({"--bof", "--help"}), Action::Erreur, "", "", "", "Option inconnue « --bof »"},
      {"help", Program::Editeur, args({"demo", "-h"}), Action::Aide, "", "", "", ""},
      {"version", Program::Lecteur, args({"--version"}), Action::Version, "", "", "", ""},
      {"unknown", Program::Lecteur, args({"--verifier", "demo"}), Action::Erreur, "", "", "", "Option inconnue « --verifier »"},
      {"two presentations", Program::Lecteur, args({"a", "b"}), Action::Erreur, "", "", "", "Une seule présentation"},
      {"--page without folder", Program::Lecteur, args({"--page", "a.dat"}), Action::Erreur, "", "", "",
       "attend aussi le dossier de la présentation"},
      {"--page without name", Program::Lecteur, args({"demo", "--page"}), Action::Erreur, "", "", "", "attend le nom d’une page"},
      {"--page=", Program::Lecteur, args({"demo", "--page="}), Action::Erreur, "", "", "", "attend le nom d’une page"},
      {"--page in the editor", Program::Editeur, args({"--page", "a.dat", "demo"}), Action::Erreur, "", "", "",
       "ne sert qu’au lecteur"},
      {"--dossier without folder", Program::Editeur, args({"--dossier", "--version"}), Action::Erreur, "", "", "",
       "attend le dossier des présentations"},
      {"--dossier twice", Program::Lecteur, args({"--dossier", "a", "--dossier", "b"}), Action::Erreur, "", "", "",
       "donnée deux fois"},
      {"empty folder", Program::Lecteur, args({""}), Action::Erreur, "", "", "", "est vide"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramCommand command = lit_ligne_commande(c.arguments, c.program);
    EXPECT_EQ(command.action, c.action);
    // The error is matched as a substring, since each row gives only a part of the French message.
    EXPECT_TRUE(command.erreur.contains(QString::fromUtf8(c.erreur))) << command.erreur.toStdString();
    // Folder, presentation and page are compared only for a start; help, version and error rows
    // check the action and message alone.
    if (c.action != Action::Demarre) continue;
    EXPECT_EQ(command.dossierProgramme, QString::fromUtf8(c.dossier));
    EXPECT_EQ(command.presentation, QString::fromUtf8(c.presentation));
    EXPECT_EQ(command.page, QString::fromUtf8(c.page));
  }
}

// A presentation "Demo" with two pages, a folder without descr.txt, and an installed program.
class DemarrageTest : public ::testing::Test {
 protected:
  // The description names the folder "autre" while the presentation lies in Demo, so the
  // presentation found must follow the folder on disk. Scenario holds Carte.dat with a capital,
  // and a carte.dat also sits at the presentation's root, outside scenario.
  DemarrageTest() {
    dir_.write(QStringLiteral("pres/Demo/descr.txt"), "[TITRE_PRESENTATION]Demo|[DOSSIER_PRESENTATION]autre|\r\n");
    dir_.write(QStringLiteral("pres/Demo/scenario/depart.dat"), "[TYPE]page|\r\n");
    dir_.write(QStringLiteral("pres/Demo/scenario/Carte.dat"), "[TYPE]page|\r\n");
    dir_.write(QStringLiteral("pres/Demo/carte.dat"), "[TYPE]page|\r\n");
    dir_.mkdir(QStringLiteral("pres/vide"));
    // Pages that are symbolic links: to a file of the presentation, and out of it.
    dir_.write(QStringLiteral("secret.dat"), "[TYPE]page|\r\n");
    // dedans.dat points at carte.dat, which stays inside the presentation; lien.dat points at a
    // file beside pres, outside it.
    QFile::link(dir_.path() + "pres/Demo/carte.dat", dir_.path() + "pres/Demo/scenario/dedans.dat");
    QFile::link(dir_.path() + "secret.dat", dir_.path() + "pres/Demo/scenario/lien.dat");
    // A program folder with no _ressources beside an empty home, the layout that ProgramFolderTest
    // resolves as an installation.
    dir_.mkdir(QStringLiteral("usr/lib/scenova"));
    dir_.mkdir(QStringLiteral("home"));
  }

  // Starts the player with "scenova3" as its name and each "@" replaced by the temporary path, so
  // "@pres/Demo" becomes an absolute folder; "aide" is the help text, printed as given.
  ProgramStart demarre(QStringList arguments) const {
    arguments.prepend(QStringLiteral("scenova3"));
    for (QString& a : arguments) a.replace(QStringLiteral("@"), dir_.path());
    return demarrage_programme(arguments, Program::Lecteur,
                               {dir_.path() + "usr/lib/scenova", {}, {}, dir_.path() + "home", {}},
                               QStringLiteral("aide"));
  }

  TempDir dir_;
};

TEST_F(DemarrageTest, APresentationAndItsPageAreFoundBeforeAnyWindow) {
  struct Case {
    QStringList arguments;
    const char* page;  // relative to the presentation, "" for none
  };
  // A trailing slash and a path to descr.txt lead to the same presentation. The bare name
  // carte.dat reaches scenario/Carte.dat, not the root's carte.dat, so a bare page is looked up in
  // scenario regardless of letter case; a path through ".." is normalised.
  const Case cases[] = {
      {{"@pres/Demo"}, ""},
      {{"@pres/Demo/"}, ""},
      {{"@pres/Demo/descr.txt"}, ""},
      {{"--page", "carte.dat", "@pres/Demo"}, "scenario/Carte.dat"},
      {{"--page", "@pres/Demo/scenario/Carte.dat", "@pres/Demo"}, "scenario/Carte.dat"},
      {{"--page", "@pres/Demo/scenario/../scenario/depart.dat", "@pres/Demo"}, "scenario/depart.dat"},
      {{"--page", "dedans.dat", "@pres/Demo"}, "scenario/dedans.dat"},  // a link that stays inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const ProgramStart start = demarre(c.arguments);
    // Status -1 means the start goes on.
    ASSERT_EQ(start.status, -1) << start.erreurs.toStdString();
    EXPECT_EQ(start.presentation, dir_.path() + "pres/Demo/");
    EXPECT_EQ(start.page, *c.page ? dir_.path() + "pres/Demo/" + c.page : QString());
    // The presentation's folder stands for the presentations' folder; the settings stay the user's.
    EXPECT_EQ(start.dossiers.programme, dir_.path() + "pres/");
    // The defaults still come from the home's Scenova folder, not from pres.
    EXPECT_EQ(start.dossiers.defaut, dir_.path() + "home/Scenova/_ressources/defaut/");
  }
}

TEST_F(DemarrageTest, BadValuesEndWithStatusTwoAndCreateNothing) {
  struct Case {
    QStringList arguments;
    const char* erreur;
  };
  // carte.dat at the presentation's root is refused both by full path and as "../carte.dat"
  // relative to scenario. The word scenario given as a page is looked up inside scenario and
  // reported missing.
  const Case cases[] = {
      {{"@pres/absente"}, "n’existe pas"},
      {{"@pres/vide"}, "n’est pas une présentation"},
      {{"@pres/Demo/scenario/depart.dat"}, "n’est ni le dossier d’une présentation ni son fichier descr.txt"},
      {{"--page", "absente.dat", "@pres/Demo"}, "La page « absente.dat » n’existe pas"},
      {{"--page", "@pres/Demo/carte.dat", "@pres/Demo"}, "n’est pas dans le dossier scenario"},
      {{"--page", "../carte.dat", "@pres/Demo"}, "n’est pas dans le dossier scenario"},
      {{"--page", "scenario", "@pres/Demo"}, "n’existe pas"},
      {{"--dossier", "@absent", "@pres/Demo"}, "n’existe pas"},
      {{"--bof"}, "Voyez « scenova3 --help »"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const ProgramStart start = demarre(c.arguments);
    // Every refusal ends with status 2 and nothing to print.
    EXPECT_EQ(start.status, 2);
    EXPECT_TRUE(start.sortie.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(start.erreurs).contains(QString::fromUtf8(c.erreur))) << start.erreurs.toStdString();
  }
  // The installed program makes home/Scenova at a first start, so its absence shows that each
  // refusal came before that step.
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + "home/Scenova"));
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + "absent"));
}

// A page played from the command line is one of the presentation's own, as a web export has it:
// a symbolic link out of the presentation is refused.
TEST_F(DemarrageTest, APageOutOfThePresentationIsRefused) {
  // The link is refused whether named bare or by its full path, though its own path lies in
  // scenario.
  for (const char* page : {"lien.dat", "@pres/Demo/scenario/lien.dat"}) {
    SCOPED_TRACE(page);
    const ProgramStart start = demarre({"--page", page, "@pres/Demo"});
    EXPECT_EQ(start.status, 2);
    EXPECT_TRUE(start.presentation.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(start.erreurs).contains(QStringLiteral("mène hors de la présentation")))
        << start.erreurs.toStdString();
  }
}

// Something there of the wrong kind is named for what it is, not said to be missing.
TEST_F(DemarrageTest, WhatIsThereButIsNoPageOrPresentationIsNamed) {
  // A folder and a FIFO given a page's name, a dangling link in scenario, and a FIFO and a
  // dangling link where a presentation is named.
  dir_.mkdir(QStringLiteral("pres/Demo/scenario/dossier.dat"));
  ASSERT_EQ(mkfifo(QFile::encodeName(dir_.path() + "pres/Demo/scenario/tube.dat").constData(), 0600), 0);
  ASSERT_EQ(mkfifo(QFile::encodeName(dir_.path() + "pres/tube").constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(dir_.path() + "absente.dat", dir_.path() + "pres/Demo/scenario/casse.dat"));
  ASSERT_TRUE(QFile::link(dir_.path() + "absent", dir_.path() + "pres/casse"));
  struct Case {
    QStringList arguments;
    const char* erreur;
  };
  const Case cases[] = {
      {{"--page", "dossier.dat", "@pres/Demo"}, "est un dossier, pas une page"},
      {{"--page", "tube.dat", "@pres/Demo"}, "est un tube nommé (FIFO), pas une page"},
      {{"--page", "casse.dat", "@pres/Demo"}, "est un lien symbolique vers un fichier qui n’existe pas"},
      {{"@pres/tube"}, "est un tube nommé (FIFO), pas le dossier d’une présentation"},
      {{"@pres/casse"}, "est un lien symbolique vers un dossier qui n’existe pas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const ProgramStart start = demarre(c.arguments);
    EXPECT_EQ(start.status, 2);
    EXPECT_TRUE(start.presentation.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(start.erreurs).contains(QString::fromUtf8(c.erreur))) << start.erreurs.toStdString();
    // The message must name the kind found, not fall back on the plain missing-file one.
    EXPECT_FALSE(start.erreurs.contains("n’existe pas dans")) << start.erreurs.toStdString();
  }
}

// The help names what each option takes in French words only.
TEST(AideLecteur, NamesValuesInFrench) {
  const QString aide = aide_lecteur();
  // Matches each run of three or more capitals and underscores standing as a word, such as the
  // name of an option's value.
  QRegularExpressionMatchIterator mots = QRegularExpression(QStringLiteral("\\b[A-Z][A-Z_]{2,}\\b")).globalMatch(aide);
  while (mots.hasNext()) {
    const QString mot = mots.next().captured();
    // Only the three French names are allowed.
    EXPECT_TRUE(mot == u"DOSSIER" || mot == u"FICHIER" || mot == u"SCENOVA_DOSSIER") << mot.toStdString();
  }
}

TEST_F(DemarrageTest, HelpAndVersionPrintAndEnd) {
  ProgramStart start = demarre({"--help"});
  EXPECT_EQ(start.status, 0);
  // The help text handed to the start is printed unchanged, with status 0.
  EXPECT_EQ(start.sortie, QByteArray("aide"));
  start = demarre({"--version"});
  EXPECT_EQ(start.status, 0);
  EXPECT_EQ(start.sortie, QStringLiteral("scenova3 (Scenova) %1\n").arg(version_programmes()).toUtf8());
  EXPECT_FALSE(version_programmes().isEmpty());
  // Neither help nor version makes the user's folder.
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + "home/Scenova"));
}

TEST_F(DemarrageTest, TheFirstStartMakesTheUsersFolder) {
  // With no arguments, an installed program falls back on home/Scenova and creates its
  // _ressources/defaut at this first start.
  const ProgramStart start = demarre({});
  ASSERT_EQ(start.status, -1) << start.erreurs.toStdString();
  EXPECT_EQ(start.dossiers.programme, dir_.path() + "home/Scenova/");
  EXPECT_TRUE(QFileInfo(dir_.path() + "home/Scenova/_ressources/defaut").isDir());
}

}  // namespace
