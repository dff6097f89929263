/*
 * Tests the project dialog, Projet, which both defines a presentation's record and makes its
 * folder tree under the program's folders. Each dialog test queues a driver action with whenShown,
 * then calls Projet::demande, which runs the dialog modally; the action types, clicks or closes
 * from inside that loop, and the test then checks the returned record and the files on disk.
 * Records are strings of bracketed keys and values, each ended by "|", read and written with
 * lit_champ and ecrit_champ. The fixture roots the program's folders in a fresh temporary folder
 * for each test. Two plain tests check folderNameFromTitle and folderNameProblem without showing
 * any window.
 */
#include "DialogDriver.h"
#include "TempDir.h"

#include "core/Couleur.h"
#include "core/DefaultRecords.h"
#include "core/Dossiers.h"
#include "core/Record.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/Choix_couleur.h"
#include "editor/dialogs/Projet.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace DialogDriver;

namespace {

// The subfolders a made presentation folder must hold, in the order the dialog makes them; the
// failing-subfolder test relies on that order.
const QString kSousDossiersAttendus[] = {"image", "scenario", "son", "texte", "vignette", "video", "exe", "document"};

// These lookups go by object name; findChild answers null when no child has that name.
QLineEdit* saisie(QWidget* d, const char* name) { return d->findChild<QLineEdit*>(QString::fromUtf8(name)); }
QPushButton* bouton(QWidget* d, const char* name) { return d->findChild<QPushButton*>(QString::fromUtf8(name)); }
QLabel* etiquette(QWidget* d, const QString& name) { return d->findChild<QLabel*>(name); }
// The parameters panel, shown only once the presentation folder exists (hidden for a new project,
// visible for an existing one or after "Créer").
QWidget* support(QWidget* d) { return d->findChild<QWidget*>(QStringLiteral("Support_paramètres")); }

// Types text at the end of the title box as a user does.
void tape_titre(QWidget* d, const QString& text) {
  // End comes first, so the text is appended to what the box already holds, as the " bis" cases
  // expect ("Notre classe" becomes "Notre classe bis").
  QTest::keyClick(saisie(d, "saisie_titre"), Qt::Key_End);
  type(saisie(d, "saisie_titre"), text);
}

// Replaces the folder box's text as a user does.
void tape_dossier(QWidget* d, const QString& text) {
  QLineEdit* box = saisie(d, "saisie_dossier");
  // Clearing by selection and Delete, rather than setting the text, makes the dialog see the
  // change as user editing.
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  type(box, text);
}

// The record of an existing presentation "classe".
QString enreg_existant() {
  // The fields keep their stored blanks so the tests can check trimming: the folder box shows
  // "classe" and the music label "pluie.mp3", while Ok unchanged returns these values untouched.
  QString r = enreg_defaut(QStringLiteral("projet"));
  r = ecrit_champ("[TITRE_PRESENTATION]", r, "Notre classe");
  r = ecrit_champ("[DOSSIER_PRESENTATION]", r, "classe ");  // as stored, blank and all
  r = ecrit_champ("[FICHIER_MUSIQUE_2]", r, " pluie.mp3 ");
  r = ecrit_champ("[VOLUME_G_2]", r, "80");
  r = ecrit_champ("[VOLUME_D_2]", r, "60");
  // Colours are numbers with red in the low byte: 255 shows as QColor(255, 0, 0), " 16711680"
  // (0xFF0000) is blue and " 16776960" (0xFFFF00) is cyan.
  r = ecrit_champ("[COULEUR_ARRIERE_PLAN]", r, "255");
  // The leading blank matches how the dialog writes check boxes (" 1" or " 0"); this one shows
  // Coche_boutons checked.
  r = ecrit_champ("[BOUTONS_NAVIGATION]", r, " 1");
  return r;
}

class ProjetTest : public ::testing::Test {
 protected:
  // A new fixture per test gives a fresh temporary folder, so folders made by one test never reach
  // another.
  ProjetTest() {
    contexte.dossiers = dossiers_programme(programme.path());
    contexte.parametres = enreg_defaut(QStringLiteral("défaut"));
  }

