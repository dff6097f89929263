// The drive, folder and file lists, the folder buttons and the selection.
#include "FilesFixture.h"

#include "core/Record.h"
#include "editor/files/Drives.h"
#include "editor/files/Selection_fichier_image.h"
#include "editor/files/Selection_fichier_programme.h"
#include "editor/files/Selection_fichier_texte.h"

#include <QComboBox>
#include <QDir>

namespace {

// Builds the request a text chooser opens with. [RENOMME] is always "0", so each test sets only
// the filter, the source and destination folders and the current file.
QString textRequest(const QString& filtre, const QString& source, const QString& destination, const QString& fichier) {
  return record({{"[FILTRE]", filtre}, {"[DOSSIER_SOURCE]", source}, {"[DOSSIER_DESTINATION]", destination},
                  {"[RENOMME]", "0"}, {"[FICHIER]", fichier}});
}

// The source folder mixes letter cases and extensions. It also holds a name without a dot, a
// hidden file and a folder named "dossier.jpg", which must never appear among the files.
TEST(ListsTest, FiltersIgnoreLetterCase) {
  TempDir dir;
  for (const char* name : {"CHAT.JPG", "chien.jpg", "Photo.Jpg", "a.jpeg", "README", "notes.txt", "Lire.TXT", ".cache.jpg"})
    dir.write(QStringLiteral("src/") + name, "x");
  dir.mkdir("src/dossier.jpg");
  const struct {
    const char* filtre;
    QStringList expected;
  } cases[] = {
      {"*.jpg", {"CHAT.JPG", "chien.jpg", "Photo.Jpg"}},
      {"*.jpg;*.bmp;*.gif;*.wmf", {"CHAT.JPG", "chien.jpg", "Photo.Jpg"}},
      {"*txt", {"Lire.TXT", "notes.txt"}},
      {"*.TXT", {"Lire.TXT", "notes.txt"}},
      {"*.*", {"a.jpeg", "CHAT.JPG", "chien.jpg", "Lire.TXT", "notes.txt", "Photo.Jpg", "README"}},
  };
  // Each case opens a fresh chooser on the same folder. The expected lists are sorted without
  // regard to letter case: "a.jpeg" before "CHAT.JPG", "notes.txt" before "Photo.Jpg". A plain
  // code-point sort would reverse both pairs. "*.*" still takes "README", which has no dot, but
  // leaves out ".cache.jpg".
  for (const auto& c : cases) {
    Selection_fichier_texte d(textRequest(c.filtre, dir.path() + "src/", dir.path() + "pres/", ""));
    EXPECT_EQ(listed(&d), c.expected) << c.filtre;
  }
}

// "abeille" must come before "Zèbre" and ".cache" must not show.
TEST(ListsTest, TheFolderListShowsAncestorsThenSubfolders) {
  TempDir dir;
  dir.mkdir("haut/milieu/Zèbre");
  dir.mkdir("haut/milieu/abeille");
  dir.mkdir("haut/milieu/.cache");
  Selection_fichier_texte d(textRequest("*.txt", dir.path() + "haut/milieu/", "", ""));
  // Entries above "haut" belong to the temporary folder's own ancestors and vary from machine to
  // machine, so only the last four entries are checked.
  auto* folders = control<QListWidget>(&d, "liste_dossiers");
  QStringList texts;
  // Entries carry leading indentation, so each one is trimmed before it is compared by name.
  for (int i = 0; i < folders->count(); ++i) texts.append(folders->item(i)->text().trimmed());
  ASSERT_GE(texts.size(), 4);
  EXPECT_EQ(texts.mid(texts.size() - 4), (QStringList{"haut", "milieu", "abeille", "Zèbre"}));
  EXPECT_EQ(folders->currentItem()->text().trimmed(), "milieu");
  // Each level is indented further than the one above it.
  const QString parent = folders->item(texts.size() - 4)->text();
  const QString current = folders->item(texts.size() - 3)->text();
  // Each name's first letter is compared within its untrimmed text. "haut" must start further left
  // than "milieu".
  EXPECT_LT(parent.indexOf(u'h'), current.indexOf(u'm'));

  // Opening a subfolder (double click or Enter) moves the lists there; its parent takes it back.
  emit folders->itemActivated(folders->item(texts.size() - 1));
  // The last entry is "Zèbre". Activating it makes it the current folder, and the path keeps its
  // trailing "/".
  EXPECT_EQ(d.currentFolder(), dir.path() + "haut/milieu/Zèbre/");
  // Once inside "Zèbre", the row just above the current one is its parent "milieu".
  emit folders->itemActivated(folders->item(folders->currentRow() - 1));
  EXPECT_EQ(d.currentFolder(), dir.path() + "haut/milieu/");
}

TEST(ListsTest, FoldersThatCannotBeListedLeaveTheListsWhereTheyStand) {
  TempDir dir;
  dir.write("src/lecon.txt", "x");
  dir.write("pas_un_dossier", "x");
  ScriptedPrompts prompts;
  Selection_fichier_texte d(textRequest("*.txt", dir.path() + "src/", "", ""));
  d.setPrompts(&prompts);
  // The bad targets are a missing folder, a plain file, a Windows-style path and an empty string.
  // Each must leave both the folder and the file list as they were.
  for (const QString& bad : {dir.path() + "absent/", dir.path() + "pas_un_dossier", QStringLiteral("C:\\Windows\\"), QString()}) {
    d.ActiveDossier(bad);
    EXPECT_EQ(d.currentFolder(), dir.path() + "src/") << bad.toStdString();
    EXPECT_EQ(listed(&d), QStringList{"lecon.txt"});
  }
  // Called directly, ActiveDossier refuses these targets without any prompt.
  EXPECT_TRUE(prompts.errors.isEmpty());
  // A folder that vanished under the user's double click is reported.
  auto* folders = control<QListWidget>(&d, "liste_dossiers");
  // The path in Qt::UserRole names a folder that was never created. Activating the entry must
  // raise exactly one error and keep the folder.
  auto* gone = new QListWidgetItem("disparu", folders);
  gone->setData(Qt::UserRole, dir.path() + "disparu/");
  emit folders->itemActivated(gone);
  EXPECT_EQ(prompts.errors.size(), 1);
  EXPECT_EQ(d.currentFolder(), dir.path() + "src/");
}

TEST(ListsTest, OpensInTheSourceOrTheDestinationFolder) {
  TempDir dir;
  dir.write("src/a.txt", "x");
  dir.write("pres/texte/b.txt", "x");
  const QString src = dir.path() + "src/", dest = dir.path() + "pres/texte/";
  const struct {
    const char* fichier;
    QString folder;
    QString selected;
  } cases[] = {
      {"", src, ""},          // no current file: the last source folder
      {" ", src, ""},
      {"b.txt", dest, "b.txt"},  // the current file, selected in the destination
      {"B.TXT", dest, ""},    // letter case counts in the selection
      {"0", dest, ""},
  };
  // A blank or space-only name opens the source folder. Any other name, even "0", opens the
  // destination. A file is selected only when its name matches exactly. When nothing is selected,
  // Ok stays disabled and the name label is empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fichier);
    Selection_fichier_texte d(textRequest("*.txt", src, dest, c.fichier));
    EXPECT_EQ(d.currentFolder(), c.folder);
    EXPECT_EQ(d.selectedFile(), c.selected);
    EXPECT_EQ(control<QPushButton>(&d, "btn_ok")->isEnabled(), !c.selected.isEmpty());
    // With a selection, the label shows the full path, such as dest + "b.txt".
    EXPECT_EQ(control<QLabel>(&d, "etiq_nomfic")->text(), c.selected.isEmpty() ? QString() : c.folder + c.selected);
  }
  // The folder buttons move between the two.
  Selection_fichier_texte d(textRequest("*.txt", src, dest, "b.txt"));
  // "option_dossier_1" leads to the source folder and "option_dossier_0" to the destination.
  control<QToolButton>(&d, "option_dossier_1")->click();
  EXPECT_EQ(d.currentFolder(), src);
  ASSERT_TRUE(clickFile(&d, "a.txt"));
  EXPECT_TRUE(control<QLineEdit>(&d, "saisie_nouveau_nom")->isEnabled());
  // A file taken from the source enables renaming, prefilled with the name minus its extension
  // ("a.txt" gives "a").
  EXPECT_EQ(control<QLineEdit>(&d, "saisie_nouveau_nom")->text(), "a");
  EXPECT_EQ(control<QLabel>(&d, "etiq_destination")->text(), "Le fichier sera recopié dans le dossier " + dest);
  control<QToolButton>(&d, "option_dossier_0")->click();
  EXPECT_EQ(d.currentFolder(), dest);
  // Returning to the destination selects the request's file again.
  EXPECT_EQ(d.selectedFile(), "b.txt");
}

