/*
 * Tests the web export window, which exports a small presentation into a folder, shows a summary
 * and offers to open the result in a browser. Each test builds a Presentation fixture in a
 * temporary folder, then either starts a window with demarre or calls the static exporte entry. It
 * waits for the termine signal through attend, then checks the result, the buttons shown and what
 * is left on disk. The destination chooser and the page opener are replaced by lambdas in the
 * prompt structures. Modal windows are driven from 20 ms timers that poll
 * QApplication::activeModalWidget until the export is over.
 */
#include "check/PresentationFixture.h"
#include "editor/export/ExportWebDialog.h"
#include "editor/shell/EditorFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Turns UTF-8 literals into QString, so expected texts with accents or typographic quotes compare
// correctly.
QString u8(const char* text) { return QString::fromUtf8(text); }

// The checker's small presentation with the web player of its program folder.
struct Presentation : PresentationFixture {
  // Path of the _ressources folder made in the temporary folder; the export looks for the web
  // player in its web subfolder.
  QString ressources;
  Presentation() {
    ressources = tmp.mkdir(QStringLiteral("_ressources"));
    // A single index.html in _ressources/web is enough for the export to find a web player; one
    // test deletes this folder to make the export fail.
    tmp.write(QStringLiteral("_ressources/web/index.html"), "<!doctype html><title>lecteur</title>");
    ecrit();
  }
  // The folder essai_web beside the presentation; tmp.path() is joined with no separator, so it
  // already ends with one.
  QString destination() const { return tmp.path() + QStringLiteral("essai_web"); }
};

// Waits for the export of the window to end.
bool attend(ExportWebDialog& w) {
  // Returns at once when no export is running, because a spy made after termine was emitted would
  // wait the whole timeout.
  if (!w.enCours()) return true;
  QSignalSpy fin(&w, &ExportWebDialog::termine);
  // Waits at most 30 000 ms; false on timeout makes the caller's ASSERT fail instead of hanging
  // the run.
  return fin.wait(30000);
}

}  // namespace

TEST(ExportWebDialog, ShowsTheSummaryAndOpensTheExportInTheBrowser) {
  Presentation p;
  ExportWebDialog w(p.dossier, p.destination(), p.ressources);
  QStringList ouvertes;
  // Clicking the open button then records the page instead of launching a browser.
  w.invites.ouvre = [&ouvertes](const QString& page) { ouvertes << page; };
  w.show();
  w.demarre();
  // While the export runs, Annuler is shown and the open button is not; after success the two
  // swap.
  EXPECT_TRUE(w.annuler()->isVisible());
  EXPECT_FALSE(w.ouvrir()->isVisible());
  ASSERT_TRUE(attend(w));
  EXPECT_TRUE(w.resultat().exporte) << w.resultat().erreur.toStdString();
  EXPECT_FALSE(w.annuler()->isVisible());
  EXPECT_TRUE(w.resume()->toPlainText().contains(u8("est exportée")));
  EXPECT_TRUE(w.resume()->toPlainText().contains(u8("2 page(s)")));
  ASSERT_TRUE(w.ouvrir()->isVisible());
  w.ouvrir()->click();
  // The page opened is index.html at the top of the destination, and the next check requires it to
  // exist as a file.
  EXPECT_EQ(ouvertes, QStringList{QDir(p.destination()).filePath(u8("index.html"))});
  EXPECT_TRUE(QFileInfo(ouvertes.value(0)).isFile());
}

TEST(ExportWebDialog, AnnulerLeavesNothingBehind) {
  Presentation p;
  ExportWebDialog w(p.dossier, p.destination(), p.ressources);
  w.show();
  w.demarre();
  // Annuler is clicked right after demarre, so the export is stopped while it is still running.
  w.annuler()->click();
  ASSERT_TRUE(attend(w));
  EXPECT_TRUE(w.resultat().annule);
  EXPECT_FALSE(w.ouvrir()->isVisible());
  EXPECT_TRUE(w.fermer()->isVisible());
  EXPECT_TRUE(w.resume()->toPlainText().contains(u8("annulé")));
  // Hidden entries are listed too: neither essai_web nor any hidden work folder may remain, only
  // the fixture's two folders.
  EXPECT_EQ(QDir(p.tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{u8("_ressources"), u8("essai")}));
}

