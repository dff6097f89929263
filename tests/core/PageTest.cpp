/*
 * Tests reading and writing page files with lit_page and ecrit_page, and the Page accessors over
 * their records. A page in the earlier format must survive a read and a write byte for byte, and
 * writes reorder records into the editor's order. Damaged, huge, missing, folder or unreadable
 * inputs must succeed or fail as stated. nom_page_valable and nom_page_defaut are checked for
 * typed-in names and for the next free page name.
 */
#include "core/Page.h"
#include "core/Record.h"
#include "core/RecordKeys.h"

#include <gtest/gtest.h>

#include <QFile>

#include "TempDir.h"
#include "WithoutRootPowers.h"

namespace {

// A page as the earlier version wrote it: Windows-1252 (é, è, à as single bytes), CR LF, the
// records in the editor's order, numbers with and without their leading blank, an empty tooltip,
// a link of each look.
const QByteArray kAnciennePage =
    "[TYPE]page|[FICHIER_PAGE]d\xe9part.dat|[ASPECT_PAGE]vide|[FICHIER_IMAGE_FOND]|[LARGEUR] 800|"
    "[HAUTEUR] 600|[COULEUR_FOND] 16761024|\r\n"
    "[TYPE]titre|[LIGNE_TITRE]L'\xe9t\xe9 \xe0 la mer|[X] 12|[Y] 8|[POLICE]Arial|[TAILLE] 32|[GRAS]1|"
    "[ITALIQUE]0|[SOULIGNE]0|[COULEUR]0|[OMBRE]1|[OMBRE_COULEUR] 12632256|\r\n"
    "[TYPE]texte|[FICHIER_TEXTE]TEXTE_001.TXT|[X] 10|[Y] 100|[LARGEUR] 240|[HAUTEUR] 320|"
    "[POLICE]Times New Roman|[GRAS]0|[ITALIQUE]0|[TAILLE]12|[ALIGNEMENT]2|[COULEUR]16777215|[OMBRE]1|"
    "[OMBRE_COULEUR]12583104|\r\n"
    "[TYPE]vignette|[FICHIER_VIGNETTE]ch\xe8vre.jpg|[X]-4|[Y] 26.66667|[LARGEUR] 160|[HAUTEUR] 120|"
    "[RAPPORT]1.333|\r\n"
    "[TYPE]son|[FICHIER_SON]cloche.wav|[X]10|[Y]10|[VOLUME_G]100|[VOLUME_D]100|\r\n"
    "[TYPE]lien page|[BTN_ASPECT]cadre|[BTN_CODE_SYMBOLE]240|[BTN_TAILLE_SYMBOLE]40|[BTN_X] 500|"
    "[BTN_Y] 400|[BTN_FORME_CADRE]3|[BTN_EPAISSEUR_CADRE]2|[BTN_LARGEUR] 60|[BTN_HAUTEUR] 60|"
    "[BTN_COULEUR]16711680|[BTN_OMBRE]1|[BTN_OMBRE_COULEUR]16777215|[FICHIER_PAGE]page_001.dat|"
    "[FICHIER_IMAGE_FOND]|[LARGEUR]800|[HAUTEUR]600|[COULEUR_FOND]0|[INFO_BULLE]Page suivante|\r\n"
    "[TYPE]lien sortie|[BTN_ASPECT]symbole|[BTN_CODE_SYMBOLE]251|[BTN_TAILLE_SYMBOLE]40|[BTN_X]20|"
    "[BTN_Y]20|[BTN_FORME_CADRE]1|[BTN_EPAISSEUR_CADRE]1|[BTN_LARGEUR]50|[BTN_HAUTEUR]50|"
    "[BTN_COULEUR]16711680|[BTN_OMBRE]1|[BTN_OMBRE_COULEUR]16777215|"
    "[INFO_BULLE]Terminer la pr\xe9sentation|\r\n";

// Builds "[TYPE]type|" followed by rest, which must bring its own closing bars; with no rest, the
// record is the type alone.
QString rec(const QString& type, const QString& rest = {}) {
  return QStringLiteral("[TYPE]") + type + u'|' + rest;
}

// Reading decodes the single Windows-1252 bytes into é and à. The write must encode them back the
// same way and also keep the CR LF ends, the blanks before numbers and the field order; otherwise
// the copy differs from kAnciennePage.
TEST(Page, AnEarlierPageSavedUnchangedWritesTheSameBytes) {
  TempDir dir;
  Page page;
  QString error;
  ASSERT_TRUE(lit_page(dir.write(QStringLiteral("depart.dat"), kAnciennePage), &page, &error)) << error.toStdString();
  EXPECT_EQ(page.nombre(), 7);
  EXPECT_EQ(page.type(5), genre::kLienPage);
  EXPECT_EQ(lit_champ(cle::kLigneTitre, page.objet(genre::kTitre)), QStringLiteral("L'été à la mer"));
  ASSERT_TRUE(ecrit_page(dir.path() + QStringLiteral("copie.dat"), page, &error)) << error.toStdString();
  EXPECT_EQ(dir.read(QStringLiteral("copie.dat")), kAnciennePage);
}

TEST(Page, TypedReadersFollowTheFile) {
  // Buttons before the title, two titles (the later wins), an unknown kind, a line without
  // a [TYPE], an empty line.
  const QString t1 = rec(genre::kTitre, QStringLiteral("[LIGNE_TITRE]un|"));
  const QString t2 = rec(genre::kTitre, QStringLiteral("[LIGNE_TITRE]deux|"));
  const QString l1 = rec(genre::kLienSon, QStringLiteral("[BTN_X]1|"));
  const QString l2 = rec(genre::kLienSortie);
  const QString p = rec(genre::kPage, QStringLiteral("[FICHIER_PAGE]a.dat|"));
  // The page record p sits sixth in the list, yet page() still finds it. rec("Titre") differs from
  // a title only by letter case, and it is not a title.
  const Page page({l1, t1, rec(QStringLiteral("défaut")), QStringLiteral("[X]3|"), QString(), p, t2,
                   rec(QStringLiteral("Titre")), l2});
  EXPECT_EQ(page.page(), p);
  EXPECT_EQ(page.objet(genre::kTitre), t2);
  EXPECT_EQ(page.objet(genre::kSon), QString());
  EXPECT_EQ(page.liens(), QStringList({l1, l2}));
  // ordre_editeur puts the page first, then the later title, then the links in file order.
  // "défaut", the line with no [TYPE], the empty line, "Titre" and the overridden t1 are all
  // dropped.
  EXPECT_EQ(page.ordre_editeur(), QStringList({p, t2, l1, l2}));
}

// Whatever the input order, a write followed by a read yields page, titre, texte, vignette, son,
// vidéo, then the links. Link a comes before b in every input and stays before it.
TEST(Page, SavesInTheEditorsOrderWhateverTheOrderOfTheRecords) {
  const QString p = rec(genre::kPage), ti = rec(genre::kTitre), te = rec(genre::kTexte),
                v = rec(genre::kVignette), s = rec(genre::kSon), vi = rec(genre::kVideo),
                a = rec(genre::kLienWeb, QStringLiteral("[INFO_BULLE]a|")),
                b = rec(genre::kLienPage, QStringLiteral("[INFO_BULLE]b|"));
  const QStringList expected = {p, ti, te, v, s, vi, a, b};
  const QList<QStringList> orders = {
      {a, vi, s, v, te, ti, p, b},
      {a, p, b, ti, te, v, s, vi},
      {vi, a, te, b, p, s, ti, v},
  };
  TempDir dir;
  for (const QStringList& order : orders) {
    QString error;
    ASSERT_TRUE(ecrit_page(dir.path() + QStringLiteral("p.dat"), Page(order), &error));
    Page back;
    ASSERT_TRUE(lit_page(dir.path() + QStringLiteral("p.dat"), &back, &error));
    EXPECT_EQ(back.enregistrements(), expected) << order.join(u' ').toStdString();
  }
}

TEST(Page, BadFilesReadWithoutCrashOrHang) {
  TempDir dir;
  QByteArray binary;
  // Because 37 is odd, (i * 37) & 0xff runs through all 256 byte values every 256 steps. The file
  // therefore holds NUL, CR, LF and bar bytes alike, and its record count is left unchecked (-1).
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) & 0xff);
  QByteArray many;
  for (int i = 0; i < 100000; ++i) many += "[TYPE]lien sortie|[BTN_X]" + QByteArray::number(i) + "|\r\n";
  const struct {
    const char* name;
    QByteArray bytes;
    qsizetype records;
    qsizetype liens;
  } cases[] = {
      {"empty", "", 0, 0},
      {"binary", binary, -1, 0},
      // Cut inside the text-zone record: page, title and the start of the text zone.
      {"truncated", kAnciennePage.left(kAnciennePage.indexOf("[TYPE]texte") + 40), 3, 0},
      {"lone CR and LF", "[TYPE]page|\r[TYPE]lien web|\n[TYPE]lien web|", 3, 2},
      {"100000 links", many, 100000, 100000},
  };
  // In the "lone CR and LF" case, a bare CR and a bare LF each end a record, giving three records,
  // two of which are links.
  for (const auto& c : cases) {
    Page page;
    QString error;
    EXPECT_TRUE(lit_page(dir.write(QString::fromLatin1(c.name), c.bytes), &page, &error)) << c.name;
    if (c.records >= 0) {
      EXPECT_EQ(page.nombre(), c.records) << c.name;
    }
    EXPECT_EQ(page.liens().size(), c.liens) << c.name;
  }
}