  // Runs the dialog on a request while `action` drives it; answers its answer.
  QString run(const QString& echange, std::function<void(QWidget*)> action, const Projet::ChoixSon& son = {}) {
    // The action must be queued before demande, because demande returns only once the dialog has
    // closed; the queued timer runs the action inside the dialog's own event loop.
    whenShown(QStringLiteral("Projet"), std::move(action));
    // The parent is null; `son` stands in for the sound chooser, empty unless a test needs it.
    return Projet::demande(echange, contexte, nullptr, son);
  }

  QString nouveau() const { return enreg_defaut(QStringLiteral("projet")); }

  // programme.path() already ends with a separator, so relative paths such as "Sortie/scenario"
  // are appended directly.
  bool dossier(const QString& relative) const { return QFileInfo(programme.path() + relative).isDir(); }

  TempDir programme;
  EditorContext contexte;
};

}  // namespace

// Lower-case accented letters become their plain letter and blanks become "_"; digits,
// apostrophes, hyphens, capitals with accents and signs such as "&" are dropped. Example: "Ça
// c'est l'école-1" loses "Ç", both apostrophes, "-" and "1", giving "a_cest_lecole".
TEST(ProjetFolderName, DerivedFromTheTitle) {
  const struct {
    const char* titre;
    const char* dossier;
  } cases[] = {
      {"Ma classe été", "Ma_classe_ete"},
      {"2024", ""},
      {"Sortie ", "Sortie_"},
      {" A", "_A"},
      {"àâä éèêë ïî öô üùû", "aaa_eeee_ii_oo_uuu"},
      {"Ça c'est l'école-1", "a_cest_lecole"},  // capitals with accents, "ç"... are dropped
      {"ÉCOLE Noël", "COLE_Noel"},
      {"[x]^_`\\", "[x]^_`\\"},  // the signs between "Z" and "a" are kept
      {"œuvre & ÿ", "uvre__"},
      {"", ""},
  };
  // The title is passed through fromUtf8 so that the accented literals reach the function as the
  // intended characters.
  for (const auto& c : cases)
    EXPECT_EQ(Projet::folderNameFromTitle(QString::fromUtf8(c.titre)), QString::fromUtf8(c.dossier)) << c.titre;
}

// folderNameProblem answers an empty string for a usable name, or otherwise a French message;
// "Con" and "lpt1.txt" are refused whole or with an extension, while "console", which only starts
// with a reserved name, passes.
TEST(ProjetFolderName, NamesThatCannotBeAPresentationFolderAreRefusedInFrench) {
  const struct {
    const char* nom;
    const char* message;  // a part of the message; empty when the name is usable
  } cases[] = {
      {"Ma_classe_ete", ""},
      {"classe été", ""},
      {"Sortie_", ""},
      {"", "Vous devez compléter le champ 'dossier'"},
      {"   ", "Vous devez compléter le champ 'dossier'"},
      {".", "ne peut pas être le nom"},
      {"..", "ne peut pas être le nom"},
      {"_ressources", "réservé au programme"},
      {"_RESSOURCES", "réservé au programme"},
      {"a/b", "« / »"},
      {"a\\b", "« \\ »"},
      {"c:", "« : »"},
      {"quoi?", "« ? »"},
      {"a|b", "« | »"},
      {"Ωmega", "« Ω »"},
      {"fin.", "point"},
      {"Con", "réservé par Windows"},
      {"lpt1.txt", "réservé par Windows"},
      {"console", ""},
  };
  for (const auto& c : cases) {
    const QString problem = Projet::folderNameProblem(QString::fromUtf8(c.nom));
    // An empty expected message means the name must be accepted; otherwise the message need only
    // contain the listed part.
    if (*c.message == 0) EXPECT_TRUE(problem.isEmpty()) << c.nom << ": " << problem.toStdString();
    else EXPECT_TRUE(problem.contains(QString::fromUtf8(c.message))) << c.nom << ": " << problem.toStdString();
  }
}

