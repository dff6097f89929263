// The page dialog through its one call: a page record in, the edited record (or nothing) out,
// with the picture and colour choosers it opens driven as the author drives them.
#include "DialogDriver.h"
#include "TempDir.h"

#include "core/Couleur.h"
#include "core/DefaultRecords.h"
#include "core/Dossiers.h"
#include "core/Record.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/Aspect_Page.h"
#include "editor/dialogs/Choix_couleur.h"
#include "editor/files/Selection_fichier_image.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using namespace DialogDriver;

namespace {

// A plain page sized 800 × 600 with colour 255; the unpadded width and height show how the answer
// reformats values.
const QString kPageVide = QStringLiteral(
    "[TYPE]page|[FICHIER_PAGE]page1.dat|[ASPECT_PAGE]vide|[FICHIER_IMAGE_FOND]|[LARGEUR]800|[HAUTEUR]600|"
    "[COULEUR_FOND] 255|");
// A picture page with padded sizes and no colour, which an Ok hands back exactly as it came.
const QString kPageImage = QStringLiteral(
    "[TYPE]page|[FICHIER_PAGE]accueil.dat|[ASPECT_PAGE]image|[FICHIER_IMAGE_FOND]fond.jpg|[LARGEUR] 1024|"
    "[HAUTEUR] 768|[COULEUR_FOND]|");

// The default page record, which the dialog treats as a new page: it proposes a name and answers a
// close box with nothing.
QString nouvelle() { return enreg_defaut(QStringLiteral("page")); }

QString avec(QString record, std::initializer_list<std::pair<const char*, QString>> fields) {
  for (const auto& [key, value] : fields) record = ecrit_champ(QString::fromUtf8(key), record, value);
  return record;
}

template <typename T>
T* control(QWidget* dialog, const char* name) {
  T* widget = dialog->findChild<T*>(QString::fromUtf8(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

QRadioButton* option(QWidget* d, const char* name) { return control<QRadioButton>(d, name); }
QPushButton* bouton(QWidget* d, const char* name) { return control<QPushButton>(d, name); }
QString texte(QWidget* d, const char* name) { return control<QLabel>(d, name)->text(); }
QLineEdit* saisieNom(QWidget* d) { return control<QLineEdit>(d, "Saisie_nomPage"); }
QString enreg(QWidget* d) { return qobject_cast<Aspect_Page*>(d)->enregistrement(); }
// The swatch's colour is read from its palette's Window role, which is where the dialog paints the
// chosen colour.
QColor apercu(QWidget* d) { return control<QWidget>(d, "aperçu_coulvide")->palette().color(QPalette::Window); }

// The checked size option, or -1.
int tailleChoisie(QWidget* d) {
  // Walks the five size options; two checked at once fails the test and the last one is kept.
  int choisie = -1;
  for (int i = 0; i < 5; ++i)
    if (option(d, QStringLiteral("OptionTaille(%1)").arg(i).toUtf8().constData())->isChecked()) {
      EXPECT_EQ(choisie, -1) << "two sizes checked";
      choisie = i;
    }
  return choisie;
}

// Replaces the page name as a user does.
void tapeNom(QWidget* d, const QString& text) {
  QLineEdit* box = saisieNom(d);
  box->setFocus();
  // Selecting all and deleting first makes the typed text replace the name instead of adding to
  // it.
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  type(box, text);
}

// The key goes to the focused widget, as a real keypress would, so it reaches the dialog's own
// Escape handling.
void escape(QWidget* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Escape); }

// Answers the next message box with that button; hands its text to `seen`.
Pending reponds(QMessageBox::StandardButton choix, QString* seen) {
  // Matches any message box. The choice is clicked if the box offers that button; otherwise
  // done(choix) closes the box with that code. The Pending returned lets a caller cancel a reply
  // no box used.
  return whenShown([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                   [=](QWidget* w) {
                     auto* box = qobject_cast<QMessageBox*>(w);
                     if (seen) *seen = box->text();
                     if (QAbstractButton* b = box->button(choix)) b->click();
                     else box->done(choix);
                   });
}

class AspectPageTest : public ::testing::Test {
 protected:
  AspectPageTest() {
    // Program folders inside the temporary folder, with the presentation "classe" opened, then its
    // scenario and image folders created for page and picture files.
    contexte.dossiers = dossiers_programme(programme.path());
    ouvre_dossier_presentation(contexte.dossiers, QStringLiteral("[DOSSIER_PRESENTATION]classe|"));
    programme.mkdir("classe/scenario");
    programme.mkdir("classe/image");
    contexte.parametres = enreg_defaut(QStringLiteral("défaut"));
  }

  // Runs the dialog on a request while `action` drives it; answers its answer.
  QString run(const QString& echange, std::function<void(QWidget*)> action) {
    whenShown(QStringLiteral("Aspect_Page"), std::move(action));
    return Aspect_Page::demande(echange, contexte);
  }

  // Writes a minimal page record under that name, so the dialog counts the name as an existing
  // page.
  void pageExiste(const char* nom) { programme.write(QStringLiteral("classe/scenario/") + nom, "[TYPE]page|\r\n"); }

  TempDir programme;
  EditorContext contexte;
};

}  // namespace

TEST_F(AspectPageTest, AnswersFollowTheWayTheDialogCloses) {
  const auto ok = [](QWidget* d) { click(d, "btn_ok"); };
  // Option 2 is 1024 × 768, so the answer carries those sizes unpadded.
  const auto changeTaille = [](QWidget* d) { option(d, "OptionTaille(2)")->click(); };
  const struct {
    const char* name;
    QString request;
    std::function<void(QWidget*)> action;
    QString answer;
  } cases[] = {
      {"existing plain page: Ok", kPageVide, ok, kPageVide},
      {"existing picture page: Ok", kPageImage, ok, kPageImage},
      {"existing: Return in the name box", kPageVide, [](QWidget* d) { QTest::keyClick(saisieNom(d), Qt::Key_Return); },
       kPageVide},
      {"existing: a size, then Ok", kPageVide, [&](QWidget* d) { changeTaille(d); click(d, "btn_ok"); },
       avec(kPageVide, {{"[LARGEUR]", "1024"}, {"[HAUTEUR]", "768"}})},
      {"existing: Annuler after a change", kPageVide,
       [&](QWidget* d) { changeTaille(d); click(d, "btn_annuler"); }, ""},
      {"existing: Escape after a change", kPageVide, [&](QWidget* d) { changeTaille(d); escape(d); }, ""},
      {"existing: close box after a change hands the request back", kPageVide,
       [&](QWidget* d) { changeTaille(d); d->close(); }, kPageVide},
      {"existing picture page: close box", kPageImage, [](QWidget* d) { d->close(); }, kPageImage},
      {"new: Ok takes the proposed name", nouvelle(), ok, avec(nouvelle(), {{"[FICHIER_PAGE]", "depart.dat"}})},
      {"new: a typed name gets its extension", nouvelle(),
       [&](QWidget* d) { tapeNom(d, " accueil "); click(d, "btn_ok"); },
       avec(nouvelle(), {{"[FICHIER_PAGE]", "accueil.dat"}})},
      {"new: a name with its extension keeps it", nouvelle(),
       [&](QWidget* d) { tapeNom(d, "Suite.DAT"); click(d, "btn_ok"); },
       avec(nouvelle(), {{"[FICHIER_PAGE]", "Suite.DAT"}})},
      {"new: Annuler", nouvelle(), [](QWidget* d) { click(d, "btn_annuler"); }, ""},
      {"new: Escape", nouvelle(), escape, ""},
      {"new: close box is a cancel", nouvelle(), [](QWidget* d) { d->close(); }, ""},
      {"new: close box after a change is a cancel", nouvelle(), [&](QWidget* d) { changeTaille(d); d->close(); }, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.request, c.action), c.answer) << c.name;
}

TEST_F(AspectPageTest, OpensOnThePageItIsGiven) {
  run(nouvelle(), [](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), " Editeur Scenova - Aspect de la page");
    EXPECT_EQ(d->focusWidget(), saisieNom(d));
    EXPECT_EQ(saisieNom(d)->text(), "depart.dat");
    // The whole proposal is selected, so the first key typed replaces it.
    EXPECT_EQ(saisieNom(d)->selectedText(), "depart.dat");  // typing replaces the proposal
    // OptionPage(1) is the plain page and OptionPage(0) the picture page; a new page starts plain
    // with size option 0 and a C0C0FF swatch.
    EXPECT_TRUE(option(d, "OptionPage(1)")->isChecked());
    EXPECT_FALSE(option(d, "OptionPage(0)")->isChecked());
    EXPECT_TRUE(control<QWidget>(d, "support_vide")->isVisible());
    EXPECT_FALSE(control<QWidget>(d, "support_fichier")->isVisible());
    EXPECT_EQ(tailleChoisie(d), 0);
    EXPECT_EQ(apercu(d), QColor(0xC0, 0xC0, 0xFF));
    EXPECT_TRUE(bouton(d, "btn_ok")->isEnabled());
    click(d, "btn_annuler");
  });
  run(kPageImage, [](QWidget* d) {
    EXPECT_EQ(saisieNom(d)->text(), "accueil.dat");
    EXPECT_TRUE(option(d, "OptionPage(0)")->isChecked());
    EXPECT_TRUE(control<QWidget>(d, "support_fichier")->isVisible());
    EXPECT_FALSE(control<QWidget>(d, "support_vide")->isVisible());
    EXPECT_EQ(texte(d, "etiq_nomfic"), "fond.jpg");
    // The padded " 1024" and " 768" show unpadded in the labels.
    EXPECT_EQ(texte(d, "etiq_largeur"), "1024");
    EXPECT_EQ(texte(d, "etiq_hauteur"), "768");
    EXPECT_TRUE(bouton(d, "btn_ok")->isEnabled());
    click(d, "btn_annuler");
  });
  // A picture page without its picture cannot be confirmed.
  run(avec(kPageImage, {{"[FICHIER_IMAGE_FOND]", " "}}), [](QWidget* d) {
    EXPECT_EQ(texte(d, "etiq_nomfic"), "");
    EXPECT_FALSE(bouton(d, "btn_ok")->isEnabled());
    // With Ok disabled, Return in the name box does not close the dialog either.
    QTest::keyClick(saisieNom(d), Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    click(d, "btn_annuler");
  });
}

TEST_F(AspectPageTest, TheProposedNameIsAFreePageName) {
  // depart.dat and two numbered pages exist, so the next free number, 003, is proposed.
  pageExiste("depart.dat");
  pageExiste("page_001.dat");
  pageExiste("page_002.dat");
  const QString answer = run(nouvelle(), [](QWidget* d) {
    EXPECT_EQ(saisieNom(d)->text(), "page_003.dat");
    click(d, "btn_ok");
  });
  EXPECT_EQ(lit_champ("[FICHIER_PAGE]", answer), "page_003.dat");
}

// The name proposed for a new page is one that the page can be saved under: the start page's
// name while the presentation has no start page that opens, and never a name a folder bears.
TEST_F(AspectPageTest, TheProposedNameCanBeSaved) {
  const struct {
    const char* name;
    std::function<void(TempDir&)> prepare;
    const char* proposed;
  } cases[] = {
      {"no start page", [](TempDir&) {}, "depart.dat"},
      {"a start page", [](TempDir& t) { t.write("classe/scenario/depart.dat", "[TYPE]page|\r\n"); }, "page_001.dat"},
      {"an empty start page", [](TempDir& t) { t.write("classe/scenario/depart.dat", "\r\n \r\n"); }, "depart.dat"},
      {"a start page that is not text",
       [](TempDir& t) { t.write("classe/scenario/depart.dat", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)); },
       "depart.dat"},
      {"a start page without page record",
       [](TempDir& t) { t.write("classe/scenario/depart.dat", "[TYPE]titre|[LIGNE_TITRE]Bonjour|\r\n"); },
       "depart.dat"},
      {"a folder named as the start page", [](TempDir& t) { t.mkdir("classe/scenario/depart.dat"); }, "page_000.dat"},
      {"folders named as the start page and the next page",
       [](TempDir& t) {
         t.mkdir("classe/scenario/depart.dat");
         t.mkdir("classe/scenario/PAGE_001.dat");
         t.write("classe/scenario/accueil.dat", "[TYPE]page|\r\n");
       },
       "page_002.dat"},
  };
  for (const auto& c : cases) {
    TempDir programme;
    programme.mkdir("classe/scenario");
    c.prepare(programme);
    contexte.dossiers = dossiers_programme(programme.path());
    ouvre_dossier_presentation(contexte.dossiers, QStringLiteral("[DOSSIER_PRESENTATION]classe|"));
    // A start page that does not open is replaced, once the author agrees.
    const Pending pending = reponds(QMessageBox::Yes, nullptr);
    const QString answer = run(nouvelle(), [&](QWidget* d) {
      EXPECT_EQ(saisieNom(d)->text(), QString::fromUtf8(c.proposed)) << c.name;
      click(d, "btn_ok");
    });
    cancel(pending);
    EXPECT_EQ(lit_champ("[FICHIER_PAGE]", answer), QString::fromUtf8(c.proposed)) << c.name;
  }
}

TEST_F(AspectPageTest, APlainPagesSizeIsFoundByItsWidth) {
  const struct {
    const char* largeur;
    const char* hauteur;
    int choisie;  // the size option selected on opening, -1 for none
    const char* largeurRendue;
    const char* hauteurRendue;
  } cases[] = {
      {"1280", "1000", 3, "1280", "1024"},
      {"1024", "700", 2, "1024", "768"},
      {"640", "480", 0, "640", "480"},
      {"1600", "900", 4, "1600", "1200"},
      {" 800", " 600", 1, "800", "600"},
      // Widths that begin as one of the sizes do are other sizes.
      {"160", "120", -1, "160", "120"},
      {"128", "96", -1, "128", "96"},
      {"6400", "4800", -1, "6400", "4800"},
      {"1000", "750", -1, "1000", "750"},
      {"12", "10", -1, "12", "10"},
      {"", "", -1, "", ""},
  };
  for (const auto& c : cases) {
    const QString request = avec(kPageVide, {{"[LARGEUR]", c.largeur}, {"[HAUTEUR]", c.hauteur}});
    const QString answer = run(request, [&](QWidget* d) {
      EXPECT_EQ(tailleChoisie(d), c.choisie) << c.largeur;
      click(d, "btn_ok");
    });
    EXPECT_EQ(answer, avec(request, {{"[LARGEUR]", c.largeurRendue}, {"[HAUTEUR]", c.hauteurRendue}})) << c.largeur;
  }
}

TEST_F(AspectPageTest, SwitchingThePageKindRewritesTheRecord) {
  const QString answer = run(kPageImage, [](QWidget* d) {
    // Going plain clears the picture name and writes the plain defaults: colour 16761024, shown as
    // C0C0FF, and 640 × 480 with option 0.
    option(d, "OptionPage(1)")->click();
    EXPECT_EQ(enreg(d), avec(kPageImage, {{"[ASPECT_PAGE]", "vide"},
                                          {"[FICHIER_IMAGE_FOND]", ""},
                                          {"[COULEUR_FOND]", " 16761024"},
                                          {"[LARGEUR]", "640"},
                                          {"[HAUTEUR]", "480"}}));
    EXPECT_TRUE(control<QWidget>(d, "support_vide")->isVisible());
    EXPECT_EQ(tailleChoisie(d), 0);
    EXPECT_EQ(apercu(d), QColor(0xC0, 0xC0, 0xFF));

    // Back to a picture page: the picture name is gone and "&Ok" waits for a new one.
    option(d, "OptionPage(0)")->click();
    // Going back to a picture blanks the picture name, colour and sizes, so Ok stays off until a
    // picture is chosen.
    EXPECT_EQ(enreg(d), avec(kPageImage, {{"[ASPECT_PAGE]", "image"},
                                          {"[FICHIER_IMAGE_FOND]", ""},
                                          {"[COULEUR_FOND]", ""},
                                          {"[LARGEUR]", ""},
                                          {"[HAUTEUR]", ""}}));
    EXPECT_TRUE(control<QWidget>(d, "support_fichier")->isVisible());
    EXPECT_EQ(texte(d, "etiq_nomfic"), "");
    EXPECT_EQ(texte(d, "etiq_largeur"), "");
    EXPECT_FALSE(bouton(d, "btn_ok")->isEnabled());

    // Plain again: the page can be confirmed with the plain defaults.
    option(d, "OptionPage(1)")->click();
    EXPECT_TRUE(bouton(d, "btn_ok")->isEnabled());
    // Option 3 gives 1280 × 1024, the sizes the answer carries.
    option(d, "OptionTaille(3)")->click();
    click(d, "btn_ok");
  });
  EXPECT_EQ(answer, avec(kPageImage, {{"[ASPECT_PAGE]", "vide"},
                                      {"[FICHIER_IMAGE_FOND]", ""},
                                      {"[COULEUR_FOND]", " 16761024"},
                                      {"[LARGEUR]", "1280"},
                                      {"[HAUTEUR]", "1024"}}));
}

TEST_F(AspectPageTest, ANameThePresentationCannotHoldIsRefusedAndTheDialogStaysOpen) {
  const struct {
    const char* typed;
    const char* message;  // a part of the French message
  } cases[] = {
      {"", "Entrez un nom"},  {"   ", "Entrez un nom"},       {"cours/page", "/"}, {"cours\\page", "\\"},
      {"..", ".."},           {"..page", "point"},
      {"leçon:1", "« : »"}, {"quoi?", "« ? »"},    {"<page>", "« < »"},    {".dat", "point"},
      {".cachee", "point"},
  };
  for (const auto& c : cases) {
    QString message;
    const QString answer = run(nouvelle(), [&](QWidget* d) {
      tapeNom(d, QString::fromUtf8(c.typed));
      // The reply is queued before the click because the message box is modal and the click
      // returns only once it closes.
      reponds(QMessageBox::Ok, &message);
      click(d, "btn_ok");
      EXPECT_TRUE(d->isVisible()) << c.typed;
      EXPECT_EQ(d->focusWidget(), saisieNom(d)) << c.typed;
      // The author corrects the name and goes on.
      tapeNom(d, "bon");
      click(d, "btn_ok");
    });
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << c.typed << ": " << message.toStdString();
    EXPECT_EQ(lit_champ("[FICHIER_PAGE]", answer), "bon.dat") << c.typed;
  }
}

// What a record cannot hold is refused where it is typed, and the name reaches the record at
// "&Ok" only: a "|" typed and erased again never leaves fields behind.
TEST_F(AspectPageTest, ThePageNameReachesTheRecordAtOkOnly) {
  const struct {
    const char* name;
    QString request;
    const char* typed;
    const char* shown;  // what the box holds once typed
    const char* answerName;
  } cases[] = {
      {"a field end typed", kPageVide, "x|y", "xy", "xy.dat"},
      {"a character the files cannot store", nouvelle(), "Ωmega", "mega", "mega.dat"},
      {"a line break pasted", nouvelle(), "cours", "cours", "cours.dat"},
  };
  for (const auto& c : cases) {
    const QString answer = run(c.request, [&](QWidget* d) {
      const QString avant = enreg(d);
      tapeNom(d, QString::fromUtf8(c.typed));
      saisieNom(d)->insert(QStringLiteral("\n|"));
      EXPECT_EQ(saisieNom(d)->text(), QString::fromUtf8(c.shown)) << c.name;
      EXPECT_EQ(enreg(d), avant) << c.name;
      // Changing the page's kind keeps what is typed.
      option(d, "OptionPage(0)")->click();
      option(d, "OptionPage(1)")->click();
      EXPECT_EQ(saisieNom(d)->text(), QString::fromUtf8(c.shown)) << c.name;
      click(d, "btn_ok");
    });
    // Switching to a picture page and back rewrites the plain defaults, so even kPageVide's 800 ×
    // 600 comes back as 640 × 480 with the default colour.
    EXPECT_EQ(answer, avec(c.request, {{"[FICHIER_PAGE]", c.answerName}, {"[LARGEUR]", "640"}, {"[HAUTEUR]", "480"},
                                       {"[COULEUR_FOND]", " 16761024"}}))
        << c.name;
  }

  // Typed then erased: the record is as it came.
  const QString answer = run(kPageVide, [](QWidget* d) {
    QLineEdit* box = saisieNom(d);
    box->setFocus();
    box->end(false);
    // The ten characters after "|" are kept and the "|" is refused, so ten backspaces bring the
    // name back to page1.dat and the record is unchanged.
    type(box, "|[LARGEUR]3");
    for (int i = 0; i < 10; ++i) QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "page1.dat");
    click(d, "btn_ok");
  });
  EXPECT_EQ(answer, kPageVide);