// A missing file and a folder both fail, and the read empties the page even though it held a page
// record beforehand.
TEST(Page, AMissingOrUnreadablePageIsAFailureWithAFrenchMessage) {
  TempDir dir;
  const QString folder = dir.mkdir(QStringLiteral("dossier.dat"));
  for (const QString& path : {dir.path() + QStringLiteral("absente.dat"), folder}) {
    Page page({rec(genre::kPage)});
    QString error;
    EXPECT_FALSE(lit_page(path, &page, &error)) << path.toStdString();
    EXPECT_EQ(page.nombre(), 0);
    EXPECT_FALSE(error.isEmpty());
  }
  // A page that its reader may not read.
  const QString locked = dir.write(QStringLiteral("verrou.dat"), "[TYPE]page|\r\n");
  // Clearing all permissions makes the file unreadable to its owner. The lambda is true only if
  // the read fails, leaves no records and reports "Impossible de lire".
  QFile::setPermissions(locked, QFileDevice::Permissions());
  EXPECT_EQ(withoutRootPowers([&] {
              Page page;
              QString error;
              return !lit_page(locked, &page, &error) && page.nombre() == 0 &&
                     error.contains(QStringLiteral("Impossible de lire"));
            }),
            1);
}

// The file on disk is DEPART.DAT, and asking for depart.dat must still find it, so page names
// match regardless of letter case.
TEST(Page, ReadsAPageNamedInAnotherLetterCase) {
  TempDir dir;
  dir.write(QStringLiteral("DEPART.DAT"), "[TYPE]page|\r\n");
  Page page;
  EXPECT_TRUE(lit_page(dir.path() + QStringLiteral("depart.dat"), &page));
  EXPECT_EQ(page.page(), QStringLiteral("[TYPE]page|"));
}

