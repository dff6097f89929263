/*
 * Tests the recent-presentations list and its menu. RecentList::ajoute rewrites Récent.txt as one
 * cp1252 record of four slots: the added folder goes first, a copy of it already in the list is
 * removed, and the fourth slot falls off. The RecentMenu fixture writes a Récent.txt before
 * start() opens the window. It then checks actions M_FichierRecent_1 to 4 and the separator at
 * index 0 for their text, visibility and enabled state. It also checks that triggering an entry
 * opens that folder and moves it to the front.
 */
#include "EditorFixture.h"

#include "editor/shell/RecentList.h"

namespace {

// Builds the four-slot list that enregistrement takes; an empty string stands for an empty slot.
QStringList four(const char* a, const char* b, const char* c, const char* d) {
  return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(d)};
}

// In "third goes first", only the entries above the chosen one shift down: a,b,c,d plus c gives
// c,a,b,d, and d keeps its slot.
TEST(RecentListAjoute, MovesAndDropsEntries) {
  const struct {
    const char* name;
    QStringList before;  // empty: no file
    const char* added;
    QStringList after;
  } cases[] = {
      {"first ever", {}, "/p/a/", four("/p/a/", "", "", "")},
      {"second", four("/p/a/", "", "", ""), "/p/b/", four("/p/b/", "/p/a/", "", "")},
      {"already first", four("/p/a/", "/p/b/", "", ""), "/p/a/", four("/p/a/", "/p/b/", "", "")},
      {"third goes first", four("/p/a/", "/p/b/", "/p/c/", "/p/d/"), "/p/c/", four("/p/c/", "/p/a/", "/p/b/", "/p/d/")},
      {"fifth drops the fourth", four("/p/a/", "/p/b/", "/p/c/", "/p/d/"), "/p/e/",
       four("/p/e/", "/p/a/", "/p/b/", "/p/c/")},
      // Found whatever the case; kept in the case of the folder opened.
      {"other letter case", four("/p/a/", "/p/Classe/", "", ""), "/p/classe/", four("/p/classe/", "/p/a/", "", "")},
      {"accents", four("/p/a/", "", "", ""), "/p/Été/", four("/p/Été/", "/p/a/", "", "")},
  };
  for (const auto& c : cases) {
    TempDir dir;
    RecentList list(dir.path());
    // With no earlier list, no file is written, so ajoute must create Récent.txt from nothing;
    // written as cp1252, so "Été" has to survive that encoding.
    if (!c.before.isEmpty()) dir.write("Récent.txt", cp1252_lines({RecentList::enregistrement(c.before)}));
    // ASSERT stops this case if the write is reported as failed, since comparing the file would
    // then say nothing.
    ASSERT_TRUE(list.ajoute(QString::fromUtf8(c.added))) << c.name;
    EXPECT_EQ(dir.read("Récent.txt"), cp1252_lines({RecentList::enregistrement(c.after)})) << c.name;
  }
}

// Unreadable content counts as an empty list. A truncated field keeps what it holds, even "/p/b"
// without its slash. Fields out of order are read by their keys, so slot 1 still gets /p/a/.
TEST(RecentListAjoute, ABrokenFileIsRewrittenWhole) {
  const struct {
    const char* name;
    QByteArray bytes;
    QStringList after;
  } cases[] = {
      {"empty", "", four("/p/n/", "", "", "")},
      {"binary", QByteArray("\x00\xff\x10[RE\x00", 8), four("/p/n/", "", "", "")},
      {"truncated", "[RECENT1]/p/a/|[RECENT2]/p/b", four("/p/n/", "/p/a/", "/p/b", "")},
      {"fields out of order", "[RECENT2]/p/b/|[RECENT1]/p/a/|", four("/p/n/", "/p/a/", "/p/b/", "")},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.write("Récent.txt", c.bytes);
    ASSERT_TRUE(RecentList(dir.path()).ajoute("/p/n/")) << c.name;
    EXPECT_EQ(dir.read("Récent.txt"), cp1252_lines({RecentList::enregistrement(c.after)})) << c.name;
  }
}