  // A name that came in a record and that the files cannot store is refused at "&Ok".
  QString message;
  // The box shows the name as it came; the refusal waits for Ok and names the character in its
  // message.
  run(avec(nouvelle(), {{"[FICHIER_PAGE]", "Ωmega.dat"}}), [&](QWidget* d) {
    EXPECT_EQ(saisieNom(d)->text(), "Ωmega.dat");
    reponds(QMessageBox::Ok, &message);
    click(d, "btn_ok");
    EXPECT_TRUE(d->isVisible());
    click(d, "btn_annuler");
  });
  EXPECT_TRUE(message.contains("« Ω »")) << message.toStdString();
}

TEST_F(AspectPageTest, TheNameOfAnotherPageIsTakenOnlyOnceTheAuthorAgrees) {
  pageExiste("depart.dat");
  pageExiste("page1.dat");
  const struct {
    const char* name;
    QString request;
    const char* typed;
    QMessageBox::StandardButton choix;  // NoButton: no question expected
    const char* answerName;             // nullptr: still open after the question, then cancelled
  } cases[] = {
      {"new page named as an existing one, No", nouvelle(), "page1", QMessageBox::No, nullptr},
      {"new page named as an existing one, Yes", nouvelle(), "page1", QMessageBox::Yes, "page1.dat"},
      {"existing page renamed onto another", kPageVide, "depart", QMessageBox::No, nullptr},
      {"existing page keeps its own name", kPageVide, "page1.dat", QMessageBox::NoButton, "page1.dat"},
      {"existing page, its own name in capitals", kPageVide, "PAGE1.DAT", QMessageBox::NoButton, "PAGE1.DAT"},
      {"a free name", nouvelle(), "page2", QMessageBox::NoButton, "page2.dat"},
  };
  for (const auto& c : cases) {
    QString question;
    // Where no question is expected, one that shows anyway is answered Yes so that the dialog
    // closes and the test reports it.
    const Pending pending = reponds(c.choix == QMessageBox::NoButton ? QMessageBox::Yes : c.choix, &question);
    const QString answer = run(c.request, [&](QWidget* d) {
      tapeNom(d, QString::fromUtf8(c.typed));
      click(d, "btn_ok");
      // With no name expected, the test checks the dialog stayed open with focus on the name, then
      // cancels, so the answer is empty.
      if (!c.answerName) {
        EXPECT_TRUE(d->isVisible()) << c.name;
        EXPECT_EQ(d->focusWidget(), saisieNom(d)) << c.name;
        click(d, "btn_annuler");
      }
    });
    cancel(pending);
    if (c.choix == QMessageBox::NoButton) {
      EXPECT_EQ(question, "") << c.name;
    } else {
      EXPECT_TRUE(question.contains("déjà une page nommée")) << c.name << ": " << question.toStdString();
    }
    EXPECT_EQ(lit_champ("[FICHIER_PAGE]", answer), c.answerName ? QString::fromUtf8(c.answerName) : QString())
        << c.name;
  }
}

