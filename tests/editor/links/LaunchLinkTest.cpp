/*
 * Exercises the three launch links (program, web address, document): how their "&Tester" resolves
 * a command or name against the presentation's folders and then starts or opens it, how failures
 * and confirmations reach the user prompts, what the dialogs show and write back, and what their
 * "&Parcourir" asks of the chooser and stores. The fixture lays out a small folder tree. While it
 * lives, program starts land in `recorded`, opened files and addresses land in `ouverts` (each
 * answered with `codeOuverture`), and prompts land in `recordingPrompts`. Tests either drive a
 * dialog through the DialogDriver helpers or call the static teste_application and teste_document
 * directly.
 */
#include "LinksFixture.h"
#include "SystemTestSupport.h"

#include "editor/dialogs/Lien_Web.h"
#include "editor/dialogs/Lien_application.h"
#include "editor/dialogs/Lien_document.h"

#include <QDir>
#include <QTest>

using namespace DialogDriver;

namespace {

// Launch links over a program folder "prog/" whose parent also holds "outils/prog.exe" and
// "docs/guide.pdf"; every program start and every opened file or address is recorded.
class LaunchLinkTest : public LinksFixture {
 protected:
  // "prog/" sits beside "outils/" and "docs/", so "..\" paths from the program folder reach them;
  // `outils` keeps the absolute path that several cases expect as the started program.
  LaunchLinkTest() {
    outils = dir.write("outils/prog.exe", "#");
    dir.write("docs/guide.pdf", "%PDF");
    dir.write("prog/aide.exe", "#");
    dir.write("prog/pres/exe/jeu.exe", "#");
    dir.write("prog/pres/document/notice.pdf", "%PDF");
    // Dialogs opened by the fixture report to these recording prompts, which is what the prompt
    // checks below read.
    prompts = &recordingPrompts;
  }

  // Builds a default application record and sets its command and confirmation text. It runs the
  // static test on that record against the fixture's folders, with no dialog, and returns the
  // record.
  QString teste(const QString& commande, const QString& confirmation = QString()) {
    QString r = champs(enreg_defaut("lien application"), {{"[PLEIN_ECRAN]", "1"}});
    r = ecrit_champ("[FICHIER_APPLICATION]", r, commande);
    r = ecrit_champ("[MESSAGE_CONFIRMATION]", r, confirmation);
    Lien_application::teste_application(r, contexte.dossiers, recordingPrompts);
    return r;
  }

  // Select-all and Delete empty the box first, so the typed text replaces its content. Typing goes
  // through key events, so the dialog's own edit handling, such as the character filter tested
  // below, sees it.
  static void remplace(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    type(box, text);
  }

