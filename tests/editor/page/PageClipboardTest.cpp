/*
 * Tests PageClipboard, which works on a QString the test owns as the clipboard text, one record
 * per line, each ending in "\r\n". Copying the whole page replaces that text with every present
 * record, while copying the links appends only the present link records. Pasting reads the text
 * line by line into a PageDocument as a single undo step. It takes the page's look but keeps the
 * target's file name, replaces the unique objects the copy holds, and appends the links after the
 * target's own. peut_coller looks only at the clipboard text, and colle fails when the document
 * has no page.
 */
#include "editor/shell/PageClipboard.h"

#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/shell/PageDocument.h"

#include <gtest/gtest.h>

namespace {

using Objet = PageDocument::Objet;

// Builds a record as "[TYPE]" + type + "|" followed by rest, so rec(t, "[X]1|") gives "[TYPE]" + t
// + "|[X]1|".
QString rec(const QString& type, const QString& rest = {}) {
  return QStringLiteral("[TYPE]") + type + u'|' + rest;
}
// Link records here differ only by their tip, which lets the tests tell pasted links apart and
// count them.
QString lien(const QString& tip) { return rec(genre::kLienPage, QStringLiteral("[INFO_BULLE]%1|").arg(tip)); }
// The colour is kept as written, leading space included (" 255"), so whole records can be compared
// exactly.
QString page(const QString& file, const QString& colour) {
  return rec(genre::kPage, QStringLiteral("[FICHIER_PAGE]%1|[ASPECT_PAGE]vide|[COULEUR_FOND]%2|").arg(file, colour));
}

// A page that holds a page record, a title, a sound and two buttons in slots 0 and 2.
void source(PageDocument& doc) {
  // The three links load into button slots 0, 1 and 2, with tips "1", "x" and "2".
  doc.charge(Page({page(QStringLiteral("a.dat"), QStringLiteral(" 255")),
                   rec(genre::kTitre, QStringLiteral("[LIGNE_TITRE]A|")), rec(genre::kSon), lien("1"),
                   lien("x"), lien("2")}));
  // Freeing slot 1 shows that copies write only present buttons: "x" never reaches the clipboard.
  doc.retire({Objet::Bouton, 1});
}

TEST(PageClipboard, CopyingThePageReplacesAndCopyingTheLinksAppends) {
  // The clipboard starts with unrelated text, so the exact result shows that copying the page
  // replaces it rather than appending.
  QString presse = QStringLiteral("ancien\r\n");
  PageClipboard clip(presse);
  PageDocument doc;
  source(doc);
  clip.copie_toute_page(doc);
  EXPECT_EQ(presse, page(QStringLiteral("a.dat"), QStringLiteral(" 255")) + QStringLiteral("\r\n") +
                        rec(genre::kTitre, QStringLiteral("[LIGNE_TITRE]A|")) + QStringLiteral("\r\n") +
                        rec(genre::kSon) + QStringLiteral("\r\n") + lien("1") + QStringLiteral("\r\n") + lien("2") +
                        QStringLiteral("\r\n"));
  presse.clear();
  // Each copy of the links appends: two copies give "1", "2", "1", "2".
  clip.copie_liens(doc);
  clip.copie_liens(doc);
  // The empty last item makes join end with "\r\n", as every written record does.
  EXPECT_EQ(presse, (QStringList{lien("1"), lien("2"), lien("1"), lien("2"), {}}).join(QStringLiteral("\r\n")));
}

TEST(PageClipboard, CopyingTheLinksOfAPageWithoutLinksLeavesPasteDisabled) {
  QString presse;
  PageClipboard clip(presse);
  PageDocument doc;
  doc.charge(Page({page(QStringLiteral("b.dat"), QStringLiteral(" 0")), rec(genre::kTitre)}));
  // An empty clipboard cannot be pasted.
  EXPECT_FALSE(clip.peut_coller());
  clip.copie_liens(doc);
  // A page without links appends nothing, so the clipboard stays empty and unpasteable.
  EXPECT_FALSE(clip.peut_coller());
  EXPECT_FALSE(clip.colle(doc));
  EXPECT_FALSE(doc.modifie());
  // With a link already on the clipboard, copying the links of a linkless page leaves the text
  // exactly as it was.
  presse = lien("1") + QStringLiteral("\r\n");
  clip.copie_liens(doc);
  EXPECT_EQ(presse, lien("1") + QStringLiteral("\r\n"));
}

TEST(PageClipboard, PastingAWholePageReplacesTheLookAndKeepsTheTargetsFileName) {
  QString presse;
  PageClipboard clip(presse);
  PageDocument from;
  source(from);
  clip.copie_toute_page(from);

  PageDocument to;
  to.charge(Page({page(QStringLiteral("b.dat"), QStringLiteral(" 0")),
                  rec(genre::kTitre, QStringLiteral("[LIGNE_TITRE]B|")), rec(genre::kTexte), lien("b")}));
  // The source's "A" title, sound and two links are pasted onto a page that has its own title,
  // text and link "b".
  ASSERT_TRUE(clip.colle(to));
  EXPECT_TRUE(to.modifie());
  // The look of the copied page, under this page's own name: saving never writes over a.dat.
  EXPECT_EQ(to.page(), page(QStringLiteral("b.dat"), QStringLiteral(" 255")));
  EXPECT_EQ(lit_champ(cle::kLigneTitre, to.unique(Objet::Titre).enreg), QStringLiteral("A"));
  EXPECT_TRUE(to.unique(Objet::Texte).present);  // objects the copy lacks stay
  EXPECT_TRUE(to.unique(Objet::Son).present);
  // Pasted links come after the target's own link, in clipboard order.
  EXPECT_EQ(to.exporte().liens(), QStringList({lien("b"), lien("1"), lien("2")}));

  // Pasting again adds the links again; one undo takes back one paste.
  ASSERT_TRUE(clip.colle(to));
  // 3 links + the 2 pasted again = 5.
  EXPECT_EQ(to.exporte().liens().size(), 5);
  // Each paste is one undo step, so two undos return to the state as loaded, colour " 0" included.
  to.pile()->undo();
  EXPECT_EQ(to.exporte().liens().size(), 3);
  to.pile()->undo();
  EXPECT_FALSE(to.modifie());
  EXPECT_EQ(to.page(), page(QStringLiteral("b.dat"), QStringLiteral(" 0")));
  EXPECT_EQ(presse.count(QStringLiteral("\r\n")), 5);  // the clipboard is unchanged by pasting
}

TEST(PageClipboard, PasteReadsTheClipboardLineByLine) {
  PageDocument doc;
  doc.charge(Page({page(QStringLiteral("c.dat"), QStringLiteral(" 0"))}));
  // Each case starts from the same page with no links; liens is the number of links the paste must
  // leave.
  const struct {
    const char* what;
    QString presse;
    qsizetype liens;
  } cases[] = {
      {"links copied twice", lien("1") + "\r\n" + lien("1") + "\r\n", 2},
      {"unknown kinds and empty lines skipped", "\r\n[TYPE]défaut|\r\n" + lien("1") + "\r\nxyz\r\n", 1},
      {"a last record without its line end", lien("1") + "\r\n" + lien("2"), 2},
      {"a short tail", lien("1") + "\r\nab", 1},
  };
  // Empty lines, the unknown kind, "xyz" and the short tail "ab" add nothing, and a final record
  // without "\r\n" is still read.
  for (const auto& c : cases) {
    QString presse = c.presse;
    PageClipboard clip(presse);
    ASSERT_TRUE(clip.colle(doc)) << c.what;
    EXPECT_EQ(doc.exporte().liens().size(), c.liens) << c.what;
    // Undoing the paste empties the links again, so each case counts from zero.
    doc.pile()->undo();
  }
}

TEST(PageClipboard, NothingIsPastedWithoutAPage) {
  QString presse = lien("1") + QStringLiteral("\r\n");
  PageClipboard clip(presse);
  PageDocument doc;
  // peut_coller only looks at the clipboard text, so it is true even though the document has no
  // page.
  EXPECT_TRUE(clip.peut_coller());
  EXPECT_FALSE(clip.colle(doc));
  // The failed paste creates no button slots.
  EXPECT_EQ(doc.nb_slots(), 0);
}

}  // namespace
