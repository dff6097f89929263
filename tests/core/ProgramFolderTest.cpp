/*
 * Tests how the presentations', resources', defaults' and shared folders are chosen from where the
 * programs lie, the --dossier option, the SCENOVA_DOSSIER variable and the home, and how the
 * user's folder is then filled. resolveProgramFolder only decides and reports a French error,
 * creating nothing. prepareProgramFolder takes its result and fills a user's folder under home
 * with the demo and defaults, leaving given and portable folders alone. The fixture builds a
 * portable folder, an installation and its shared folder in a temporary tree.
 */
#include "core/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "TempDir.h"
#include "WithoutRootPowers.h"

namespace {

// A portable program folder, an installation (programs in usr/lib/scenova, shipped files in
// usr/share/scenova), a home, a class's shared folder and a plain file.
class ProgramFolderTest : public ::testing::Test {
 protected:
  ProgramFolderTest() {
    dir_.mkdir(QStringLiteral("portable/_ressources/defaut"));
    dir_.mkdir(QStringLiteral("usr/lib/scenova"));
    dir_.write(QStringLiteral("usr/share/scenova/_ressources/pointeur.cur"), "cur");
    dir_.write(QStringLiteral("usr/share/scenova/_ressources/defaut/TITRE.TXT"), "[TYPE]titre|\r\n");
    dir_.write(QStringLiteral("usr/share/scenova/demo/descr.txt"), kDescr);
    dir_.write(QStringLiteral("usr/share/scenova/demo/scenario/depart.dat"), "[TYPE]page|\r\n");
    dir_.mkdir(QStringLiteral("home"));
    dir_.mkdir(QStringLiteral("classe"));
    dir_.write(QStringLiteral("fichier"), "x");
  }

  // Turns a path relative to the temporary tree into an absolute one.
  QString p(const char* relative) const { return dir_.path() + QString::fromUtf8(relative); }

  // An installed program with no option, no variable and the fixture's home.
  ProgramFolderRequest installed() const {
    return {p("usr/lib/scenova"), {}, {}, p("home"), {}};
  }

