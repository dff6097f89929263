/*
 * Checks the text-file layer. lit_fichier reads a file into one text with CRLF line ends, decoding
 * UTF-8 (with or without a BOM) or else Windows-1252, and caps how much it reads. ecrit_texte,
 * ecrit_lignes and ecrit_modele write Windows-1252 with CRLF and refuse text holding a character
 * that encoding lacks, naming it in the error. A failed write must leave the old file intact and
 * no temporary file behind. TempDir gives each test a fresh folder, and FileSizeLimit, while it
 * lives, makes a write fail part-way.
 */
#include "core/TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <optional>

#include "FileSizeLimit.h"
#include "TempDir.h"

namespace {

TEST(LitFichier, JoinsLinesWithCrLf) {
  TempDir dir;
  // Any line end (LF, CR or CRLF) becomes CRLF, and one final line end is dropped, though a file
  // holding only "\r\n" keeps it. Bytes that are not valid UTF-8 are read as Windows-1252, so
  // "\x80" gives the euro sign.
  const struct {
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"", ""},
      {"\r\n", "\r\n"},
      {"a\r\nb", "a\r\nb"},
      {"a\r\nb\r\n", "a\r\nb"},
      {"a\nb\rc", "a\r\nb\r\nc"},
      {"caf\xe9", QStringLiteral("café")},
      {"caf\xc3\xa9", QStringLiteral("café")},
      {"\xef\xbb\xbf\xe2\x82\xac", QStringLiteral("€")},
      {"\x80", QStringLiteral("€")},
  };
  for (const auto& c : cases) {
    const QString path = dir.write(QStringLiteral("t.txt"), c.bytes);
    EXPECT_EQ(lit_fichier(path), c.text) << c.bytes.toStdString();
  }
}

TEST(LitFichier, StopsAtTheLineThatCrossesTheCap) {
  TempDir dir;
  QByteArray bytes;
  for (int i = 0; i < 40000; ++i) bytes += "x\r\n";
  // Lines are kept whole: 10667 lines of "x" joined by CRLF make 3 × 10667 − 2 = 31999 characters,
  // and the next line would cross the cap.
  EXPECT_EQ(lit_fichier(dir.write(QStringLiteral("long.txt"), bytes)).size(), 31999);
}

TEST(LitFichier, AHugeFileIsReadOnlyUpToTheCap) {
  TempDir dir;
  const QByteArray line(99, 'a');
  QByteArray bytes;
  bytes.reserve(50 * 1024 * 1024);
  while (bytes.size() < 50 * 1024 * 1024) bytes += line + "\r\n";
  // A 50 MB file of 99-character lines must give at least kTexteMax characters but fewer than one
  // more line beyond it, so reading stops near the cap instead of taking everything.
  const QString text = lit_fichier(dir.write(QStringLiteral("big.txt"), bytes));
  EXPECT_GE(text.size(), kTexteMax);
  EXPECT_LT(text.size(), kTexteMax + 200);
  // A single enormous line is cut rather than shown whole.
  const QString one = lit_fichier(dir.write(QStringLiteral("one.txt"), QByteArray(10 * 1024 * 1024, 'b')));
  // The bound for a 10 MB line with no break in it is looser: eight times kTexteMax.
  EXPECT_LE(one.size(), 8 * kTexteMax);
}

// A file that cannot be opened reads as a null QString, with no error.
TEST(LitFichier, MissingFileGivesEmptyText) { EXPECT_EQ(lit_fichier(QStringLiteral("/nonexistent/x.txt")), QString()); }

TEST(FichierExiste, OnlyForFiles) {
  TempDir dir;
  dir.write(QStringLiteral("Chat.JPG"), "x");
  // The name is found whatever its letter case, while a folder or an empty path is not a file.
  EXPECT_TRUE(fichier_existe(dir.path() + "Chat.JPG"));
  EXPECT_TRUE(fichier_existe(dir.path() + "chat.jpg"));  // another letter case
  EXPECT_FALSE(fichier_existe(dir.path()));
  EXPECT_FALSE(fichier_existe(QString()));
  EXPECT_FALSE(fichier_existe(dir.path() + "absent.jpg"));
}

