/*
 * Checks the path helpers: parent folders, name parts and literal replacement. It also checks
 * finding a bare file name in a folder and whether a path lies in a folder once symbolic links are
 * followed. Last, it checks the folders Dossiers derives from a program folder and a project
 * record.
 */
#include "core/Dossiers.h"
#include "core/Paths.h"
#include "core/RecordFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

// The parent keeps its trailing separator, and a root, Windows or Unix, is its own parent.
TEST(DossierParent, KeepsTheRoot) {
  const struct {
    const char* path;
    const char* parent;
  } cases[] = {
      {"C:\\a\\b\\", "C:\\a\\"}, {"C:\\a\\b", "C:\\a\\"}, {"C:\\a", "C:\\"}, {"C:\\", "C:\\"},
      {"/a/b/", "/a/"},          {"/a/b", "/a/"},         {"/a", "/"},      {"/", "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(dossier_parent(QString::fromUtf8(c.path)), QString::fromUtf8(c.parent));
}

// extrait_nom cuts at the first dot before it drops the folder, so "C:\mes.docs\page2.dat" gives
// "mes". It also keeps the outer blanks (" calc") that extrait_fichier trims. A drive prefix with
// no separator, as in "C:depart.dat", is dropped too.
TEST(ExtraitNomEtFichier, NameParts) {
  const struct {
    const char* path;
    const char* nom;      // extrait_nom: up to the first dot, folder removed
    const char* fichier;  // extrait_fichier: the whole name, folder and outer blanks removed
  } cases[] = {
      {"C:\\mes.docs\\page2.dat", "mes", "page2.dat"},
      {"/p/scenario/page_2.dat", "page_2", "page_2.dat"},
      {"C:depart.dat", "depart", "depart.dat"},
      {"depart", "depart", "depart"},
      {"C:\\a\\b.exe", "b", "b.exe"},
      {"/a/b.exe", "b", "b.exe"},
      {" calc.exe ", " calc", "calc.exe"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(extrait_nom(QString::fromUtf8(c.path)), QString::fromUtf8(c.nom)) << c.path;
    EXPECT_EQ(extrait_fichier(QString::fromUtf8(c.path)), QString::fromUtf8(c.fichier)) << c.path;
  }
}

// Text inserted by a replacement is never searched again, so "aaa" with a → aa gives six a's
// rather than looping. An empty pattern leaves the text unchanged.
TEST(RemplaceTout, NeverSearchesTheReplacement) {
  EXPECT_EQ(remplace_tout(QStringLiteral("..\\..\\x"), QStringLiteral("..\\"), QStringLiteral("C:\\..\\")),
            QStringLiteral("C:\\..\\C:\\..\\x"));
  EXPECT_EQ(remplace_tout(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aaaaaa"));
  EXPECT_EQ(remplace_tout(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
}

// trouve_fichier returns the name as stored on disk, chat.jpg for Chat.JPG. It returns an empty
// path for anything with a separator, for "..", and for empty or blank names.
TEST(FichierDansDossier, ConfinesBareNamesAndResolvesCase) {
  TempDir dir;
  dir.write(QStringLiteral("image/chat.jpg"), "x");
  const QString folder = dir.path() + "image/";
  EXPECT_EQ(trouve_fichier(folder, QStringLiteral("Chat.JPG")).path, folder + "chat.jpg");
  for (const char* bad : {"../secret.txt", "..\\secret.txt", "a/b.jpg", "a\\b.jpg", "..", "", "  "})
    EXPECT_EQ(trouve_fichier(folder, QString::fromUtf8(bad)).path, QString()) << bad;
}

// Only a separator, "." or ".." leaves the folder; dots inside a real name are part of it.
TEST(FichierDansDossier, DotsInsideANameAreNoWayOut) {
  TempDir dir;
  const QString folder = dir.path() + "image/";
  const struct {
    const char* name;
    bool inside;
  } cases[] = {
      {"Ma photo...jpg", true}, {"..hidden.txt", true}, {"a..b.wav", true}, {"fin..", true},
      {"..", false},            {".", false},           {"../x.jpg", false}, {"a\\b.jpg", false},
      {"..\\x.jpg", false},     {"x/..", false},
  };
  // Names that stay inside are written to disk first, so their lookup must return exactly folder +
  // name. Refused names get no file and must yield an empty path.
  for (const auto& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    if (c.inside) dir.write("image/" + name, "x");
    EXPECT_EQ(nom_nu(name), c.inside) << c.name;
    EXPECT_EQ(trouve_fichier(folder, name).path, c.inside ? folder + name : QString()) << c.name;
  }
}

// A presentation keeps to its folder: symbolic links are followed to where they lead, and what
// they lead out of it is not inside, however its path reads.
TEST(EstDansDossier, FollowsSymbolicLinksToWhereTheyLead) {
  TempDir dir;
  dir.write(QStringLiteral("p/scenario/depart.dat"), "x");
  dir.write(QStringLiteral("p/carte.dat"), "x");
  dir.write(QStringLiteral("p2/voisine.dat"), "x");
  dir.write(QStringLiteral("secret.txt"), "x");
  const QString p = dir.path() + "p/";
  // QFile::link makes a symbolic link, named by the second path, that points at the first path.
  const auto lien = [&](const char* target, const char* name) {
    ASSERT_TRUE(QFile::link(dir.path() + QString::fromUtf8(target), dir.path() + QString::fromUtf8(name))) << name;
  };
  lien("p/carte.dat", "p/scenario/dedans.dat");
  lien("secret.txt", "p/scenario/dehors.dat");
  lien("p2/voisine.dat", "p/scenario/voisine.dat");  // a sibling whose name starts alike
  lien("absent.dat", "p/scenario/casse.dat");
  lien("p2", "p/scenario/ailleurs");
  lien("p", "raccourci");
  // voisine.dat leads into p2, whose path starts like p's, so the check is not a text prefix.
  // casse.dat points at nothing and absente.dat does not exist, so both count as outside. "p"
  // without its slash and the raccourci link to p both work, as folder or as path.
  const struct {
    const char* path;
    const char* folder;
    bool inside;
  } cases[] = {
      {"p/scenario/depart.dat", "p/", true},
      {"p/scenario/DEPART.DAT", "p/", true},  // letter case as the player allows
      {"p/scenario/dedans.dat", "p/", true},
      {"p/scenario/dehors.dat", "p/", false},
      {"p/scenario/voisine.dat", "p/", false},
      {"p/scenario/ailleurs/voisine.dat", "p/", false},
      {"p/scenario/casse.dat", "p/", false},
      {"p/scenario/absente.dat", "p/", false},
      {"p/scenario/../../secret.txt", "p/", false},
      {"p/", "p/", false},  // the folder itself is not inside itself
      {"p/scenario/depart.dat", "raccourci/", true},  // a folder reached through a link
      {"raccourci/scenario/depart.dat", "p", true},
      {"p/scenario/depart.dat", "absent/", false},
  };
  for (const auto& c : cases) {
    const QString path = dir.path() + QString::fromUtf8(c.path);
    const QString folder = dir.path() + QString::fromUtf8(c.folder);
    EXPECT_EQ(est_dans_dossier(path, folder), c.inside) << c.path << " in " << c.folder;
  }
  // The root folder contains any existing path.
  EXPECT_TRUE(est_dans_dossier(p + "carte.dat", QStringLiteral("/")));
}

// dossiers_programme adds the missing slash and the resource folders. ouvre_dossier_presentation
// takes the folder name from [DOSSIER_PRESENTATION] and derives presentation, scenario and
// document from it. page_depart is the scenario folder plus depart.dat.
TEST(Dossiers, FromProjectRecord) {
  Dossiers d = dossiers_programme(QStringLiteral("/prog"));
  EXPECT_EQ(d.programme, QStringLiteral("/prog/"));
  EXPECT_EQ(d.ressources, QStringLiteral("/prog/_ressources/"));
  EXPECT_EQ(d.defaut, QStringLiteral("/prog/_ressources/defaut/"));
  ouvre_dossier_presentation(d, QStringLiteral("[DOSSIER_PRESENTATION]classe|"));
  EXPECT_EQ(d.presentation, QStringLiteral("/prog/classe/"));
  EXPECT_EQ(d.scenario, QStringLiteral("/prog/classe/scenario/"));
  EXPECT_EQ(d.document, QStringLiteral("/prog/classe/document/"));
  EXPECT_EQ(page_depart(d), QStringLiteral("/prog/classe/scenario/depart.dat"));
}

}  // namespace
