// Every chooser through its one call: request in, answer out; every way of closing it other than
// "&Ok" hands back the empty string.
#include "FilesFixture.h"

#include "core/TextFiles.h"
#include "editor/files/Selection_fichier_document.h"
#include "editor/files/Selection_fichier_image.h"
#include "editor/files/Selection_fichier_page.h"
#include "editor/files/Selection_fichier_programme.h"
#include "editor/files/Selection_fichier_son.h"
#include "editor/files/Selection_fichier_texte.h"
#include "editor/files/Selection_fichier_video.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QSet>
#include <QTest>

namespace {

using Demande = QString (*)(const QString&, QWidget*);

// One chooser as its callers see it: the function called, the request record, the file picked, and
// the answer expected after Ok.
struct Member {
  const char* name;
  // Takes the request record and a parent widget, and returns the answer record, or an empty
  // string on cancel.
  Demande demande;
  QString request;
  QString pick;      // the file chosen before "&Ok"
  QString expected;  // the answer to "&Ok"
  int boxes = 0;     // message boxes that "&Ok" shows on the way
};

class ContractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    src = dir.mkdir("src");
    pres = dir.mkdir("pres");
    // Destination subfolders exist before each test; the cancel test requires them to stay empty.
    for (const char* sub : {"image", "texte", "son", "video", "document", "scenario"}) dir.mkdir(QStringLiteral("pres/") + sub);
    // An 80 by 60 picture, so the image answer gets [LARGEUR] " 80", [HAUTEUR] " 60" and [RAPPORT]
    // " 1.333" (80 / 60).
    picture(dir, "src/chat.jpg", 80, 60);
    dir.write("src/lecon.txt", "Bonjour\r\n");
    dir.write("src/doc.pdf", "%PDF-1.4");
    // Made executable for the owner only; the programme chooser answers with its full path, s +
    // "prog", not the bare name.
    QFile::setPermissions(dir.write("src/prog", "#!/bin/sh\n"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::copy(mediaFixture("tone.wav"), src + "tone.wav");
    QFile::copy(mediaFixture("clip.mp4"), src + "clip.mp4");
    // A page of 800 by 600, so the page chooser's answer replaces the request's 640 and 480 with
    // the page's own size.
    ecrit_lignes(pres + "scenario/page1.dat", {"[TYPE]page|[COULEUR_FOND]255|[LARGEUR]800|[HAUTEUR]600|[FICHIER_IMAGE_FOND]|"});
  }

  QList<Member> members() const {
    const QString s = src;
    // Each answer is its request with [FICHIER] set and some fields filled. Numbers may come back
    // padded with a blank (son: "100" becomes " 100"). The video gets 160, 120 and " 1.333333"
    // (160 / 120).
    return {
        {"texte", &Selection_fichier_texte::demande,
         record({{"[FILTRE]", "*.txt"}, {"[DOSSIER_SOURCE]", s}, {"[DOSSIER_DESTINATION]", pres + "texte/"},
                  {"[RENOMME]", "0"}, {"[FICHIER]", " "}}),
         "lecon.txt",
         record({{"[FILTRE]", "*.txt"}, {"[DOSSIER_SOURCE]", s}, {"[DOSSIER_DESTINATION]", pres + "texte/"},
                  {"[RENOMME]", "0"}, {"[FICHIER]", "lecon.txt"}})},
        {"document", &Selection_fichier_document::demande,
         record({{"[FILTRE]", "*.*"}, {"[DOSSIER_SOURCE]", s}, {"[DOSSIER_DESTINATION]", pres + "document/"},
                  {"[RENOMME]", "0"}, {"[FICHIER]", " "}}),
         "doc.pdf",
         record({{"[FILTRE]", "*.*"}, {"[DOSSIER_SOURCE]", s}, {"[DOSSIER_DESTINATION]", pres + "document/"},
                  {"[RENOMME]", "0"}, {"[FICHIER]", "doc.pdf"}})},
        {"image", &Selection_fichier_image::demande,
         record({{"[FILTRE]", "*.jpg;*.bmp;*.gif;*.wmf"}, {"[DOSSIER_SOURCE]", s}, {"[DOSSIER_DESTINATION]", pres + "image/"},
                  {"[RENOMME]", "0"}, {"[FICHIER]", ""}, {"[LARGEUR]", ""}, {"[HAUTEUR]", ""}, {"[RAPPORT]", ""}}),
         "chat.jpg",
         record({{"[FILTRE]", "*.jpg;*.bmp;*.gif;*.wmf"}, {"[DOSSIER_SOURCE]", s}, {"[DOSSIER_DESTINATION]", pres + "image/"},
                  {"[RENOMME]", "0"}, {"[FICHIER]", "chat.jpg"}, {"[LARGEUR]", " 80"}, {"[HAUTEUR]", " 60"},
                  {"[RAPPORT]", " 1.333"}})},
        {"son", &Selection_fichier_son::demande,
         record({{"[FILTRE]", "*.wav;*.mid;*.mp3"}, {"[DOSSIER_SOURCE]", s}, {"[DOSSIER_DESTINATION]", pres + "son/"},
                  {"[RENOMME]", "0"}, {"[FICHIER]", " "}, {"[VOLUME_G]", "100"}, {"[VOLUME_D]", "100"}}),
         "tone.wav",
         record({{"[FILTRE]", "*.wav;*.mid;*.mp3"}, {"[DOSSIER_SOURCE]", s}, {"[DOSSIER_DESTINATION]", pres + "son/"},
                  {"[RENOMME]", "0"}, {"[FICHIER]", "tone.wav"}, {"[VOLUME_G]", " 100"}, {"[VOLUME_D]", " 100"}}),
         1},
        {"vidéo", &Selection_fichier_video::demande,
         record({{"[FILTRE]", "*.*"}, {"[DOSSIER_SOURCE]", s}, {"[DOSSIER_DESTINATION]", pres + "video/"},
                  {"[RENOMME]", "0"}, {"[FICHIER]", ""}, {"[LARGEUR]", ""}, {"[HAUTEUR]", ""}, {"[RAPPORT]", ""},
                  {"[VOLUME_G]", ""}, {"[VOLUME_D]", ""}}),
         "clip.mp4",
         record({{"[FILTRE]", "*.*"}, {"[DOSSIER_SOURCE]", s}, {"[DOSSIER_DESTINATION]", pres + "video/"},
                  {"[RENOMME]", "0"}, {"[FICHIER]", "clip.mp4"}, {"[LARGEUR]", "160"}, {"[HAUTEUR]", "120"},
                  {"[RAPPORT]", " 1.333333"}, {"[VOLUME_G]", " 0"}, {"[VOLUME_D]", " 0"}})},
        {"programme", &Selection_fichier_programme::demande,
         record({{"[FILTRE]", "*.exe;*.bat;*.com"}, {"[DOSSIER_SOURCE]", s}, {"[RENOMME]", "0"}, {"[FICHIER]", ""}}),
         "prog",
         record({{"[FILTRE]", "*.exe;*.bat;*.com"}, {"[DOSSIER_SOURCE]", s}, {"[RENOMME]", "0"}, {"[FICHIER]", s + "prog"}})},
        {"page", &Selection_fichier_page::demande,
         record({{"[FILTRE]", "*.dat"}, {"[DOSSIER_DESTINATION]", pres + "scenario/"}, {"[RENOMME]", "0"}, {"[FICHIER]", ""},
                  {"[HAUTEUR]", "480"}, {"[LARGEUR]", "640"}}),
         "page1.dat",
         record({{"[FILTRE]", "*.dat"}, {"[DOSSIER_DESTINATION]", pres + "scenario/"}, {"[RENOMME]", "0"},
                  {"[FICHIER]", "page1.dat"}, {"[HAUTEUR]", "600"}, {"[LARGEUR]", "800"}})},
    };
  }

  TempDir dir;
  QString src, pres;
};

TEST_F(ContractTest, OkHandsBackTheRequestWithTheChoice) {
  for (const Member& m : members()) {
    SCOPED_TRACE(m.name);
    // Runs in the chooser: the focus must start in the file list, then the pick is clicked and Ok
    // pressed.
    QList<std::function<void(QWidget*)>> actions = {[&](QWidget* d) {
      EXPECT_EQ(d->focusWidget(), d->findChild<QWidget*>("liste_fichiers")) << "focus";
      EXPECT_TRUE(clickFile(d, m.pick)) << listed(d).join(", ").toStdString();
      control<QPushButton>(d, "btn_ok")->click();
    }};
    // One accept for each message box that Ok shows; only son expects one.
    for (int i = 0; i < m.boxes; ++i)
      actions.append([](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); });
    QString answer;
    // withModals runs demande and hands each modal window that appears to the next action, in
    // order.
    withModals([&] { answer = m.demande(m.request, nullptr); }, actions);
    EXPECT_EQ(answer, m.expected);
  }
}