// Annuler and Escape answer an empty string, while the close box differs by case: for a new
// project it cancels, and for an existing one it hands back the request unchanged, even after a
// title edit.
TEST_F(ProjetTest, AnswersFollowTheButtonUsed) {
  const QString existant = enreg_existant();
  QString cree = ecrit_champ("[TITRE_PRESENTATION]", nouveau(), "Ma classe été");
  cree = ecrit_champ("[DOSSIER_PRESENTATION]", cree, "Ma_classe_ete");
  // Typing the title also fills the folder box with "Ma_classe_ete", which "Créer" then makes.
  const auto creer = [](QWidget* d) {
    tape_titre(d, "Ma classe été");
    click(d, "btn_créer_dossier");
  };
  const struct {
    const char* name;
    QString request;
    std::function<void(QWidget*)> action;
    QString answer;
  } cases[] = {
      {"new: title, create, Ok", nouveau(), [&](QWidget* d) { creer(d); click(d, "btn_ok"); }, cree},
      {"new: Annuler", nouveau(), [&](QWidget* d) { creer(d); click(d, "btn_annuler"); }, ""},
      {"new: Escape in the title box", nouveau(),
       [&](QWidget* d) { tape_titre(d, "x"); QTest::keyClick(d->focusWidget(), Qt::Key_Escape); }, ""},
      {"new: close box after the folder was made is a cancel", nouveau(), [&](QWidget* d) { creer(d); d->close(); }, ""},
      {"existing: Ok unchanged hands the record back as it came", existant, [](QWidget* d) { click(d, "btn_ok"); },
       existant},
      {"existing: close box hands the request back", existant,
       [](QWidget* d) { tape_titre(d, " bis"); d->close(); }, existant},
      {"existing: Escape", existant, [](QWidget* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Escape); }, ""},
      {"existing: a title edit changes the title only", existant,
       [](QWidget* d) { tape_titre(d, " bis "); click(d, "btn_ok"); },
       ecrit_champ("[TITRE_PRESENTATION]", existant, "Notre classe bis")},
  };
  // All cases share the fixture's temporary folder, so a folder made in an earlier case is still
  // there for the later ones.
  for (const auto& c : cases) EXPECT_EQ(run(c.request, c.action), c.answer) << c.name;
}

// A new project can only be confirmed after its folder is made, so Ok starts disabled and the
// parameters panel hidden.
TEST_F(ProjetTest, ANewProjectOpensOnTheTitleWithNothingToConfirm) {
  run(nouveau(), [](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Editeur Scenova - Définition du projet");
    EXPECT_EQ(d->focusWidget(), saisie(d, "saisie_titre"));
    EXPECT_EQ(saisie(d, "saisie_titre")->text(), "");
    EXPECT_EQ(saisie(d, "saisie_dossier")->text(), "");
    EXPECT_TRUE(saisie(d, "saisie_dossier")->isEnabled());
    EXPECT_TRUE(bouton(d, "btn_créer_dossier")->isEnabled());
    EXPECT_FALSE(bouton(d, "btn_ok")->isEnabled());
    EXPECT_FALSE(support(d)->isVisible());
    click(d, "btn_annuler");
  });
}

