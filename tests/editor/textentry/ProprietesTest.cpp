// The raw properties window: one row per field, the record rebuilt from the rows, the update
// offered only when the settings allow it, the project record written to descr.txt, and the
// characters a record cannot store refused where they are typed.
#include "DialogDriver.h"
#include "TempDir.h"

#include "core/DefaultRecords.h"
#include "core/Dossiers.h"
#include "core/Record.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/proprietes.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace DialogDriver;

namespace {

using Ligne = proprietes::Ligne;

// The fixture gives each test its own temporary program folder, with a real "classe" folder as the
// presentation, and default settings that tests may overwrite before opening a window.
class ProprietesTest : public ::testing::Test {
 protected:
  // The presentation folder is set to a folder that exists before fixe_dossiers is called, so the
  // project tests can read and write classe/descr.txt under the temporary folder.
  ProprietesTest() {
    contexte.dossiers = dossiers_programme(programme.path());
    contexte.dossiers.presentation = programme.mkdir(QStringLiteral("classe"));
    fixe_dossiers(contexte.dossiers);
    contexte.parametres = enreg_defaut(QStringLiteral("défaut"));
  }

  // The window is shown without running modally, so the test can drive it and then read reponse();
  // a failed exposure is recorded, but the window is still returned so the test goes on.
  std::unique_ptr<proprietes> ouvre(const QString& enreg) {
    auto d = std::make_unique<proprietes>(enreg, contexte);
    d->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    return d;
  }

  // Rows are found by object name, so a row index past the last field yields nullptr; the 14-field
  // test relies on this to check that there is no extra row.
  static QLineEdit* valeur(QWidget* d, int i) {
    return d->findChild<QLineEdit*>(QStringLiteral("SaisieContenu(%1)").arg(i));
  }
  // The label shows the key part of row i, brackets included, such as "[FICHIER_TEXTE]".
  static QLabel* etiquette(QWidget* d, int i) { return d->findChild<QLabel*>(QStringLiteral("etiq_étiquette(%1)").arg(i)); }
  static QPushButton* bouton(QWidget* d, const char* name) { return d->findChild<QPushButton*>(QString::fromUtf8(name)); }

  // Replaces a value as the author does: select all, type.
  static void tape(QWidget* d, int i, const QString& text) {
    // Selecting everything first makes the typed text replace the whole value instead of being
    // inserted at the cursor.
    QLineEdit* box = valeur(d, i);
    box->setFocus();
    box->selectAll();
    type(box, text);
  }

  TempDir programme;
  EditorContext contexte;
};

}  // namespace

// The key runs up to and including the first "]", and the rest is the value, spaces kept:
// "[TYPE]titre|[X]10|[Y] 20|" gives ("[TYPE]","titre"), ("[X]","10"), ("[Y]"," 20").
TEST(ProprietesLignes, OneRowPerField) {
  const struct {
    const char* enreg;
    QList<Ligne> lignes;
  } cas[] = {
      {"[TYPE]titre|[X]10|[Y] 20|", {{"[TYPE]", "titre"}, {"[X]", "10"}, {"[Y]", " 20"}}},
      {"[FICHIER_TEXTE] |[INFO_BULLE]|", {{"[FICHIER_TEXTE]", " "}, {"[INFO_BULLE]", ""}}},
      // A field without "]" is all value; a "]" in a value stays in the value.
      {"sans cle|[A]x]y|", {{"", "sans cle"}, {"[A]", "x]y"}}},
      // A last field without its bar is still a field, even a single character.
      {"[X]10|[Y]20", {{"[X]", "10"}, {"[Y]", "20"}}},
      {"[X]10|z", {{"[X]", "10"}, {"", "z"}}},
      {"[X]|||", {{"[X]", ""}, {"", ""}, {"", ""}}},
      {"", {}},
  };
  for (const auto& c : cas) {
    const QString enreg = QString::fromUtf8(c.enreg);
    const QList<Ligne> lignes = proprietes::lignes(enreg);
    EXPECT_EQ(lignes, c.lignes) << c.enreg;
    // Rebuilt from its rows, a record ending with a bar comes back as it was.
    const QString attendu = enreg.isEmpty() || enreg.endsWith(u'|') ? enreg : enreg + u'|';
    EXPECT_EQ(proprietes::assemble(lignes), attendu) << c.enreg;
  }
}

