// The text entry window: the names it proposes and completes, the text it opens and saves (whole,
// in the encoding the text needs), its clipboard commands, and what it does when a file cannot
// be written.
#include "DialogDriver.h"
#include "TempDir.h"

#include "core/DefaultRecords.h"
#include "core/Dossiers.h"
#include "core/Record.h"
#include "core/TextFiles.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/Texte_Saisie.h"

#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace DialogDriver;

namespace {

const QString kZone = QStringLiteral(
    "[TYPE]texte|[FICHIER_TEXTE] notes.txt |[X]10|[Y]100|[LARGEUR]240|[HAUTEUR]320|[POLICE]Arial|[GRAS]0|"
    "[ITALIQUE]0|[TAILLE]12|[ALIGNEMENT]0|[COULEUR]16777215|[OMBRE]1|[OMBRE_COULEUR]12583104|");

class TexteSaisieTest : public ::testing::Test {
 protected:
  TexteSaisieTest() {
    contexte.dossiers = dossiers_programme(programme.path());
    contexte.dossiers.presentation = programme.mkdir(QStringLiteral("classe"));
    fixe_dossiers(contexte.dossiers);
    QDir().mkpath(contexte.dossiers.texte);
    contexte.parametres = enreg_defaut(QStringLiteral("défaut"));
  }

  // A text file of the presentation, as raw bytes.
  void fichier(const QString& nom, const QByteArray& bytes) const { programme.write("classe/texte/" + nom, bytes); }
  QByteArray lu(const QString& nom) const { return programme.read("classe/texte/" + nom); }

