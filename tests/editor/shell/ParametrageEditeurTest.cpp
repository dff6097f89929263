/*
 * Tests the editor's settings dialog, built on a record of "[KEY]value|" fields and a folder of
 * remembered files. The dialog shows each flag as a check box. OK answers with the record, every
 * flag rewritten in place as " 1" or " 0" and missing keys appended in the order of kOrdreCles.
 * Cancel and Escape answer an empty string, while the close box hands back the record unchanged.
 * The reset button deletes the folder's files but keeps the dialog open. Each test reopens the
 * dialog through open(), which replaces the previous one.
 */
#include "EditorFixture.h"

#include "editor/dialogs/Parametrage_editeur.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Default record of type "défaut"; several tests rely on it holding the exact field
// "[BOUTON_CADRE]1|", which they strip to get a record lacking that key.
const QString kDefaut = enreg_defaut(QStringLiteral("défaut"));

class Parametrage : public ::testing::Test {
 protected:
  // Shows the dialog on a record, as the main window would, and waits until it is active.
  Parametrage_editeur& open(const QString& echange) {
    // Assigning a new dialog destroys the previous one, so a test can reopen on another record
    // without leaving two dialogs alive.
    dialog_ = std::make_unique<Parametrage_editeur>(echange, dir_.path());
    dialog_->show();
    // Waiting for activation matters because the keyboard tests send keys to
    // QApplication::focusWidget(), which is only the dialog's widget once it is active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    return *dialog_;
  }
  // Looks the button up by its object name; a name not found gives null.
  QPushButton* button(const char* name) { return dialog_->findChild<QPushButton*>(QString::fromLatin1(name)); }

  // Declared before dialog_, so it is destroyed after it: the dialog goes before the temporary
  // folder is removed.
  TempDir dir_;
  std::unique_ptr<Parametrage_editeur> dialog_;
};

// The expected results treat a value that reads as a nonzero whole number, a leading space
// allowed, as checked ("1", " 1", "2", "-1"), and "0", "", "abc" or a missing key as unchecked.
TEST_F(Parametrage, BoxesShowTheFlagsWhateverTheyHold) {
  const struct {
    const char* value;  // null: key missing
    bool checked;
  } cases[] = {{"1", true}, {" 1", true}, {"0", false}, {" 0", false}, {"", false},
               {nullptr, false}, {"2", true}, {"abc", false}, {"-1", true}};
  for (const auto& c : cases) {
    QString r = kDefaut;
    // For the missing-key case the field is cut out as literal text, so this depends on kDefaut
    // writing it exactly as "[BOUTON_CADRE]1|".
    r = c.value ? ecrit_champ("[BOUTON_CADRE]", r, QString::fromUtf8(c.value))
                : r.remove(QStringLiteral("[BOUTON_CADRE]1|"));
    open(r);
    EXPECT_EQ(dialog_->coche("[BOUTON_CADRE]")->isChecked(), c.checked) << (c.value ? c.value : "missing");
    // The other flags keep kDefaut's values whatever [BOUTON_CADRE] holds, so one odd field does
    // not disturb the rest.
    EXPECT_TRUE(dialog_->coche("[CREER_PROJET]")->isChecked());
    EXPECT_FALSE(dialog_->coche("[MASQUER_PARAMETRAGE]")->isChecked());
  }
  // The two looks that cannot be refused are checked and locked.
  for (const char* locked : {"coche_lien_page", "coche_btn_invisible"}) {
    // Checked on the dialog from the last case, the one still open.
    auto* box = dialog_->findChild<QCheckBox*>(QString::fromLatin1(locked));
    ASSERT_NE(box, nullptr) << locked;
    EXPECT_TRUE(box->isChecked() && !box->isEnabled()) << locked;
  }
}

TEST_F(Parametrage, OkWritesEveryFlagInPlaceAndAppendsMissingOnesInOrder) {
  open(kDefaut);
  dialog_->coche("[AJOUTER_VIDEO]")->setChecked(false);
  dialog_->coche("[MASQUER_PARAMETRAGE]")->setChecked(true);
  button("btn_ok")->click();
  QString expected = kDefaut;
  // The written form always carries a leading space: every key becomes " 1", including
  // [MASQUER_PARAMETRAGE] just ticked, then [AJOUTER_VIDEO] is set back to " 0".
  for (const QString& key : Parametrage_editeur::kOrdreCles) expected = ecrit_champ(key, expected, " 1");
  expected = ecrit_champ("[AJOUTER_VIDEO]", expected, " 0");
  EXPECT_EQ(dialog_->reponse(), expected);
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);

  // A record lacking [BOUTON_CADRE]: the key comes at the end, unchecked.
  open(QString(kDefaut).remove(QStringLiteral("[BOUTON_CADRE]1|")));
  button("btn_ok")->click();
  // [BOUTON_CADRE] follows [MASQUER_PARAMETRAGE], so the missing key lands after the fields
  // already present rather than at its usual place.
  EXPECT_TRUE(dialog_->reponse().endsWith(QStringLiteral("[MASQUER_PARAMETRAGE] 0|[BOUTON_CADRE] 0|")));

  // A bare record gets every key, in the dialog's order.
  open(QStringLiteral("[TYPE]défaut|"));
  button("btn_ok")->click();
  QString bare = QStringLiteral("[TYPE]défaut|");
  // The [TYPE] field stays first and each flag is appended unchecked, one per key of kOrdreCles.
  for (const QString& key : Parametrage_editeur::kOrdreCles) bare += key + QStringLiteral(" 0|");
  EXPECT_EQ(dialog_->reponse(), bare);
}

