/*
 * Exercises the launchers that act on a link record, a list of [TAG]value fields each closed by
 * "|". aff_document opens a file from the presentation's document folder in its associated
 * program, and aff_web sends an address to the web or mail program. lancer_application starts a
 * program after an optional confirmation. The Liens fixture builds a program folder with one
 * presentation, answers associations for .pdf and .htm files, and records starts instead of
 * running anything. Each launcher also gets a callback to stop the sound, and the tests count its
 * calls.
 */
#include "SystemTestSupport.h"

#include "core/Dossiers.h"
#include "platform/PlatformSettings.h"
#include "system/Lanceur.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <optional>

#include "TempDir.h"

namespace {

// [ARRET_SON] asks for silence only when its value reads as a nonzero number: " 2" with a leading
// space passes, while an empty value, "oui" or a missing field give false.
TEST(WantsSilence, ReadsArretSonAsANumber) {
  const struct {
    const char* record;
    bool silence;
  } cases[] = {{"[ARRET_SON]1|", true}, {"[ARRET_SON] 2|", true}, {"[ARRET_SON]0|", false},
               {"[ARRET_SON]|", false}, {"[TYPE]lien web|", false}, {"[ARRET_SON]oui|", false}};
  for (const auto& c : cases) EXPECT_EQ(wantsSilence(QString::fromUtf8(c.record)), c.silence) << c.record;
}

// The show state is 2 × [PLEIN_ECRAN] + 1, so 0 gives 1 and 1 gives 3; a record without the field
// gives 1, as for 0.
TEST(ShowStateOf, TwicePleinEcranPlusOne) {
  const struct {
    const char* record;
    int state;
  } cases[] = {{"[PLEIN_ECRAN]0|", 1}, {"[PLEIN_ECRAN]1|", 3}, {"[TYPE]lien web|", 1}};
  for (const auto& c : cases) EXPECT_EQ(showStateOf(QString::fromUtf8(c.record)), c.state) << c.record;
}

// A program folder with one presentation, associations answered for ".pdf" and ".htm" files,
// and every start recorded.
class Liens : public ::testing::Test {
 protected:
  // dossiers_programme derives the folders from prog/, and ouvre_dossier_presentation must come
  // after it so that d.document and d.exe point into pres/ and d.ressources into _ressources/.
  void SetUp() override {
    dir.write("prog/pres/document/notice.pdf", "%PDF");
    dir.write("prog/pres/exe/jeu.exe", "#");
    dir.write("prog/_ressources/documentation/accueil.htm", "<html/>");
    d = dossiers_programme(dir.path() + "prog");
    ouvre_dossier_presentation(d, QStringLiteral("[DOSSIER_PRESENTATION]pres|"));
  }
  // Each launcher gets this callback, and silences counts how often it was asked to stop the
  // sound.
  std::function<void()> compteSilences() {
    return [this] { ++silences; };
  }
  // Points the registry at a store holding these lines, for the rest of the test.
  void registre(const QByteArray& lines) {
    // The registry is read from the file named in the platform settings; emplace replaces any
    // earlier store and keeps this one active until the fixture is destroyed.
    PlatformSettings settings = platformSettings();
    settings.registryFile = dir.write("registre.ini", lines);
    store.emplace(settings);
  }

