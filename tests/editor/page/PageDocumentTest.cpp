/*
 * Tests PageDocument, which holds one page record, one state per unique object (title, text,
 * vignette, video, sound) and a growing list of button slots. Each state is a pair of a presence
 * flag and a record, and absent objects keep their record. Every change goes through the undo
 * stack from pile() as a named step, and modifie() is true exactly when the state differs from the
 * last loaded or saved one. Signals name only the object, slot or page that changed. Journal turns
 * those signals into strings so each test can check the exact sequence.
 */
#include "editor/shell/PageDocument.h"
#include "editor/shell/PageCanvas.h"

#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "core/RecordKeys.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <QFile>

#include <vector>

namespace {

using Objet = PageDocument::Objet;

QString rec(const QString& type, const QString& rest = {}) {
  return QStringLiteral("[TYPE]") + type + u'|' + rest;
}
// Link records differ only by their tip, so each button's record can be identified.
QString lien(const QString& tip) { return rec(genre::kLienSortie, QStringLiteral("[INFO_BULLE]%1|").arg(tip)); }

// What the document said, in order: "page", "objet N", "bouton N", "reset", "modifie N".
struct Journal {
  std::vector<std::string> lignes;
  QObject contexte;  // the connections end with the journal
  explicit Journal(PageDocument& doc) {
    // Each signal appends one label. An object's label is its enum value as an int, and the texte
    // test expects "objet 2".
    QObject::connect(&doc, &PageDocument::pageChanged, &contexte, [this] { lignes.push_back("page"); });
    QObject::connect(&doc, &PageDocument::objetChanged, &contexte,
                     [this](Objet o) { lignes.push_back("objet " + std::to_string(static_cast<int>(o))); });
    QObject::connect(&doc, &PageDocument::boutonChanged, &contexte,
                     [this](int n) { lignes.push_back("bouton " + std::to_string(n)); });
    QObject::connect(&doc, &PageDocument::documentReset, &contexte, [this] { lignes.push_back("reset"); });
    QObject::connect(&doc, &PageDocument::modifieChanged, &contexte,
                     [this](bool m) { lignes.push_back("modifie " + std::to_string(m)); });
  }
  // Returns the lines gathered so far and empties the list, so each check sees only the signals
  // since the previous call.
  std::vector<std::string> prend() { return std::exchange(lignes, {}); }
};

TEST(PageDocument, ButtonSlotsAreReusedAndStayInPlace) {
  PageDocument doc;
  doc.nouvelle(enreg_defaut(genre::kPage));
  EXPECT_EQ(doc.ajoute_bouton(lien("a")), 0);
  EXPECT_EQ(doc.ajoute_bouton(lien("b")), 1);
  EXPECT_EQ(doc.ajoute_bouton(lien("c")), 2);
  // Removing a button frees its slot without shrinking the slot list.
  doc.retire({Objet::Bouton, 0});
  EXPECT_EQ(doc.bouton_libre(), 0);
  EXPECT_EQ(doc.bouton(0).enreg, lien("a"));  // a removed button keeps its record, unread
  // ajoute_bouton takes the lowest free slot first, so "d" goes to slot 0 and there are still 3
  // slots.
  EXPECT_EQ(doc.ajoute_bouton(lien("d")), 0);
  EXPECT_EQ(doc.nb_slots(), 3);
  // With no free slot, a new one is added at the end.
  EXPECT_EQ(doc.ajoute_bouton(lien("e")), 3);
  // The first undo takes off "e" (slot 3). The second takes off "d" and puts back the record slot
  // 0 held before, absent.
  doc.pile()->undo();
  doc.pile()->undo();
  // Undoing an added button takes it off the page; its slot stays, free again.
  EXPECT_EQ(doc.nb_slots(), 4);
  EXPECT_EQ(doc.bouton(0), (PageDocument::Etat{false, lien("a")}));
  EXPECT_FALSE(doc.bouton(3).present);
  // Slots 0 and 3 are both free, and the lowest is reported.
  EXPECT_EQ(doc.bouton_libre(), 0);
  doc.pile()->redo();
  EXPECT_EQ(doc.bouton(0), (PageDocument::Etat{true, lien("d")}));
}

// exporte writes the page first, then title, text, vignette and video, then the present buttons by
// slot number.
TEST(PageDocument, ExportsInTheFixedOrderWhateverTheOrderOfAdding) {
  PageDocument doc;
  doc.nouvelle(rec(genre::kPage, QStringLiteral("[FICHIER_PAGE]p.dat|")));
  doc.ajoute_bouton(lien("1"));
  doc.pose({Objet::Video, -1}, rec(genre::kVideo));
  doc.ajoute_bouton(lien("2"));
  doc.pose({Objet::Son, -1}, rec(genre::kSon));
  doc.pose({Objet::Vignette, -1}, rec(genre::kVignette));
  doc.pose({Objet::Texte, -1}, rec(genre::kTexte));
  doc.pose({Objet::Titre, -1}, rec(genre::kTitre));
  doc.retire({Objet::Bouton, 0});
  doc.ajoute_bouton(lien("3"));  // slot 0 again: written before "2"
  doc.retire({Objet::Son, -1});  // a removed sound writes no line, though it keeps its record
  EXPECT_EQ(doc.unique(Objet::Son).enreg, rec(genre::kSon));
  EXPECT_EQ(doc.exporte().enregistrements(),
            QStringList({rec(genre::kPage, QStringLiteral("[FICHIER_PAGE]p.dat|")), rec(genre::kTitre),
                         rec(genre::kTexte), rec(genre::kVignette), rec(genre::kVideo), lien("3"), lien("2")}));
}

// The records arrive in a scrambled order, with an unknown kind and two titles; only the page
// record, the last title and the links in file order are kept.
TEST(PageDocument, LoadingTakesTheFileAsTheEditorReadsIt) {
  PageDocument doc;
  doc.nouvelle(enreg_defaut(genre::kPage));
  doc.pose({Objet::Son, -1}, rec(genre::kSon));
  const Page page({lien("x"), rec(genre::kTitre, QStringLiteral("[LIGNE_TITRE]un|")), rec(QStringLiteral("inconnu")),
                   rec(genre::kPage), rec(genre::kTitre, QStringLiteral("[LIGNE_TITRE]deux|")), lien("y")});
  Journal journal(doc);
  doc.charge(page);
  // Loading resets the document, and modifie turns false first because the new page had not been
  // saved.
  EXPECT_EQ(journal.prend(), (std::vector<std::string>{"modifie 0", "reset"}));
  EXPECT_EQ(doc.page(), rec(genre::kPage));
  EXPECT_EQ(doc.unique(Objet::Titre).enreg, rec(genre::kTitre, QStringLiteral("[LIGNE_TITRE]deux|")));
  EXPECT_FALSE(doc.unique(Objet::Son).present);  // nothing is left of the previous page
  // The two links fill slots 0 and 1 ("x" and "y").
  EXPECT_EQ(doc.nb_slots(), 2);
  EXPECT_EQ(doc.bouton(1).enreg, lien("y"));
  EXPECT_FALSE(doc.modifie());
  EXPECT_FALSE(doc.pile()->canUndo());
}

TEST(PageDocument, ModifiedExactlyWhenItDiffersFromTheSavedState) {
  PageDocument doc;
  EXPECT_FALSE(doc.modifie());  // no page
  doc.nouvelle(enreg_defaut(genre::kPage));
  EXPECT_TRUE(doc.modifie());  // a new page exists only on the canvas
  doc.pose({Objet::Titre, -1}, rec(genre::kTitre));
  doc.pile()->undo();
  EXPECT_TRUE(doc.modifie());  // undone to a page that was never saved
  doc.marque_enregistre();
  EXPECT_FALSE(doc.modifie());

  // A loaded page counts as saved; the table then tracks modifie through undo, redo and save from
  // that point.
  doc.charge(Page({rec(genre::kPage)}));
  const QString t = rec(genre::kTitre);
  const struct {
    const char* step;
    bool modifie;
  } steps[] = {
      {"pose", true}, {"undo", false}, {"redo", true}, {"save", false},
      {"undo", true}, {"redo", false}, {"pose", true}, {"undo", false},
  };
  for (const auto& s : steps) {
    const std::string step = s.step;
    // Appending the step name only makes the posed record differ from the loaded one.
    if (step == "pose") doc.pose({Objet::Titre, -1}, t + step.c_str());
    if (step == "undo") doc.pile()->undo();
    if (step == "redo") doc.pile()->redo();
    if (step == "save") doc.marque_enregistre();
    EXPECT_EQ(doc.modifie(), s.modifie) << step;
  }
  // A drag that ends where it started is still a change.
  doc.pose({Objet::Titre, -1}, doc.unique(Objet::Titre).enreg, QStringLiteral("Déplacer"));
  EXPECT_TRUE(doc.modifie());
}

// The page starts with link "a" in slot 0, so the next button goes to slot 1.
TEST(PageDocument, SignalsNameOnlyWhatChanged) {
  PageDocument doc;
  doc.charge(Page({rec(genre::kPage), lien("a")}));
  Journal journal(doc);
  doc.pose({Objet::Texte, -1}, rec(genre::kTexte));
  // The first change after loading emits modifie once, and later changes do not emit it again.
  EXPECT_EQ(journal.prend(), (std::vector<std::string>{"objet 2", "modifie 1"}));
  doc.ajoute_bouton(lien("b"));
  EXPECT_EQ(journal.prend(), (std::vector<std::string>{"bouton 1"}));
  doc.pose({Objet::Bouton, 3}, lien("d"));  // a slot further on: the slots between come absent
  // Slot 2 is created absent to reach slot 3, so both slots are announced and slot 2 becomes the
  // free one.
  EXPECT_EQ(journal.prend(), (std::vector<std::string>{"bouton 2", "bouton 3"}));
  EXPECT_EQ(doc.bouton_libre(), 2);
  doc.change_page(rec(genre::kPage, QStringLiteral("[LARGEUR]800|")));
  EXPECT_EQ(journal.prend(), (std::vector<std::string>{"page"}));
  doc.pile()->undo();
  doc.pile()->undo();
  // Undoing the page change announces "page". Undoing the slot-3 pose announces only slot 3, since
  // slot 2 stays as an absent slot.
  EXPECT_EQ(journal.prend(), (std::vector<std::string>{"page", "bouton 3"}));
}

// applique makes a list of changes one named step. A button target with slot -1 takes a free slot,
// and a target set twice keeps the last record.
TEST(PageDocument, SeveralChangesAreOneStep) {
  PageDocument doc;
  doc.charge(Page({rec(genre::kPage), rec(genre::kTitre, QStringLiteral("[X]1|")), lien("a")}));
  doc.retire({Objet::Bouton, 0});
  doc.applique({{{Objet::Titre, -1}, {true, rec(genre::kTitre, QStringLiteral("[X]2|"))}},
                {{Objet::Bouton, -1}, {true, lien("b")}},
                {{Objet::Bouton, -1}, {true, lien("c")}},
                {{Objet::Titre, -1}, {true, rec(genre::kTitre, QStringLiteral("[X]3|"))}}},
               QStringLiteral("Coller"));
  // Slot 0 was freed just before, so "b" reuses it and "c" needs a new slot 1.
  EXPECT_EQ(doc.bouton(0).enreg, lien("b"));  // the free slot first, then a new one
  EXPECT_EQ(doc.bouton(1).enreg, lien("c"));
  EXPECT_EQ(doc.unique(Objet::Titre).enreg, rec(genre::kTitre, QStringLiteral("[X]3|")));
  EXPECT_EQ(doc.pile()->undoText(), QStringLiteral("Coller"));
  doc.pile()->undo();
  // Back to where the step started: the title changed twice is restored once.
  EXPECT_EQ(doc.unique(Objet::Titre).enreg, rec(genre::kTitre, QStringLiteral("[X]1|")));
  EXPECT_EQ(doc.bouton(0), (PageDocument::Etat{false, lien("a")}));
  EXPECT_FALSE(doc.bouton(1).present);
  // The earlier removal of "a" is its own step and is not undone, so only the page and title are
  // written.
  EXPECT_EQ(doc.exporte().nombre(), 2);
}

TEST(PageDocument, SavingWritesTheNamedFileAndOnlyThenCountsAsSaved) {
  TempDir dir;
  const QString scenario = dir.mkdir(QStringLiteral("scenario"));
  PageDocument doc;
  QString error;
  // Without a page there is nothing to save.
  EXPECT_FALSE(doc.enregistre(scenario, &error));  // no page

  // A blank file name or one reaching outside the scenario folder is refused with a message, and
  // the page stays modified.
  for (const char* unsafe : {" ", "../depart.dat"}) {
    doc.nouvelle(rec(genre::kPage, QStringLiteral("[FICHIER_PAGE]%1|").arg(QString::fromLatin1(unsafe))));
    error.clear();
    EXPECT_FALSE(doc.enregistre(scenario, &error)) << unsafe;
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(doc.modifie());
  }
  // Nothing is written into the parent folder.
  EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("depart.dat")));

  // Spaces around the name are dropped for the file path, but the record keeps them as written.
  doc.nouvelle(rec(genre::kPage, QStringLiteral("[FICHIER_PAGE] depart.dat |")));
  doc.ajoute_bouton(lien("a"));
  ASSERT_TRUE(doc.enregistre(scenario, &error)) << error.toStdString();
  EXPECT_FALSE(doc.modifie());
  // The file holds each record in Latin-1, each followed by "\r\n".
  EXPECT_EQ(dir.read(QStringLiteral("scenario/depart.dat")),
            (rec(genre::kPage, QStringLiteral("[FICHIER_PAGE] depart.dat |")) + "\r\n" + lien("a") + "\r\n").toLatin1());

  // A folder that is gone: the page stays modified.
  doc.ajoute_bouton(lien("b"));
  error.clear();
  // The folder does not exist, so the write fails.
  EXPECT_FALSE(doc.enregistre(dir.path() + QStringLiteral("parti/"), &error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible d'écrire"))) << error.toStdString();
  EXPECT_TRUE(doc.modifie());
}

TEST(PageDocument, AFinishedDragIsOneUndoStep) {
  PageDocument doc;
  const QString bouton = QStringLiteral("[TYPE]lien web|[BTN_ASPECT]cadre|[BTN_X]20|[BTN_Y]20|[BTN_LARGEUR]50|[BTN_HAUTEUR]50|");
  const QString texte = QStringLiteral("[TYPE]texte|[X]10|[Y]100|[LARGEUR]240|[HAUTEUR]320|");
  doc.charge(Page({QStringLiteral("[TYPE]page|"), texte, bouton}));
  // memorise_deplacement writes x, y, width and height into the object's fields. Positive numbers
  // gain a leading space, giving "-5", " 30", " 60".
  memorise_deplacement(doc, {PageDocument::Objet::Bouton, 0}, {-5, 30, 60, 60});
  // The text is set to its own geometry, and that is still an undo step, so the stack has 2.
  memorise_deplacement(doc, {PageDocument::Objet::Texte, -1}, {10, 100, 240, 320});
  EXPECT_EQ(doc.bouton(0).enreg,
            QStringLiteral("[TYPE]lien web|[BTN_ASPECT]cadre|[BTN_X]-5|[BTN_Y] 30|[BTN_LARGEUR] 60|[BTN_HAUTEUR] 60|"));
  EXPECT_EQ(doc.pile()->count(), 2);
  EXPECT_EQ(doc.pile()->undoText(), QStringLiteral("Déplacer"));
  doc.pile()->undo();
  doc.pile()->undo();
  EXPECT_EQ(doc.bouton(0).enreg, bouton);
  EXPECT_EQ(doc.unique(PageDocument::Objet::Texte).enreg, texte);
  // Undoing both steps restores both records, and the page matches its loaded state.
  EXPECT_FALSE(doc.modifie());
}

}  // namespace