// A double-click on a file (a page in the page chooser) takes it, as "&Ok" does.
TEST_F(ContractTest, ADoubleClickTakesTheFile) {
  for (const Member& m : members()) {
    SCOPED_TRACE(m.name);
    QList<std::function<void(QWidget*)>> actions = {[&](QWidget* d) {
      auto* list = control<QListWidget>(d, "liste_fichiers");
      const auto found = list->findItems(m.pick, Qt::MatchExactly);
      ASSERT_FALSE(found.isEmpty()) << listed(d).join(", ").toStdString();
      // Scrolled into view first, so the item's rectangle lies inside the viewport where the
      // clicks land.
      list->scrollToItem(found.first());
      // As a mouse does it: a press and release, then the second press that makes it double.
      const QPoint centre = list->visualItemRect(found.first()).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }};
    for (int i = 0; i < m.boxes; ++i)
      actions.append([](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); });
    QString answer;
    withModals([&] { answer = m.demande(m.request, nullptr); }, actions);
    EXPECT_EQ(answer, m.expected);
  }
}

TEST_F(ContractTest, EveryOtherWayOutCancels) {
  const struct {
    const char* how;
    std::function<void(QWidget*)> act;
  } ways[] = {
      {"Annuler", [](QWidget* d) { control<QPushButton>(d, "btn_annuler")->click(); }},
      {"close box", [](QWidget* d) { d->close(); }},
      {"Escape",
       [](QWidget* d) {
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(d, &escape);
       }},
  };
  for (const Member& m : members()) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(m.name) + ", " + way.how);
      // Starts non-empty, so an empty result proves demande returned the empty string.
      QString answer = "pas encore";
      withModals([&] { answer = m.demande(m.request, nullptr); },
                 {[&](QWidget* d) {
                    // A file is picked first, so cancelling still gives an empty answer even with
                    // a selection.
                    clickFile(d, m.pick);
                    way.act(d);
                  }});
      EXPECT_EQ(answer, QString());
    }
  }
  // Nothing was copied by the cancelled choices.
  for (const char* sub : {"image", "texte", "son", "video", "document"})
    EXPECT_TRUE(QDir(pres + sub).isEmpty()) << sub;
}

}  // namespace