  TempDir dir;
  Dossiers d;
  RecordedStarts recorded;
  // Association lookups are answered by extension alone; for any other file the program stays
  // empty and the answer is kShellNoAssociation.
  ScopedAssociationAnswer associations{[](const QString& file, QString* program) {
    if (file.endsWith(".pdf")) *program = QStringLiteral("/opt/lecteur pdf/lecteur");
    else if (file.endsWith(".htm")) *program = QStringLiteral("/usr/bin/navigateur");
    return program->isEmpty() ? kShellNoAssociation : kShellOk;
  }};
  std::optional<ScopedPlatformSettings> store;
  int silences = 0;
};

TEST_F(Liens, DocumentOpensInItsAssociatedProgramAsOneArgument) {
  // The stored name "Notice.PDF" resolves to the file on disk, notice.pdf. Its full path goes as
  // one argument although the program path holds a space; [PLEIN_ECRAN]0 gives show state 1, and
  // [ARRET_SON]1 one silence.
  aff_document(QStringLiteral("[TYPE]lien document|[FICHIER_DOCUMENT]Notice.PDF|[PLEIN_ECRAN]0|[ARRET_SON]1|"), d, compteSilences());
  ASSERT_EQ(recorded.starts.size(), 1u);
  EXPECT_EQ(recorded.starts[0].program, QStringLiteral("/opt/lecteur pdf/lecteur"));
  EXPECT_EQ(recorded.starts[0].arguments, QStringList{d.document + "notice.pdf"});
  EXPECT_EQ(recorded.starts[0].showState, 1);
  EXPECT_EQ(silences, 1);
}

TEST_F(Liens, MissingDocumentOrAssociationDoesNothing) {
  // Neither a missing document nor a .xyz file, for which the association answer fails, starts a
  // program.
  aff_document(QStringLiteral("[FICHIER_DOCUMENT]absent.pdf|[ARRET_SON]0|"), d, compteSilences());
  dir.write("prog/pres/document/notes.xyz", "x");
  aff_document(QStringLiteral("[FICHIER_DOCUMENT]notes.xyz|"), d, compteSilences());
  EXPECT_TRUE(recorded.starts.empty());
  EXPECT_EQ(silences, 0);
}

TEST_F(Liens, WebAddressGoesToTheWebPageProgram) {
  // The address keeps its space and query as a single argument and goes to the program the
  // association answer gives for .htm files; [PLEIN_ECRAN]1 gives show state 3.
  aff_web(QStringLiteral("[LIGNE_ADRESSE]http://exemple.fr/a b?x=1|[PLEIN_ECRAN]1|[ARRET_SON]0|"), d, compteSilences());
  ASSERT_EQ(recorded.starts.size(), 1u);
  EXPECT_EQ(recorded.starts[0].program, QStringLiteral("/usr/bin/navigateur"));
  EXPECT_EQ(recorded.starts[0].arguments, QStringList{"http://exemple.fr/a b?x=1"});
  EXPECT_EQ(recorded.starts[0].showState, 3);
  EXPECT_EQ(silences, 0);
}

// An address beginning with dashes would reach the web program as a command-line option, so
// aff_web starts nothing.
TEST_F(Liens, AddressThatReadsAsAnOptionIsRefused) {
  aff_web(QStringLiteral("[LIGNE_ADRESSE]--remote-debugging-port=9222|"), d, compteSilences());
  EXPECT_TRUE(recorded.starts.empty());
}

TEST_F(Liens, MailAddressReplacesThePlaceholderAsOneArgument) {
  const QString mailer = dir.write("bin/mon courrier", "#");
  // The store names the default mail client and its mailto open command, with the mailer path
  // quoted because it holds a space.
  registre(("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\Mail]\n@=sz:Courrier\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\Mail\\Courrier\\protocols\\mailto\\shell\\open\\command]\n"
            "@=sz:\"" + mailer + "\" -compose %1\n").toUtf8());
  // The "%1" placeholder is replaced by the whole mailto address, spaces and accents included, as
  // one argument after -compose. The mail start uses show state 1 even though [PLEIN_ECRAN] is 1.
  aff_web(QStringLiteral("[LIGNE_ADRESSE]mailto:eleve@exemple.fr?subject=Bonjour à tous|[PLEIN_ECRAN]1|[ARRET_SON]1|"), d, compteSilences());
  ASSERT_EQ(recorded.starts.size(), 1u);
  EXPECT_EQ(recorded.starts[0].program, mailer);
  EXPECT_EQ(recorded.starts[0].arguments, (QStringList{"-compose", "mailto:eleve@exemple.fr?subject=Bonjour à tous"}));
  EXPECT_EQ(recorded.starts[0].showState, 1);
  EXPECT_EQ(silences, 1);
}

TEST_F(Liens, MailWithoutARegisteredCommandDoesNothing) {
  // The client named under Clients\Mail has no command key in the store, so no mail program can be
  // found.
  registre("[HKLM\\SOFTWARE\\Clients\\Mail]\n@=sz:Aucun client de ce nom\n");
  aff_web(QStringLiteral("[LIGNE_ADRESSE]mailto:eleve@exemple.fr|"), d, compteSilences());
  EXPECT_TRUE(recorded.starts.empty());
}

TEST_F(Liens, ApplicationStartsAfterConfirmation) {
  RecordingPrompts prompts(true);
  // [MESSAGE_CONFIRMATION] makes lancer_application ask first under the title "Scenova". The
  // program resolves in the exe folder, and the rest of [FICHIER_APPLICATION] is split on spaces
  // into arguments.
  lancer_application(QStringLiteral("[FICHIER_APPLICATION]jeu.exe -niveau 2|[PLEIN_ECRAN]1|[ARRET_SON]1|"
                                    "[MESSAGE_CONFIRMATION]Lancer le jeu ?|"),
                     d, compteSilences(), prompts);
  ASSERT_EQ(prompts.seen.size(), 1u);
  EXPECT_EQ(prompts.seen[0].kind, QStringLiteral("confirm"));
  EXPECT_EQ(prompts.seen[0].title, QStringLiteral("Scenova"));
  EXPECT_EQ(prompts.seen[0].text, QStringLiteral("Lancer le jeu ?"));
  ASSERT_EQ(recorded.starts.size(), 1u);
  EXPECT_EQ(recorded.starts[0].program, d.exe + "jeu.exe");
  EXPECT_EQ(recorded.starts[0].arguments, (QStringList{"-niveau", "2"}));
  EXPECT_EQ(recorded.starts[0].showState, 3);
  EXPECT_EQ(silences, 1);
}

// The confirmation comes before the silence: a cancelled question leaves the sound playing and
// starts nothing.
TEST_F(Liens, CancelledConfirmationNeitherSilencesNorStarts) {
  RecordingPrompts prompts(false);
  lancer_application(QStringLiteral("[FICHIER_APPLICATION]jeu.exe|[ARRET_SON]1|[MESSAGE_CONFIRMATION]Lancer le jeu ?|"), d,
                     compteSilences(), prompts);
  EXPECT_EQ(prompts.seen.size(), 1u);
  EXPECT_TRUE(recorded.starts.empty());
  EXPECT_EQ(silences, 0);
}

TEST_F(Liens, ArgumentsWithSlashesGoToTheExeFolderProgram) {
  RecordingPrompts prompts;
  // Arguments starting with "/" stay arguments instead of being read as paths, and no prompt
  // appears without [MESSAGE_CONFIRMATION].
  lancer_application(QStringLiteral("[FICHIER_APPLICATION]jeu.exe /niveau /son:non|[PLEIN_ECRAN]0|"), d, compteSilences(), prompts);
  ASSERT_EQ(recorded.starts.size(), 1u);
  EXPECT_EQ(recorded.starts[0].program, d.exe + "jeu.exe");
  EXPECT_EQ(recorded.starts[0].arguments, (QStringList{"/niveau", "/son:non"}));
  EXPECT_TRUE(prompts.seen.empty());
}

TEST_F(Liens, MissingProgramStartsNothingButStillSilences) {
  RecordingPrompts prompts;
  // Three programs are not found: a name absent everywhere, a relative sh.exe that does not exist
  // under this program folder, and an absolute Windows path. Each call still stops the sound, so
  // silencing does not depend on the program being found.
  for (const char* program : {"absent_de_partout.exe", "..\\outils\\sh.exe", "C:\\Windows\\system32\\SH.EXE -c"}) {
    lancer_application(QStringLiteral("[FICHIER_APPLICATION]%1|[ARRET_SON]1|").arg(QString::fromUtf8(program)), d,
                       compteSilences(), prompts);
    EXPECT_TRUE(recorded.starts.empty()) << program;
  }
  EXPECT_EQ(silences, 3);
}

TEST_F(Liens, OpenByAssociationIsMaximised) {
  // ouvre_par_association opens the address with the program associated with the given file, here
  // the .htm page, and uses show state 3.
  ouvre_par_association(QStringLiteral("https://auteur.exemple.fr"), d.ressources + "documentation\\accueil.htm");
  ASSERT_EQ(recorded.starts.size(), 1u);
  EXPECT_EQ(recorded.starts[0].program, QStringLiteral("/usr/bin/navigateur"));
  EXPECT_EQ(recorded.starts[0].arguments, QStringList{"https://auteur.exemple.fr"});
  EXPECT_EQ(recorded.starts[0].showState, 3);
}

}  // namespace