  // Holds a byte outside ASCII, so that the copy made at first start can be compared byte for
  // byte.
  static constexpr const char* kDescr = "[VERSION]3|[TITRE_PRESENTATION]D\xe9mo|[DOSSIER_PRESENTATION]demo|\r\n";
  TempDir dir_;
};

TEST_F(ProgramFolderTest, FoldersFollowWhereTheProgramsAreAndWhatIsGiven) {
  struct Case {
    const char* name;
    const char* programDir;
    const char* option;
    const char* environment;
    const char* programme;
    const char* ressources;
    const char* defaut;
    const char* partage;
    bool dossierUtilisateur;
  };
  // A portable folder keeps its own resources and shared folder even under --dossier, which moves
  // only the presentations and defaults. For an installation the variable is used and --dossier
  // wins over it, and only the plain installation marks the folder as the user's, under
  // home/Scenova.
  const Case cases[] = {
      // A program folder with _ressources/ is the presentations' folder, whatever the environment says.
      {"portable", "portable", "", "classe", "portable/", "portable/_ressources/", "portable/_ressources/defaut/",
       "portable/", false},
      {"portable, --dossier", "portable", "classe", "", "classe/", "portable/_ressources/",
       "classe/_ressources/defaut/", "portable/", false},
      {"installed", "usr/lib/scenova", "", "", "home/Scenova/", "usr/share/scenova/_ressources/",
       "home/Scenova/_ressources/defaut/", "usr/share/scenova/", true},
      {"installed, SCENOVA_DOSSIER", "usr/lib/scenova", "", "classe", "classe/", "usr/share/scenova/_ressources/",
       "classe/_ressources/defaut/", "usr/share/scenova/", false},
      {"installed, --dossier wins", "usr/lib/scenova", "classe/", "home", "classe/", "usr/share/scenova/_ressources/",
       "classe/_ressources/defaut/", "usr/share/scenova/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolderRequest request{p(c.programDir), {}, {}, p("home"), {}};
    // Option and variable stay unset when a row gives none.
    if (*c.option) request.dossierOption = p(c.option);
    if (*c.environment) request.environment = p(c.environment);
    const ProgramFolder folder = resolveProgramFolder(request);
    ASSERT_TRUE(folder.ok()) << folder.erreur.toStdString();
    EXPECT_EQ(folder.dossiers.programme, p(c.programme));
    EXPECT_EQ(folder.dossiers.ressources, p(c.ressources));
    EXPECT_EQ(folder.dossiers.defaut, p(c.defaut));
    EXPECT_EQ(folder.dossiers.partage, p(c.partage));
    EXPECT_EQ(folder.dossierUtilisateur, c.dossierUtilisateur);
  }
  // home/Scenova, chosen by the plain installed row, is still absent after every resolve.
  EXPECT_FALSE(QFileInfo::exists(p("home/Scenova"))) << "resolving creates nothing";
}

TEST_F(ProgramFolderTest, BadFoldersAreRefusedInFrenchAndNothingIsCreated) {
  // home2 is a plain file, so a home given as a file can be tried.
  QFile::copy(p("fichier"), p("home2"));
  struct Case {
    const char* name;
    const char* option;
    const char* environment;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"--dossier missing", "absent", "", "home", "« %1absent » (option --dossier) n’existe pas"},
      {"--dossier is a file", "fichier", "", "home", "« %1fichier » (option --dossier) n’est pas un dossier"},
      {"SCENOVA_DOSSIER missing", "", "absent", "home", "« %1absent » (variable SCENOVA_DOSSIER) n’existe pas"},
      {"SCENOVA_DOSSIER is a file", "", "fichier", "home", "(variable SCENOVA_DOSSIER) n’est pas un dossier"},
      {"no home", "", "", "", "Le dossier personnel est introuvable"},
      {"home is a file", "", "", "home2", "Le dossier personnel est introuvable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolderRequest request = installed();
    request.home = *c.home ? p(c.home) : QString();
    if (*c.option) request.dossierOption = p(c.option);
    if (*c.environment) request.environment = p(c.environment);
    const ProgramFolder folder = resolveProgramFolder(request);
    EXPECT_FALSE(folder.ok());
    // Each expected message holds %1 for the temporary path, so the full quoted path must appear.
    EXPECT_TRUE(folder.erreur.contains(QString::fromUtf8(c.expected).arg(dir_.path())))
        << folder.erreur.toStdString();
  }
  // A plain file where the user's folder belongs is refused as not a folder.
  dir_.write(QStringLiteral("home/Scenova"), "a file where the folder goes");
  const ProgramFolder folder = resolveProgramFolder(installed());
  EXPECT_TRUE(folder.erreur.contains(QStringLiteral("n’est pas un dossier"))) << folder.erreur.toStdString();
  // The missing folders named in the rows were not created.
  EXPECT_FALSE(QFileInfo::exists(p("absent")));
}

TEST_F(ProgramFolderTest, AFolderGivenMustTakeNewFiles) {
  const QString lecture = dir_.mkdir(QStringLiteral("lecture"));
  // Leaves the folder readable but not writable by its owner.
  QFile::setPermissions(lecture, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // Root writes regardless of permissions, so the check runs with root's powers dropped. A
  // negative result means they could not be dropped; the lambda's true is expected back as 1.
  const int held = withoutRootPowers([&] {
    ProgramFolderRequest request = installed();
    request.dossierOption = lecture;
    const ProgramFolder folder = resolveProgramFolder(request);
    return !folder.ok() && folder.erreur.contains(QStringLiteral("ne peut pas être modifié"));
  });
  // Write permission is given back before any skip or check, so the folder is restored whatever
  // the outcome.
  QFile::setPermissions(lecture, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (held < 0) GTEST_SKIP() << "no user namespace to drop root's powers in";
  EXPECT_EQ(held, 1);
}

TEST_F(ProgramFolderTest, TheUsersFolderIsMadeOnceWithTheDemoAndTheDefaults) {
  const ProgramFolder folder = resolveProgramFolder(installed());
  QString erreur;
  // The first preparation copies the demo and the defaults from usr/share/scenova into
  // home/Scenova.
  ASSERT_TRUE(prepareProgramFolder(folder, &erreur)) << erreur.toStdString();
  QFile descr(p("home/Scenova/demo/descr.txt"));
  ASSERT_TRUE(descr.open(QIODevice::ReadOnly));
  EXPECT_EQ(descr.readAll(), QByteArray(kDescr)) << "the demo is copied byte for byte";
  EXPECT_TRUE(QFileInfo(p("home/Scenova/demo/scenario/depart.dat")).isFile());
  EXPECT_TRUE(QFileInfo(p("home/Scenova/_ressources/defaut/TITRE.TXT")).isFile());
  // Other resources, such as the cursor file, are not copied, since they are read from the shared
  // folder.
  EXPECT_FALSE(QFileInfo::exists(p("home/Scenova/_ressources/pointeur.cur"))) << "read from the shared folder";

  // What the user changed stays as it is; the demo deleted is not brought back, the settings'
  // folder is.
  QDir(p("home/Scenova/demo")).removeRecursively();
  dir_.write(QStringLiteral("home/Scenova/_ressources/defaut/TITRE.TXT"), "mine");
  // A second preparation copies nothing over the user's changes and leaves the deleted demo gone.
  ASSERT_TRUE(prepareProgramFolder(folder, &erreur));
  EXPECT_FALSE(QFileInfo::exists(p("home/Scenova/demo")));
  QFile titre(p("home/Scenova/_ressources/defaut/TITRE.TXT"));
  ASSERT_TRUE(titre.open(QIODevice::ReadOnly));
  EXPECT_EQ(titre.readAll(), QByteArray("mine"));
  QDir(p("home/Scenova/_ressources")).removeRecursively();
  // Only once _ressources itself is gone are the defaults copied again.
  ASSERT_TRUE(prepareProgramFolder(folder, &erreur));
  EXPECT_TRUE(QFileInfo(p("home/Scenova/_ressources/defaut/TITRE.TXT")).isFile());
}

TEST_F(ProgramFolderTest, FoldersGivenAndPortableFoldersAreLeftAsTheyAre) {
  for (ProgramFolderRequest request : {ProgramFolderRequest{p("usr/lib/scenova"), p("classe"), {}, p("home"), {}},
                                       ProgramFolderRequest{p("usr/lib/scenova"), {}, p("classe"), p("home"), {}},
                                       ProgramFolderRequest{p("portable"), {}, {}, p("home"), {}}}) {
    QString erreur;
    EXPECT_TRUE(prepareProgramFolder(resolveProgramFolder(request), &erreur));
  }
  // A folder given by option or variable and a portable folder are never filled: classe stays
  // empty, no home/Scenova appears, and portable keeps only _ressources.
  EXPECT_TRUE(QDir(p("classe")).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(p("home/Scenova")));
  EXPECT_EQ(QDir(p("portable")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"_ressources"});
}

TEST(SharedDir, BesideTheProgramsFolder) {
  // The trailing lib/scenova becomes share/scenova under the same parent, and a trailing slash is
  // dropped.
  EXPECT_EQ(sharedDirFor(QStringLiteral("/usr/lib/scenova")), QStringLiteral("/usr/share/scenova"));
  EXPECT_EQ(sharedDirFor(QStringLiteral("/opt/x/lib/scenova/")), QStringLiteral("/opt/x/share/scenova"));
}

}  // namespace