TEST_F(ProjetTest, AnExistingProjectShowsItsRecordWithItsFolderFixed) {
  run(enreg_existant(), [](QWidget* d) {
    EXPECT_EQ(d->focusWidget(), saisie(d, "saisie_titre"));
    EXPECT_EQ(saisie(d, "saisie_titre")->text(), "Notre classe");
    // The stored "classe " is shown trimmed, and the box is disabled because an existing project's
    // folder is fixed.
    EXPECT_EQ(saisie(d, "saisie_dossier")->text(), "classe");
    EXPECT_FALSE(saisie(d, "saisie_dossier")->isEnabled());
    EXPECT_FALSE(bouton(d, "btn_créer_dossier")->isEnabled());
    EXPECT_TRUE(bouton(d, "btn_ok")->isEnabled());
    EXPECT_TRUE(support(d)->isVisible());
    EXPECT_EQ(etiquette(d, "saisie_musique(2)")->text(), "pluie.mp3");
    EXPECT_EQ(etiquette(d, "saisie_musique(0)")->text(), "");
    EXPECT_EQ(etiquette(d, "saisie_volume_gauche(2)")->text(), "80");
    EXPECT_EQ(etiquette(d, "saisie_volume_droit(2)")->text(), "60");
    // A slot with no stored volume shows 100.
    EXPECT_EQ(etiquette(d, "saisie_volume_droit(0)")->text(), "100");
    EXPECT_EQ(d->findChild<QWidget*>("aperçu_couleur")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_FALSE(d->findChild<QCheckBox*>("Coche_barre")->isChecked());
    EXPECT_TRUE(d->findChild<QCheckBox*>("Coche_boutons")->isChecked());
    // Typing in the title never touches the folder of an existing project.
    tape_titre(d, "x");
    EXPECT_EQ(saisie(d, "saisie_dossier")->text(), "classe");
    click(d, "btn_annuler");
  });
}

// After "Créer" the folder box is frozen, so later title edits no longer rename the folder, yet
// the title itself is still saved.
TEST_F(ProjetTest, CreateMakesTheFolderTreeAndEnablesTheParameters) {
  const QString answer = run(nouveau(), [](QWidget* d) {
    tape_titre(d, "Ma classe été");
    EXPECT_EQ(saisie(d, "saisie_dossier")->text(), "Ma_classe_ete");
    click(d, "btn_créer_dossier");
    EXPECT_TRUE(support(d)->isVisible());
    EXPECT_TRUE(bouton(d, "btn_ok")->isEnabled());
    EXPECT_FALSE(bouton(d, "btn_créer_dossier")->isEnabled());
    EXPECT_FALSE(saisie(d, "saisie_dossier")->isEnabled());
    // The title may still change; the folder does not follow any more.
    tape_titre(d, " 2");
    EXPECT_EQ(saisie(d, "saisie_dossier")->text(), "Ma_classe_ete");
    // Return here accepts the dialog only because "Créer" moved the focus to Ok.
    QTest::keyClick(d->focusWidget(), Qt::Key_Return);  // the focus went to "&Ok"
  });
  EXPECT_EQ(lit_champ("[TITRE_PRESENTATION]", answer), "Ma classe été 2");
  EXPECT_EQ(lit_champ("[DOSSIER_PRESENTATION]", answer), "Ma_classe_ete");
  for (const QString& sous : kSousDossiersAttendus) EXPECT_TRUE(dossier("Ma_classe_ete/" + sous)) << sous.toStdString();
}

TEST_F(ProjetTest, AFolderNameEditedByHandIsTheOneCreated) {
  const QString answer = run(nouveau(), [](QWidget* d) {
    tape_titre(d, "Notre classe");
    // The answer keeps "cm2-2025" without its backslash, and no folder is derived from the title.
    tape_dossier(d, "cm2-2025\\");  // one trailing backslash is dropped
    click(d, "btn_créer_dossier");
    click(d, "btn_ok");
  });
  EXPECT_EQ(lit_champ("[DOSSIER_PRESENTATION]", answer), "cm2-2025");
  EXPECT_TRUE(dossier("cm2-2025/scenario"));
  EXPECT_FALSE(dossier("Notre_classe"));
}

// A plain file named "fichier" makes the last case fail at creation; in every case Ok stays
// disabled, and the final check proves not one folder was made.
TEST_F(ProjetTest, UnusableFolderNamesAreRefusedAndNothingIsCreated) {
  programme.write("fichier", "not a folder");
  const struct {
    const char* titre;
    const char* dossier;  // typed by hand when not null
    const char* message;
  } cases[] = {
      {"2024", nullptr, "Vous devez compléter le champ 'dossier'"},
      {"x", "..", "ne peut pas être le nom"},
      {"x", "a/b", "« / »"},
      {"x", "_ressources", "réservé au programme"},
      {"x", "fichier", "ne peut pas être créé"},
  };
  for (const auto& c : cases) {
    QString message;
    const QString answer = run(nouveau(), [&](QWidget* d) {
      tape_titre(d, QString::fromUtf8(c.titre));
      if (c.dossier) tape_dossier(d, QString::fromUtf8(c.dossier));
      // The message box is modal and opens inside the click, so the answer to it must be queued
      // before clicking.
      answerMessage([&](const QString& text) { message = text; });
      click(d, "btn_créer_dossier");
      EXPECT_FALSE(bouton(d, "btn_ok")->isEnabled()) << c.titre;
      EXPECT_TRUE(saisie(d, "saisie_dossier")->isEnabled()) << c.titre;
      EXPECT_FALSE(support(d)->isVisible()) << c.titre;
      d->close();
    });
    EXPECT_EQ(answer, "");
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << message.toStdString();
  }
  EXPECT_EQ(QDir(programme.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(ProjetTest, AFolderHoldingAPresentationIsNeverTakenOver) {
  // The descr.txt line marks "Volcans" as holding a presentation titled "Les volcans".
  const QByteArray descr = "[VERSION]3|[TITRE_PRESENTATION]Les volcans|[DOSSIER_PRESENTATION]Volcans|\r\n";
  programme.write("Volcans/descr.txt", descr);
  QString message;
  const QString answer = run(nouveau(), [&](QWidget* d) {
    // "volcans" matches the existing folder despite the letter case, so the dialog refuses it,
    // names the existing title, returns the focus to the folder box and leaves the file and folder
    // untouched.
    tape_titre(d, "volcans");  // the same folder in another letter case
    answerMessage([&](const QString& text) { message = text; });
    click(d, "btn_créer_dossier");
    EXPECT_FALSE(bouton(d, "btn_ok")->isEnabled());
    EXPECT_TRUE(saisie(d, "saisie_dossier")->isEnabled());
    EXPECT_EQ(d->focusWidget(), saisie(d, "saisie_dossier"));
    // Another name then works.
    tape_dossier(d, "volcans2");
    click(d, "btn_créer_dossier");
    click(d, "btn_ok");
  });
  EXPECT_TRUE(message.contains("Les volcans")) << message.toStdString();
  EXPECT_TRUE(message.contains("autre nom")) << message.toStdString();
  EXPECT_EQ(programme.read("Volcans/descr.txt"), descr);
  EXPECT_FALSE(dossier("Volcans/image"));
  EXPECT_EQ(lit_champ("[DOSSIER_PRESENTATION]", answer), "volcans2");
}

// A folder without descr.txt is adopted: its files stay, and only the missing subfolders are made.
TEST_F(ProjetTest, AFolderWithoutDescriptionIsTakenAndCompleted) {
  programme.mkdir("Sortie/image");
  programme.mkdir("Sortie/Son");
  programme.write("Sortie/image/photo.jpg", "jpeg");
  Pending message;
  const QString answer = run(nouveau(), [&](QWidget* d) {
    tape_titre(d, "sortie");
    // No message box may show here; one that did would be closed and reported as a failure.
    message = answerMessage([](const QString& text) { ADD_FAILURE() << "unexpected message: " << text.toStdString(); });
    click(d, "btn_créer_dossier");
    EXPECT_TRUE(bouton(d, "btn_ok")->isEnabled());
    EXPECT_EQ(saisie(d, "saisie_dossier")->text(), "Sortie");
    click(d, "btn_ok");
  });
  // Cancelling drops the queued watcher, which would otherwise report a failure once its waiting
  // ran out since no box showed.
  cancel(message);
  EXPECT_EQ(lit_champ("[DOSSIER_PRESENTATION]", answer), "Sortie");
  EXPECT_EQ(programme.read("Sortie/image/photo.jpg"), "jpeg");
  // The existing "Son" counts as the sound folder, so no lower-case "son" is added beside it.
  EXPECT_FALSE(dossier("Sortie/son"));  // "Son" is the sound folder already
  for (const char* sous : {"scenario", "texte", "vignette", "video", "exe", "document"})
    EXPECT_TRUE(dossier(QStringLiteral("Sortie/") + sous)) << sous;
}

// A file in the way of a subfolder stops the creation with the folder and the reason named;
// the subfolders already made stay and the next attempt completes the rest.
TEST_F(ProjetTest, ASubfolderThatCannotBeMadeIsExplainedAndTheFolderNotTaken) {
  // Creation follows kSousDossiersAttendus, so "image" and "scenario" are made before "son" fails
  // on this file, and "texte" onwards is never reached.
  programme.write("Sortie/son", "pas un dossier");
  QString message;
  run(nouveau(), [&](QWidget* d) {
    tape_titre(d, "Sortie");
    answerMessage([&](const QString& text) { message = text; });
    click(d, "btn_créer_dossier");
    EXPECT_FALSE(bouton(d, "btn_ok")->isEnabled());
    EXPECT_TRUE(saisie(d, "saisie_dossier")->isEnabled());
    d->close();
  });
  EXPECT_TRUE(message.contains("son")) << message.toStdString();
  EXPECT_TRUE(message.contains("ne peut pas être créé")) << message.toStdString();
  EXPECT_TRUE(message.contains("Un fichier porte déjà le nom")) << message.toStdString();
  EXPECT_TRUE(dossier("Sortie/scenario"));
  EXPECT_FALSE(dossier("Sortie/texte"));
  EXPECT_EQ(programme.read("Sortie/son"), "pas un dossier");

  // Once the file is gone, a second run takes the same folder and makes every subfolder, the ones
  // made first included.
  QFile::remove(programme.path() + "Sortie/son");
  const QString answer = run(nouveau(), [&](QWidget* d) {
    tape_titre(d, "Sortie");
    click(d, "btn_créer_dossier");
    click(d, "btn_ok");
  });
  EXPECT_EQ(lit_champ("[DOSSIER_PRESENTATION]", answer), "Sortie");
  for (const QString& sous : kSousDossiersAttendus) EXPECT_TRUE(dossier("Sortie/" + sous)) << sous.toStdString();
}

// "|" is refused with a note naming it, "Ω" is dropped silently, and the box takes no more than 50
// characters: "AB" plus 60 x's keeps 48 x's, Backspace leaves 47, and the final "x" brings the
// title back to "AB" plus 48 x's.
TEST_F(ProjetTest, TypingRefusesWhatTheRecordCannotHold) {
  QString note;
  const QString answer = run(nouveau(), [&](QWidget* d) {
    tape_titre(d, "A|");
    note = etiquette(d, "etiq_avertissement")->text();
    EXPECT_TRUE(etiquette(d, "etiq_avertissement")->isVisible());
    tape_titre(d, "BΩ");
    tape_titre(d, QString(60, u'x'));
    EXPECT_TRUE(etiquette(d, "etiq_avertissement")->text().contains("50 caractères"));
    QTest::keyClick(saisie(d, "saisie_titre"), Qt::Key_Backspace);
    EXPECT_FALSE(etiquette(d, "etiq_avertissement")->isVisible());  // gone at the next edit
    tape_titre(d, "x");
    click(d, "btn_créer_dossier");
    click(d, "btn_ok");
  });
  EXPECT_TRUE(note.contains("« | »")) << note.toStdString();
  EXPECT_EQ(lit_champ("[TITRE_PRESENTATION]", answer), "AB" + QString(48, u'x'));
  EXPECT_EQ(lit_champ("[DOSSIER_PRESENTATION]", answer), "AB" + QString(48, u'x'));
}

// A title longer than the typing limit, when it comes from the record, is shown and kept whole,
// while typed characters are refused.
TEST_F(ProjetTest, ALongTitleFromARecordIsShownWholeAndKept) {
  const QString titre = QString(60, u't');
  const QString request = ecrit_champ("[TITRE_PRESENTATION]", enreg_existant(), titre);
  QString shown;
  const QString answer = run(request, [&](QWidget* d) {
    shown = saisie(d, "saisie_titre")->text();
    tape_titre(d, "u");  // refused: the box is already past the typing limit
    click(d, "btn_ok");
  });
  EXPECT_EQ(shown, titre);
  EXPECT_EQ(answer, request);
}

// Each music button sends the sound chooser a request built from the source folder in the
// settings, the project's "son" folder, and the slot's stored file and volumes.
TEST_F(ProjetTest, MusicButtonsAskTheSoundChooserAndKeepItsSourceFolder) {
  contexte.parametres = ecrit_champ("[SOURCE_SON]", contexte.parametres, "/home/prof/sons/");
  programme.mkdir("classe/son");
  QStringList requests;
  QString result;  // what the sound chooser answers
  const Projet::ChoixSon son = [&](const QString& request, QWidget* parent) {
    EXPECT_NE(parent, nullptr);
    requests << request;
    return result;
  };

  // Cancelled: nothing changes.
  QString answer = run(enreg_existant(), [](QWidget* d) {
    // An empty answer from the chooser counts as a cancel: neither the record nor the settings'
    // source change.
    click(d, "btn_choix_Musique(2)");
    click(d, "btn_ok");
  }, son);
  EXPECT_EQ(answer, enreg_existant());
  EXPECT_EQ(lit_champ("[SOURCE_SON]", contexte.parametres), "/home/prof/sons/");

  result = "[FILTRE]*.wav;*.mp3;*.mid|[DOSSIER_SOURCE]/media/cle/|[DOSSIER_DESTINATION]x|[RENOMME]0|"
           "[FICHIER]orage.wav|[VOLUME_G]40|[VOLUME_D]90|";
  QString shown;
  answer = run(enreg_existant(), [&](QWidget* d) {
    click(d, "btn_choix_Musique(3)");
    shown = etiquette(d, "saisie_musique(3)")->text() + "," + etiquette(d, "saisie_volume_gauche(3)")->text() + "," +
            etiquette(d, "saisie_volume_droit(3)")->text();
    click(d, "btn_choix_Musique(2)");
    click(d, "btn_ok");
  }, son);

  const QString destination = programme.path() + "classe/son/";
  // The first run asks once (slot 2); the second asks for slot 3 and then slot 2, so the third
  // request shows the new source already in use.
  ASSERT_EQ(requests.size(), 3);
  EXPECT_EQ(requests[0], "[FILTRE]*.wav;*.mp3;*.mid|[DOSSIER_SOURCE]/home/prof/sons/|[DOSSIER_DESTINATION]" +
                             destination + "|[RENOMME]0|[FICHIER] pluie.mp3 |[VOLUME_G]80|[VOLUME_D]60|");
  // An empty slot sends its file as a single blank and both volumes as 100.
  EXPECT_EQ(requests[1], "[FILTRE]*.wav;*.mp3;*.mid|[DOSSIER_SOURCE]/home/prof/sons/|[DOSSIER_DESTINATION]" +
                             destination + "|[RENOMME]0|[FICHIER] |[VOLUME_G]100|[VOLUME_D]100|");
  EXPECT_EQ(lit_champ("[DOSSIER_SOURCE]", requests[2]), "/media/cle/");  // the new source is used at once
  EXPECT_EQ(shown, "orage.wav,40,90");
  QString expected = enreg_existant();
  for (int i : {2, 3}) {
    expected = ecrit_champ(QStringLiteral("[FICHIER_MUSIQUE_%1]").arg(i), expected, "orage.wav");
    expected = ecrit_champ(QStringLiteral("[VOLUME_G_%1]").arg(i), expected, "40");
    expected = ecrit_champ(QStringLiteral("[VOLUME_D_%1]").arg(i), expected, "90");
  }
  EXPECT_EQ(answer, expected);
  // The source folder chosen is written back into the shared settings.
  EXPECT_EQ(lit_champ("[SOURCE_SON]", contexte.parametres), "/media/cle/");
}

// Annuler and the close box both keep the stored 255, and the preview always shows the colour the
// record holds afterwards.
TEST_F(ProjetTest, TheColourComesFromTheColourChooser) {
  const struct {
    const char* name;
    std::function<void(QWidget*)> chooser;
    QString colour;
  } cases[] = {
      {"blue picked",
       [](QWidget* c) {
         QTest::mouseClick(c->findChild<QWidget*>("palcoul"), Qt::LeftButton, {}, QPoint(7 * 13 + 6, 14 + 7));
         click(c, "btn_Ok");
       },
       " 16711680"},
      {"Annuler", [](QWidget* c) { click(c, "btn_annuler"); }, "255"},
      {"close box writes the same colour back", [](QWidget* c) { c->close(); }, "255"},
  };
  for (const auto& c : cases) {
    QColor shown;
    const QString answer = run(enreg_existant(), [&](QWidget* d) {
      // Queued from inside the project dialog's action, because the colour chooser opens modally
      // inside the next click.
      whenShown(QStringLiteral("Choix_couleur"), c.chooser);
      click(d, "btn_couleur_parcourir");
      shown = d->findChild<QWidget*>("aperçu_couleur")->palette().color(QPalette::Window);
      click(d, "btn_ok");
    });
    EXPECT_EQ(lit_champ("[COULEUR_ARRIERE_PLAN]", answer), c.colour) << c.name;
    EXPECT_EQ(shown, couleur_champ("[COULEUR_ARRIERE_PLAN]", answer)) << c.name;
  }
  // The chooser's place went into the settings.
  EXPECT_FALSE(lit_champ("[FEN_COUL_X]", contexte.parametres).isEmpty());
}

// The title typed stays in its box while the choosers change the record, and reaches the record
// at "&Ok".
TEST_F(ProjetTest, ATitleTypedReachesTheRecordAtOk) {
  // The colour chooser rewrites the record while the typed title stays in its box; the title,
  // trimmed, reaches the record only at Ok.
  const QString answer = run(enreg_existant(), [](QWidget* d) {
    tape_titre(d, " bis ");
    whenShown(QStringLiteral("Choix_couleur"), [](QWidget* c) {
      QTest::mouseClick(c->findChild<QWidget*>("palcoul"), Qt::LeftButton, {}, QPoint(7 * 13 + 6, 14 + 7));
      click(c, "btn_Ok");
    });
    click(d, "btn_couleur_parcourir");
    EXPECT_EQ(saisie(d, "saisie_titre")->text(), "Notre classe bis ");
    click(d, "btn_ok");
  });
  EXPECT_EQ(answer, ecrit_champ("[COULEUR_ARRIERE_PLAN]", ecrit_champ("[TITRE_PRESENTATION]", enreg_existant(),
                                                                      "Notre classe bis"),
                                " 16711680"));
}

TEST_F(ProjetTest, CheckBoxesWriteNumberText) {
  const QString answer = run(enreg_existant(), [](QWidget* d) {
    QTest::mouseClick(d->findChild<QCheckBox*>("Coche_barre"), Qt::LeftButton);
    QTest::mouseClick(d->findChild<QCheckBox*>("Coche_boutons"), Qt::LeftButton);
    click(d, "btn_ok");
  });
  // Each click flips its box, and the value is written with a leading blank: unchecked gives " 1"
  // after the click, checked gives " 0".
  EXPECT_EQ(lit_champ("[BARRE_TACHES]", answer), " 1");
  EXPECT_EQ(lit_champ("[BOUTONS_NAVIGATION]", answer), " 0");
}

TEST_F(ProjetTest, ANewProjectCanBeMadeWithTheKeyboardAlone) {
  // Access keys click their button a moment later, as a mouse click shows: each step waits for
  // what the previous one did.
  const QString answer = run(nouveau(), [&](QWidget* d) {
    type(d->focusWidget(), "Sortie");
    // Alt+C reaches "Créer" through its access key; the click lands later, so the next step waits
    // for Ok to be enabled.
    QTest::keyClick(d->focusWidget(), Qt::Key_C, Qt::AltModifier);  // "<- &Créer"
    ASSERT_TRUE(waitFor([d] { return bouton(d, "btn_ok")->isEnabled(); }));
    whenShown(QStringLiteral("Choix_couleur"), [](QWidget* c) {
      // Right moves the chooser's selection one cell from black to cyan, and Alt+O confirms it.
      QTest::keyClick(c->focusWidget(), Qt::Key_Right);
      QTest::keyClick(c->focusWidget(), Qt::Key_O, Qt::AltModifier);
    });
    QTest::keyClick(d->focusWidget(), Qt::Key_P, Qt::AltModifier);  // "&Parcourir"
    ASSERT_TRUE(waitFor([d] {
      return d->findChild<QWidget*>("aperçu_couleur")->palette().color(QPalette::Window) == QColor(0, 0xFF, 0xFF);
    }));
    d->activateWindow();  // back from the chooser, as the window manager does
    // The project dialog must be active again before its own access keys reach it.
    ASSERT_TRUE(waitFor([d] { return d->isActiveWindow(); }));
    QTest::keyClick(d->focusWidget(), Qt::Key_O, Qt::AltModifier);  // "&Ok"
  });
  EXPECT_EQ(lit_champ("[DOSSIER_PRESENTATION]", answer), "Sortie");
  // 16776960 is 0xFFFF00: red 0, green and blue 255, the same cyan the preview was waiting for.
  EXPECT_EQ(lit_champ("[COULEUR_ARRIERE_PLAN]", answer), " 16776960");  // cyan, right of black
  EXPECT_TRUE(dossier("Sortie/scenario"));
}