  // Answers the next question box with that button, keeping its text in `vu`.
  static Pending repond(QMessageBox::StandardButton bouton, QString* vu) {
    return whenShown([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                     [bouton, vu](QWidget* w) {
                       auto* box = qobject_cast<QMessageBox*>(w);
                       *vu = box->text();
                       box->button(bouton)->click();
                     });
  }

  // The window on a record, shown as the editor shows it (the chooser answers `choix`).
  std::unique_ptr<Texte_Saisie> ouvre(const QString& enreg, Texte_Saisie::ChoixTexte choix = {}) {
    if (!choix) choix = [](const QString&, QWidget*) { return QString(); };
    auto d = std::make_unique<Texte_Saisie>(enreg, contexte, choix);
    d->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    return d;
  }

  static QLineEdit* nom(QWidget* d) { return d->findChild<QLineEdit*>(QStringLiteral("Saisie_nomfic")); }
  static QPlainTextEdit* texte(QWidget* d) { return d->findChild<QPlainTextEdit*>(QStringLiteral("Saisie_txt")); }

  // Presses a picture button with the mouse, as the author does, and lets its action run.
  static void presse(QWidget* d, int i) {
    auto* b = d->findChild<QToolButton*>(QStringLiteral("btn_texte(%1)").arg(i));
    ASSERT_NE(b, nullptr);
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
    QCoreApplication::processEvents();
  }

  TempDir programme;
  EditorContext contexte;
};

}  // namespace

TEST(TexteSaisieNom, ExtensionAddedUnlessTheNameEndsWithTxt) {
  const struct {
    const char* saisie;
    const char* nom;
  } cas[] = {
      {"notes", "notes.TXT"},         {"notes.txt", "notes.txt"},       {"  notes.Txt  ", "notes.Txt"},
      {"NOTES.TXT", "NOTES.TXT"},     {"notes.tx", "notes.tx.TXT"},     {"txt", "txt.TXT"},
      {"notes.txt.bak", "notes.txt.bak.TXT"}, {"ma leçon", "ma leçon.TXT"}, {".txt", ".txt"},
      {"", ""},                       {"   ", ""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Texte_Saisie::nom_avec_extension(QString::fromUtf8(c.saisie)), QString::fromUtf8(c.nom)) << c.saisie;
}

TEST(TexteSaisieNom, FirstFreeNumberedName) {
  const struct {
    QStringList presents;
    const char* libre;
  } cas[] = {
      {{}, "TEXTE_001.TXT"},
      {{"TEXTE_001.TXT", "TEXTE_003.TXT"}, "TEXTE_002.TXT"},
      // A file of the same name in another letter case is taken: a USB key does not tell them apart.
      {{"texte_001.txt", "Texte_002.Txt"}, "TEXTE_003.TXT"},
      {{"TEXTE_001.TXT.bak", "TEXTE_1.TXT", "notes.txt"}, "TEXTE_001.TXT"},
  };
  for (const auto& c : cas) {
    TempDir dossier;
    for (const QString& n : c.presents) dossier.write(n, "x");
    EXPECT_EQ(nom_fichier_texte_libre(dossier.path()), QString::fromUtf8(c.libre)) << c.presents.join(',').toStdString();
  }
  TempDir plein;
  for (int n = 1; n <= 999; ++n) plein.write(QStringLiteral("TEXTE_%1.TXT").arg(n, 3, 10, QLatin1Char('0')), "");
  EXPECT_EQ(nom_fichier_texte_libre(plein.path()), QStringLiteral("TEXTE_1000.TXT"));
}

TEST_F(TexteSaisieTest, OpensTheRecordsFileWholeOrEmptyWithItsName) {
  // Far beyond what a text zone shows: the window edits the whole file.
  QByteArray long_;
  for (int i = 0; i < 4000; ++i) long_ += "Ligne " + QByteArray::number(i) + " de la le\xE7on.\r\n";
  ASSERT_GT(long_.size(), 64000);
  fichier("notes.txt", long_);
  auto d = ouvre(kZone);
  EXPECT_EQ(nom(d.get())->text(), "notes.txt");
  EXPECT_EQ(d->texte() + "\r\n", QString::fromLatin1(long_));

  // A name whose file is missing: an empty text under that name.
  auto manquant = ouvre(ecrit_champ("[FICHIER_TEXTE]", kZone, " absent.txt"));
  EXPECT_EQ(nom(manquant.get())->text(), "absent.txt");
  EXPECT_EQ(texte(manquant.get())->toPlainText(), "");

  // No name: the first free numbered name.
  fichier("TEXTE_001.TXT", "un");
  fichier("TEXTE_003.TXT", "trois");
  auto neuf = ouvre(enreg_defaut(QStringLiteral("texte")));
  EXPECT_EQ(nom(neuf.get())->text(), "TEXTE_002.TXT");
  EXPECT_EQ(texte(neuf.get())->toPlainText(), "");
}

TEST_F(TexteSaisieTest, ANameLeavingTheTextsFolderIsNeitherReadNorWritten) {
  programme.write("classe/secret.txt", "ne pas lire");
  auto d = ouvre(ecrit_champ("[FICHIER_TEXTE]", kZone, "../secret.txt"));
  EXPECT_EQ(texte(d.get())->toPlainText(), "");
  QString vu;
  answerMessage([&](const QString& t) { vu = t; });
  click(d.get(), "btn_Enregistrer");
  EXPECT_TRUE(waitFor([&] { return !vu.isEmpty(); }));
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(programme.read("classe/secret.txt"), "ne pas lire");
}

// Dots inside a name are part of it: the text of such a file of the presentation is shown and
// saved again under its own name.
TEST_F(TexteSaisieTest, ATextWhoseNameHoldsDotsIsOpenedAndSaved) {
  for (const char* n : {"Ma le\xC3\xA7on...txt", "..hidden.txt", "a..b.txt"}) {
    const QString name = QString::fromUtf8(n);
    SCOPED_TRACE(n);
    fichier(name, "contenu\r\n");
    auto d = ouvre(ecrit_champ("[FICHIER_TEXTE]", kZone, name));
    EXPECT_EQ(d->texte(), "contenu");
    texte(d.get())->setPlainText("contenu revu");
    click(d.get(), "btn_Enregistrer");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(lit_champ("[FICHIER_TEXTE]", d->reponse()), name);
    EXPECT_EQ(lu(name), "contenu revu\r\n");
  }
}

TEST_F(TexteSaisieTest, OkSavesTheTextWithCrLfAndAnswersTheRecord) {
  auto d = ouvre(ecrit_champ("[FICHIER_TEXTE]", kZone, " "));
  nom(d.get())->setText("  leçon  ");
  texte(d.get())->setPlainText("Première ligne\nseconde ligne");
  click(d.get(), "btn_Enregistrer");
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(lu("leçon.TXT"), QByteArray("Premi\xE8re ligne\r\nseconde ligne\r\n"));
  EXPECT_EQ(d->reponse(), ecrit_champ("[FICHIER_TEXTE]", kZone, "leçon.TXT"));
  // Read back as the two lines joined by one CR LF.
  auto relu = ouvre(d->reponse());
  EXPECT_EQ(relu->texte(), "Première ligne\r\nseconde ligne");
}

TEST_F(TexteSaisieTest, SavingKeepsTheFileByteForByte) {
  // Each case: a file as an author could have it, opened and saved again unchanged.
  QByteArray long_;
  while (long_.size() < 100000) long_ += "Les \xE9l\xE8ves d\xE9\x63ouvrent la for\xEAt en automne.\r\n";
  const struct {
    const char* cas;
    QByteArray bytes;
  } cas[] = {
      {"texte long, Windows-1252", long_},
      {"texte vide", "\r\n"},
      {"lignes vides à la fin", "a\r\n\r\n\r\n"},
      {"UTF-8 avec BOM", "\xEF\xBB\xBF\xCE\xA9 = 1 \xE2\x82\xAC\r\n"},
      {"espaces insécables", "prix\xA0: 3\xA0\x80\r\n"},
  };
  for (const auto& c : cas) {
    fichier("notes.txt", c.bytes);
    auto d = ouvre(kZone);
    // A text beyond Windows-1252 is written as UTF-8 again once the author agrees.
    QString question;
    const Pending oui = c.bytes.startsWith("\xEF\xBB\xBF") ? repond(QMessageBox::Yes, &question) : Pending();
    click(d.get(), "btn_Enregistrer");
    EXPECT_FALSE(d->isVisible()) << c.cas;
    EXPECT_EQ(lu("notes.txt"), c.bytes) << c.cas;
  }
}

// The earlier version reads texts in Windows-1252: a text that needs more is written as UTF-8
// only after a question that names the characters and says they will not show there. "Non"
// keeps the author in the window with the text, and the file on disk as it was.
TEST_F(TexteSaisieTest, TextBeyondWindows1252IsWrittenAsUtf8OnlyOnceTheAuthorAgrees) {
  fichier("notes.txt", "ancien\r\n");
  const struct {
    const char* cas;
    bool parOk;  // "&Ok" rather than "Enregistrer le texte"
    QString texte;
    QStringList cites;
  } cas[] = {
      {"enregistrer", false, QStringLiteral("π ≈ 3,14 €"), {QStringLiteral("« π »"), QStringLiteral("« ≈ »")}},
      {"ok", true, QStringLiteral("Ω — 東京 😀 Ω"),
       {QStringLiteral("« Ω »"), QStringLiteral("« 東 »"), QStringLiteral("« 京 »"), QStringLiteral("« 😀 »")}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    auto d = ouvre(kZone);
    texte(d.get())->setPlainText(c.texte);
    const auto sauve = [&] {
      if (c.parOk) click(d.get(), "btn_Enregistrer");
      else presse(d.get(), Texte_Saisie::Enregistrer);
    };
    QString question;
    repond(QMessageBox::No, &question);
    sauve();
    ASSERT_TRUE(waitFor([&] { return !question.isEmpty(); }));
    for (const QString& cite : c.cites) EXPECT_TRUE(question.contains(cite)) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("version précédente"))) << question.toStdString();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(texte(d.get())->toPlainText(), c.texte);
    EXPECT_TRUE(d->reponse().isEmpty());
    EXPECT_EQ(lu("notes.txt"), "ancien\r\n");

    question.clear();
    repond(QMessageBox::Yes, &question);
    sauve();
    ASSERT_TRUE(waitFor([&] { return !question.isEmpty(); }));
    EXPECT_EQ(lu("notes.txt"), (QStringLiteral("\uFEFF") + c.texte + QStringLiteral("\r\n")).toUtf8());
    EXPECT_EQ(d->isVisible(), !c.parOk);  // "Enregistrer le texte" leaves the window open
    fichier("notes.txt", "ancien\r\n");
  }
  // A text Windows-1252 holds is written so, without a question.
  auto d = ouvre(kZone);
  texte(d.get())->setPlainText(QStringLiteral("déjà 3 € — « œuvre »"));
  presse(d.get(), Texte_Saisie::Enregistrer);
  EXPECT_EQ(lu("notes.txt"), QByteArray("d\xE9j\xE0 3 \x80 \x97 \xAB \x9Cuvre \xBB\r\n"));
}

TEST_F(TexteSaisieTest, AFileThatCannotBeWrittenIsReportedAndTheTextKept) {
  const QString saisi = QStringLiteral("Un texte qu'il ne faut pas perdre.");
  enum Obstacle { Aucun, DossierEstUnFichier, FichierEstUnDossier };
  const struct {
    const char* cas;
    QString nom;
    Obstacle obstacle;
    const char* message;
  } cas[] = {
      {"nom trop long", QString(300, u'a'), Aucun, "trop long"},
      {"nom que la présentation ne peut pas enregistrer", QStringLiteral("a\u03A9b"), Aucun, "ne peut pas enregistrer"},
      {"dossier des textes remplacé par un fichier", QStringLiteral("notes"), DossierEstUnFichier,
       "Le texte n'a pas pu être enregistré"},
      {"un dossier porte le nom du fichier", QStringLiteral("notes"), FichierEstUnDossier,
       "Le texte n'a pas pu être enregistré"},
  };
  for (const auto& c : cas) {
    if (c.obstacle == DossierEstUnFichier) {
      QDir(contexte.dossiers.texte).removeRecursively();
      programme.write("classe/texte", "pas un dossier");
    } else if (c.obstacle == FichierEstUnDossier) {
      QFile::remove(contexte.dossiers.texte + "notes.TXT");
      programme.mkdir("classe/texte/notes.TXT");
    }
    auto d = ouvre(kZone);
    nom(d.get())->setText(c.nom);
    texte(d.get())->setPlainText(saisi);
    QString vu;
    answerMessage([&](const QString& t) { vu = t; });
    click(d.get(), "btn_Enregistrer");
    ASSERT_TRUE(waitFor([&] { return !vu.isEmpty(); })) << c.cas;
    EXPECT_TRUE(vu.contains(QString::fromUtf8(c.message))) << vu.toStdString();
    EXPECT_TRUE(d->isVisible()) << c.cas;
    EXPECT_EQ(texte(d.get())->toPlainText(), saisi) << c.cas;
    EXPECT_TRUE(d->reponse().isEmpty());
    // Once the obstacle is gone, the same text goes to disk.
    if (c.obstacle == DossierEstUnFichier) QFile::remove(contexte.dossiers.texte.chopped(1));
    else if (c.obstacle == FichierEstUnDossier) QDir(contexte.dossiers.texte + "notes.TXT").removeRecursively();
    else continue;
    click(d.get(), "btn_Enregistrer");
    EXPECT_FALSE(d->isVisible()) << c.cas;
    EXPECT_EQ(lu("notes.TXT"), saisi.toLatin1() + "\r\n") << c.cas;
  }
}

// A presentation copied without its texts folder, or without anything at all, gets every missing
// folder when a text is saved.
TEST_F(TexteSaisieTest, SavingMakesTheMissingFoldersOfTheTexts) {
  QDir(programme.path() + "classe").removeRecursively();
  auto d = ouvre(kZone);
  nom(d.get())->setText("notes");
  texte(d.get())->setPlainText("Une ligne");
  click(d.get(), "btn_Enregistrer");
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(lu("notes.TXT"), "Une ligne\r\n");
  EXPECT_EQ(QDir(programme.path() + "classe").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"texte"});
}