  QString outils;
  // Built with true, it accepts each confirmation; ConfirmationIsAskedBeforeEveryTest builds one
  // with false to refuse.
  RecordingPrompts recordingPrompts{true};
  RecordedStarts recorded;
  std::vector<QString> ouverts;
  int codeOuverture = kShellOk;
  // Declared after `ouverts` and `codeOuverture`, so both exist when this callback is built. Tests
  // set the code to kShellNoAssociation to make opening fail.
  ScopedOpenRecorder ouvertures{[this](const QString& f) {
    ouverts.push_back(f);
    return codeOuverture;
  }};
};

// ---- what "&Tester" starts: the player's resolution, from the editor's folder -------------------

TEST_F(LaunchLinkTest, ApplicationTestResolvesAsThePlayerDoes) {
  // Only the last case reads this variable: "%SCENOVA_TEST_OUTILS%" in a command must expand to
  // the fixture's "outils" folder.
  ScopedEnv env("SCENOVA_TEST_OUTILS", dir.path() + "outils");
  // "..\" or "../" climb from the program folder and ".\" stays in it. A bare name is found in the
  // exe folder whatever its case, and a quoted argument such as "un fichier" stays one argument.
  const struct {
    QString commande;
    QString programme;
    QStringList arguments;
  } cas[] = {
      {"..\\outils\\prog.exe", outils, {}},
      {"../outils/prog.exe", outils, {}},
      {".\\aide.exe", contexte.dossiers.programme + "aide.exe", {}},
      {"jeu.exe -niveau 2", contexte.dossiers.exe + "jeu.exe", {"-niveau", "2"}},
      {"JEU.EXE", contexte.dossiers.exe + "jeu.exe", {}},
      {QString(outils).replace(u'/', u'\\') + " \"un fichier\"", outils, {"un fichier"}},
      {"%SCENOVA_TEST_OUTILS%\\prog.exe", outils, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.commande.toStdString());
    // Cleared per case so that each command must start exactly one program.
    recorded.starts.clear();
    teste(c.commande);
    ASSERT_EQ(recorded.starts.size(), 1u);
    EXPECT_EQ(recorded.starts[0].program, QDir::cleanPath(c.programme));
    EXPECT_EQ(recorded.starts[0].arguments, c.arguments);
    // The options play no part in a test.
    EXPECT_EQ(recorded.starts[0].showState, 1);
  }
  // No confirmation text was given and every command was found, so no prompt was shown.
  EXPECT_TRUE(recordingPrompts.seen.empty());
}

// A missing name gives "Fichier non trouvé" and a path under a folder that does not exist gives
// "Chemin non trouvé". An empty command counts as a missing file. Each failure is told once, as a
// warning.
TEST_F(LaunchLinkTest, ApplicationTestFailuresAreToldInFrench) {
  const struct {
    const char* commande;
    const char* message;
  } cas[] = {{"absent.exe", "Fichier non trouvé"},
             {"\\nulle\\part\\x.exe", "Chemin non trouvé"},
             {"", "Fichier non trouvé"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.commande);
    recordingPrompts.seen.clear();
    teste(QString::fromUtf8(c.commande));
    ASSERT_EQ(recordingPrompts.seen.size(), 1u);
    EXPECT_EQ(recordingPrompts.seen[0].title, QStringLiteral("Scenova - Problème"));
    EXPECT_EQ(recordingPrompts.seen[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(recordingPrompts.seen[0].icon, UserPrompts::Icon::Warning);
  }
  EXPECT_TRUE(recorded.starts.empty());
}

// The static test uses prompts that answer yes, so the program starts after the question. The
// dialog then gets prompts that refuse: two clicks ask twice and start nothing, which leaves the
// one earlier start.
TEST_F(LaunchLinkTest, ConfirmationIsAskedBeforeEveryTest) {
  teste("jeu.exe", "Lancer le jeu ?");
  ASSERT_EQ(recordingPrompts.seen.size(), 1u);
  EXPECT_EQ(recordingPrompts.seen[0].kind, QStringLiteral("confirm"));
  EXPECT_EQ(recordingPrompts.seen[0].title, QStringLiteral("Scenova"));
  EXPECT_EQ(recordingPrompts.seen[0].text, QStringLiteral("Lancer le jeu ?"));
  EXPECT_EQ(recorded.starts.size(), 1u);

  RecordingPrompts refus(false);
  prompts = &refus;
  auto d = ouvre<Lien_application>(champs(enreg_defaut("lien application"), {{"[MESSAGE_CONFIRMATION]", "Lancer le jeu ?"}}));
  remplace(saisie(d.get(), "Saisie_Commande"), "jeu.exe");
  click(d.get(), "btn_tester");
  click(d.get(), "btn_tester");
  EXPECT_EQ(refus.seen.size(), 2u);
  EXPECT_EQ(recorded.starts.size(), 1u);
}

// "&Tester" writes the trimmed command into the working record, but reponse() keeps the incoming
// record until "&Ok". Arguments come from the trimmed text, so "-vite" is the only one.
TEST_F(LaunchLinkTest, TesterWritesTheTrimmedCommandAndLeavesTheDialogOpen) {
  const QString enreg = enreg_defaut("lien application");
  auto d = ouvre<Lien_application>(enreg);
  d->show();
  remplace(saisie(d.get(), "Saisie_Commande"), "  jeu.exe -vite  ");
  click(d.get(), "btn_tester");
  ASSERT_EQ(recorded.starts.size(), 1u);
  EXPECT_EQ(recorded.starts[0].arguments, QStringList{"-vite"});
  EXPECT_EQ(lit_champ("[FICHIER_APPLICATION]", d->enregistrement()), QStringLiteral("jeu.exe -vite"));
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->reponse(), enreg);
  click(d.get(), "btn_ok");
  EXPECT_EQ(lit_champ("[FICHIER_APPLICATION]", d->reponse()), QStringLiteral("jeu.exe -vite"));
}

// A bare document name is sought in the document folder whatever its case. "..\" and ".\" paths
// start from the program folder, so "..\docs\guide.pdf" reaches the fixture's "docs" folder.
TEST_F(LaunchLinkTest, DocumentTestOpensTheResolvedDocument) {
  const struct {
    const char* nom;
    QString ouvert;
  } cas[] = {{"notice.pdf", contexte.dossiers.document + "notice.pdf"},
             {"NOTICE.PDF", contexte.dossiers.document + "notice.pdf"},
             {"..\\docs\\guide.pdf", dir.path() + "docs/guide.pdf"},
             {".\\pres\\document\\notice.pdf", contexte.dossiers.document + "notice.pdf"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    ouverts.clear();
    auto d = ouvre<Lien_document>(enreg_defaut("lien document"));
    remplace(saisie(d.get(), "saisie_nomfic"), QString::fromUtf8(c.nom));
    click(d.get(), "btn_tester");
    ASSERT_EQ(ouverts.size(), 1u);
    EXPECT_EQ(QDir::cleanPath(ouverts[0]), QDir::cleanPath(c.ouvert));
  }
  EXPECT_TRUE(recordingPrompts.seen.empty());

  // Once the opener answers kShellNoAssociation, the static test tells the association message.
  // The record is written by hand as key, value and "|".
  codeOuverture = kShellNoAssociation;
  Lien_document::teste_document("[FICHIER_DOCUMENT]notice.pdf|", contexte.dossiers, recordingPrompts);
  ASSERT_EQ(recordingPrompts.seen.size(), 1u);
  EXPECT_EQ(recordingPrompts.seen[0].text, QStringLiteral("Pas d'extension de fichier ou d'association"));
}

// The address is trimmed before it is opened, and a "mailto:" address goes to the same opener.
TEST_F(LaunchLinkTest, WebTestOpensTheTrimmedAddressAndTellsFailures) {
  auto d = ouvre<Lien_Web>(enreg_defaut("lien web"));
  remplace(saisie(d.get(), "saisie_adresse"), "  mailto:classe@ecole.fr ");
  click(d.get(), "btn_tester");
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0], QStringLiteral("mailto:classe@ecole.fr"));
  EXPECT_TRUE(recordingPrompts.seen.empty());

  // No browser or mail program on this desktop.
  codeOuverture = kShellNoAssociation;
  click(d.get(), "btn_tester");
  ASSERT_EQ(recordingPrompts.seen.size(), 1u);
  EXPECT_EQ(recordingPrompts.seen[0].title, QStringLiteral("Scenova - Problème"));
  EXPECT_EQ(recordingPrompts.seen[0].text, QStringLiteral("Pas d'extension de fichier ou d'association"));
  EXPECT_TRUE(recorded.starts.empty());
}

// ---- what the dialogs show and write ------------------------------------------------------------

TEST_F(LaunchLinkTest, NewWebLinkStartsWithHttpAndTheCaretAfterIt) {
  auto d = ouvre<Lien_Web>(enreg_defaut("lien web"));
  QLineEdit* box = saisie(d.get(), "saisie_adresse");
  EXPECT_EQ(box->text(), QStringLiteral("http://"));
  EXPECT_EQ(box->cursorPosition(), 7);
  click(d.get(), "btn_ok");
  EXPECT_EQ(lit_champ("[LIGNE_ADRESSE]", d->reponse()), QStringLiteral("http://"));
}

TEST_F(LaunchLinkTest, AddressTypedIntoANewWebLinkFollowsHttp) {
  auto d = ouvre<Lien_Web>(enreg_defaut("lien web"));
  QLineEdit* box = saisie(d.get(), "saisie_adresse");
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
  ASSERT_TRUE(QTest::qWaitFor([box] { return !box->hasSelectedText() && box->cursorPosition() == 7; }));
  QTest::keyClicks(box, "ecole.fr");
  EXPECT_EQ(box->text(), QStringLiteral("http://ecole.fr"));
}

TEST_F(LaunchLinkTest, RefreshAfterTheLookDialogReplacesTypedTextByTheRecord) {
  {
    // The record holds an address: the typed text gives way to it.
    auto d = ouvre<Lien_Web>(champs(enreg_defaut("lien web"), {{"[LIGNE_ADRESSE]", "http://ecole.fr"}}));
    remplace(saisie(d.get(), "saisie_adresse"), "http://autre.fr");
    reponseSeam = d->enregistrement();
    click(d.get(), "btn_aspect");
    EXPECT_EQ(saisie(d.get(), "saisie_adresse")->text(), QStringLiteral("http://ecole.fr"));
  }
  {
    // An empty address leaves what the box holds.
    auto d = ouvre<Lien_Web>(enreg_defaut("lien web"));
    remplace(saisie(d.get(), "saisie_adresse"), "http://autre.fr");
    reponseSeam = d->enregistrement();
    click(d.get(), "btn_aspect");
    EXPECT_EQ(saisie(d.get(), "saisie_adresse")->text(), QStringLiteral("http://autre.fr"));
  }
  {
    auto d = ouvre<Lien_application>(champs(enreg_defaut("lien application"), {{"[FICHIER_APPLICATION]", "jeu.exe"}}));
    remplace(saisie(d.get(), "Saisie_Commande"), "autre.exe");
    reponseSeam = d->enregistrement();
    click(d.get(), "btn_aspect");
    EXPECT_EQ(saisie(d.get(), "Saisie_Commande")->text(), QStringLiteral("jeu.exe"));
  }
}

// A box is checked when its field reads as a nonzero number: "7" and "-1" check it, while "abc"
// and "" do not.
TEST_F(LaunchLinkTest, OptionsShowTheRecordAndWriteNumberText) {
  const struct {
    const char* plein;
    const char* arret;
    bool cochePlein, cocheArret;
  } cas[] = {{"1", "0", true, false}, {"0", "1", false, true}, {"7", "abc", true, false}, {"", "-1", false, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.plein);
    auto d = ouvre<Lien_document>(champs(enreg_defaut("lien document"), {{"[PLEIN_ECRAN]", c.plein}, {"[ARRET_SON]", c.arret}}));
    EXPECT_EQ(coche(d.get(), "coche_plein_ecran")->isChecked(), c.cochePlein);
    EXPECT_EQ(coche(d.get(), "coche_arret_son")->isChecked(), c.cocheArret);
  }
  auto d = ouvre<Lien_Web>(enreg_defaut("lien web"));
  coche(d.get(), "coche_plein_ecran")->click();
  coche(d.get(), "coche_arret_son")->click();
  // Clicking writes the new state as number text with a leading space. " 0" shows that full screen
  // started checked on the default web link.
  EXPECT_EQ(lit_champ("[PLEIN_ECRAN]", d->enregistrement()), QStringLiteral(" 0"));
  EXPECT_EQ(lit_champ("[ARRET_SON]", d->enregistrement()), QStringLiteral(" 1"));
  QTest::keyClick(d.get(), Qt::Key_Escape);
  // Escape cancels, so reponse() is empty even after the clicks.
  EXPECT_EQ(d->reponse(), QString());
}

// Each of the three boxes drops "|" and "Ω" from typed text but keeps "é" and "€", and it shows a
// warning that something cannot be recorded.
TEST_F(LaunchLinkTest, TypedCharactersTheRecordsCannotStoreAreRefused) {
  const char* boxes[][2] = {{"lien web", "saisie_adresse"}, {"lien application", "Saisie_Commande"}, {"lien document", "saisie_nomfic"}};
  for (const auto& b : boxes) {
    SCOPED_TRACE(b[1]);
    std::unique_ptr<LinkDialog> d;
    if (QString::fromUtf8(b[0]) == u"lien web") d = ouvre<Lien_Web>(enreg_defaut("lien web"));
    else if (QString::fromUtf8(b[0]) == u"lien application") d = ouvre<Lien_application>(enreg_defaut("lien application"));
    else d = ouvre<Lien_document>(enreg_defaut("lien document"));
    QLineEdit* box = saisie(d.get(), b[1]);
    remplace(box, QStringLiteral("a|b\u03A9c\u00E9\u20AC"));
    EXPECT_EQ(box->text(), QStringLiteral("abc\u00E9\u20AC"));
    EXPECT_TRUE(texte(d.get(), "etiq_avertissement").contains(QStringLiteral("ne peut pas être enregistré")));
    // A pasted line break is refused as well.
    box->insert(QStringLiteral("x\ny"));
    EXPECT_FALSE(box->text().contains(u'\n'));
  }
}

// ---- "&Parcourir" ---------------------------------------------------------------------------------

TEST_F(LaunchLinkTest, ProgramChoiceRequestAndTheFormsItStores) {
  contexte.parametres = ecrit_champ("[SOURCE_APPLICATION]", contexte.parametres, "/garde/");
  // Each request starts with the program filter. Its source folder comes from the command in the
  // box, not from the remembered "/garde/".
  const QString debut = "[FILTRE]*.exe;*.bat;*.com|[DOSSIER_SOURCE]";
  auto d = ouvre<Lien_application>(enreg_defaut("lien application"));
  QLineEdit* box = saisie(d.get(), "Saisie_Commande");

  // A program of the presentation's exe folder is stored by its name alone; arguments are lost.
  remplace(box, "jeu.exe -niveau 2");
  // The answer lies inside the exe folder, so only "jeu.exe" is stored and "-niveau 2" is dropped.
  reponse = "[FICHIER]" + contexte.dossiers.exe + "jeu.exe|[DOSSIER_SOURCE]" + contexte.dossiers.exe + "|";
  click(d.get(), "btn_parcourir");
  EXPECT_EQ(requetes.back().chooser, "programme");
  EXPECT_EQ(requetes.back().record, debut + contexte.dossiers.exe + "|[RENOMME]0|[FICHIER]jeu.exe|");
  EXPECT_EQ(lit_champ("[FICHIER_APPLICATION]", d->enregistrement()), QStringLiteral("jeu.exe"));
  EXPECT_EQ(box->text(), QStringLiteral("jeu.exe"));

  // Elsewhere: its absolute path, with "\" as records write paths.
  remplace(box, "..\\outils\\prog.exe -x");
  // Here the source folder sent is "..\outils\" resolved to the fixture's absolute "outils/". An
  // answer outside the presentation's folders is stored whole, with "/" turned into "\".
  reponse = "[FICHIER]" + outils + "|";
  click(d.get(), "btn_parcourir");
  EXPECT_EQ(requetes.back().record, debut + dir.path() + "outils/|[RENOMME]0|[FICHIER]prog.exe|");
  const QString stocke = lit_champ("[FICHIER_APPLICATION]", d->enregistrement());
  EXPECT_EQ(stocke, QString(outils).replace(u'/', u'\\'));
  EXPECT_TRUE(stocke.startsWith(u'\\'));

  // Cancelled: nothing changes; the source folder is never remembered.
  reponse.clear();
  click(d.get(), "btn_parcourir");
  EXPECT_EQ(lit_champ("[FICHIER_APPLICATION]", d->enregistrement()), stocke);
  EXPECT_EQ(lit_champ("[SOURCE_APPLICATION]", contexte.parametres), QStringLiteral("/garde/"));

  // What was stored plays: the test starts that program.
  click(d.get(), "btn_tester");
  ASSERT_EQ(recorded.starts.size(), 1u);
  EXPECT_EQ(recorded.starts[0].program, outils);
}

// The request carries the remembered source folder, the document folder as destination and the
// typed name untrimmed. A bare name in the answer is stored as is, and its source folder is
// remembered.
TEST_F(LaunchLinkTest, DocumentChoiceRequestAnswerAndSourceFolder) {
  contexte.parametres = ecrit_champ("[SOURCE_DOCUMENT]", contexte.parametres, "/docs/");
  auto d = ouvre<Lien_document>(enreg_defaut("lien document"));
  remplace(saisie(d.get(), "saisie_nomfic"), " notice.pdf");
  reponse = QStringLiteral("[FICHIER]livret.pdf|[DOSSIER_SOURCE]/media/cle/|");
  click(d.get(), "btn_parcourir");
  EXPECT_EQ(requetes.back().chooser, "document");
  EXPECT_EQ(requetes.back().record, "[FILTRE]*.*|[DOSSIER_SOURCE]/docs/|[DOSSIER_DESTINATION]" + contexte.dossiers.document +
                                        "|[RENOMME]0|[FICHIER] notice.pdf|");
  EXPECT_EQ(lit_champ("[FICHIER_DOCUMENT]", d->enregistrement()), QStringLiteral("livret.pdf"));
  EXPECT_EQ(saisie(d.get(), "saisie_nomfic")->text(), QStringLiteral("livret.pdf"));
  EXPECT_EQ(lit_champ("[SOURCE_DOCUMENT]", contexte.parametres), QStringLiteral("/media/cle/"));

  // A document left where it lies keeps its path, written with "\".
  reponse = QStringLiteral("[FICHIER]/media/cle/cours/plan.pdf|");
  // An answer with a path and no source folder stores the path with "\" and empties the remembered
  // source folder.
  click(d.get(), "btn_parcourir");
  EXPECT_EQ(lit_champ("[FICHIER_DOCUMENT]", d->enregistrement()), QStringLiteral("\\media\\cle\\cours\\plan.pdf"));
  EXPECT_EQ(lit_champ("[SOURCE_DOCUMENT]", contexte.parametres), QString());
}

}  // namespace
