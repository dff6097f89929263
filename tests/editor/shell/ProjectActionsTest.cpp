/*
 * Tests the editor's project menu through the EditorTest fixture, whose queued answers stand in
 * for the project dialog and the chooser and whose lists record each request and message. Creating
 * a project writes its descr.txt record, makes its subfolders, opens it and puts it first in
 * Récent.txt. Cancelling writes nothing, and a folder that is taken or is not a bare name is
 * refused with a message. Modifying rewrites the description and the settings in defaut.txt but
 * keeps the folder. Each test checks the files under dir_ and the window's record, title, colour
 * and menu actions.
 */
#include "EditorFixture.h"

#include "editor/shell/RecentList.h"

#include <QFileInfo>

namespace {

class Projects : public EditorTest {
 protected:
  // Pads the list with empty entries to four folders before building the record, so one folder
  // gives that folder followed by three blanks.
  QString recents(const QStringList& folders) {
    QStringList four = folders;
    while (four.size() < 4) four << QString();
    return RecentList::enregistrement(four);
  }
};

TEST_F(Projects, CreatingWritesTheDescriptionAndOpensTheProject) {
  start();
  // The folder name is plain ASCII while the title keeps its accents; the title then shows in the
  // window title and the recent menu.
  const QString answer = record(QStringLiteral("projet"), {{"[TITRE_PRESENTATION]", "Ma classe été"},
                                                          {"[DOSSIER_PRESENTATION]", "Ma_classe_ete"},
                                                          {"[COULEUR_ARRIERE_PLAN]", "255"},
                                                          {"[BARRE_TACHES]", " 1"}});
  projetAnswers_.push_back(answer);
  action("m_projet_nouveau")->trigger();

  // The project dialog is asked once, with the default "projet" record.
  ASSERT_EQ(projetRequests_, QStringList({enreg_defaut(QStringLiteral("projet"))}));
  EXPECT_EQ(dir_.read("Ma_classe_ete/descr.txt"), cp1252_lines({answer}));
  for (const char* sub : {"image", "scenario", "son", "texte", "vignette", "video", "exe", "document"})
    EXPECT_TRUE(QFileInfo(dir_.path() + "Ma_classe_ete/" + sub).isDir()) << sub;
  EXPECT_EQ(fenetre_->enreg_projet(), answer);
  EXPECT_EQ(fenetre_->titre_projet(), QStringLiteral("Ma classe été"));
  EXPECT_EQ(fenetre_->contexte().dossiers.presentation, dir_.path() + "Ma_classe_ete/");
  EXPECT_EQ(fenetre_->contexte().dossiers.son, dir_.path() + "Ma_classe_ete/son/");
  EXPECT_EQ(fenetre_->windowTitle(), QStringLiteral("SCENOVA - Editeur de liens V 3.3 - [Ma classe été]"));
  // "255" gives pure red, and "16711680" (0xFF0000) gives pure blue below, so the colour number
  // keeps red in its low byte.
  EXPECT_EQ(fenetre_->zone()->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_TRUE(action("m_projet_modifier")->isEnabled());
  EXPECT_TRUE(action("m_ecran_nouveau")->isEnabled());
  EXPECT_FALSE(action("m_ecran_enregistrer")->isEnabled());
  // The new project's folder, with its trailing separator, is the only recent entry.
  EXPECT_EQ(dir_.read(defaut("Récent.txt")), cp1252_lines({recents({dir_.path() + "Ma_classe_ete/"})}));
  EXPECT_EQ(action("M_FichierRecent_1")->text(), QStringLiteral("&1 - Ma classe été"));
  // Creating a project does not write defaut.txt.
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + defaut("defaut.txt")));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Projects, CancelAndCloseBoxOfANewProjectChangeNothing) {
  const QString a = presentation("a", "Alpha");
  start();
  choixAnswers_.push_back(projet("Alpha", "a"));
  action("m_projet_ouvrir")->trigger();
  const QByteArray recent = dir_.read(defaut("Récent.txt"));
  // "&Annuler", then the close box, which hands back the request with no folder.
  for (const QString& answer : {QString(), enreg_defaut(QStringLiteral("projet")),
                                record(QStringLiteral("projet"), {{"[TITRE_PRESENTATION]", "Titre seul"}})}) {
    projetAnswers_.push_back(answer);
    action("m_projet_nouveau")->trigger();
    EXPECT_EQ(fenetre_->enreg_projet(), projet("Alpha", "a"));
    EXPECT_EQ(dir_.read(defaut("Récent.txt")), recent);
  }
  EXPECT_EQ(projetRequests_.size(), 3);
  // No project folder was created; only "_ressources" and "a" are there.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"_ressources", "a"}));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Projects, AnotherPresentationsDescriptionIsNeverReplaced) {
  presentation("classe", "La classe de Paul");
  const QByteArray before = dir_.read("classe/descr.txt");
  start();
  const QString mine = projet("Ma classe", "classe");
  projetAnswers_.push_back(mine);
  // A second answer is queued because the dialog comes back after the taken folder is refused.
  projetAnswers_.push_back(projet("Ma classe", "classe2"));
  action("m_projet_nouveau")->trigger();

  EXPECT_EQ(dir_.read("classe/descr.txt"), before);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(messages_[0].texte.contains(QStringLiteral("« classe » contient déjà la présentation « La classe de Paul »")));
  // The dialog comes back with what the author typed and the folder to choose again.
  ASSERT_EQ(projetRequests_.size(), 2);
  // The dialog is asked again with the author's record, its folder field blanked to " ".
  EXPECT_EQ(projetRequests_[1], ecrit_champ("[DOSSIER_PRESENTATION]", mine, " "));
  EXPECT_EQ(dir_.read("classe2/descr.txt"), cp1252_lines({projet("Ma classe", "classe2")}));
  EXPECT_EQ(fenetre_->contexte().dossiers.presentation, dir_.path() + "classe2/");
}