// entree(0) is the separator before the entries, and 1 to 4 are the entries themselves.
class RecentMenu : public EditorTest {
 protected:
  QAction* entree(int n) { return fenetre_->action(QStringLiteral("M_FichierRecent_%1").arg(n)); }
};

// The first entry's title shows its '&' doubled, so Qt displays it as written and not as a
// shortcut mark. A missing folder, a plain file and a 10000-character path all show "effacé !" and
// are disabled.
TEST_F(RecentMenu, EntriesShowTitlesOrAGoneFolder) {
  const QString classe = presentation("classe", "Notre classe & nous");
  const QString gone = dir_.path() + "partie/";
  dir_.write("fichier.txt", "x");
  const QString bytes = RecentList::enregistrement(
      {classe, gone, dir_.path() + "fichier.txt", u'/' + QString(10000, u'a') + u'/'});
  // A title far longer than any typed one is cut.
  const QString longue = presentation("longue", QString(5000, u'L'));
  // The list goes where the window reads it at start(), which is why defaut() wraps the name here.
  dir_.write(defaut("Récent.txt"), cp1252_lines({bytes}));
  start();
  EXPECT_TRUE(entree(0)->isVisible());
  const struct {
    const char* text;
    bool enabled;
  } expected[] = {{"&1 - Notre classe && nous", true},
                  {"&2 - effacé !", false},
                  {"&3 - effacé !", false},
                  {"&4 - effacé !", false}};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(entree(n)->isVisible()) << n;
    EXPECT_EQ(entree(n)->text(), QString::fromUtf8(expected[n - 1].text)) << n;
    EXPECT_EQ(entree(n)->isEnabled(), expected[n - 1].enabled) << n;
  }
  // Reading the list never rewrites it.
  EXPECT_EQ(dir_.read(defaut("Récent.txt")), cp1252_lines({bytes}));

  // montre_recents rebuilds the entries from the file without a restart. The 5000-letter title is
  // cut to 100 letters followed by an ellipsis (U+2026).
  dir_.write(defaut("Récent.txt"), cp1252_lines({RecentList::enregistrement({longue, "", "", ""})}));
  fenetre_->montre_recents();
  EXPECT_EQ(entree(1)->text(), QStringLiteral("&1 - ") + QString(100, u'L') + QChar(0x2026));
}

// With no file, even the separator stays hidden. Any file, even an empty or binary one, shows the
// separator, and only slots holding a folder show an entry.
TEST_F(RecentMenu, OnlyFilledEntriesAreShown) {
  const struct {
    const char* name;
    QByteArray bytes;  // null: no file
    bool separator;
    int shown;
  } cases[] = {
      {"no file", QByteArray(), false, 0},
      {"first only", "[RECENT1]%1|[RECENT2]|[RECENT3]|[RECENT4]|\r\n", true, 1},
      {"empty file", "", true, 0},
      {"binary", QByteArray("\x00\x01\x02\xff", 4), true, 0},
  };
  for (const auto& c : cases) {
    TempDir fresh;
    // Each case runs in a fresh folder. The second swap gives dir_ back to the fixture, and the
    // case's folder goes away with fresh at the end of the iteration.
    std::swap(dir_, fresh);
    const QString classe = presentation("classe", "Classe");
    // arg puts the presentation's path in place of %1, so the "first only" slot names a real
    // folder.
    if (!c.bytes.isNull()) dir_.write(defaut("Récent.txt"), QString::fromLatin1(c.bytes).arg(classe).toLatin1());
    start();
    EXPECT_EQ(entree(0)->isVisible(), c.separator) << c.name;
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(entree(n)->isVisible(), n <= c.shown) << c.name << " entry " << n;
    std::swap(dir_, fresh);
  }
}

