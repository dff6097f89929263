/*
 * Tests the presentation chooser that Choix_repertoire::demande shows over a program folder. Each
 * line shows a title and a folder. The chooser hands back the first line of the chosen folder's
 * descr.txt, or an empty string when it is closed by any way other than Ok. The fixture writes two
 * presentations, volcans and classe, a _ressources folder and an empty vide folder; only the two
 * presentations are expected in the list. run registers a callback with whenShown for the dialog
 * named choix_répertoire before calling demande, so each test drives the modal dialog from inside.
 * Lines are matched through dossier_entree, which extracts the folder part of a line's text.
 */
#include "DialogDriver.h"
#include "TempDir.h"

#include "core/Presentations.h"
#include "core/Record.h"
#include "editor/files/Choix_repertoire.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyleOptionViewItem>

using namespace DialogDriver;

namespace {

// The list is found by its object name, liste_fichiers.
QListWidget* liste(QWidget* d) { return d->findChild<QListWidget*>(QStringLiteral("liste_fichiers")); }

// Selects the line whose folder ends with that name, as a click does.
void choisit(QWidget* d, const QString& folder) {
  QListWidget* list = liste(d);
  for (int i = 0; i < list->count(); ++i)
    if (dossier_entree(list->item(i)->text()).endsWith(folder + QDir::separator())) {
      list->setCurrentRow(i);
      return;
    }
  // Fails the test when no line matches, instead of silently leaving nothing selected.
  ADD_FAILURE() << "no line for " << folder.toStdString();
}

class ChoixRepertoireTest : public ::testing::Test {
 protected:
  ChoixRepertoireTest() {
    // Only the first line of descr.txt is the answer: the expected kVolcans has neither the CRLF
    // nor the second line.
    programme.write("volcans/descr.txt", (kVolcans + "\r\nignored second line\r\n").toUtf8());
    programme.write("classe/descr.txt", (kClasse + "\r\n").toUtf8());
    // Neither _ressources, which holds only defaut.txt, nor vide, which holds only an empty
    // scenario folder, gets a line.
    programme.write("_ressources/defaut/defaut.txt", "[TYPE]défaut|\r\n");
    programme.mkdir("vide/scenario");
  }

  QString run(std::function<void(QWidget*)> action) {
    // The callback must be registered before demande, which blocks until the dialog closes.
    whenShown(QStringLiteral("choix_répertoire"), std::move(action));
    return Choix_repertoire::demande(programme.path());
  }

  const QString kVolcans = "[VERSION]3|[TITRE_PRESENTATION]Les volcans|[DOSSIER_PRESENTATION]volcans|";
  const QString kClasse = "[VERSION]3|[TITRE_PRESENTATION]|[DOSSIER_PRESENTATION]classe|[BARRE_TACHES] 1|";
  TempDir programme;
};

}  // namespace

TEST_F(ChoixRepertoireTest, ListsThePresentationsInAFixedPitchFaceWithTheFocusInTheList) {
  run([this](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Editeur Scenova - Ouvrir un projet");
    QStringList lines;
    for (int i = 0; i < liste(d)->count(); ++i) lines << liste(d)->item(i)->text();
    const QString sep = QDir::separator();
    // The empty title still gives a line: 50 blanks, then the folder.
    EXPECT_EQ(lines, QStringList({entree_liste("", programme.path() + "classe" + sep),
                                  entree_liste("Les volcans", programme.path() + "volcans" + sep)}));
    // A fixed-pitch face keeps the padded title column lined up across lines.
    EXPECT_TRUE(QFontInfo(liste(d)->font()).fixedPitch());
    EXPECT_EQ(d->focusWidget(), liste(d));
    EXPECT_FALSE(d->findChild<QPushButton*>("btn_ok")->isEnabled());
    // Ok is disabled while no line is selected, so the click leaves the dialog open.
    click(d, "btn_ok");  // nothing selected: nothing happens
    EXPECT_TRUE(d->isVisible());
    choisit(d, "volcans");
    EXPECT_TRUE(d->findChild<QPushButton*>("btn_ok")->isEnabled());
    click(d, "btn_annuler");
  });
}