TEST_F(TexteSaisieTest, BlankNameDoesNothing) {
  auto d = ouvre(kZone);
  nom(d.get())->setText("   ");
  texte(d.get())->setPlainText("x");
  EXPECT_FALSE(d->enregistre_texte());
  click(d.get(), "btn_Enregistrer");
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(nom(d.get())->text(), "");
  EXPECT_EQ(QDir(contexte.dossiers.texte).entryList(QDir::Files), QStringList());
}

TEST_F(TexteSaisieTest, NameBoxRefusesWhatARecordOrAFileNameCannotHold) {
  auto d = ouvre(kZone);
  QSignalSpy bips(d.get(), &Texte_Saisie::bip);
  QLineEdit* box = nom(d.get());
  box->setText("ab");
  box->setFocus();
  for (const QString& c : {QStringLiteral("|"), QStringLiteral("/"), QStringLiteral("\\"), QStringLiteral("*"),
                           QStringLiteral("\u03A9")}) {
    box->setCursorPosition(1);
    type(box, c);
    EXPECT_EQ(box->text(), "ab") << c.toStdString();
  }
  EXPECT_EQ(bips.count(), 5);
  type(box, QStringLiteral("é"));
  EXPECT_EQ(box->text(), "aéb");
}

TEST_F(TexteSaisieTest, NewProposesTheFirstFreeName) {
  fichier("TEXTE_001.TXT", "un");
  fichier("TEXTE_003.TXT", "trois");
  fichier("notes.txt", "des notes");
  auto d = ouvre(kZone);
  presse(d.get(), Texte_Saisie::Nouveau);
  EXPECT_EQ(nom(d.get())->text(), "TEXTE_002.TXT");
  EXPECT_EQ(texte(d.get())->toPlainText(), "");
  // The text it replaced comes back with the text box's undo.
  texte(d.get())->undo();
  EXPECT_EQ(texte(d.get())->toPlainText(), "des notes");
}

