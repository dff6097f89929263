// The kinds of a page's records, read as they are first asked for: whatever the order of the
// questions, and after records are added, each record has the kind its [TYPE] gives.
#include "core/Page.h"
#include "core/RecordKeys.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QStringList kRecords = {"[TYPE]page|", "[TYPE]lien page|[BTN_X]1|", "ligne abîmée", "[TYPE]titre|[LIGNE_TITRE]A|",
                              "[TYPE]lien sortie|"};

TEST(PageTypes, EachRecordHasItsKindWhateverIsAskedFirst) {
  const struct {
    const char* first;
    std::function<void(const Page&)> ask;
  } cases[] = {
      {"nothing", [](const Page&) {}},
      {"the last record", [](const Page& p) { p.type(4); }},
      {"a single object", [](const Page& p) { p.objet(genre::kTitre); }},
      {"the links", [](const Page& p) { p.liens(); }},
      {"the first record", [](const Page& p) { p.type(0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    Page page(kRecords);
    c.ask(page);
    // A kind handed out early stays valid while the others are read.
    const QString& first = page.type(0);
    EXPECT_EQ(page.type(3), genre::kTitre);
    EXPECT_EQ(page.type(2), QString());
    EXPECT_EQ(page.type(1), genre::kLienPage);
    EXPECT_EQ(first, genre::kPage);
    EXPECT_EQ(page.liens(), QStringList({kRecords[1], kRecords[4]}));
    EXPECT_EQ(page.objet(genre::kTitre), kRecords[3]);
  }
}

// Records added after kinds were read, to the page or to a copy of it, have their kinds too; the
// copy and the original keep their own records.
TEST(PageTypes, RecordsAddedLaterHaveTheirKinds) {
  Page page(kRecords);
  EXPECT_EQ(page.type(4), genre::kLienSortie);
  Page copy = page;
  page.ajoute(QStringLiteral("[TYPE]titre|[LIGNE_TITRE]B|"));
  copy.ajoute(QStringLiteral("[TYPE]son|"));
  EXPECT_EQ(page.type(5), genre::kTitre);
  EXPECT_EQ(page.objet(genre::kTitre), QStringLiteral("[TYPE]titre|[LIGNE_TITRE]B|"));
  EXPECT_EQ(page.ordre_editeur(),
            QStringList({kRecords[0], QStringLiteral("[TYPE]titre|[LIGNE_TITRE]B|"), kRecords[1], kRecords[4]}));
  EXPECT_EQ(copy.type(5), genre::kSon);
  EXPECT_EQ(copy.objet(genre::kTitre), kRecords[3]);
  EXPECT_EQ(copy.objet(genre::kSon), QStringLiteral("[TYPE]son|"));
}

}  // namespace