// Each kind of default record the editor knows is split and rebuilt, to check that no real record
// loses or gains a character.
TEST(ProprietesLignes, EveryDefaultRecordComesBackWhole) {
  for (const char* genre : {"page", "titre", "texte", "vignette", "vidéo", "son", "lien page", "lien texte",
                            "lien vignette", "lien vidéo", "lien son", "lien application", "lien web",
                            "lien document", "lien sortie", "projet", "défaut"}) {
    const QString enreg = enreg_defaut(QString::fromUtf8(genre));
    ASSERT_FALSE(enreg.isEmpty()) << genre;
    // There is one row per bar, which holds only because every default record ends each field,
    // including the last, with a bar.
    EXPECT_EQ(proprietes::lignes(enreg).size(), enreg.count(u'|')) << genre;
    EXPECT_EQ(proprietes::assemble(proprietes::lignes(enreg)), enreg) << genre;
    // Only the record of kind "projet" is taken as the project record; every object record and the
    // settings record are not.
    EXPECT_EQ(proprietes::est_enreg_projet(enreg), QString::fromUtf8(genre) == "projet") << genre;
  }
}

TEST_F(ProprietesTest, ShowsEveryFieldAndUpdatesOnlyAfterAnEdit) {
  const QString enreg = enreg_defaut(QStringLiteral("texte"));  // 14 fields
  auto d = ouvre(enreg);
  for (int i = 0; i < 14; ++i) ASSERT_NE(valeur(d.get(), i), nullptr) << i;
  EXPECT_EQ(valeur(d.get(), 14), nullptr);
  EXPECT_EQ(etiquette(d.get(), 1)->text(), "[FICHIER_TEXTE]");
  EXPECT_EQ(valeur(d.get(), 1)->text(), " ");
  EXPECT_EQ(etiquette(d.get(), 13)->text(), "[OMBRE_COULEUR]");
  // Each row lies below the one before.
  EXPECT_GT(valeur(d.get(), 13)->y(), valeur(d.get(), 12)->y());

  // The update button is shown at once but stays disabled, and the warning stays hidden, until a
  // value differs from the record.
  QPushButton* maj = bouton(d.get(), "btn_ok");
  QLabel* avertissement = d->findChild<QLabel*>(QStringLiteral("etiq_avertissement"));
  EXPECT_TRUE(maj->isVisible());
  EXPECT_FALSE(maj->isEnabled());
  EXPECT_FALSE(avertissement->isVisible());

  tape(d.get(), 2, "55");
  EXPECT_TRUE(maj->isEnabled());
  EXPECT_TRUE(avertissement->isVisible());
  EXPECT_EQ(avertissement->text(), proprietes::kAvertissement);
  maj->click();
  EXPECT_FALSE(d->isVisible());
  // Only the edited row changes: row 2 is [X], so the answer is the record with [X] set to "55"
  // and every other field kept.
  EXPECT_EQ(d->reponse(), ecrit_champ("[X]", enreg, "55"));
}