TEST(ListsTest, TheProgramMemberListsWhatCanBeRun) {
  TempDir dir;
  dir.write("bin/jeu.EXE", "x");
  dir.write("bin/notes", "x");
  // "calcul" has no listed extension but carries the owner's execute bit. "notes" has neither.
  QFile::setPermissions(dir.write("bin/calcul", "#!/bin/sh\n"), QFile::ReadOwner | QFile::ExeOwner);
  // The source folder is empty and [FICHIER] holds a full path. The chooser opens in that file's
  // folder with the file selected, and Ok hands back both the path and the folder.
  const QString req = record({{"[FILTRE]", "*.exe;*.bat;*.com"}, {"[DOSSIER_SOURCE]", ""}, {"[RENOMME]", "0"},
                               {"[FICHIER]", dir.path() + "bin/calcul"}});
  Selection_fichier_programme d(req);
  EXPECT_EQ(d.windowTitle(), "Editeur Scenova - Sélection d'un fichier programme (*.exe;*.bat;*.com)");
  // "jeu.EXE" matches "*.exe" regardless of case, and "calcul" is listed for being executable.
  EXPECT_EQ(listed(&d), (QStringList{"calcul", "jeu.EXE"}));
  EXPECT_EQ(d.selectedFile(), "calcul");
  d.ok();
  EXPECT_EQ(lit_champ("[FICHIER]", d.reponse()), dir.path() + "bin/calcul");
  EXPECT_EQ(lit_champ("[DOSSIER_SOURCE]", d.reponse()), dir.path() + "bin/");

  Selection_fichier_programme links(record({{"[FILTRE]", "*.htm;*.html"}, {"[DOSSIER_SOURCE]", dir.path() + "bin/"}}));
  EXPECT_EQ(links.windowTitle(),
            "Editeur Scenova - Sélection d'un lien vers un fichier html ou de type connu (*.htm;*.html)");
  // Under the html filter, the same folder lists nothing, not even the executable "calcul".
  EXPECT_TRUE(listed(&links).isEmpty());
}

