/*
 * Checks page navigation: the history kept as a list of page names separated by "|", going back,
 * going home, Escape, and the store of recently read pages. HistoriqueTest and PagesPretesTest
 * drive Historique and PagesPretes directly. The Navigation tests instead start a player on three
 * pages whose title is their own name, so shown() tells which page is on screen. Escape and the
 * presentation chooser are exercised through start's callback, which receives the chooser's
 * entries and returns the chosen project record, or an empty string to choose none.
 */
#include "PlayerFixture.h"

#include "core/FileStamp.h"

#include "core/Presentations.h"
#include "player/Historique.h"
#include "player/PagesPretes.h"
#include "TempDir.h"
#include "player/PageArea.h"
#include "widgets/AccessKeyLabel.h"

#include <QKeyEvent>

namespace {

TEST(HistoriqueTest, PreviousRules) {
  // Going back returns the page before the current one and removes both entries:
  // "|depart|page_2|page_5" gives page_2 and leaves "|depart". A single entry gives nothing and
  // stays, while a repeated depart empties the history.
  const struct {
    const char* before;
    const char* name;
    const char* after;
  } cases[] = {
      {"|depart|page_2|page_5", "page_2", "|depart"},
      {"|depart", "", "|depart"},
      {"", "", ""},
      {"|depart|depart", "depart", ""},
      {"|page_9", "", "|page_9"},
  };
  for (const auto& c : cases) {
    Historique h;
    const QString before = QString::fromUtf8(c.before);
    // An empty history adds no names, since splitting an empty string would add one empty name.
    if (!before.isEmpty())
      for (const QString& n : before.mid(1).split(u'|')) h.ajoute(n);
    EXPECT_EQ(h.retire_precedente(), QString::fromUtf8(c.name)) << c.before;
    EXPECT_EQ(h.texte(), QString::fromUtf8(c.after)) << c.before;
  }
}

class Navigation : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    presentation("p");
    for (const char* name : {"depart", "page_2", "page_5"})
      page("p", QString::fromUtf8(name) + ".dat",
           {enreg_defaut(QStringLiteral("page")), record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", QString::fromUtf8(name)}})});
  }
  // Loads a page of the scenario folder by its bare name.
  void go(const char* name) { player_->charge_Page(player_->dossiers().scenario + QString::fromUtf8(name) + ".dat"); }
  QString shown() { return player_->fond()->etiq_titre()->text(); }
};

TEST_F(Navigation, PreviousHomeAndRepeatedPages) {
  ASSERT_TRUE(start());
  go("page_2");
  go("page_5");
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart|page_2|page_5"));
  // Going back reloads page_2 and drops page_5 from the history.
  player_->precedent();
  EXPECT_EQ(shown(), QStringLiteral("page_2"));
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart|page_2"));
  player_->accueil();
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart"));
  // At the start page there is nothing to go back to, and the history stays as it is.
  player_->precedent();
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart"));
  // The same page loaded twice makes two entries: going back shows page_5 again and keeps only one
  // of them.
  go("page_5");
  go("page_5");
  player_->precedent();
  EXPECT_EQ(shown(), QStringLiteral("page_5"));
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart|page_5"));
}

TEST_F(Navigation, PreviousToAVanishedPageDropsBothEntries) {
  ASSERT_TRUE(start());
  go("page_2");
  go("page_5");
  // With page_2 gone, going back cannot load it: the player stays on page_5, and both page_2 and
  // page_5 leave the history.
  QFile::remove(player_->dossiers().scenario + "page_2.dat");
  player_->precedent();
  EXPECT_EQ(shown(), QStringLiteral("page_5"));
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart"));
}

TEST_F(Navigation, EscapeWithOnePresentationCloses) {
  ASSERT_TRUE(start());
  // A key other than Escape leaves the window open.
  QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  QApplication::sendEvent(player_.get(), &other);
  EXPECT_FALSE(player_->fermee());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(player_.get(), &escape);
  EXPECT_TRUE(player_->fermee());
  // Closing the window also closes the music channel.
  EXPECT_TRUE(commands().contains(QStringLiteral("Close canal_musfond")));
}

TEST_F(Navigation, EscapeWithSeveralReturnsToTheChoice) {
  presentation("q", "Autre");
  page("q", "depart.dat", {enreg_defaut(QStringLiteral("page")), record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Q"}})});
  int asked = 0;
  QString next = QStringLiteral("p");
  // Counts each opening of the chooser; it picks the entry whose path contains "/next/", or none
  // when next is empty.
  ASSERT_TRUE(start([&](const QStringList& entries) {
    ++asked;
    if (next.isEmpty()) return QString();
    for (const QString& e : entries)
      if (e.contains("/" + next + "/")) return lit_enreg_projet(e.mid(50));
    return QString();
  }));
  next = QStringLiteral("q");
  // With two presentations, Escape opens the chooser again; choosing q starts it on its own start
  // page with a new history.
  player_->echap();
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(player_->fermee());
  EXPECT_EQ(shown(), QStringLiteral("Q"));
  EXPECT_EQ(player_->historique().texte(), QStringLiteral("|depart"));
  next.clear();
  // Choosing none at the second Escape closes the window.
  player_->echap();
  EXPECT_TRUE(player_->fermee());
}

// Escape while a page loads: the load ends, and the chooser opens over the painted splash picture.
TEST_F(Navigation, EscapeDuringALoadOpensTheChooserOverTheSplashPicture) {
  presentation("q", "Autre");
  // A yellow picture at the root of the folder serves as the splash picture painted behind the
  // chooser.
  QImage splash(200, 100, QImage::Format_RGB32);
  splash.fill(Qt::yellow);
  splash.save(dir_.path() + "fond.jpg");
  QStringList lente{enreg_defaut(QStringLiteral("page"))};
  for (int i = 0; i < 200; ++i) lente.append(record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "lent " + QString::number(i)}}));
  page("p", "lente.dat", lente);
  int asked = 0;
  bool painted = false;
  QColor middle;
  // The first call picks the first entry. The second call, opened by Escape during the load,
  // records whether the page area is shown, painted and holding a picture, and the colour at the
  // window's centre.
  ASSERT_TRUE(start([&](const QStringList& entries) {
    if (++asked == 1) return lit_enreg_projet(dossier_entree(entries[0]));
    PageArea* fond = player_->fond();
    painted = fond->isVisible() && fond->updatesEnabled() && fond->a_une_image();
    middle = player_->grab().toImage().pixelColor(player_->rect().center());
    return QString();
  }));
  // Queued before the load, so that it is handled while the 200 titles are being read.
  QCoreApplication::postEvent(player_.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  go("lente");
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(painted);
  EXPECT_EQ(middle, QColor(Qt::yellow));
  EXPECT_TRUE(player_->fermee());
  EXPECT_NE(shown(), QStringLiteral("lent 199"));  // the load went no further
}

}  // namespace