// demande runs the window modally, so each closing action is queued with whenShown before the
// call; cancel after an edit, Escape and closing the window all answer an empty string.
TEST_F(ProprietesTest, CloseAnswersNothing) {
  const QString enreg = enreg_defaut(QStringLiteral("son"));
  whenShown("proprietes", [](QWidget* d) {
    type(d->findChild<QLineEdit*>(QStringLiteral("SaisieContenu(2)")), "5");
    click(d, "btn_annuler");
  });
  EXPECT_EQ(proprietes::demande(enreg, contexte), "");
  whenShown("proprietes", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
  EXPECT_EQ(proprietes::demande(enreg, contexte), "");
  whenShown("proprietes", [](QWidget* d) { d->close(); });
  EXPECT_EQ(proprietes::demande(enreg, contexte), "");
}

// Spaces before the value of [MODIFIER_PROPRIETES_OBJETS] are ignored; only 1 offers the update,
// while 0, an empty value or a missing key leave the window for viewing.
TEST_F(ProprietesTest, UpdateOfferedOnlyWhenTheSettingsAllowIt) {
  const struct {
    const char* valeur;  // nullptr: the key is missing
    bool offert;
  } cas[] = {{"1", true}, {" 1", true}, {"0", false}, {" 0", false}, {"", false}, {nullptr, false}};
  for (const auto& c : cas) {
    // With the key missing, the settings are a minimal record that holds only [TYPE] and
    // [ACCEDER_PROPRIETES_OBJETS].
    contexte.parametres = c.valeur ? ecrit_champ("[MODIFIER_PROPRIETES_OBJETS]", enreg_defaut(QStringLiteral("défaut")),
                                                 QString::fromUtf8(c.valeur))
                                   : QStringLiteral("[TYPE]défaut|[ACCEDER_PROPRIETES_OBJETS]1|");
    auto d = ouvre(enreg_defaut(QStringLiteral("titre")));
    EXPECT_EQ(bouton(d.get(), "btn_ok")->isVisible(), c.offert) << (c.valeur ? c.valeur : "(absent)");
    // Without the update the values are only shown.
    EXPECT_EQ(valeur(d.get(), 1)->isReadOnly(), !c.offert);
    EXPECT_EQ(valeur(d.get(), 0)->text(), "titre");
    EXPECT_TRUE(bouton(d.get(), "btn_annuler")->isVisible());
  }
}

// Two typed characters and three pasted strings are each refused whole, so five refus signals are
// sent and "Bonjour" is unchanged; " a|b" is refused even though only its bar is a problem.
TEST_F(ProprietesTest, RefusesWhatARecordCannotStoreWhereItIsTyped) {
  auto d = ouvre(QStringLiteral("[TYPE]titre|[LIGNE_TITRE]Bonjour|"));
  QSignalSpy refus(d.get(), &proprietes::refus);
  QLineEdit* box = valeur(d.get(), 1);
  box->setFocus();
  box->end(false);
  type(box, QStringLiteral("|"));
  type(box, QStringLiteral("\u03A9"));
  // Pasted text is judged as typed text.
  for (const QString& colle : {QStringLiteral("\n"), QStringLiteral("\t"), QStringLiteral(" a|b")}) box->insert(colle);
  EXPECT_EQ(box->text(), "Bonjour");
  EXPECT_EQ(refus.count(), 5);
  EXPECT_TRUE(refus.first().first().toString().contains(u'|'));
  // Accents, the euro sign and brackets are accepted: since the key ends at the first "]", "[toi]"
  // stays inside the value of [LIGNE_TITRE].
  type(box, QStringLiteral(" à [toi] 1€"));
  bouton(d.get(), "btn_ok")->click();
  EXPECT_EQ(d->reponse(), "[TYPE]titre|[LIGNE_TITRE]Bonjour à [toi] 1€|");
}

// descr.txt holds the project record in Latin-1 followed by CR LF, and saving from the window
// rewrites it in exactly that form.
TEST_F(ProprietesTest, ProjectRecordIsWrittenToItsDescription) {
  QString projet = enreg_defaut(QStringLiteral("projet"));
  projet = ecrit_champ("[TITRE_PRESENTATION]", projet, "Notre classe");
  projet = ecrit_champ("[DOSSIER_PRESENTATION]", projet, "classe");
  programme.write("classe/descr.txt", projet.toLatin1() + "\r\n");
  auto d = ouvre(projet);
  // The folder it describes is not the author's to rename.
  EXPECT_TRUE(valeur(d.get(), 6)->isReadOnly());
  EXPECT_FALSE(valeur(d.get(), 5)->isReadOnly());
  tape(d.get(), 5, "La classe verte");  // [TITRE_PRESENTATION]
  bouton(d.get(), "btn_ok")->click();
  const QString attendu = ecrit_champ("[TITRE_PRESENTATION]", projet, "La classe verte");
  EXPECT_EQ(d->reponse(), attendu);
  EXPECT_EQ(programme.read("classe/descr.txt"), attendu.toLatin1() + "\r\n");

  // The list of presentations shows the title: a blank one is refused and nothing is written.
  auto sansTitre = ouvre(attendu);
  tape(sansTitre.get(), 5, "  ");
  QString vu;
  answerMessage([&](const QString& t) { vu = t; });
  bouton(sansTitre.get(), "btn_ok")->click();
  ASSERT_TRUE(waitFor([&] { return !vu.isEmpty(); }));
  EXPECT_TRUE(vu.contains(QStringLiteral("titre de la présentation ne peut pas être vide"))) << vu.toStdString();
  EXPECT_TRUE(sansTitre->isVisible());
  EXPECT_EQ(programme.read("classe/descr.txt"), attendu.toLatin1() + "\r\n");
  sansTitre->reject();

  // An object's record is never written anywhere.
  auto titre = ouvre(enreg_defaut(QStringLiteral("titre")));
  tape(titre.get(), 2, "30");
  bouton(titre.get(), "btn_ok")->click();
  EXPECT_EQ(programme.read("classe/descr.txt"), attendu.toLatin1() + "\r\n");
}

// A file named "classe" replaces the presentation folder, so descr.txt cannot be created under it.
TEST_F(ProprietesTest, ADescriptionThatCannotBeWrittenKeepsTheWindowOpen) {
  QDir(contexte.dossiers.presentation).removeRecursively();
  programme.write("classe", "pas un dossier");
  QString projet = ecrit_champ("[DOSSIER_PRESENTATION]", enreg_defaut(QStringLiteral("projet")), "classe");
  projet = ecrit_champ("[TITRE_PRESENTATION]", projet, "Notre classe");
  auto d = ouvre(projet);
  tape(d.get(), 1, "Mme Martin");  // [NOM]
  QString vu;
  answerMessage([&](const QString& t) { vu = t; });
  bouton(d.get(), "btn_ok")->click();
  ASSERT_TRUE(waitFor([&] { return !vu.isEmpty(); }));
  EXPECT_TRUE(vu.contains(QStringLiteral("n'a pas pu être enregistrée"))) << vu.toStdString();
  EXPECT_TRUE(d->isVisible());
  // After the failed write there is no answer yet, and the typed value is kept so the author can
  // try again.
  EXPECT_EQ(d->reponse(), "");
  EXPECT_EQ(valeur(d.get(), 1)->text(), "Mme Martin");
}

// [TYPE] is row 0 and [CHAMP_i] is row i+1, so row 400 is [CHAMP_399]; the window must fit the
// available screen height, so the 401 rows have to scroll.
TEST_F(ProprietesTest, ALongRecordScrollsWithinTheScreen) {
  QString enreg = QStringLiteral("[TYPE]lien texte|");
  for (int i = 0; i < 400; ++i) enreg += QStringLiteral("[CHAMP_%1]%1|").arg(i);
  auto d = ouvre(enreg);
  EXPECT_NE(valeur(d.get(), 400), nullptr);
  EXPECT_LE(d->frameGeometry().height(), d->screen()->availableGeometry().height());
  tape(d.get(), 400, "x");
  bouton(d.get(), "btn_ok")->click();
  EXPECT_EQ(d->reponse(), ecrit_champ("[CHAMP_399]", enreg, "x"));
}