TEST_F(TexteSaisieTest, OpenAsksTheChooserAndLoadsTheChosenFile) {
  contexte.parametres = ecrit_champ("[SOURCE_TEXTE]", contexte.parametres, "/home/prof/");
  fichier("notes.txt", "anciennes notes");
  fichier("copie.txt", "ligne 1\r\nligne 2");
  QString requete;
  auto d = ouvre(kZone, [&](const QString& r, QWidget*) {
    requete = r;
    return ecrit_champ("[DOSSIER_SOURCE]", ecrit_champ("[FICHIER]", r, "copie.txt"), "/media/cle/");
  });
  presse(d.get(), Texte_Saisie::Ouvrir);
  const QString& t = contexte.dossiers.texte;
  EXPECT_EQ(requete, "[FILTRE]*.TXT|[DOSSIER_SOURCE]/home/prof/|[DOSSIER_DESTINATION]" + t +
                         "|[RENOMME]0|[FICHIER]" + t + "notes.txt|");
  EXPECT_EQ(nom(d.get())->text(), "copie.txt");
  EXPECT_EQ(d->texte(), "ligne 1\r\nligne 2");
  EXPECT_EQ(lit_champ("[SOURCE_TEXTE]", contexte.parametres), "/media/cle/");
}

TEST_F(TexteSaisieTest, OpenCancelledOrOnAMissingFileKeepsTheText) {
  fichier("notes.txt", "gardé");
  QString reponse;
  auto d = ouvre(kZone, [&](const QString& r, QWidget*) { return reponse.isEmpty() ? QString() : ecrit_champ("[FICHIER]", r, reponse); });
  presse(d.get(), Texte_Saisie::Ouvrir);
  EXPECT_EQ(nom(d.get())->text(), "notes.txt");
  reponse = "absent.txt";
  presse(d.get(), Texte_Saisie::Ouvrir);
  EXPECT_EQ(nom(d.get())->text(), "absent.txt");
  EXPECT_EQ(d->texte(), "gardé");
}