TEST_F(ChoixRepertoireTest, AnswersFollowTheButtonUsed) {
  const struct {
    const char* name;
    std::function<void(QWidget*)> action;
    QString answer;
  } cases[] = {
      {"Ok", [](QWidget* d) { choisit(d, "volcans"); click(d, "btn_ok"); }, kVolcans},
      {"empty title, Ok", [](QWidget* d) { choisit(d, "classe"); click(d, "btn_ok"); }, kClasse},
      {"Return on a line",
       [](QWidget* d) {
         // With two lines, two Down presses end on volcans, whether or not a line was current at
         // the start.
         QTest::keyClick(liste(d), Qt::Key_Down);
         QTest::keyClick(liste(d), Qt::Key_Down);
         QTest::keyClick(liste(d), Qt::Key_Return);
       },
       kVolcans},
      {"Return at once opens the line with the focus",
       [](QWidget* d) { QTest::keyClick(liste(d), Qt::Key_Return); }, kClasse},
      {"Annuler", [](QWidget* d) { choisit(d, "volcans"); click(d, "btn_annuler"); }, ""},
      {"Escape", [](QWidget* d) { choisit(d, "volcans"); QTest::keyClick(d->focusWidget(), Qt::Key_Escape); }, ""},
      {"close box", [](QWidget* d) { choisit(d, "volcans"); d->close(); }, ""},
  };
  // Each case calls run again, so every case gets a fresh dialog.
  for (const auto& c : cases) EXPECT_EQ(run(c.action), c.answer) << c.name;
}

TEST_F(ChoixRepertoireTest, ADescriptionThatCannotBeReadIsReportedAndTheChooserStaysUsable) {
  const struct {
    const char* name;
    std::function<void()> damage;
    const char* message;
  } cases[] = {
      {"removed", [this] { QFile::remove(programme.path() + "volcans/descr.txt"); }, "ne peut pas être lue"},
      {"now a folder",
       [this] {
         QFile::remove(programme.path() + "volcans/descr.txt");
         programme.mkdir("volcans/descr.txt");
       },
       "ne peut pas être lue"},
      {"emptied", [this] { programme.write("volcans/descr.txt", ""); }, "vide"},
  };
  for (const auto& c : cases) {
    // Rewritten every round because the previous case damaged it.
    programme.write("volcans/descr.txt", kVolcans.toUtf8());
    QString message;
    const QString answer = run([&](QWidget* d) {
      choisit(d, "volcans");
      // The damage comes after the list was read and the line selected, so the failure happens
      // only when Ok reads the description.
      c.damage();
      // Catches the text of the message box that Ok shows.
      answerMessage([&](const QString& text) { message = text; });
      click(d, "btn_ok");
      // After the error the chooser stays open, and another line can still be chosen.
      EXPECT_TRUE(d->isVisible()) << c.name;
      choisit(d, "classe");
      click(d, "btn_ok");
    });
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << c.name << ": " << message.toStdString();
    EXPECT_EQ(answer, kClasse) << c.name;
    // Needed for the case that left a folder named descr.txt, so the next round can write the file
    // again.
    QDir(programme.path() + "volcans/descr.txt").removeRecursively();
  }
}

TEST_F(ChoixRepertoireTest, TheAnswerNamesTheFolderChosenEvenWhenItWasRenamed) {
  // Copied by hand: the record still names the original folder.
  programme.write("volcans_copie/descr.txt", kVolcans.toUtf8() + "\r\n");
  // Written on Windows, where letter case and a trailing blank did not matter.
  const QString windows = "[TITRE_PRESENTATION]Eau|[DOSSIER_PRESENTATION]EAU |[VERSION]3|";
  // The record names "EAU " while the folder on disk is eau.
  programme.write("eau/descr.txt", windows.toUtf8() + "\r\n");
  const struct {
    const char* folder;
    QString answer;
  } cases[] = {
      {"volcans_copie", ecrit_champ("[DOSSIER_PRESENTATION]", kVolcans, "volcans_copie")},
      {"eau", ecrit_champ("[DOSSIER_PRESENTATION]", windows, "eau")},
      {"volcans", kVolcans},
  };
  for (const auto& c : cases) {
    const QString answer = run([&](QWidget* d) {
      choisit(d, c.folder);
      click(d, "btn_ok");
    });
    EXPECT_EQ(answer, c.answer) << c.folder;
  }
}