// Pages shown lately are kept ready, and only what their files say: a page shown again starts as
// on its first visit, and a page whose file changed meanwhile is read again.
TEST_F(Navigation, PagesShownAgainStartAfreshAndFollowTheirFiles) {
  text("p", "note.txt", QStringLiteral("note"));
  page("p", "depart.dat",
       {enreg_defaut(QStringLiteral("page")), record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "depart"}}),
        record(QStringLiteral("lien texte"), {{"[FICHIER_TEXTE]", "note.txt"}, {"[INFO_BULLE]", "Note"}})});
  ASSERT_TRUE(start());
  // The click shows the note's text in the page's text zone.
  clickLink(0);
  ASSERT_TRUE(player_->fond()->texte_visible());
  go("page_2");
  go("depart");
  EXPECT_FALSE(player_->fond()->texte_visible());  // the text shown by the click is not kept
  EXPECT_EQ(player_->boutons().aspect(0).bulle, QStringLiteral(" Note "));
  // Both depart and page_2 are kept ready.
  EXPECT_EQ(player_->pages_pretes().nombre(), 2);
  // Another tooltip, and a file of another size: read again.
  page("p", "depart.dat",
       {enreg_defaut(QStringLiteral("page")), record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "changé"}}),
        record(QStringLiteral("lien texte"), {{"[FICHIER_TEXTE]", "note.txt"}, {"[INFO_BULLE]", "Autre note"}})});
  // Leaving and coming back finds depart.dat with a new size, so it is read again with its new
  // title and tooltip.
  go("page_2");
  go("depart");
  EXPECT_EQ(shown(), QStringLiteral("changé"));
  EXPECT_EQ(player_->boutons().aspect(0).bulle, QStringLiteral(" Autre note "));
}

