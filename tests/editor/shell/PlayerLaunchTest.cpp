// Trying the presentation from the editor: which player starts, with which arguments, after
// which question.
#include "../canvas/CanvasFixture.h"

#include "core/RecordKeys.h"
#include "editor/shell/PlayerLaunch.h"
#include "platform/CommandLine.h"

#include <QFile>

namespace {

// Makes an executable file (or a plain one) at that path.
void programme(const QString& path, bool executable = true) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The file gets a shell first line, so it is a small non-empty script.
  f.write("#!/bin/sh\n");
  f.close();
  // Only the owner's execute bit is added; with executable false the file exists but cannot run.
  if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// Sets PATH for its lifetime.
class ScopedPath {
 public:
  // Saves PATH when built and puts it back in the destructor, so each loop pass or test restores
  // the PATH it found.
  explicit ScopedPath(const QString& path) : avant_(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
  ~ScopedPath() { qputenv("PATH", avant_); }

 private:
  QByteArray avant_;
};

}  // namespace

TEST(PlayerLaunch, ThePlayerBesideTheEditorElseTheOneOnPath) {
  TempDir programmes;
  TempDir installe;
  // One installed player serves every case; it is found only while PATH points at its folder.
  programme(installe.path() + kPlayerName);
  const struct {
    const char* what;
    bool beside;
    bool besideExecutable;
    bool onPath;
    QString want;
  } cases[] = {
      {"beside and installed", true, true, true, programmes.path() + kPlayerName},
      {"installed only", false, false, true, installe.path() + kPlayerName},
      {"a file beside that does not run", true, false, true, installe.path() + kPlayerName},
      {"nowhere", false, false, false, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the file beside the editor left by the previous case before this case sets up its
    // own.
    QFile::remove(programmes.path() + kPlayerName);
    if (c.beside) programme(programmes.path() + kPlayerName, c.besideExecutable);
    // Without the installed player, PATH points at a folder named "vide" under programmes, so no
    // other player on the system is found.
    ScopedPath path(c.onPath ? installe.path() : programmes.path() + QStringLiteral("vide"));
    // The page name is passed with spaces around it and the folder with a trailing "/"; the
    // expected arguments below show both trimmed.
    const PlayerCommand command = playerCommand(programmes.path(), programmes.path() + QStringLiteral("classe/"),
                                                QStringLiteral(" page 2.dat "));
    EXPECT_EQ(command.program, c.want);
    // The page's file as the record names it, the folder without its last separator.
    EXPECT_EQ(command.arguments, (QStringList{QStringLiteral("--page"), QStringLiteral("page 2.dat"),
                                              programmes.path() + QStringLiteral("classe")}));
    QString raison;
    int lances = 0;
    // Replaces real launching for this pass: the comma expression counts the call and returns
    // true.
    ScopedLaunchRecorder recorder([&](const QString&, const QStringList&, int) { return ++lances, true; });
    // startPlayer succeeds only when a program was found, starts it once, and gives "introuvable"
    // as its reason only when none was.
    EXPECT_EQ(startPlayer(command, &raison), !c.want.isEmpty());
    EXPECT_EQ(lances, c.want.isEmpty() ? 0 : 1);
    EXPECT_EQ(raison.contains(QStringLiteral("introuvable")), c.want.isEmpty()) << raison.toStdString();
  }
}

// The editor fixture with launching recorded instead of done, so tests read lancements_ to see
// what would have started.
class TryPresentation : public CanvasTest {
 protected:
  struct Lancement {
    QString program;
    QStringList arguments;
  };

  // The presentation with its start page and a second page, that second page open, and a player
  // beside the editor.
  void ouvre_page2() {
    ecrit_page("depart.dat", {page_vide()});
    ecrit_page("page2.dat", {page_vide("page2.dat")});
    ouvre();
    programme(dir_.path() + kPlayerName);
    // Queued answer for the page chooser that m_ecran_ouvrir opens, picking page2.dat.
    selectionAnswers_.push_back(QStringLiteral("[FICHIER]page2.dat|"));
    action("m_ecran_ouvrir")->trigger();
    ASSERT_EQ(lit_champ(cle::kFichierPage, doc().page()), QStringLiteral("page2.dat"));
  }

  // Expected arguments: the page file, then the presentation's folder "classe" without its
  // trailing separator.
  QStringList arguments(const char* page) const {
    return {QStringLiteral("--page"), QString::fromUtf8(page), dir_.path() + QStringLiteral("classe")};
  }

  // Starts nothing; writes down what would start.
  std::vector<Lancement> lancements_;
  // Built with the fixture, so every launch in a test is recorded; returning true reports each
  // launch as started.
  ScopedLaunchRecorder recorder_{[this](const QString& program, const QStringList& arguments, int) {
    lancements_.push_back({program, arguments});
    return true;
  }};
};

TEST_F(TryPresentation, F5StartsThePlayerOnThisPageAndShiftF5OnTheStartPage) {
  start();
  // Both try actions stay disabled until a page is open.
  EXPECT_FALSE(action("m_ecran_tester")->isEnabled());
  EXPECT_FALSE(action("m_ecran_tester_depart")->isEnabled());
  ouvre_page2();
  EXPECT_TRUE(action("m_ecran_tester")->isEnabled());
  EXPECT_TRUE(action("m_ecran_tester_depart")->isEnabled());
  action("m_ecran_tester")->trigger();
  // F5 tries the open page, Shift+F5 the start page depart.dat, each through the player beside the
  // editor.
  action("m_ecran_tester_depart")->trigger();
  ASSERT_EQ(lancements_.size(), 2u);
  EXPECT_EQ(lancements_[0].program, dir_.path() + kPlayerName);
  EXPECT_EQ(lancements_[0].arguments, arguments("page2.dat"));
  EXPECT_EQ(lancements_[1].arguments, arguments("depart.dat"));
  // A saved page is tried without a question; the editor keeps its page.
  EXPECT_TRUE(questions_.isEmpty());
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(lit_champ(cle::kFichierPage, doc().page()), QStringLiteral("page2.dat"));
}

TEST_F(TryPresentation, AModifiedPageAsksToBeSavedFirst) {
  start();
  ouvre_page2();
  // A new title record; setting it below makes the page modified before each try.
  const QString ajoute = record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Nouveau"}});
  const struct {
    const char* what;
    QMessageBox::StandardButton answer;
    bool started;
    bool saved;
    bool toldUnsaved;
  } cases[] = {
      {"Annuler: nothing starts", QMessageBox::Cancel, false, false, false},
      {"Non: the page as last saved, and the author is told", QMessageBox::No, true, false, true},
      {"Oui: saved, then started", QMessageBox::Yes, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    lancements_.clear();
    messages_.clear();
    questions_.clear();
    // Reapplied in each case so the save question is asked every time, even after a previous case
    // saved.
    doc().pose({PageDocument::Objet::Titre, -1}, ajoute);
    questionAnswers_.push_back(c.answer);
    action("m_ecran_tester")->trigger();
    // Each question is recorded as "title|text".
    EXPECT_EQ(questions_, QStringList{QStringLiteral("Editeur - Scenova|Voulez vous enregistrer la page courante")});
    EXPECT_EQ(lancements_.size(), c.started ? 1u : 0u);
    if (c.started) EXPECT_EQ(lancements_[0].arguments, arguments("page2.dat"));
    // Only "Oui" saves, so the page stays modified after "Annuler" and "Non".
    EXPECT_EQ(doc().modifie(), !c.saved);
    EXPECT_EQ(dir_.read(QStringLiteral("classe/scenario/page2.dat")).contains("Nouveau"), c.saved);
    ASSERT_EQ(messages_.size(), c.toldUnsaved ? 1u : 0u);
    // With "Non" the player shows the page as last saved, and the author is told so in one
    // message.
    if (c.toldUnsaved) EXPECT_TRUE(messages_[0].texte.contains(QStringLiteral("enregistrée la dernière fois")));
  }
}

TEST_F(TryPresentation, WhatCannotBeTriedIsSaidAndNothingStarts) {
  start();
  ouvre_page2();
  // A new page never saved, not saved now either: the player could not show it.
  aspectAnswers_.push_back(page_vide(QStringLiteral("page3.dat")));
  questionAnswers_.push_back(QMessageBox::No);
  action("m_ecran_nouveau")->trigger();
  ASSERT_EQ(lit_champ(cle::kFichierPage, doc().page()), QStringLiteral("page3.dat"));
  questionAnswers_.push_back(QMessageBox::No);
  action("m_ecran_tester")->trigger();
  EXPECT_TRUE(lancements_.empty());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].texte.contains(QStringLiteral("jamais été enregistrée")));
  // No player beside the editor nor on PATH: the author is told, the editor goes on.
  doc().enregistre(dir_.path() + QStringLiteral("classe/scenario/"));
  QFile::remove(dir_.path() + kPlayerName);
  // PATH points at the empty "vide" folder, so no player is found anywhere.
  ScopedPath path(dir_.path() + QStringLiteral("vide"));
  messages_.clear();
  action("m_ecran_tester")->trigger();
  EXPECT_TRUE(lancements_.empty());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].texte.contains(QStringLiteral("introuvable")));
  // The start page gone: Shift+F5 says so.
  QFile::remove(dir_.path() + QStringLiteral("classe/scenario/depart.dat"));
  // The player is put back so that only the missing start page stops Shift+F5; the message names
  // depart.dat.
  programme(dir_.path() + kPlayerName);
  messages_.clear();
  action("m_ecran_tester_depart")->trigger();
  EXPECT_TRUE(lancements_.empty());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].texte.contains(QStringLiteral("depart.dat")));
}
