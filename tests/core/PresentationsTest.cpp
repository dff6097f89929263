/*
 * Checks how a list entry pairs a padded title with its folder, and which subfolders of a
 * presentations' folder end up listed, using a temporary tree.
 */
#include "core/Presentations.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

TEST(EntreeListe, TitleInFiftyColumns) {
  const QString e = entree_liste(QStringLiteral("Notre classe"), QStringLiteral("C:\\diapo\\classe\\"));
  // The title is padded to fifty columns before the folder: twelve characters plus 38 spaces.
  EXPECT_EQ(e, QStringLiteral("Notre classe") + QString(38, u' ') + QStringLiteral("C:\\diapo\\classe\\"));
  const QString longTitle(60, u'T');
  const QString cut = entree_liste(longTitle, QStringLiteral("/p/x/"));
  EXPECT_EQ(cut.left(50), QString(50, u'T'));
  // A sixty-character title is cut to fifty, and the folder is still read back from the entry.
  EXPECT_EQ(dossier_entree(cut), QStringLiteral("/p/x/"));
}

TEST(ListePresentations, OnlyFoldersWithADescription) {
  TempDir dir;
  dir.write(QStringLiteral("b_classe/descr.txt"), "[VERSION]3|[TITRE_PRESENTATION]Classe B|[DOSSIER_PRESENTATION]b_classe|\r\nignored");
  dir.write(QStringLiteral("a_sortie/DESCR.TXT"), "[TITRE_PRESENTATION]Sortie \xe0 la mer|[DOSSIER_PRESENTATION]a_sortie|");
  dir.mkdir(QStringLiteral("_ressources"));
  dir.mkdir(QStringLiteral("vide"));
  dir.write(QStringLiteral("descr.txt"), "[TITRE_PRESENTATION]not a folder|");
  const QStringList list = liste_presentations(dir.path());
  ASSERT_EQ(list.size(), 2);
  // Only the two folders holding descr.txt, in either letter case, are listed; a_sortie comes
  // first although its title sorts after Classe B.
  EXPECT_EQ(list[0], entree_liste(QStringLiteral("Sortie à la mer"), dir.path() + "a_sortie/"));
  EXPECT_EQ(list[1], entree_liste(QStringLiteral("Classe B"), dir.path() + "b_classe/"));
  // Only the record's first line, before the CRLF, is returned.
  EXPECT_EQ(lit_enreg_projet(dossier_entree(list[1])), QStringLiteral("[VERSION]3|[TITRE_PRESENTATION]Classe B|[DOSSIER_PRESENTATION]b_classe|"));
}

}  // namespace
