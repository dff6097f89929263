// How much of a page file lit_page reads: the editor refuses a page it could only read in part,
// the player and the previews show what the start of any file holds.
#include "core/Page.h"
#include "core/RecordKeys.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

// A page record, a title and a link: the title's line ends at byte 27.
const QByteArray kBytes = "[TYPE]page|\r\n[TYPE]titre|\r\n[TYPE]lien page|\r\n";

TEST(PageReadLimit, ALargerFileIsCutOrRefusedAsTheLimitSays) {
  TempDir dir;
  const QString path = dir.write(QStringLiteral("depart.dat"), kBytes);
  const struct {
    const char* what;
    PageReadLimit limit;
    bool read;
    QStringList records;
  } cases[] = {
      {"whole file, start kept", {kBytes.size(), true}, true, {"[TYPE]page|", "[TYPE]titre|", "[TYPE]lien page|"}},
      {"whole file, refused beyond", {kBytes.size(), false}, true, {"[TYPE]page|", "[TYPE]titre|", "[TYPE]lien page|"}},
      {"cut in a record", {30, true}, true, {"[TYPE]page|", "[TYPE]titre|", "[TY"}},
      {"cut at a line end", {27, true}, true, {"[TYPE]page|", "[TYPE]titre|"}},
      {"nothing kept", {0, true}, true, {}},
      {"one byte too many", {kBytes.size() - 1, false}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Page page({QStringLiteral("[TYPE]titre|")});
    QString error;
    EXPECT_EQ(lit_page(path, &page, c.limit, &error), c.read);
    EXPECT_EQ(page.enregistrements(), c.records);
    EXPECT_EQ(error.isEmpty(), c.read);
    if (!c.read) {
      EXPECT_TRUE(error.contains(QStringLiteral("trop grande"))) << error.toStdString();
    }
  }
  // The types follow the records that were kept: a cut kind is no kind.
  Page page;
  ASSERT_TRUE(lit_page(path, &page, PageReadLimit{40, true}));
  EXPECT_EQ(page.type(1), genre::kTitre);
  EXPECT_EQ(page.type(2), QStringLiteral("lien pa"));
  EXPECT_TRUE(page.liens().isEmpty());
}

// Whatever the limit, a file that is not there or is a folder is a failure with its own message.
TEST(PageReadLimit, MissingFilesAndFoldersFailUnderEveryLimit) {
  TempDir dir;
  const QString folder = dir.mkdir(QStringLiteral("dossier.dat"));
  for (const PageReadLimit& limit : {kEditorPageLimit, kPlayerPageLimit, kPreviewPageLimit}) {
    SCOPED_TRACE(limit.maxBytes);
    for (const auto& [path, message] : {std::pair{dir.path() + QStringLiteral("absente.dat"), "introuvable"},
                                        std::pair{folder, "est un dossier"}}) {
      Page page({QStringLiteral("[TYPE]page|")});
      QString error;
      EXPECT_FALSE(lit_page(path, &page, limit, &error)) << path.toStdString();
      EXPECT_EQ(page.nombre(), 0);
      EXPECT_TRUE(error.contains(QString::fromUtf8(message))) << error.toStdString();
    }
  }
}

}  // namespace