TEST(ExportWebDialog, ARefusedDestinationIsExplainedInFrench) {
  Presentation p;
  // p.dossier ends with a separator, so this destination is a web folder inside the presentation
  // itself, which the export refuses.
  ExportWebDialog w(p.dossier, p.dossier + u8("web"), p.ressources);
  w.demarre();
  ASSERT_TRUE(attend(w));
  EXPECT_FALSE(w.resultat().exporte);
  EXPECT_FALSE(w.ouvrir()->isVisible());
  EXPECT_TRUE(w.resume()->toPlainText().contains(u8("à l’intérieur de la présentation")));
}

TEST(ExportWebDialog, ProposesTheFolderNameAndWebBesideThePresentation) {
  Presentation p;
  // The proposal is the presentation folder's name plus _web, in the folder that holds the
  // presentation.
  EXPECT_EQ(ExportWebDialog::destination_proposee(p.dossier), p.tmp.path() + u8("essai_web"));
  // The author cancels the choice: nothing is exported.
  QStringList proposes;
  ExportWebPrompts invites;
  invites.destination = [&proposes](const QString& propose) {
    proposes << propose;
    // An empty answer from the destination prompt means the author cancelled the choice.
    return QString();
  };
  // With no parent, exporte asks for the destination once, and an empty answer creates nothing on
  // disk.
  ExportWebDialog::exporte(p.dossier, p.ressources, nullptr, invites);
  EXPECT_EQ(proposes, QStringList{p.tmp.path() + u8("essai_web")});
  EXPECT_FALSE(QFileInfo::exists(p.destination()));
}

class ExportWebMenuTest : public EditorTest {};

TEST_F(ExportWebMenuTest, FichierMenuExportsTheOpenPresentation) {
  start();
  QAction* exporter = action("m_projet_exporter_web");
  ASSERT_NE(exporter, nullptr);
  EXPECT_EQ(exporter->text(), u8("Exporter pour le &Web…"));
  // The entry stays disabled until a presentation is open.
  EXPECT_FALSE(exporter->isEnabled());
  // Just after "Vérifier la présentation…".
  const QList<QAction*> entrees = fenetre_->menu(u8("m_projet"))->actions();
  const qsizetype verifier = entrees.indexOf(action("m_projet_verifier"));
  ASSERT_GE(verifier, 0);
  EXPECT_EQ(entrees.value(verifier + 1), exporter);

  const QString dossier = presentation(u8("essai"), u8("Essai"));
  // One page record, so the opened presentation has a page to export.
  ecrit_lignes(dossier + u8("scenario/depart.dat"), {u8("[TYPE]page|[FICHIER_PAGE]depart.dat|[LARGEUR]400|[HAUTEUR]300|")});
  TempDir web;
  web.write(u8("_ressources/web/index.html"), "<!doctype html>");
  // Points the window's resource folder at the temporary folder that holds the web player.
  fenetre_->contexte().dossiers.ressources = web.path() + u8("_ressources/");
  // Queued answer for the project chooser that m_projet_ouvrir shows.
  choixAnswers_.push_back(projet(u8("Essai"), u8("essai")));
  action("m_projet_ouvrir")->trigger();
  ASSERT_TRUE(exporter->isEnabled());

  const QString destination = web.path() + u8("essai_web");
  QStringList proposes, ouvertes;
  // Records the proposed folder and answers with a folder in the temporary folder.
  fenetre_->exportWeb.destination = [&](const QString& propose) {
    proposes << propose;
    return destination;
  };
  fenetre_->exportWeb.ouvre = [&ouvertes](const QString& page) { ouvertes << page; };
  // Once the export is over, the author opens it in the browser and closes the window.
  QTimer fin;
  fin.setInterval(20);
  // exporter->trigger() returns only once the export window is closed, so this timer plays the
  // author. It waits for the active modal ExportWebDialog to finish, then clicks ouvrir and
  // fermer.
  QObject::connect(&fin, &QTimer::timeout, [&fin] {
    auto* w = qobject_cast<ExportWebDialog*>(QApplication::activeModalWidget());
    if (!w || w->enCours()) return;
    fin.stop();
    w->ouvrir()->click();
    w->fermer()->click();
  });
  fin.start();
  exporter->trigger();
  // The proposal is the opened presentation's folder without its trailing separator, plus _web.
  EXPECT_EQ(proposes, QStringList{dossier.chopped(1) + u8("_web")});
  EXPECT_EQ(ouvertes, QStringList{destination + u8("/index.html")});
  // presentation.js must be among the files the export wrote.
  EXPECT_TRUE(QFileInfo(destination + u8("/presentation.js")).isFile());
}