// deplace merges a move into the latest step only when it has the same run number and the same
// object. Any other move opens a new step that remembers the state where it began.
TEST(PageDocument, TheMovesOfOneRunOnOneObjectAreOneStep) {
  PageDocument doc;
  doc.charge(Page({rec(genre::kPage), rec(genre::kTitre, QStringLiteral("[X]1|")), lien(QStringLiteral("a"))}));
  const PageDocument::Cible titre{Objet::Titre, -1};
  const PageDocument::Cible bouton{Objet::Bouton, 0};
  const auto x = [&] { return lit_champ(cle::kX, doc.unique(Objet::Titre).enreg); };
  const struct {
    const char* what;
    PageDocument::Cible cible;
    const char* x;
    int serie;
    int steps;  // undo steps after the move
  } moves[] = {
      {"the first move of run 1", titre, "2", 1, 1},
      {"run 1 goes on", titre, "3", 1, 1},
      {"another object in the same run is a step of its own", bouton, "", 1, 2},
      {"back to the title: the button's step lies between", titre, "4", 1, 3},
      {"run 2", titre, "5", 2, 4},
      {"run 2 goes on", titre, "6", 2, 4},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.what);
    const QString avant = doc.etat(m.cible).enreg;
    // The title's X is set to the case's value. The button's record just gains a "." so that it
    // changes.
    const QString apres = m.cible == titre ? ecrit_champ(cle::kX, avant, QString::fromLatin1(m.x)) : avant + u'.';
    doc.deplace(m.cible, apres, m.serie);
    EXPECT_EQ(doc.pile()->count(), m.steps);
  }
  EXPECT_EQ(x(), QStringLiteral("6"));
  // Each step undoes to where its run started.
  doc.pile()->undo();
  EXPECT_EQ(x(), QStringLiteral("4"));
  doc.pile()->undo();
  EXPECT_EQ(x(), QStringLiteral("3"));
  // Taking back the button's step and then run 1's step leaves "1", as loaded.
  doc.pile()->undo();
  doc.pile()->undo();
  EXPECT_EQ(x(), QStringLiteral("1"));
  EXPECT_FALSE(doc.modifie());
  // A move after an undo never merges into a step that was undone.
  doc.deplace(titre, ecrit_champ(cle::kX, doc.unique(Objet::Titre).enreg, QStringLiteral("9")), 1);
  EXPECT_EQ(doc.pile()->count(), 1);
  doc.pile()->undo();
  EXPECT_EQ(x(), QStringLiteral("1"));
}