// Both failures must return false with a message starting "Impossible d'écrire": one for a folder
// that does not exist, one for a folder without write permission.
TEST(Page, AFailedWriteSaysSoAndLeavesTheOldFile) {
  TempDir dir;
  QString error;
  // A scenario folder that is gone.
  EXPECT_FALSE(ecrit_page(dir.path() + QStringLiteral("parti/depart.dat"), Page({rec(genre::kPage)}), &error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible d'écrire"))) << error.toStdString();

  // A read-only scenario folder.
  const QString folder = dir.mkdir(QStringLiteral("scenario"));
  dir.write(QStringLiteral("scenario/depart.dat"), "ancienne\r\n");
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(withoutRootPowers([&] {
              QString error;
              return !ecrit_page(folder + QStringLiteral("depart.dat"), Page({rec(genre::kPage)}), &error) &&
                     error.startsWith(QStringLiteral("Impossible d'écrire"));
            }),
            1);
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // The old bytes must still be there after the refused write, so a failed save neither truncates
  // nor replaces the existing page.
  EXPECT_EQ(dir.read(QStringLiteral("scenario/depart.dat")), QByteArray("ancienne\r\n"));
}

// Outer blanks are trimmed and a .dat ending in any case is kept; any other name gets ".dat"
// appended, so page.txt becomes page.txt.dat. Dots inside a name are allowed. Blank names, "..",
// either slash, a bar and ≠ are refused with a message starting "Le nom de la page".
TEST(NomPageValable, RefusesUnsafeNamesAndAddsTheExtension) {
  const struct {
    QString saisie;
    const char* nom;  // nullptr: refused
  } cases[] = {
      {QStringLiteral("  depart.dat "), "depart.dat"},
      {QStringLiteral("Page.DAT"), "Page.DAT"},
      {QStringLiteral("été"), "été.dat"},
      {QStringLiteral("page.txt"), "page.txt.dat"},
      {QStringLiteral("   "), nullptr},
      {QStringLiteral("../autre.dat"), nullptr},
      {QStringLiteral("a/b.dat"), nullptr},
      {QStringLiteral("a\\b.dat"), nullptr},
      {QStringLiteral("a..dat"), "a..dat"},
      {QStringLiteral("Suite..."), "Suite....dat"},
      {QStringLiteral(".."), nullptr},
      {QStringLiteral("a|b"), nullptr},
      {QStringLiteral("page ≠ 2"), nullptr},
  };
  for (const auto& c : cases) {
    QString nom, error;
    const bool ok = nom_page_valable(c.saisie, &nom, &error);
    EXPECT_EQ(ok, c.nom != nullptr) << c.saisie.toStdString();
    if (ok) {
      EXPECT_EQ(nom, QString::fromUtf8(c.nom));
    } else {
      EXPECT_TRUE(error.startsWith(QStringLiteral("Le nom de la page"))) << error.toStdString();
    }
  }
}

// Without depart.dat the answer is depart.dat; otherwise the number of page files gives the
// number, which steps up past taken names. With depart.dat and page_002.dat the count is 2,
// page_002 is taken, so the answer is page_003. Folders are not counted but do take their names:
// two folders count 0, page_000.dat is a folder, giving page_001.
TEST(NomPageDefaut, ProposesAFreeName) {
  const struct {
    QStringList files;
    const char* expected;
  } cases[] = {
      {{}, "depart.dat"},
      {{"autre.dat", "notes.txt"}, "depart.dat"},
      {{"depart.dat"}, "page_001.dat"},
      {{"depart.dat", "page_001.dat"}, "page_002.dat"},
      {{"DEPART.DAT", "Page_001.DAT", "notes.txt"}, "page_002.dat"},
      // page_001.dat was removed: the count gives 2, which is taken; 3 is free.
      {{"depart.dat", "page_002.dat"}, "page_003.dat"},
      {{"depart.dat", "page_002.dat", "page_003.dat"}, "page_004.dat"},
      // A folder bears a name as a file does, but is no page to count.
      {{"depart.dat/", "page_000.dat/"}, "page_001.dat"},
      {{"depart.dat", "page_001.dat/"}, "page_002.dat"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const QString scenario = dir.mkdir(QStringLiteral("scenario"));
    for (const QString& f : c.files) {
      if (f.endsWith(u'/')) dir.mkdir(QStringLiteral("scenario/") + f.chopped(1));
      else dir.write(QStringLiteral("scenario/") + f, "[TYPE]page|\r\n");
    }
    EXPECT_EQ(nom_page_defaut(scenario), QString::fromLatin1(c.expected)) << c.files.join(u' ').toStdString();
  }
}

}  // namespace