TEST_F(AspectPageTest, TheBackgroundPictureComesThroughThePictureChooser) {
  TempDir source;
  const QString photos = source.mkdir("photos");
  QImage image(80, 60, QImage::Format_RGB32);
  image.fill(QColor(30, 120, 200));
  ASSERT_TRUE(image.save(photos + "chat.jpg"));
  // The chooser should open in the last source folder, which the test sets to the temporary
  // source.
  contexte.parametres = ecrit_champ("[SOURCE_IMAGE]", contexte.parametres, source.path());
  const auto estChoixImage = [](QWidget* w) { return qobject_cast<Selection_fichier_image*>(w) != nullptr; };

  const QString answer = run(nouvelle(), [&](QWidget* d) {
    option(d, "OptionPage(0)")->click();
    EXPECT_FALSE(bouton(d, "btn_ok")->isEnabled());
    // Queued before btn_parcourir, whose click returns only once the chooser closes.
    whenShown(estChoixImage, [&](QWidget* choix) {
      EXPECT_TRUE(choix->windowTitle().contains("*.jpg;*.bmp;*.gif;*.wmf")) << choix->windowTitle().toStdString();
      // The chooser opens in the last source folder; the author goes into "photos".
      EXPECT_EQ(qobject_cast<FileSelectionDialog*>(choix)->currentFolder(), source.path());
      auto* dossiers = control<QListWidget>(choix, "liste_dossiers");
      // The folder list keeps each folder's full path in its UserRole data, so photos is found by
      // path, not by label, and Return opens it.
      for (int i = 0; i < dossiers->count(); ++i)
        if (dossiers->item(i)->data(Qt::UserRole).toString() == photos) dossiers->setCurrentRow(i);
      ASSERT_EQ(dossiers->currentItem()->data(Qt::UserRole).toString(), photos);
      QTest::keyClick(dossiers, Qt::Key_Return);
      auto* fichiers = control<QListWidget>(choix, "liste_fichiers");
      const auto trouves = fichiers->findItems("chat.jpg", Qt::MatchExactly);
      ASSERT_EQ(trouves.size(), 1);
      fichiers->setCurrentItem(trouves.first());
      click(choix, "btn_ok");
    });
    click(d, "btn_parcourir");
    // The 80 × 60 picture fills the name and size labels and turns Ok back on.
    EXPECT_EQ(texte(d, "etiq_nomfic"), "chat.jpg");
    EXPECT_EQ(texte(d, "etiq_largeur"), "80");
    EXPECT_EQ(texte(d, "etiq_hauteur"), "60");
    EXPECT_TRUE(bouton(d, "btn_ok")->isEnabled());

    // Asked again, the chooser shows the page's picture, and its cancel changes nothing.
    const QString avant = enreg(d);
    whenShown(estChoixImage, [&](QWidget* choix) {
      auto* chooser = qobject_cast<FileSelectionDialog*>(choix);
      EXPECT_EQ(chooser->currentFolder(), contexte.dossiers.image);
      EXPECT_EQ(chooser->selectedFile(), "chat.jpg");
      click(choix, "btn_annuler");
    });
    click(d, "btn_parcourir");
    EXPECT_EQ(enreg(d), avant);
    click(d, "btn_ok");
  });

  // The sizes come back padded, as the dialog writes them, and the colour is emptied for a picture
  // page.
  EXPECT_EQ(answer, avec(nouvelle(), {{"[FICHIER_PAGE]", "depart.dat"},
                                      {"[ASPECT_PAGE]", "image"},
                                      {"[FICHIER_IMAGE_FOND]", "chat.jpg"},
                                      {"[LARGEUR]", " 80"},
                                      {"[HAUTEUR]", " 60"},
                                      {"[COULEUR_FOND]", ""}}));
  // The picture is copied into the presentation's image folder, and the source folder is
  // remembered as photos for the next time.
  EXPECT_TRUE(QFileInfo(contexte.dossiers.image + "chat.jpg").isFile());
  EXPECT_EQ(lit_champ("[SOURCE_IMAGE]", contexte.parametres), photos);
}