TEST_F(TexteSaisieTest, CutCopyPasteWithTheBeep) {
  auto d = ouvre(kZone);
  QSignalSpy bips(d.get(), &Texte_Saisie::bip);
  QClipboard* presse_papier = QApplication::clipboard();
  QPlainTextEdit* box = texte(d.get());
  box->setPlainText("un deux trois");

  // Nothing selected: the clipboard is emptied and the window beeps.
  presse_papier->setText("avant");
  presse(d.get(), Texte_Saisie::Couper);
  EXPECT_EQ(presse_papier->text(), "");
  presse_papier->setText("avant");
  presse(d.get(), Texte_Saisie::Copier);
  EXPECT_EQ(presse_papier->text(), "");
  EXPECT_EQ(bips.count(), 2);
  EXPECT_EQ(box->toPlainText(), "un deux trois");

  QTextCursor c = box->textCursor();
  c.setPosition(3);
  c.setPosition(7, QTextCursor::KeepAnchor);  // "deux"
  box->setTextCursor(c);
  presse(d.get(), Texte_Saisie::Copier);
  EXPECT_EQ(presse_papier->text(), "deux");
  EXPECT_EQ(box->toPlainText(), "un deux trois");
  presse(d.get(), Texte_Saisie::Couper);
  EXPECT_EQ(presse_papier->text(), "deux");
  EXPECT_EQ(box->toPlainText(), "un  trois");

  // Paste replaces the selection.
  c = box->textCursor();
  c.setPosition(4);
  c.setPosition(9, QTextCursor::KeepAnchor);  // "trois"
  box->setTextCursor(c);
  presse(d.get(), Texte_Saisie::Coller);
  EXPECT_EQ(box->toPlainText(), "un  deux");
  // An empty clipboard deletes nothing.
  presse_papier->clear();
  box->selectAll();
  presse(d.get(), Texte_Saisie::Coller);
  EXPECT_EQ(box->toPlainText(), "un  deux");
  EXPECT_EQ(bips.count(), 3);
}

