/*
 * Drives the editor's check report window end to end on the fixture's broken "essai" presentation:
 * opening it with F7 or the menu, the grouped tree and its counts, opening a finding's page with
 * its object outlined, progress and stopping, fixes with their confirmation, stale reports, and
 * saving the report and the map. Each test gets the window through verifie(), which triggers the
 * menu action and then attend(), which waits for the report and only then routes the window's
 * confirm, inform and refresh prompts into the fixture's queues. Answers must therefore be queued
 * in reponsesFenetre_ or set in actualise_ before the action that asks. Questions asked by the
 * editor itself, such as whether to save the page, go through questions_ and questionAnswers_.
 */
#include "CheckWindowFixture.h"

#include "editor/check/ObjectOutline.h"
#include "editor/plan/PlanWidget.h"
#include "WithoutRootPowers.h"
#include "check/ReportWriter.h"
#include "core/RecordKeys.h"
#include "page/LinkLook.h"
#include "page/ImagePage.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>

namespace {

using Objet = PageDocument::Objet;

TEST_F(CheckWindowTest, F7OpensTheReportGroupedByPageWithACountPerSeverity) {
  // F7 is a window shortcut, so the editor must be the active window before the key is sent.
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
  QTest::keyClick(fenetre_.get(), Qt::Key_F7);
  CheckReportWindow* w = fenetre_->verification();
  ASSERT_NE(w, nullptr);
  attend(*w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  // The number in each title is the count of findings in that group: the picture in another letter
  // case on depart.dat, the link to a missing page on suite.dat, and the unused sound in the
  // folders group.
  EXPECT_EQ(groupes(*w), QStringList({"Page depart.dat (1)", "Page suite.dat (1)",
                                      "Fichiers des dossiers de la présentation (1)"}));
  EXPECT_EQ(w->nombres()->text(), QStringLiteral("1 erreur, 1 avertissement, 1 information"));
  // Group 1 is suite.dat's, and its only child is the missing-page finding.
  EXPECT_EQ(w->constat(w->arbre()->topLevelItem(1)->child(0))->code, QStringLiteral("page-manquante"));
  // A finding about an object reads as its kind, its position, its label, then the message.
  EXPECT_EQ(w->arbre()->topLevelItem(1)->child(0)->text(0),
            QStringLiteral("lien page à (100, 500), « Retour » : La page « absente.dat » est introuvable dans le dossier "
                           "« scenario »."));
  // Finding items carry an icon, checked here on the first group's only finding.
  EXPECT_FALSE(w->arbre()->topLevelItem(0)->child(0)->icon(0).isNull());
  // Nothing was saved, and the page on the canvas was read from its file: no line about it.
  EXPECT_FALSE(fenetre_->document().modifie());
  // The note about unsaved pages stays hidden while the page on the canvas matches its file.
  EXPECT_FALSE(w->note()->isVisible());
  // The map of the pages has its place in the window.
  EXPECT_EQ(w->onglets()->tabText(w->onglets()->indexOf(w->plan())), QStringLiteral("&Plan de la présentation"));
  // F7 in the report checks again.
  QFile::remove(essai(QStringLiteral("son/vieux.wav")));
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // The report reruns the check; with vieux.wav gone the information count drops from 1 to 0.
  QTest::keyClick(w, Qt::Key_F7);
  attend(*w);
  EXPECT_EQ(w->nombres()->text(), QStringLiteral("1 erreur, 1 avertissement, 0 information"));
}

TEST_F(CheckWindowTest, WithoutAProjectF7DoesNothing) {
  // A fresh window with no project opened, unlike the one SetUp leaves.
  fenetre_.reset();
  start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
  QTest::keyClick(fenetre_.get(), Qt::Key_F7);
  // No report window is made, and the menu action stays disabled.
  EXPECT_EQ(fenetre_->verification(), nullptr);
  EXPECT_FALSE(action("m_projet_verifier")->isEnabled());
}

TEST_F(CheckWindowTest, AModifiedPageIsCheckedAsItIsOnTheCanvasAndTheWindowSaysSo) {
  const QByteArray avant = dir_.read(QStringLiteral("essai/scenario/depart.dat"));
  // The picture named in another letter case is taken off the page, not saved.
  fenetre_->document().retire({Objet::Vignette, -1});
  CheckReportWindow& w = verifie();
  EXPECT_EQ(item(w, QStringLiteral("casse-differente")), nullptr);
  // The warning is gone and the informations go from 1 to 2.
  EXPECT_EQ(w.nombres()->text(), QStringLiteral("1 erreur, 0 avertissement, 2 informations"));
  // isVisibleTo asks about the note within the window itself, whatever the window's own state on
  // screen.
  EXPECT_TRUE(w.note()->isVisibleTo(&w));
  EXPECT_EQ(w.note()->text(),
            QStringLiteral("La page « depart.dat » n’est pas enregistrée : elle est vérifiée telle qu’elle est à l’écran."));
  // Checking the canvas writes nothing: depart.dat keeps its bytes.
  EXPECT_EQ(dir_.read(QStringLiteral("essai/scenario/depart.dat")), avant);
  EXPECT_TRUE(fenetre_->document().modifie());
}

TEST_F(CheckWindowTest, DoubleClickOpensThePageAskingToSaveAndOutlinesTheButton) {
  const struct {
    const char* name;
    QMessageBox::StandardButton answer;
    bool opens;
  } cases[] = {{"cancel", QMessageBox::Cancel, false}, {"no save", QMessageBox::No, true}};
  for (const auto& c : cases) {
    // Each pass changes the title, so leaving depart.dat must ask whether to save.
    fenetre_->document().pose({Objet::Titre, -1}, record(genre::kTitre, {{"[LIGNE_TITRE]", "Changé"}}));
    CheckReportWindow& w = verifie();
    questions_.clear();
    questionAnswers_.push_back(c.answer);
    QTreeWidgetItem* it = item(w, QStringLiteral("page-manquante"));
    ASSERT_NE(it, nullptr) << c.name;
    // Emitting the signal spares working out where the item lies on screen.
    emit w.arbre()->itemDoubleClicked(it, 0);
    EXPECT_EQ(questions_.size(), 1) << c.name;
    const QString page = lit_champ(cle::kFichierPage, fenetre_->document().page());
    EXPECT_EQ(page, c.opens ? QStringLiteral("suite.dat") : QStringLiteral("depart.dat")) << c.name;
    const auto outlines = fenetre_->fond()->findChildren<ObjectOutline*>();
    // On Cancel the page stays and nothing is outlined; on No suite.dat opens unsaved. Since
    // Cancel kept depart.dat, the second pass again starts from depart.dat.
    if (!c.opens) {
      EXPECT_TRUE(outlines.isEmpty()) << c.name;
      continue;
    }
    ASSERT_EQ(outlines.size(), 1) << c.name;
    // The outline covers button 0, the link at (100, 500) sized 60 by 40 named in the finding.
    EXPECT_EQ(outlines.first()->zone(), fenetre_->fond()->aspect_bouton(0).zone) << c.name;
    EXPECT_EQ(outlines.first()->zone(), QRect(100, 500, 60, 40)) << c.name;
    // It goes by itself.
    QTRY_VERIFY_WITH_TIMEOUT(fenetre_->fond()->findChildren<ObjectOutline*>().isEmpty(), 5000);
  }
}

TEST_F(CheckWindowTest, DoubleClickOnAFindingOfThePageOnTheCanvasAsksNothingAndOutlinesThePicture) {
  CheckReportWindow& w = verifie();
  // The letter-case finding belongs to depart.dat, already on the canvas and unmodified, so no
  // save question comes before the picture is outlined.
  emit w.arbre()->itemDoubleClicked(item(w, QStringLiteral("casse-differente")), 0);
  EXPECT_TRUE(questions_.isEmpty());
  const auto outlines = fenetre_->fond()->findChildren<ObjectOutline*>();
  ASSERT_EQ(outlines.size(), 1);
  EXPECT_EQ(outlines.first()->zone(), fenetre_->fond()->vignette_image()->geometry());
}

TEST_F(CheckWindowTest, EnterOnAFindingOpensItAsADoubleClickDoes) {
  CheckReportWindow& w = verifie();
  // The report starts on its first finding, whose whole text shows below the list.
  EXPECT_EQ(w.constat(w.arbre()->currentItem())->code, QStringLiteral("casse-differente"));
  EXPECT_TRUE(w.detail()->text().contains(QStringLiteral("Que faire : Renommez le fichier « chat.png »")));
  w.arbre()->setCurrentItem(item(w, QStringLiteral("page-manquante")));
  // Return acts on the current item; depart.dat is unmodified, so the page changes without a
  // question.
  QTest::keyClick(w.arbre(), Qt::Key_Return);
  EXPECT_EQ(lit_champ(cle::kFichierPage, fenetre_->document().page()), QStringLiteral("suite.dat"));
  EXPECT_EQ(fenetre_->fond()->findChildren<ObjectOutline*>().size(), 1);
}

// A long check shows its progress and can be stopped: here the check is held at its second page
// until the author has stopped it.
TEST_F(CheckWindowTest, ALongCheckShowsItsProgressAndCanBeStopped) {
  CheckReportWindow& w = verifie();
  QSemaphore arrivee, depart;
  // The original request maker is kept and wrapped, so the check runs as usual but with a
  // progression that blocks when one page is done.
  const auto demande = w.demande;
  w.demande = [&, demande] {
    CheckRequest r = demande();
    r.options.progression = [&](int faites, int) {
      // The test thread waits on arrivee while this runs, so the callback runs elsewhere; it
      // signals its arrival, then waits until depart is released.
      if (faites == 1) {
        arrivee.release();
        depart.acquire();
      }
      // Always true: the stop must come from the button, not from the callback.
      return true;
    };
    return r;
  };
  // However the test ends, the check is let go, so that the window can end.
  const auto libere = qScopeGuard([&] { depart.release(); });
  w.verifie();
  ASSERT_TRUE(w.enCours());
  // Up to 20 seconds for the check to reach its second page.
  ASSERT_TRUE(arrivee.tryAcquire(1, 20000));
  // QTRY polls while processing events, so the bar's update from the blocked check can reach the
  // window.
  QTRY_VERIFY_WITH_TIMEOUT(w.progression()->isVisible(), 10000);
  // One page of two is done.
  EXPECT_EQ(w.progression()->value(), 1);
  EXPECT_EQ(w.progression()->maximum(), 2);
  QPushButton* arreter = w.findChild<QPushButton*>(QStringLiteral("arreter"));
  ASSERT_NE(arreter, nullptr);
  EXPECT_EQ(arreter->text(), QStringLiteral("A&rrêter"));
  // The stop is asked while the check is still held; releasing first could let it finish both
  // pages before the click counts.
  arreter->click();
  depart.release();
  attend(w);
  EXPECT_FALSE(w.progression()->isVisible());
  EXPECT_TRUE(w.resultat().interrompu);
  EXPECT_EQ(w.note()->text(),
            QStringLiteral("Vérification arrêtée avant la fin : seules les pages déjà lues figurent dans le rapport."));
  // Only depart.dat was read; the unused files are known only at the end.
  EXPECT_EQ(groupes(w), QStringList({"Page depart.dat (1)"}));
}

TEST_F(CheckWindowTest, EachFixAsksWhatItWillChangeAndDoesItOnlyOnYes) {
  const struct {
    const char* code;
    const char* question;  // a line the question holds
    const char* before;    // the file before and after the fix
    const char* after;
  } fixes[] = {
      {"casse-differente", "« CHAT.png » du dossier « vignette » en « chat.png »", "vignette/CHAT.png", "vignette/chat.png"},
      {"fichier-inutilise", "« son/vieux.wav » vers « _inutilises/son/vieux.wav »", "son/vieux.wav",
       "_inutilises/son/vieux.wav"},
  };
  for (const auto& fix : fixes) {
    // Each fix is refused, then accepted, each time on a fresh report.
    for (const bool yes : {false, true}) {
      CheckReportWindow& w = verifie();
      questionsFenetre_.clear();
      messagesFenetre_.clear();
      // One answer only, taken by the single confirmation the fix asks.
      reponsesFenetre_.push_back(yes);
      const Finding f = constat(w, QString::fromLatin1(fix.code));
      ASSERT_FALSE(f.code.isEmpty()) << fix.code;
      w.corrige({f});
      ASSERT_EQ(questionsFenetre_.size(), 1) << fix.code;
      EXPECT_TRUE(questionsFenetre_[0].contains(QString::fromUtf8(fix.question))) << questionsFenetre_[0].toStdString();
      // A refused fix leaves the file where it was; an accepted one moves or renames it.
      EXPECT_EQ(QFile::exists(essai(QString::fromLatin1(fix.before))), !yes) << fix.code << yes;
      EXPECT_EQ(QFile::exists(essai(QString::fromLatin1(fix.after))), yes) << fix.code << yes;
      // An accepted fix reports once what it did; a refused one says nothing.
      EXPECT_EQ(messagesFenetre_.size(), yes ? 1 : 0) << fix.code;
      // After a fix the report is checked again: the finding is gone.
      attend(w);
      // The finding is gone from the new report only after a Yes.
      EXPECT_EQ(item(w, QString::fromLatin1(fix.code)) == nullptr, yes) << fix.code << yes;
    }
  }
  // The pages were not touched.
  EXPECT_FALSE(fenetre_->document().modifie());
}

TEST_F(CheckWindowTest, AnyOtherFixOpensThePageAndTheObjectsDialog) {
  QStringList liens;
  // The link dialog records what it is given and returns an empty answer, so the test can see the
  // link it opened without any change being made.
  fenetre_->dialogues.lien = [&liens](const QString& e, LinkRequest) {
    liens << e;
    return QString();
  };
  CheckReportWindow& w = verifie();
  const Finding f = constat(w, QStringLiteral("page-manquante"));
  // No question means no fix the window can make itself, so corrige opens the page and the link
  // dialog instead.
  EXPECT_TRUE(CheckReportWindow::question_correction({f}, essai()).isEmpty());
  w.corrige({f});
  EXPECT_EQ(lit_champ(cle::kFichierPage, fenetre_->document().page()), QStringLiteral("suite.dat"));
  ASSERT_EQ(liens.size(), 1);
  // The dialog receives the link's records, still leading to absente.dat.
  EXPECT_EQ(lit_champ(cle::kFichierPage, liens[0]), QStringLiteral("absente.dat"));
  attend(w);
}

// The report is older than the files: a page renamed on disk, a file gone. Opening the finding
// or fixing it opens no page and changes nothing; the window says so and offers to check again.
TEST_F(CheckWindowTest, AStaleFindingSaysItsPageOrFileIsGoneAndOffersToCheckAgain) {
  QStringList liens;
  fenetre_->dialogues.lien = [&liens](const QString& e, LinkRequest) {
    liens << e;
    return QString();
  };
  const QString pageGone = QStringLiteral("La page « suite.dat » n’existe plus : le rapport n’est plus à jour.");
  // Renaming suite.dat after the report is made leaves its finding pointing to a page that is
  // gone.
  const auto renommeSuite = [this] {
    QFile::rename(essai(QStringLiteral("scenario/suite.dat")), essai(QStringLiteral("scenario/suite2.dat")));
  };
  using Trigger = std::function<void(CheckReportWindow&, QTreeWidgetItem*)>;
  const Trigger doubleClic = [](CheckReportWindow& w, QTreeWidgetItem* it) { emit w.arbre()->itemDoubleClicked(it, 0); };
  const Trigger entree = [](CheckReportWindow& w, QTreeWidgetItem* it) {
    w.arbre()->setCurrentItem(it);
    QTest::keyClick(w.arbre(), Qt::Key_Return);
  };
  // Corriger goes straight through corrige with the item's finding, like the window's fix command.
  const Trigger corriger = [](CheckReportWindow& w, QTreeWidgetItem* it) { w.corrige({*w.constat(it)}); };
  const struct {
    const char* name;
    std::function<void()> change;
    const char* code;
    Trigger trigger;
    QString texte;
    bool actualise;
  } cases[] = {
      {"double-click, page renamed", renommeSuite, "page-manquante", doubleClic, pageGone, false},
      {"Entrée, page renamed", renommeSuite, "page-manquante", entree, pageGone, false},
      {"Corriger, page renamed", renommeSuite, "page-manquante", corriger, pageGone, false},
      {"fix of an unused file gone", [this] { QFile::remove(essai(QStringLiteral("son/vieux.wav"))); }, "fichier-inutilise", corriger,
       QStringLiteral("Le fichier « son/vieux.wav » n’existe plus : le rapport n’est plus à jour."), false},
      {"fix of a misnamed file gone", [this] { QFile::remove(essai(QStringLiteral("vignette/CHAT.png"))); }, "casse-differente", corriger,
       QStringLiteral("Le fichier « vignette/CHAT.png » n’existe plus : le rapport n’est plus à jour."), false},
      {"checked again", renommeSuite, "page-manquante", doubleClic, pageGone, true},
  };
  // The original bytes are kept so each case can put the presentation back.
  const QByteArray suite = dir_.read(QStringLiteral("essai/scenario/suite.dat"));
  const QByteArray chat = dir_.read(QStringLiteral("essai/vignette/CHAT.png"));
  for (const auto& c : cases) {
    // Each case starts from the presentation as it was.
    QFile::remove(essai(QStringLiteral("scenario/suite2.dat")));
    dir_.write(QStringLiteral("essai/scenario/suite.dat"), suite);
    dir_.write(QStringLiteral("essai/son/vieux.wav"), "RIFF....WAVE");
    dir_.write(QStringLiteral("essai/vignette/CHAT.png"), chat);
    CheckReportWindow& w = verifie();
    // The item is taken before the change, while the report still matches the files.
    QTreeWidgetItem* it = item(w, QString::fromLatin1(c.code));
    ASSERT_NE(it, nullptr) << c.name;
    c.change();
    perimes_.clear();
    questionsFenetre_.clear();
    // Answer to the stale prompt: true asks the window to check again.
    actualise_ = c.actualise;
    c.trigger(w, it);
    EXPECT_EQ(perimes_, QStringList{c.texte}) << c.name;
    EXPECT_TRUE(questionsFenetre_.isEmpty()) << c.name;
    EXPECT_TRUE(questions_.isEmpty()) << c.name;
    // The editor stays on depart.dat in every case.
    EXPECT_EQ(lit_champ(cle::kFichierPage, fenetre_->document().page()), QStringLiteral("depart.dat")) << c.name;
    // No page was opened, so none can be saved under the old name.
    EXPECT_EQ(QFileInfo::exists(essai(QStringLiteral("scenario/suite.dat"))), std::string(c.code) != "page-manquante") << c.name;
    // A check is running afterwards only when the author asked for one.
    EXPECT_EQ(w.enCours(), c.actualise) << c.name;
    attend(w);
    // The new report knows the page by its new name.
    if (c.actualise) {
      // After checking again, the report knows the page only by its new name.
      EXPECT_TRUE(groupes(w).join(u'\n').contains(QStringLiteral("Page suite2.dat"))) << c.name;
      EXPECT_FALSE(groupes(w).join(u'\n').contains(QStringLiteral("Page suite.dat"))) << c.name;
    }
  }
  EXPECT_TRUE(liens.isEmpty());
  EXPECT_FALSE(fenetre_->document().modifie());
}

// A link to a page whose name is a slip for an existing page is led there by the fix, which
// rewrites that link's page in the page file and tells the editor.
TEST_F(CheckWindowTest, AFixLeadsALinkToTheClosestPage) {
  QStringList suite = lit_lignes(essai(QStringLiteral("scenario/suite.dat")));
  // "dpart.dat" is one letter away from "depart.dat", which the checker offers as the closest
  // page.
  suite[1].replace(QStringLiteral("absente.dat"), QStringLiteral("dpart.dat"));
  ASSERT_TRUE(ecrit_lignes(essai(QStringLiteral("scenario/suite.dat")), suite));
  CheckReportWindow& w = verifie();
  const Finding f = constat(w, QStringLiteral("page-manquante"));
  EXPECT_EQ(f.proposition, QStringLiteral("depart.dat"));
  EXPECT_EQ(f.remede, QStringLiteral("Faites mener le lien à « depart.dat » (correction proposée), ou choisissez une autre page dans "
                                     "la fenêtre du lien."));
  // pageRecrite carries the name of the page file the fix rewrote, so the editor can learn of it.
  QSignalSpy recrites(&w, &CheckReportWindow::pageRecrite);
  reponsesFenetre_.push_back(true);
  w.corrige({f});
  ASSERT_EQ(questionsFenetre_.size(), 1);
  EXPECT_TRUE(questionsFenetre_[0].contains(QStringLiteral("Dans « suite.dat », le lien vers « dpart.dat » mènera à « depart.dat ».")))
      << questionsFenetre_[0].toStdString();
  EXPECT_EQ(messagesFenetre_, QStringList{QStringLiteral("Dans la page « suite.dat », le lien vers « dpart.dat » mène maintenant à "
                                                         "« depart.dat ».")});
  ASSERT_EQ(recrites.size(), 1);
  EXPECT_EQ(recrites[0][0].toString(), QStringLiteral("suite.dat"));
  // Only the page name in that link's line changes; the other lines stay as they were.
  suite[1].replace(QStringLiteral("dpart.dat"), QStringLiteral("depart.dat"));
  EXPECT_EQ(lit_lignes(essai(QStringLiteral("scenario/suite.dat"))), suite);
  attend(w);
  EXPECT_EQ(item(w, QStringLiteral("page-manquante")), nullptr);
}

TEST_F(CheckWindowTest, MovingAFileWhoseNameIsTakenInInutilisesSaysItKeepsBoth) {
  // The name in _inutilises is already taken by a file with other content.
  dir_.write(QStringLiteral("essai/_inutilises/son/vieux.wav"), "ancien");
  CheckReportWindow& w = verifie();
  EXPECT_TRUE(CheckReportWindow::question_correction({constat(w, QStringLiteral("fichier-inutilise"))}, essai())
                  .contains(QStringLiteral("« son/vieux.wav » vers « _inutilises/son », sous un nom suivi d’un numéro : "
                                           "« vieux.wav » y est déjà et reste tel quel")));
  reponsesFenetre_.push_back(true);
  w.corrige({constat(w, QStringLiteral("fichier-inutilise"))});
  // The file already there keeps its content, and the moved file gets " (2)" before its extension.
  EXPECT_EQ(dir_.read(QStringLiteral("essai/_inutilises/son/vieux.wav")), QByteArray("ancien"));
  EXPECT_TRUE(QFile::exists(essai(QStringLiteral("_inutilises/son/vieux (2).wav"))));
  attend(w);
}

TEST_F(CheckWindowTest, AFixOnTheProjectRecordOpensTheProjectDialog) {
  // Removing the music named in the project record makes a finding whose page is descr.txt.
  QFile::remove(essai(QStringLiteral("son/musique.wav")));
  CheckReportWindow& w = verifie();
  const Finding f = constat(w, QStringLiteral("musique-manquante"));
  ASSERT_EQ(f.page, QStringLiteral("descr.txt"));
  projetRequests_.clear();
  w.corrige({f});
  ASSERT_EQ(projetRequests_.size(), 1);
  // The project dialog receives the project's record, naming folder "essai".
  EXPECT_EQ(lit_champ(QStringLiteral("[DOSSIER_PRESENTATION]"), projetRequests_[0]), QStringLiteral("essai"));
  attend(w);
}

TEST_F(CheckWindowTest, FixesInAReadOnlyPresentationSayTheyCannotBeMade) {
  CheckReportWindow& w = verifie();
  const Finding f = constat(w, QStringLiteral("fichier-inutilise"));
  // Mode 0555 makes the folder read-only. Root ignores mode bits, so the fix runs inside
  // withoutRootPowers, whose result is negative when powers cannot be dropped.
  chmod(QFile::encodeName(essai()).constData(), 0555);
  const int held = withoutRootPowers([&] {
    w.corrige({f});
    // All checks are folded into one result, read outside as held: the fix asks nothing, gives one
    // message, and the file stays.
    return questionsFenetre_.isEmpty() && messagesFenetre_.size() == 1 &&
           messagesFenetre_[0].startsWith(QStringLiteral("La présentation est en lecture seule")) &&
           QFile::exists(essai(QStringLiteral("son/vieux.wav")));
  });
  // Write permission is given back before any skip, so the folder can still be changed and
  // removed.
  chmod(QFile::encodeName(essai()).constData(), 0755);
  if (held < 0) GTEST_SKIP() << "no user namespace to drop root's powers";
  EXPECT_EQ(held, 1);
}

TEST_F(CheckWindowTest, TheReportIsSavedAsText) {
  CheckReportWindow& w = verifie();
  const QString chemin = dir_.path() + QStringLiteral("rapport.txt");
  QString propose;
  // The prompt gets the proposed path and returns the path the report is written to.
  w.invites.fichier_rapport = [&](const QString& p) {
    propose = p;
    return chemin;
  };
  w.enregistre_rapport();
  EXPECT_TRUE(propose.endsWith(QStringLiteral("Vérification de essai.txt")));
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // The file starts with the UTF-8 byte order mark; after it, the text is the report text with
  // CRLF line ends.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  const QString texte = QString::fromUtf8(bytes.mid(3));
  EXPECT_EQ(texte, texte_rapport(w.resultat().resultat.rapport).replace(u'\n', QStringLiteral("\r\n")));
  EXPECT_TRUE(texte.contains(QStringLiteral("Résultat : 1 erreur, 1 avertissement, 1 information.")));
}

}  // namespace

namespace {

// The map of the presentation is drawn with each report, and a page asked from it opens.
TEST_F(CheckWindowTest, TheMapShowsThePagesAndAPageAskedFromItOpens) {
  CheckReportWindow& w = verifie();
  ASSERT_NE(w.vue_plan(), nullptr);
  ASSERT_NE(w.vue_plan()->plan(), nullptr);
  // Emitting the signal stands for a page asked from the map.
  emit w.vue_plan()->pageDemandee(QStringLiteral("suite.dat"));
  EXPECT_EQ(lit_champ(cle::kFichierPage, fenetre_->document().page()), QStringLiteral("suite.dat"));
}

}  // namespace

namespace {

// The map is saved as the author names it, SVG or PNG; a name of another kind is refused in French.
TEST_F(CheckWindowTest, TheMapIsSavedAsSvgOrPng) {
  CheckReportWindow& w = verifie();
  QString propose;
  QString chemin;
  // The lambda reads chemin by reference, so each change to chemin sets the path returned for the
  // next save.
  w.invites.fichier_plan = [&](const QString& p) {
    propose = p;
    return chemin;
  };
  for (const char* nom : {"plan.svg", "plan.png"}) {
    chemin = dir_.path() + QString::fromUtf8(nom);
    w.enregistre_plan();
    // The format comes from the suffix of the chosen name; each save must produce a non-empty
    // file.
    EXPECT_GT(QFileInfo(chemin).size(), 0) << nom;
  }
  EXPECT_TRUE(propose.endsWith(QStringLiteral("Plan de essai.svg")));
  EXPECT_TRUE(messagesFenetre_.isEmpty());
  // A .bmp name is refused: no file is written and one message is shown.
  chemin = dir_.path() + QStringLiteral("plan.bmp");
  w.enregistre_plan();
  EXPECT_FALSE(QFileInfo::exists(chemin));
  ASSERT_EQ(messagesFenetre_.size(), 1);
}

}  // namespace