TEST_F(Parametrage, CancelCloseBoxAndEscape) {
  open(kDefaut);
  button("btn_annuler")->click();
  EXPECT_EQ(dialog_->reponse(), QString());

  // Escape cancels too.
  open(kDefaut);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->reponse(), QString());

  // The close box hands the request back, whatever was ticked.
  open(kDefaut);
  dialog_->coche("[CREER_PROJET]")->setChecked(false);
  // close() stands for the close box: the answer is the record as given, so unticking
  // [CREER_PROJET] is dropped.
  dialog_->close();
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->reponse(), kDefaut);
}

TEST_F(Parametrage, KeyboardStartsOnTheFirstFlagAndAccessKeysWork) {
  open(kDefaut);
  // Keyboard focus starts on the first flag, so Space toggles it at once.
  EXPECT_EQ(QApplication::focusWidget(), dialog_->coche("[CREER_PROJET]"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(dialog_->coche("[CREER_PROJET]")->isChecked());
  // A button's access key clicks it after its short pressed look.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
  // qWaitFor is needed because the click comes only after the button's pressed look, not during
  // keyClick.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog_->isVisible(); }));
  EXPECT_EQ(lit_champ("[CREER_PROJET]", dialog_->reponse()), QStringLiteral(" 0"));

  open(kDefaut);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog_->isVisible(); }));
  EXPECT_EQ(dialog_->reponse(), QString());

  dir_.write("defaut.txt", "x");
  open(kDefaut);
  // Alt+R resets; defaut.txt was written just before so that its deletion can be awaited, while
  // the dialog stays open.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(dir_.path() + "defaut.txt"); }));
  EXPECT_TRUE(dialog_->isVisible());
}

TEST_F(Parametrage, ResetDeletesTheRememberedFilesOnly) {
  // Files with an accented name and an upper-case name are all deleted; the Hidden flag below
  // makes hidden files count too, and the subfolder must survive.
  dir_.write("defaut.txt", "[TYPE]d\xe9" "faut|\r\n");
  dir_.write("Récent.txt", "[RECENT1]/p/a/|\r\n");
  dir_.write("TITRE.TXT", "[TYPE]titre|\r\n");
  dir_.mkdir("sous_dossier");
  open(kDefaut);
  button("btn_reinitialiser_Defaut")->click();
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"sous_dossier"}));
  // The dialog stays open and still answers from the record it was given.
  EXPECT_TRUE(dialog_->isVisible());
  button("btn_ok")->click();
  // After a reset the answer still comes from the record given to open(), where [CREER_PROJET] is
  // " 1".
  EXPECT_EQ(lit_champ("[CREER_PROJET]", dialog_->reponse()), QStringLiteral(" 1"));
  // Pressed again on an empty folder: nothing happens.
  open(kDefaut);
  button("btn_reinitialiser_Defaut")->click();
  EXPECT_TRUE(dialog_->isVisible());
}

TEST_F(Parametrage, DemandeRunsModallyAndAnswers) {
  // singleShot(0) runs once demande's modal loop is spinning; it finds the dialog as the active
  // modal widget, unticks a flag and presses OK, which ends demande.
  QTimer::singleShot(0, [] {
    auto* modal = qobject_cast<Parametrage_editeur*>(QApplication::activeModalWidget());
    ASSERT_NE(modal, nullptr);
    modal->coche("[AJOUTER_SON]")->setChecked(false);
    modal->findChild<QPushButton*>("btn_ok")->click();
  });
  // demande builds the dialog, runs it modally and returns its answer, here kDefaut with only
  // [AJOUTER_SON] turned to " 0".
  const QString answer = Parametrage_editeur::demande(kDefaut, dir_.path());
  EXPECT_EQ(lit_champ("[AJOUTER_SON]", answer), QStringLiteral(" 0"));
  EXPECT_EQ(lit_champ("[AJOUTER_TITRE]", answer), QStringLiteral(" 1"));
}

}  // namespace