TEST(EcritTexte, WritesWindows1252AndUtf8OnlyWhenAskedTo) {
  TempDir dir;
  // Every line, the last included, ends with CRLF, and é and € are each written as one
  // Windows-1252 byte.
  ASSERT_TRUE(ecrit_lignes(dir.path() + "a.txt", {QStringLiteral("[TYPE]vidéo|"), QStringLiteral("€")}));
  EXPECT_EQ(dir.read(QStringLiteral("a.txt")), QByteArray("[TYPE]vid\xe9o|\r\n\x80\r\n"));
  // ecrit_texte refuses "Ω", which Windows-1252 lacks, and creates no file; ecrit_texte_utf8
  // writes it with a BOM, and lit_fichier reads it back.
  EXPECT_FALSE(ecrit_texte(dir.path() + "b.txt", QStringLiteral("Ωmega")));
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "b.txt"));
  ASSERT_TRUE(ecrit_texte_utf8(dir.path() + "b.txt", QStringLiteral("Ωmega")));
  EXPECT_EQ(dir.read(QStringLiteral("b.txt")), QByteArray("\xef\xbb\xbf\xce\xa9mega"));
  EXPECT_EQ(lit_fichier(dir.path() + "b.txt"), QStringLiteral("Ωmega"));
}

// Every record file (pages, descr.txt, models, settings, recent list) is read by the earlier
// version as Windows-1252: a record it cannot store is refused whole, with the characters named,
// and the file on disk stays as it was. Never UTF-8, never a "?" in place of a character.
TEST(EcritLignes, ARecordWindows1252CannotStoreIsRefusedAndTheFileKept) {
  // Each case starts from this file, which must still hold exactly these bytes after the refused
  // write.
  const QByteArray oldBytes("[TYPE]page|[FICHIER_PAGE]depart.dat|\r\n");
  const struct {
    const char* cas;
    QStringList lines;
    QStringList cites;  // how the reason quotes the characters
  } cases[] = {
      {"texte tapé", {QStringLiteral("[TYPE]page|"), QStringLiteral("[TYPE]titre|[LIGNE_TITRE]π ≈ 3,14|")},
       {QStringLiteral("« π »"), QStringLiteral("« ≈ »")}},
      {"nom d'image", {QStringLiteral("[TYPE]vignette|[FICHIER_VIGNETTE]Ωmega.jpg|")}, {QStringLiteral("« Ω »")}},
      {"hors du plan de base", {QStringLiteral("[TYPE]titre|[LIGNE_TITRE]🙂|")}, {QStringLiteral("« 🙂 »")}},
  };
  // The emoji is quoted as one character even though it takes two UTF-16 units.
  for (const auto& c : cases) {
    TempDir dir;
    const QString path = dir.write(QStringLiteral("depart.dat"), oldBytes);
    QString error;
    EXPECT_FALSE(ecrit_lignes(path, c.lines, &error)) << c.cas;
    EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible d'écrire le fichier"))) << error.toStdString();
    for (const QString& cite : c.cites) EXPECT_TRUE(error.contains(cite)) << c.cas << ": " << error.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("depart.dat")), oldBytes) << c.cas;
    // Models follow the same rule: the refused record leaves no TITRE.TXT.
    EXPECT_FALSE(ecrit_modele(dir.path(), QStringLiteral("TITRE"), c.lines.last())) << c.cas;
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "TITRE.TXT")) << c.cas;
  }
}

TEST(CiteCaracteres, EachOnceAndAtMostTen) {
  // Each character is listed once, in order of first use; é and € are in Windows-1252 and so are
  // left out.
  EXPECT_EQ(caracteres_hors_1252(QStringLiteral("π ≈ π, été €")), (QStringList{"π", "≈"}));
  // É, «, œ and » all fit Windows-1252, so nothing is listed.
  EXPECT_EQ(caracteres_hors_1252(QStringLiteral("Élève « œuvre »")), QStringList());
  EXPECT_EQ(cite_caracteres({"π", "≈"}), QStringLiteral("« π », « ≈ »"));
  const QString greek = QStringLiteral("αβγδεζηθικλμ");
  // Twelve letters give ten quotations followed by an ellipsis.
  EXPECT_EQ(cite_caracteres(caracteres_hors_1252(greek)),
            QStringLiteral("« α », « β », « γ », « δ », « ε », « ζ », « η », « θ », « ι », « κ », …"));
}