TEST_F(ChoixRepertoireTest, AccessKeysWork) {
  EXPECT_EQ(run([](QWidget* d) {
              // End moves to the last line, volcans. Alt+O then acts as &Ok, while Alt+A, below,
              // acts as Annuler and gives the empty answer.
              QTest::keyClick(d->focusWidget(), Qt::Key_End);
              QTest::keyClick(d->focusWidget(), Qt::Key_O, Qt::AltModifier);
            }),
            kVolcans);
  EXPECT_EQ(run([](QWidget* d) {
              QTest::keyClick(d->focusWidget(), Qt::Key_End);
              QTest::keyClick(d->focusWidget(), Qt::Key_A, Qt::AltModifier);
            }),
            "");
}

// Two presentations of one title in folders that differ only at the end of a long path: each line
// shows its folder's name, within the list's width, the paths lined up after the longest title.
TEST_F(ChoixRepertoireTest, EachLineShowsItsFolderName) {
  // A deep root, so that a full line is wider than the list and must be shortened for display.
  const QString profond = "une/arborescence/assez/profonde/pour/que/le/chemin/soit/long/";
  const QString sep = QDir::separator();
  const struct {
    QString titre;
    QStringList dossiers;
    int colonne;      // characters of the title column as shown
    int nomMontre;    // characters of each folder name shown at least (its end)
  } cases[] = {
      {"Les volcans", {"volcans_groupe_du_matin", "volcans_groupe_du_soir"}, 13, 23},
      // A title of the column's whole width leaves less room: the names' ends still show.
      {QString(60, u'T'), {"volcans_groupe_du_matin", "volcans_groupe_du_soir"}, 50, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.titre.toStdString());
    TempDir dir;
    for (const QString& dossier : c.dossiers)
      dir.write(profond + dossier + "/descr.txt",
                ecrit_champ("[DOSSIER_PRESENTATION]", ecrit_champ("[TITRE_PRESENTATION]", kVolcans, c.titre), dossier)
                        .toUtf8() +
                    "\r\n");
    const QString racine = dir.path() + profond;
    Choix_repertoire d(racine, nullptr);
    d.show();
    QListWidget* list = liste(&d);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(d.colonne(), c.colonne);
    QStringList vues;
    for (int i = 0; i < list->count(); ++i) {
      const QString ligne = list->item(i)->text();
      // ligne_visible gives the shortened text as drawn, while the item keeps the full line.
      const QString vue = d.ligne_visible(i);
      SCOPED_TRACE(vue.toStdString());
      // The title, then its path from the same column in every line.
      EXPECT_EQ(vue.left(c.colonne), ligne.left(c.colonne));
      // After the title column, the path starts either with the root's first character or with an
      // ellipsis when its start is cut.
      EXPECT_TRUE(vue.mid(c.colonne).startsWith(racine.left(1)) || vue.mid(c.colonne).startsWith(u'…'));
      // right(nomMontre + 1) includes the separator. With 10 it requires "e_du_matin/"; with 23 it
      // requires the whole of "volcans_groupe_du_matin/".
      EXPECT_TRUE(vue.endsWith((c.dossiers[i] + sep).right(c.nomMontre + 1)));
      // Measured in pixels with the list's own font against the viewport width.
      EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(vue), list->viewport()->width());
      // The whole line is still the item's text, and its folder is the one "&Ok" opens.
      EXPECT_EQ(dossier_entree(ligne), racine + c.dossiers[i] + sep);
      // Drawn so: the line needs no scrolling sideways.
      QStyleOptionViewItem option;
      option.font = list->font();
      option.fontMetrics = QFontMetrics(list->font());
      option.rect = list->visualItemRect(list->item(i));
      // The delegate's size hint for the item is no wider than the viewport, so no sideways scroll
      // bar is needed.
      EXPECT_LE(list->itemDelegate()->sizeHint(option, list->model()->index(i, 0)).width(),
                list->viewport()->width());
      vues << vue;
    }
    // The two lines must differ on screen even though their titles and root are the same.
    EXPECT_NE(vues[0], vues[1]);
  }
}