TEST(ExportWebDialog, TheProposedFolderGoesWhenNothingWasExportedIntoIt) {
  Presentation p;
  QDir(p.ressources + u8("web")).removeRecursively();  // the export fails: no web player
  ExportWebPrompts invites;
  invites.destination = [](const QString& propose) {
    // The prompt creates the proposed folder itself; because the export then fails and puts
    // nothing in it, the export must remove it again.
    QDir().mkpath(propose);  // as the chooser makes it, to show it
    return propose;
  };
  QTimer fin;
  fin.setInterval(20);
  QObject::connect(&fin, &QTimer::timeout, [&fin] {
    auto* w = qobject_cast<ExportWebDialog*>(QApplication::activeModalWidget());
    if (!w || w->enCours()) return;
    fin.stop();
    w->fermer()->click();
  });
  fin.start();
  ExportWebDialog::exporte(p.dossier, p.ressources, nullptr, invites);
  EXPECT_FALSE(QFileInfo::exists(p.destination()));
}

TEST(ExportWebDialog, StartingPutsBackAnEarlierExportLeftAside) {
  Presentation p;
  // An export killed between its two renames: the earlier export aside, the new one unfinished.
  for (const char* reste : {".essai_web-ancien-1700000000000", ".essai_web-k3J4h5"}) {
    p.tmp.write(u8(reste) + u8("/.scenova-export"), "");
    p.tmp.write(u8(reste) + u8("/index.html"), reste);
  }
  ExportWebPrompts invites;
  bool proposeExiste = false;
  invites.destination = [&proposeExiste](const QString& propose) {
    // Checked while the destination is being asked: essai_web must already exist, so the earlier
    // export is put back before the prompt runs.
    proposeExiste = QFileInfo(propose + u8("/index.html")).isFile();
    return QString();  // the author cancels
  };
  ExportWebDialog::exporte(p.dossier, p.ressources, nullptr, invites);
  EXPECT_TRUE(proposeExiste);
  // The restored folder is the one marked ancien. The unfinished one is gone, leaving exactly
  // three entries.
  EXPECT_EQ(p.tmp.read(u8("essai_web/index.html")), QByteArray(".essai_web-ancien-1700000000000"));
  EXPECT_EQ(QDir(p.tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{u8("_ressources"), u8("essai"), u8("essai_web")}));
}

TEST(ExportWebDialog, TheFolderChooserNamesFoldersInFrench) {
  Presentation p;
  QString type;
  int essais = 0;
  QTimer regarde;
  regarde.setInterval(20);
  QObject::connect(&regarde, &QTimer::timeout, [&] {
    auto* choix = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!choix) return;
    // The folder list is read in the background: looked at until it shows the presentation.
    if (auto* modele = choix->findChild<QFileSystemModel*>()) {
      // QFileSystemModel indexes a folder by its path without a trailing separator.
      const QModelIndex dossier = modele->index(p.dossier.chopped(1));
      // Column 2 of QFileSystemModel holds the type text shown for an entry.
      if (dossier.isValid()) type = modele->data(dossier.siblingAtColumn(2)).toString();
    }
    // Polls until the type is known or 500 tries have passed (about 10 s at 20 ms), then rejects
    // the chooser, which cancels the export.
    if (type.isEmpty() && ++essais < 500) return;
    regarde.stop();
    choix->reject();
  });
  regarde.start();
  ExportWebPrompts invites;
  invites.ouvre = [](const QString&) {};
  ExportWebDialog::exporte(p.dossier, p.ressources, nullptr, invites);
  // "Dossier" shows that the chooser's type column is worded in French.
  EXPECT_EQ(type, u8("Dossier"));
  EXPECT_FALSE(QFileInfo::exists(p.destination()));
}