// Choosing entry 2 opens b, puts its title in the window caption, moves b to the front of the file
// and relabels the menu to match.
TEST_F(RecentMenu, ChoosingAnEntryOpensItsPresentation) {
  const QString a = presentation("a", "Alpha");
  const QString b = presentation("b", "Bêta");
  dir_.write(defaut("Récent.txt"), cp1252_lines({RecentList::enregistrement({a, b, "", ""})}));
  start();
  entree(2)->trigger();
  EXPECT_EQ(fenetre_->enreg_projet(), projet("Bêta", "b"));
  EXPECT_EQ(fenetre_->windowTitle(), QStringLiteral("SCENOVA - Editeur de liens V 3.3 - [Bêta]"));
  EXPECT_EQ(fenetre_->contexte().dossiers.presentation, b);
  EXPECT_EQ(dir_.read(defaut("Récent.txt")), cp1252_lines({RecentList::enregistrement({b, a, "", ""})}));
  EXPECT_EQ(entree(1)->text(), QStringLiteral("&1 - Bêta"));
  EXPECT_EQ(entree(2)->text(), QStringLiteral("&2 - Alpha"));
}

// A presentation copied by hand keeps the description of the original, which names the
// original's folder: the copy the list names is the one that opens and stays first.
TEST_F(RecentMenu, AnEntryOpensItsOwnFolderWhateverItsDescriptionNames) {
  // Both folders start with their own descr.txt; the copy's is then overwritten so that it names
  // "demo".
  const QString demo = presentation("demo", "Démo");
  const QString copie = presentation("demo_copie", "Démo");
  ecrit_lignes(copie + "descr.txt", {projet("Démo", "demo")});
  dir_.write(defaut("Récent.txt"), cp1252_lines({RecentList::enregistrement({copie, demo, "", ""})}));
  start();
  entree(1)->trigger();
  EXPECT_EQ(fenetre_->contexte().dossiers.presentation, copie);
  EXPECT_EQ(fenetre_->contexte().dossiers.scenario, copie + "scenario/");
  // The record in memory takes the folder that was opened, while the file keeps naming "demo", as
  // checked below.
  EXPECT_EQ(lit_champ("[DOSSIER_PRESENTATION]", fenetre_->enreg_projet()), QStringLiteral("demo_copie"));
  EXPECT_EQ(dir_.read(defaut("Récent.txt")), cp1252_lines({RecentList::enregistrement({copie, demo, "", ""})}));
  // The description on disk is left as it is.
  EXPECT_EQ(lit_premiere_ligne(copie + "descr.txt"), projet("Démo", "demo"));
}

// A folder named "classe" also exists inside the program folder, so the refusal cannot rest on the
// folder's name alone.
TEST_F(RecentMenu, AnEntryOutsideTheProgramFolderIsRefused) {
  TempDir ailleurs;
  const QString autre = ailleurs.mkdir("classe");
  ecrit_lignes(autre + "descr.txt", {projet("Ailleurs", "classe")});
  presentation("classe", "Ici");
  dir_.write(defaut("Récent.txt"), cp1252_lines({RecentList::enregistrement({autre, "", "", ""})}));
  start();
  entree(1)->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].texte.contains(QStringLiteral("n'est pas dans le dossier du programme")));
  EXPECT_TRUE(fenetre_->enreg_projet().isEmpty());
}

// Binary bytes in descr.txt give one critical message, and the window keeps its opening caption
// with no project loaded.
TEST_F(RecentMenu, AnEntryWhoseDescriptionIsUnreadableOpensNothing) {
  const QString a = presentation("a", "Alpha");
  dir_.write("a/descr.txt", QByteArray("\x00\x01binaire", 9));
  dir_.write(defaut("Récent.txt"), cp1252_lines({RecentList::enregistrement({a, "", "", ""})}));
  start();
  entree(1)->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(fenetre_->enreg_projet().isEmpty());
  EXPECT_EQ(fenetre_->windowTitle(), Editeur_Scenova::kCaptionDepart);
}

}  // namespace