TEST_F(AspectPageTest, TheColourComesThroughTheColourChooserAndShowsWhileChosen) {
  // A point inside the swatch grid cell at column 7, row 1, offset a few pixels from the cell's
  // corner.
  const QPoint bleu(7 * Choix_couleur::kLargeurCase + 6, 1 * Choix_couleur::kHauteurCase + 7);
  const struct {
    const char* name;
    const char* button;
    QString couleur;  // [COULEUR_FOND] once the chooser has closed
  } cases[] = {
      {"Ok", "btn_Ok", " 16711680"},
      {"Annuler", "btn_annuler", " 255"},
  };
  for (const auto& c : cases) {
    const QString answer = run(kPageVide, [&](QWidget* d) {
      // The page's colour 255 is shown as pure red before any choice.
      EXPECT_EQ(apercu(d), QColor(255, 0, 0)) << c.name;
      whenShown(QStringLiteral("Choix_couleur"), [&](QWidget* choix) {
        qobject_cast<Choix_couleur*>(choix)->choisit_pixel(bleu);
        EXPECT_EQ(apercu(d), QColor(0, 0, 255)) << c.name << ": the swatch follows the chooser";
        click(choix, c.button);
      });
      click(d, "btn_couleur_vide");
      // After Ok, the swatch keeps the chooser's colour, and the record holds " 16711680". After
      // Annuler, it goes back to 255.
      EXPECT_EQ(apercu(d), couleur_windows(lit_nombre(c.couleur))) << c.name;
      click(d, "btn_ok");
    });
    EXPECT_EQ(answer, avec(kPageVide, {{"[COULEUR_FOND]", c.couleur}})) << c.name;
  }
}