TEST_F(Projects, AFolderThatIsNotABareNameIsRefused) {
  start();
  // Parent folder, either separator, ".." alone and a drive prefix are each refused; the empty
  // answer queued next closes the dialog that comes back.
  for (const char* bad : {"../dehors", "a/b", "a\\b", "..", "C:classe"}) {
    projetAnswers_.push_back(projet("Titre", QString::fromUtf8(bad)));
    projetAnswers_.push_back(QString());
    action("m_projet_nouveau")->trigger();
    EXPECT_TRUE(fenetre_->enreg_projet().isEmpty()) << bad;
  }
  // One message per refused name.
  EXPECT_EQ(messages_.size(), 5u);
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + "../dehors"));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"_ressources"}));
}

TEST_F(Projects, ADescriptionThatCannotBeWrittenIsReportedAndNothingOpens) {
  // A folder standing where descr.txt should go makes writing it fail.
  dir_.mkdir("classe/descr.txt");  // a folder where the file should go
  start();
  projetAnswers_.push_back(projet("Ma classe", "classe"));
  action("m_projet_nouveau")->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].texte.startsWith(QStringLiteral("La description de la présentation n'a pas pu être enregistrée.")));
  EXPECT_TRUE(fenetre_->enreg_projet().isEmpty());
  // Nothing was opened, so no recent list was written.
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + defaut("Récent.txt")));
}

TEST_F(Projects, OpeningTakesTheChoosersRecord) {
  presentation("a", "Alpha");
  const QString b = presentation("b", "Bêta");
  start();
  // Empty and blank choices open nothing and give no message: the single message counted below
  // comes from the record without a folder.
  for (const char* nothing : {"", "   "}) {
    choixAnswers_.push_back(QString::fromUtf8(nothing));
    action("m_projet_ouvrir")->trigger();
    EXPECT_TRUE(fenetre_->enreg_projet().isEmpty());
  }
  // A record that names no folder opens nothing.
  choixAnswers_.push_back(QStringLiteral("[VERSION]3|[TITRE_PRESENTATION]Sans dossier|"));
  action("m_projet_ouvrir")->trigger();
  EXPECT_TRUE(fenetre_->enreg_projet().isEmpty());
  EXPECT_EQ(messages_.size(), 1u);

  choixAnswers_.push_back(projet("Alpha", "a"));
  action("m_projet_ouvrir")->trigger();
  choixAnswers_.push_back(projet("Bêta", "b"));
  action("m_projet_ouvrir")->trigger();
  // The chooser was asked five times, once per trigger.
  EXPECT_EQ(choixCount_, 5);
  EXPECT_EQ(fenetre_->contexte().dossiers.presentation, b);
  EXPECT_EQ(fenetre_->windowTitle(), QStringLiteral("SCENOVA - Editeur de liens V 3.3 - [Bêta]"));
  // The latest project comes first, the earlier one after it.
  EXPECT_EQ(dir_.read(defaut("Récent.txt")), cp1252_lines({recents({b, dir_.path() + "a/"})}));
  EXPECT_TRUE(action("M_FichierRecent_2")->isVisible());
  // Only as many recent entries show as there are folders in the list.
  EXPECT_FALSE(action("M_FichierRecent_3")->isVisible());
}

TEST_F(Projects, ModifyingRewritesDescriptionAndSettingsButNeverTheFolder) {
  presentation("a", "Alpha");
  start();
  choixAnswers_.push_back(projet("Alpha", "a"));
  action("m_projet_ouvrir")->trigger();

  // A cancel leaves everything as it was.
  const QByteArray descr = dir_.read("a/descr.txt");
  action("m_projet_modifier")->trigger();
  EXPECT_EQ(dir_.read("a/descr.txt"), descr);
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + defaut("defaut.txt")));

  // A setting changed here must reach defaut.txt when the project is modified.
  fenetre_->contexte().parametres = ecrit_champ("[SOURCE_SON]", fenetre_->contexte().parametres, "/home/prof/sons/");
  QString answer = record(QStringLiteral("projet"), {{"[TITRE_PRESENTATION]", "Alpha 2"},
                                                    {"[DOSSIER_PRESENTATION]", "ailleurs"},
                                                    {"[COULEUR_ARRIERE_PLAN]", "16711680"}});
  projetAnswers_.push_back(answer);
  action("m_projet_modifier")->trigger();
  ASSERT_EQ(projetRequests_.size(), 2);
  // The project dialog is given the record of the project now open.
  EXPECT_EQ(projetRequests_[1], projet("Alpha", "a"));
  // The folder stays "a" whatever the answer names, and "ailleurs" is never created.
  const QString kept = ecrit_champ("[DOSSIER_PRESENTATION]", answer, "a");
  EXPECT_EQ(dir_.read("a/descr.txt"), cp1252_lines({kept}));
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + "ailleurs"));
  EXPECT_EQ(fenetre_->enreg_projet(), kept);
  EXPECT_EQ(fenetre_->windowTitle(), QStringLiteral("SCENOVA - Editeur de liens V 3.3 - [Alpha 2]"));
  EXPECT_EQ(fenetre_->zone()->palette().color(QPalette::Window), QColor(0, 0, 255));
  // Modifying writes the editor's settings, with the changed [SOURCE_SON], to defaut.txt.
  EXPECT_EQ(dir_.read(defaut("defaut.txt")), cp1252_lines({fenetre_->contexte().parametres}));
  EXPECT_TRUE(dir_.read(defaut("defaut.txt")).contains("[SOURCE_SON]/home/prof/sons/|"));
}

}  // namespace