TEST_F(TexteSaisieTest, CancelAnswersNothingAndAsksBeforeDroppingATypedText) {
  fichier("notes.txt", "texte");
  // Unchanged: closes at once.
  whenShown("Texte_Saisie", [](QWidget* d) { click(d, "btn_annuler"); });
  EXPECT_EQ(Texte_Saisie::demande(kZone, contexte), "");
  whenShown("Texte_Saisie", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
  EXPECT_EQ(Texte_Saisie::demande(kZone, contexte), "");

  // Changed: the author is asked; "Non" keeps the window and its text, "Oui" drops it.
  auto d = ouvre(kZone);
  type(texte(d.get()), "abc");
  answerMessage([](const QString&) {});  // "Ok" of a question box is no "Oui"
  QTest::keyClick(d.get(), Qt::Key_Escape);
  EXPECT_TRUE(d->isVisible());
  whenShown([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
            [](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
  click(d.get(), "btn_annuler");
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->reponse(), "");
  EXPECT_EQ(lu("notes.txt"), "texte");
}

TEST_F(TexteSaisieTest, DemandeRunsModallyAndAnswersTheSavedName) {
  whenShown("Texte_Saisie", [](QWidget* d) {
    QLineEdit* n = d->findChild<QLineEdit*>(QStringLiteral("Saisie_nomfic"));
    n->setText("resume");
    type(d->findChild<QPlainTextEdit*>(QStringLiteral("Saisie_txt")), "Bonjour");
    QTest::keyClick(d, Qt::Key_O, Qt::AltModifier);
  });
  EXPECT_EQ(Texte_Saisie::demande(kZone, contexte), ecrit_champ("[FICHIER_TEXTE]", kZone, "resume.TXT"));
  EXPECT_EQ(lu("resume.TXT"), "Bonjour\r\n");
}