TEST_F(AspectPageTest, EveryAccessKeyWorks) {
  bool choixOuvert = false;
  const auto ferme = [&](QWidget* choix) {
    choixOuvert = true;
    click(choix, "btn_annuler");
  };
  const struct {
    const char* name;
    QString request;
    Qt::Key key;
    // The closing action has to be queued before the key, as the chooser it opens is modal.
    std::function<void()> attend;  // queued before the key, for the chooser it opens
    QString answer;
  } cases[] = {
      {"Alt+O confirms", nouvelle(), Qt::Key_O, {}, avec(nouvelle(), {{"[FICHIER_PAGE]", "depart.dat"}})},
      {"Alt+A cancels", kPageVide, Qt::Key_A, {}, ""},
      {"Alt+C opens the colour chooser", kPageVide, Qt::Key_C,
       [&] { whenShown(QStringLiteral("Choix_couleur"), ferme); }, kPageVide},
      {"Alt+P opens the picture chooser", kPageImage, Qt::Key_P,
       [&] { whenShown([](QWidget* w) { return qobject_cast<Selection_fichier_image*>(w) != nullptr; }, ferme); },
       kPageImage},
  };
  for (const auto& c : cases) {
    choixOuvert = false;
    const QString answer = run(c.request, [&](QWidget* d) {
      // Access keys act in the window that has the keyboard, as the dialog has on screen.
      d->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(d)) << c.name;
      if (c.attend) c.attend();
      QTest::keyClick(d->focusWidget(), c.key, Qt::AltModifier);
      if (c.attend) {
        // A key on a button clicks it the way a press shows it: a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return choixOuvert; }, 10000)) << c.name;
        // Closing each chooser changes nothing, so Ok hands back the request as given.
        click(d, "btn_ok");
      }
    });
    EXPECT_EQ(answer, c.answer) << c.name;
  }
}