TEST(EcritTexte, AFailedWriteKeepsTheOldFile) {
  const QByteArray oldBytes("[TYPE]page|[LARGEUR]640|\r\n");
  // 8192 characters, far more than the 1024-byte limit of the first case allows.
  const QString newText = QString(8192, u'x');
  const struct {
    const char* cause;
    QString name;
    qint64 sizeLimit;  // 0: none
  } cases[] = {
      {"the disk fills up part-way", QStringLiteral("depart.dat"), 1024},
      // The longest name a folder takes leaves no room for the temporary file's suffix.
      {"no temporary file beside it", QString(255, u'p'), 0},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const QString path = dir.write(c.name, oldBytes);
    QString error;
    {
      // The limit covers the write alone and is lifted before the file is checked.
      std::optional<FileSizeLimit> limit;
      if (c.sizeLimit > 0) limit.emplace(c.sizeLimit);
      EXPECT_FALSE(ecrit_texte(path, newText, &error)) << c.cause;
    }
    EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible d'écrire le fichier"))) << c.cause << ": " << error.toStdString();
    EXPECT_EQ(dir.read(c.name), oldBytes) << c.cause;
    // Hidden files are listed too, so a leftover temporary file would show up whatever its name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{c.name}) << c.cause << ": a temporary file was left";
  }
}

TEST(EcritTexte, AMissingFolderIsReported) {
  TempDir dir;
  QString error;
  EXPECT_FALSE(ecrit_texte(dir.path() + "absent/dossier/x.txt", QStringLiteral("x"), &error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible d'écrire")));
  // No folder is created along the path.
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "absent"));
}

TEST(Modeles, RoundTripFirstLine) {
  TempDir dir;
  // A model that does not exist reads as a null string.
  EXPECT_EQ(lit_modele(dir.path(), QStringLiteral("TITRE")), QString());
  ASSERT_TRUE(ecrit_modele(dir.path(), QStringLiteral("TITRE"), QStringLiteral("[TYPE]titre|[X]5|")));
  // The model is stored as TITRE.TXT in the folder, as one line ended by CRLF.
  EXPECT_EQ(dir.read(QStringLiteral("TITRE.TXT")), QByteArray("[TYPE]titre|[X]5|\r\n"));
  EXPECT_EQ(lit_modele(dir.path(), QStringLiteral("TITRE")), QStringLiteral("[TYPE]titre|[X]5|"));
}

TEST(NomFichierTexteLibre, FirstGap) {
  TempDir dir;
  // Names carry three digits starting at 001, and the lowest unused number is taken, not one past
  // the highest.
  EXPECT_EQ(nom_fichier_texte_libre(dir.path()), QStringLiteral("TEXTE_001.TXT"));
  dir.write(QStringLiteral("TEXTE_001.TXT"), "");
  dir.write(QStringLiteral("TEXTE_003.TXT"), "");
  EXPECT_EQ(nom_fichier_texte_libre(dir.path()), QStringLiteral("TEXTE_002.TXT"));
}

TEST(LitLignes, SplitsEveryLineEnd) {
  TempDir dir;
  const QString path = dir.write(QStringLiteral("p.dat"), "[TYPE]page|\r\n[TYPE]titre|\n\n[TYPE]son|\r");
  // CRLF, LF and a lone CR each end a line; the empty line in between is kept, and the trailing
  // line end adds no line.
  EXPECT_EQ(lit_lignes(path), (QStringList{"[TYPE]page|", "[TYPE]titre|", "", "[TYPE]son|"}));
  EXPECT_EQ(lit_premiere_ligne(path), QStringLiteral("[TYPE]page|"));
}

}  // namespace