namespace {

// A keyboard alone is enough: the focus starts in the file list, the arrows choose, Enter
// confirms; no two buttons of a dialog share their "&" key.
TEST_F(ContractTest, WorksFromTheKeyboard) {
  for (const Member& m : members()) {
    SCOPED_TRACE(m.name);
    QList<std::function<void(QWidget*)>> actions = {[&](QWidget* d) {
      QSet<QString> keys;
      for (QAbstractButton* button : d->findChildren<QAbstractButton*>()) {
        // mnemonic gives the Alt key that an "&" in the text defines; buttons without one are
        // skipped.
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty()) continue;
        // A key already used fails the test and names the second button that uses it.
        EXPECT_FALSE(keys.contains(key.toString())) << button->text().toStdString();
        keys.insert(key.toString());
      }
      auto* list = d->findChild<QListWidget*>("liste_fichiers");
      ASSERT_EQ(d->focusWidget(), list);
      const auto found = list->findItems(m.pick, Qt::MatchExactly);
      ASSERT_FALSE(found.isEmpty());
      // From the entry above the chosen one (or the top), one arrow down reaches it.
      const int row = list->row(found.first());
      // Starts one row above the pick, or on row 0 when the pick is first, so at most one Down is
      // sent; the ASSERT confirms it reached the pick.
      list->setCurrentRow(std::max(0, row - 1));
      if (row > 0) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(list, &down);
      }
      ASSERT_EQ(list->currentRow(), row);
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      // Return in the list confirms the choice as Ok does.
      QApplication::sendEvent(list, &enter);
    }};
    for (int i = 0; i < m.boxes; ++i)
      actions.append([](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); });
    QString answer;
    withModals([&] { answer = m.demande(m.request, nullptr); }, actions);
    EXPECT_EQ(answer, m.expected);
    // The destination folders are emptied and recreated, so each chooser starts as it does in the
    // other tests.
    for (const char* sub : {"image", "texte", "son", "video", "document"}) QDir(pres + sub).removeRecursively();
    for (const char* sub : {"image", "texte", "son", "video", "document"}) QDir().mkpath(pres + sub);
  }
}

// A chooser asked for by a dialog over the main window (the text format dialog in a corner of the
// screen) opens centred on the main window, as one asked for by the main window does.
TEST_F(ContractTest, AChooserOpensCentredOnTheMainWindow) {
  QWidget principale;
  // The main window and the small dialog share the top-left corner but differ in size, so their
  // centres differ.
  principale.setGeometry(0, 0, 800, 600);
  principale.show();
  QDialog dessus(&principale);
  dessus.setGeometry(0, 0, 600, 60);
  dessus.show();
  // The chooser is opened once with the main window as parent and once with the dialog over it.
  for (QWidget* parent : {static_cast<QWidget*>(&principale), static_cast<QWidget*>(&dessus)}) {
    Selection_fichier_texte chooser(record({{"[FILTRE]", "*txt"}, {"[DOSSIER_SOURCE]", src},
                                           {"[DOSSIER_DESTINATION]", pres + "texte/"}, {"[RENOMME]", "0"},
                                           {"[FICHIER]", " "}}),
                                    parent);
    chooser.show();
    // Compares frame centres and allows at most 2 px in total over both axes.
    const QPoint ecart = chooser.frameGeometry().center() - principale.frameGeometry().center();
    EXPECT_LE(ecart.manhattanLength(), 2) << ecart.x() << ", " << ecart.y();
  }
}

}  // namespace