TEST(ListsTest, DrivesAreTheRootTheHomeAndRemovableMedia) {
  const QList<Drive> drives = availableDrives();
  ASSERT_GE(drives.size(), 2);
  // The first drive is the filesystem root and the second is the home folder, with a trailing "/".
  EXPECT_EQ(drives[0].root, "/");
  EXPECT_EQ(drives[1].root, QDir::homePath() + "/");
  const struct {
    const char* mount;
    bool removable;
  } cases[] = {{"/media/marie/CLE USB", true}, {"/run/media/paul/KEY", true}, {"/mnt/usb", true},
               {"/media", false},            {"/", false},                {"/home", false},
               {"/mediatheque", false}};
  // Mounts below "/media/<user>/", "/run/media/<user>/" or "/mnt/" count as removable. "/media"
  // itself does not, and neither does "/mediatheque", which only shares the prefix.
  for (const auto& c : cases) EXPECT_EQ(isRemovableMount(c.mount), c.removable) << c.mount;
  const QList<Drive> three = {{"/", "/"}, {"home", "/home/marie/"}, {"CLE", "/media/marie/CLE/"}};
  // The most specific matching root wins. The path under the third root also lies under "/", yet
  // gives index 2.
  EXPECT_EQ(driveOfPath(three, "/media/marie/CLE/images"), 2);
  EXPECT_EQ(driveOfPath(three, "/home/marie/"), 1);
  // Roots match whole path components: "/home/marietta/" is not under the second root and falls
  // back to the root drive, 0.
  EXPECT_EQ(driveOfPath(three, "/home/marietta/"), 0);
  EXPECT_EQ(driveOfPath(three, "/etc"), 0);

  // The list follows the folder shown.
  TempDir dir;
  // The home path is given without a trailing slash, yet the drive list still selects the home
  // entry, whose data ends in "/".
  Selection_fichier_texte d(textRequest("*.txt", QDir::homePath(), "", ""));
  EXPECT_EQ(control<QComboBox>(&d, "liste_lecteurs")->currentData().toString(), QDir::homePath() + "/");
}

}  // namespace