// A page edited within the clock step of its disk (two seconds on a FAT key) keeps its size and
// time: its bytes tell that it changed, and it is read again.
TEST_F(Navigation, APageEditedWithinTheDisksClockStepIsReadAgain) {
  // "avant" and "apres" both have five letters, and page_2.dat and page_5.dat both have ten, so
  // the two versions of the file have the same size.
  const auto depart = [this](const char* title, const char* target) {
    page("p", "depart.dat",
         {enreg_defaut(QStringLiteral("page")),
          record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", QString::fromUtf8(title)}}),
          record(QStringLiteral("lien page"), {{"[FICHIER_PAGE]", QString::fromUtf8(target)}})});
  };
  depart("avant", "page_2.dat");
  ASSERT_TRUE(start());
  const QString path = player_->dossiers().scenario + "depart.dat";
  const qint64 size = QFileInfo(path).size();
  const QDateTime time = QFileInfo(path).lastModified();
  go("page_2");
  depart("apres", "page_5.dat");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Puts back the first version's modification time, so both the size and the time match the
    // kept page.
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
  }
  ASSERT_EQ(QFileInfo(path).size(), size);
  ASSERT_EQ(QFileInfo(path).lastModified(), time);
  // Only the content tells the two versions apart: the new title shows, and the link now leads to
  // page_5.
  go("depart");
  EXPECT_EQ(shown(), QStringLiteral("apres"));
  clickLink(0);
  EXPECT_EQ(shown(), QStringLiteral("page_5"));
}

TEST(PagesPretesTest, KeepsTheLastPagesWithinTheirLimits) {
  TempDir dir;
  const auto prete = [](int records, int size) {
    auto p = std::make_shared<PagesPretes::Prete>();
    for (int i = 0; i < records; ++i) p->page.ajoute(QString(size, u'x'));
    return p;
  };
  QStringList paths;
  // kPages + 2 files, each a real page on disk so that FileStamp can stamp it.
  for (int i = 0; i < PagesPretes::kPages + 2; ++i) {
    paths << dir.write(QStringLiteral("p%1.dat").arg(i), "[TYPE]page|");
  }
  PagesPretes pages;
  for (const QString& path : paths) pages.garde(path, FileStamp::of(path), prete(10, 100));
  // Keeping all of them in order forgets the first two, p0 and p1.
  EXPECT_EQ(pages.nombre(), PagesPretes::kPages);
  EXPECT_EQ(pages.trouve(paths.first()), nullptr);  // the oldest are forgotten
  ASSERT_NE(pages.trouve(paths.at(2)), nullptr);    // and this one is now the latest
  // Looking up p2 made it the latest, so keeping p0 again pushes out p3, now the oldest.
  pages.garde(paths.first(), FileStamp::of(paths.first()), prete(10, 100));
  EXPECT_NE(pages.trouve(paths.at(2)), nullptr);
  EXPECT_EQ(pages.trouve(paths.at(3)), nullptr);

  // A page beyond the whole allowance is not kept; large pages push out the others.
  const int tresGrande = static_cast<int>(PagesPretes::kOctets / 2);
  // A single record kOctets / 2 characters long is expected to exceed the allowance on its own, so
  // it is not kept.
  pages.garde(paths.at(4), FileStamp::of(paths.at(4)), prete(1, tresGrande));
  EXPECT_EQ(pages.trouve(paths.at(4)), nullptr);
  // Two pages of two thirds of that size each cannot both fit: the later one stays and p5 is
  // pushed out.
  pages.garde(paths.at(5), FileStamp::of(paths.at(5)), prete(1, tresGrande * 2 / 3));
  pages.garde(paths.at(6), FileStamp::of(paths.at(6)), prete(1, tresGrande * 2 / 3));
  EXPECT_LE(pages.octets(), PagesPretes::kOctets);
  EXPECT_EQ(pages.trouve(paths.at(5)), nullptr);
  EXPECT_NE(pages.trouve(paths.at(6)), nullptr);

  // A file changed or removed since is read again.
  dir.write(QStringLiteral("p6.dat"), "[TYPE]page|[LARGEUR]1|");
  EXPECT_EQ(pages.trouve(paths.at(6)), nullptr);
  pages.garde(paths.at(7), FileStamp::of(paths.at(7)), prete(1, 10));
  // A removed file is not found either, even though it was just kept.
  QFile::remove(paths.at(7));
  EXPECT_EQ(pages.trouve(paths.at(7)), nullptr);
}
