/*
 * Tests the presentation checker. Each test builds a sample presentation with PresentationFixture,
 * alters it, writes it to disk with ecrit(), runs verifie_presentation, and inspects the
 * CheckResult: its read flag, its error text and its report of findings. A parameterized suite
 * breaks the fixture in one way per case. It then checks that exactly one finding of the expected
 * code, severity and page appears, beside a fixed set of other codes. The other tests pin down
 * finding details, ordering, scale, unreadable pages, program and document severities, symbolic
 * links, name proposals and refused folders. Each test that builds a fixture first installs a
 * ScopedAssociationAnswer, so the shell's question about which program opens a document is
 * answered by a test function.
 */
#include "PresentationFixture.h"
#include "WithoutRootPowers.h"
#include "check/PresentationChecker.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <set>

namespace {

using Codes = std::set<QString>;

// Collects the distinct codes into a set, so duplicates collapse. Comparing against a Codes value
// checks which codes appear but not how often; counts come from combien.
Codes codes(const Report& report) {
  Codes all;
  for (const Finding& f : report.constats()) all.insert(f.code);
  return all;
}

// Counts findings whose code matches exactly; each comparison adds 1 when true and 0 otherwise.
int combien(const Report& report, const QString& code) {
  int n = 0;
  for (const Finding& f : report.constats()) n += f.code == code;
  return n;
}

// Returns the first matching finding in report order, or nullptr when none matches. Callers assert
// non-null before dereferencing.
const Finding* premier(const Report& report, const QString& code) {
  for (const Finding& f : report.constats())
    if (f.code == code) return &f;
  return nullptr;
}

// No desktop is asked which program opens a document: every kind has one, unless a test says not.
int toujoursUnProgramme(const QString&, QString* program) {
  *program = QStringLiteral("/usr/bin/true");
  // Fills in a fixed program path and reports success, so every document kind counts as having a
  // program.
  return kShellOk;
}

// The fixture written unchanged is the reference presentation: its pages link to each other in a
// cycle, and checking it must give no finding at all.
TEST(PresentationChecker, CleanPresentationWithACycleOfLinksHasNoFinding) {
  ScopedAssociationAnswer associations(toujoursUnProgramme);
  PresentationFixture p;
  p.ecrit();
  const CheckResult result = verifie_presentation(p.dossier);
  // The ASSERT ends the test when the folder could not be read, printing the checker's error text.
  ASSERT_TRUE(result.lu) << result.erreur.toStdString();
  // Googletest evaluates the streamed message only when the expectation fails, that is, when the
  // list is non-empty, so first() is never called on an empty list.
  EXPECT_TRUE(result.rapport.constats().isEmpty()) << result.rapport.constats().first().message.toStdString();
  EXPECT_TRUE(result.rapport.sansProbleme());
}

// One way to break the fixture, together with the findings that break must produce.
struct BrokenCase {
  // Becomes the test's name suffix through the instantiation's name generator, so each case needs
  // a distinct name made of letters, digits or underscores.
  const char* name;
  // Mutates the fixture before it is written to disk.
  std::function<void(PresentationFixture&)> casse;
  // The code of the finding the break makes, exactly once, with its severity and page.
  QString code;
  // Severity the single finding must carry.
  Severity severity;
  // Bare file name of the page the finding is attached to: descr.txt for the project, or an empty
  // QString for findings about folder files.
  QString page;
  // Every code the check gives (the finding's own included): nothing else is reported.
  Codes tous;
};

// Parameterized fixture; each instance receives one BrokenCase through GetParam().
class PresentationCheckerCases : public ::testing::TestWithParam<BrokenCase> {};

// The order matters: install the association answer, apply the break, write the files, then check.
TEST_P(PresentationCheckerCases, ReportsTheBreakOnceOnItsPage) {
  ScopedAssociationAnswer associations(toujoursUnProgramme);
  const BrokenCase& c = GetParam();
  PresentationFixture p;
  c.casse(p);
  p.ecrit();
  const CheckResult result = verifie_presentation(p.dossier);
  ASSERT_TRUE(result.lu) << result.erreur.toStdString();
  const Report& report = result.rapport;
  // Exact set equality fails on any extra code, not only on a missing one.
  EXPECT_EQ(codes(report), c.tous);
  EXPECT_EQ(combien(report, c.code), 1);
  const Finding* f = premier(report, c.code);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->severity, c.severity);
  EXPECT_EQ(f->page, c.page);
  EXPECT_FALSE(f->message.isEmpty());
  EXPECT_FALSE(f->remede.isEmpty());
  // The report is problem-free exactly when the case's severity is Information. An Erreur or an
  // Avertissement finding must therefore make sansProbleme false.
  EXPECT_EQ(report.sansProbleme(), c.severity == Severity::Information);
}

// Pages are named by bare file name without their scenario folder, and the project by descr.txt,
// as in Finding::page.
const QString kDepart = QStringLiteral("depart.dat");
const QString kSuite = QStringLiteral("suite.dat");
const QString kDescr = QStringLiteral("descr.txt");

// Appends a page-link record to the start page, with its button at x 300, y 500, 60 wide and 40
// high. The caller's fields follow, each ending with '|' like the fixed ones.
void ajouteLien(PresentationFixture& p, const QString& champs) {
  p.depart << QStringLiteral("[TYPE]lien page|[BTN_X]300|[BTN_Y]500|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|") + champs;
}

// The last argument names each generated test after BrokenCase::name.
INSTANTIATE_TEST_SUITE_P(
    Breaks, PresentationCheckerCases,
    ::testing::Values(
        // The second page is then reached by nothing, its link back leads nowhere, and what only
        // the start page used is unused.
        BrokenCase{"NoStartPage", [](PresentationFixture& p) { p.depart.clear(); }, QStringLiteral("depart-manquant"),
                   Severity::Erreur, kDepart,
                   {QStringLiteral("depart-manquant"), QStringLiteral("page-non-atteinte"), QStringLiteral("page-manquante"),
                    QStringLiteral("fichier-inutilise")}},
        BrokenCase{"LinkToMissingPage", [](PresentationFixture& p) { ajouteLien(p, QStringLiteral("[FICHIER_PAGE]absente.dat|")); },
                   QStringLiteral("page-manquante"), Severity::Erreur, kDepart, {QStringLiteral("page-manquante")}},
        // A button that leads nowhere: no page named, or only blanks.
        BrokenCase{"PageLinkWithoutItsPage", [](PresentationFixture& p) { ajouteLien(p, QStringLiteral("[INFO_BULLE]Suite|")); },
                   QStringLiteral("lien-page-vide"), Severity::Erreur, kDepart, {QStringLiteral("lien-page-vide")}},
        BrokenCase{"PageLinkWithABlankPage", [](PresentationFixture& p) { ajouteLien(p, QStringLiteral("[FICHIER_PAGE]  |")); },
                   QStringLiteral("lien-page-vide"), Severity::Erreur, kDepart, {QStringLiteral("lien-page-vide")}},
        BrokenCase{"MissingText", [](PresentationFixture& p) { p.supprime(QStringLiteral("texte/TEXTE.TXT")); },
                   QStringLiteral("texte-manquant"), Severity::Erreur, kDepart, {QStringLiteral("texte-manquant")}},
        BrokenCase{"MissingPicture", [](PresentationFixture& p) { p.supprime(QStringLiteral("vignette/chat.png")); },
                   QStringLiteral("image-manquante"), Severity::Erreur, kDepart, {QStringLiteral("image-manquante")}},
        BrokenCase{"PictureNamedByAFolder",
                   [](PresentationFixture& p) {
                     // The file is deleted and a folder of the same name is created in its place.
                     // The path then exists but is not a file, and this must still count as a
                     // missing picture.
                     p.supprime(QStringLiteral("vignette/chat.png"));
                     QDir().mkpath(p.chemin(QStringLiteral("vignette/chat.png")));
                   },
                   QStringLiteral("image-manquante"), Severity::Erreur, kDepart, {QStringLiteral("image-manquante")}},
        BrokenCase{"PictureNamedOutsideItsFolder",
                   [](PresentationFixture& p) { p.depart[3].replace(QStringLiteral("chat.png"), QStringLiteral("../descr.txt")); },
                   QStringLiteral("image-manquante"), Severity::Erreur, kDepart,
                   {QStringLiteral("image-manquante"), QStringLiteral("fichier-inutilise")}},
        BrokenCase{"MissingBackgroundPicture",
                   [](PresentationFixture& p) { p.depart[0] += QStringLiteral("[FICHIER_IMAGE_FOND]fond.jpg|"); },
                   QStringLiteral("image-fond-manquante"), Severity::Erreur, kDepart, {QStringLiteral("image-fond-manquante")}},
        // The sound of the page and the click of the link in the second page: one finding each.
        BrokenCase{"MissingSoundOnce", [](PresentationFixture& p) { p.suite[1].remove(QStringLiteral("[FICHIER_SON]clic.wav|"));
                                                                     // Removing the field from the second page's record
                                                                     // first leaves only the start page naming clic.wav.
                                                                     // Deleting the file then gives the single finding on
                                                                     // depart.dat.
                                                                     p.supprime(QStringLiteral("son/clic.wav")); },
                   QStringLiteral("son-manquant"), Severity::Erreur, kDepart, {QStringLiteral("son-manquant")}},
        BrokenCase{"MissingVideoInMissingFolder",
                   [](PresentationFixture& p) {
                     // With the whole video folder gone, the checker must report only the missing
                     // video, with no separate finding about the folder.
                     QDir(p.chemin(QStringLiteral("video"))).removeRecursively();
                     // A free object is placed with X, Y, LARGEUR and HAUTEUR rather than the BTN_
                     // fields that buttons use.
                     p.depart << QStringLiteral("[TYPE]vidéo|[FICHIER_VIDEO]film.mp4|[X]10|[Y]300|[LARGEUR]320|[HAUTEUR]240|");
                   },
                   QStringLiteral("video-manquante"), Severity::Erreur, kDepart, {QStringLiteral("video-manquante")}},
        BrokenCase{"MissingDocument",
                   [](PresentationFixture& p) {
                     // notice.pdf is never written, so the link names a missing document.
                     p.depart << QStringLiteral("[TYPE]lien document|[BTN_X]200|[BTN_Y]500|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|"
                                                "[FICHIER_DOCUMENT]notice.pdf|");
                   },
                   QStringLiteral("document-manquant"), Severity::Erreur, kDepart, {QStringLiteral("document-manquant")}},
        BrokenCase{"MissingBackgroundMusic", [](PresentationFixture& p) { p.supprime(QStringLiteral("son/musique.wav")); },
                   QStringLiteral("musique-manquante"), Severity::Erreur, kDescr, {QStringLiteral("musique-manquante")}},
        BrokenCase{"ProgramNowhere",
                   [](PresentationFixture& p) {
                     // A name ending in .exe counts as a program the presentation carries, so its
                     // absence is an Erreur. The "/x" after the space is an argument and not part
                     // of the name.
                     p.depart << QStringLiteral("[TYPE]lien application|[BTN_X]200|[BTN_Y]500|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|"
                                                "[FICHIER_APPLICATION]programme-introuvable-ici.exe /x|");
                   },
                   QStringLiteral("programme-introuvable"), Severity::Erreur, kDepart, {QStringLiteral("programme-introuvable")}},
        BrokenCase{"ProgramOfTheComputerNotHere",
                   [](PresentationFixture& p) {
                     // A bare name without an extension is looked for on the computer, so its
                     // absence is an Information and the report stays problem-free.
                     p.depart << QStringLiteral("[TYPE]lien application|[BTN_X]200|[BTN_Y]500|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|"
                                                "[FICHIER_APPLICATION]calculatrice-absente-ici|");
                   },
                   QStringLiteral("programme-de-l-ordinateur"), Severity::Information, kDepart,
                   {QStringLiteral("programme-de-l-ordinateur")}},
        BrokenCase{"DocumentOutsideThePresentation",
                   [](PresentationFixture& p) {
                     // tmp.write returns the path of the file it wrote, and the link names that
                     // whole path. The file exists, so the only finding is that it lies outside
                     // the presentation.
                     p.depart << QStringLiteral("[TYPE]lien document|[BTN_X]200|[BTN_Y]500|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|"
                                                "[FICHIER_DOCUMENT]") + p.tmp.write(QStringLiteral("notice.pdf"), "%PDF") + u'|';
                   },
                   QStringLiteral("document-hors-presentation"), Severity::Avertissement, kDepart,
                   {QStringLiteral("document-hors-presentation")}},
        BrokenCase{"BinaryPage",
                   [](PresentationFixture& p) { p.apres.insert(QStringLiteral("scenario/suite.dat"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)); },
                   QStringLiteral("page-illisible"), Severity::Erreur, kSuite, {QStringLiteral("page-illisible")}},
        BrokenCase{"FileInAnotherCase",
                   [](PresentationFixture& p) {
                     // Only the case of the name changes while the record still names chat.png.
                     // The file is found regardless of case and reported as casse-differente
                     // instead of image-manquante.
                     QFile::rename(p.chemin(QStringLiteral("vignette/chat.png")), p.chemin(QStringLiteral("vignette/Chat.PNG")));
                   },
                   QStringLiteral("casse-differente"), Severity::Avertissement, kDepart, {QStringLiteral("casse-differente")}},
        BrokenCase{"PageNoLinkReaches", [](PresentationFixture& p) {
                     // This page's only record names the page itself. Reachability is followed
                     // from the start page, so a self-link does not make it reached.
                     p.apres.insert(QStringLiteral("scenario/oubliee.dat"), "[TYPE]page|[FICHIER_PAGE]oubliee.dat|\r\n"); },
                   QStringLiteral("page-non-atteinte"), Severity::Avertissement, QStringLiteral("oubliee.dat"),
                   {QStringLiteral("page-non-atteinte")}},
        BrokenCase{"ButtonOutsideThePage", [](PresentationFixture& p) { p.suite[1].replace(QStringLiteral("[BTN_X]100"), QStringLiteral("[BTN_X]900")); },
                   QStringLiteral("bouton-hors-page"), Severity::Avertissement, kSuite, {QStringLiteral("bouton-hors-page")}},
        BrokenCase{"ButtonUnderAnother",
                   [](PresentationFixture& p) {
                     // This button covers x 90 to 190 and y 490 to 550, which the case expects to
                     // overlap a button already on the start page. It links to suite.dat, which
                     // exists, so no page finding is added.
                     p.depart << QStringLiteral("[TYPE]lien page|[BTN_X]90|[BTN_Y]490|[BTN_LARGEUR]100|[BTN_HAUTEUR]60|[FICHIER_PAGE]suite.dat|");
                   },
                   QStringLiteral("bouton-cache"), Severity::Avertissement, kDepart, {QStringLiteral("bouton-cache")}},
        BrokenCase{"ObjectOffThePage", [](PresentationFixture& p) { p.depart[3].replace(QStringLiteral("[X]400"), QStringLiteral("[X]-500")); },
                   QStringLiteral("objet-hors-page"), Severity::Avertissement, kDepart, {QStringLiteral("objet-hors-page")}},
        BrokenCase{"TextTooLong", [](PresentationFixture& p) { p.fichier(QStringLiteral("texte/TEXTE.TXT"), QByteArray(33000, 'a')); },
                   QStringLiteral("texte-trop-long"), Severity::Avertissement, kDepart, {QStringLiteral("texte-trop-long")}},
        BrokenCase{"TextNeedsUtf8", [](PresentationFixture& p) { p.fichier(QStringLiteral("texte/TEXTE.TXT"), "Le nombre \xcf\x80"); },
                   QStringLiteral("texte-utf8"), Severity::Avertissement, kDepart, {QStringLiteral("texte-utf8")}},
        BrokenCase{"NameWindowsRefuses", [](PresentationFixture& p) { p.fichier(QStringLiteral("image/quoi?.png"), "x"); },
                   QStringLiteral("nom-refuse"), Severity::Avertissement, QString(),
                   {QStringLiteral("nom-refuse"), QStringLiteral("fichier-inutilise")}},
        BrokenCase{"NameWithTrailingPoint", [](PresentationFixture& p) { p.fichier(QStringLiteral("image/fin."), "x"); },
                   QStringLiteral("nom-refuse"), Severity::Avertissement, QString(),
                   {QStringLiteral("nom-refuse"), QStringLiteral("fichier-inutilise")}},
        BrokenCase{"NamesDifferingInCaseOnly",
                   [](PresentationFixture& p) {
                     // Two names in one folder differ only in case. Both are unused, hence
                     // fichier-inutilise too, but the pair gives one noms-meme-casse finding.
                     p.fichier(QStringLiteral("image/a.png"), "x");
                     p.fichier(QStringLiteral("image/A.png"), "y");
                   },
                   QStringLiteral("noms-meme-casse"), Severity::Avertissement, QString(),
                   {QStringLiteral("noms-meme-casse"), QStringLiteral("fichier-inutilise")}},
        BrokenCase{"NameNeedsUtf8", [](PresentationFixture& p) { p.fichier(QStringLiteral("image/\xcf\x80.png"), "x"); },
                   QStringLiteral("nom-utf8"), Severity::Avertissement, QString(),
                   {QStringLiteral("nom-utf8"), QStringLiteral("fichier-inutilise")}},
        BrokenCase{"FieldThatShouldBeANumber", [](PresentationFixture& p) { p.depart[1].replace(QStringLiteral("[X]20"), QStringLiteral("[X]vingt")); },
                   QStringLiteral("nombre-invalide"), Severity::Avertissement, kDepart, {QStringLiteral("nombre-invalide")}},
        BrokenCase{"RecordsOfUnknownKind",
                   [](PresentationFixture& p) { p.suite << QStringLiteral("[TYPE]bidule|") << QStringLiteral("sans type"); },
                   QStringLiteral("genre-inconnu"), Severity::Avertissement, kSuite, {QStringLiteral("genre-inconnu")}},
        BrokenCase{"LinkLeadingOutOfThePresentation",
                   [](PresentationFixture& p) {
                     // The target file is written in the temporary folder, outside the
                     // presentation.
                     p.tmp.write(QStringLiteral("dehors.png"), "x");
                     // The link sits in the image folder and nothing names it, yet only
                     // lien-symbolique-externe is expected: an outward link is not also reported
                     // as unused.
                     QFile::link(p.tmp.path() + QStringLiteral("dehors.png"), p.chemin(QStringLiteral("image/dedans.png")));
                   },
                   QStringLiteral("lien-symbolique-externe"), Severity::Avertissement, QString(),
                   {QStringLiteral("lien-symbolique-externe")}},
        // Neither the page nor the folder behind the links is read.
        BrokenCase{"PageLinkLeadingOut",
                   [](PresentationFixture& p) {
                     // The start page still links to suite.dat, and the symbolic link fills that
                     // path, so no page-manquante finding appears.
                     p.suite.clear();
                     // If the checker read this record, it would report it as genre-inconnu on
                     // suite.dat.
                     p.tmp.write(QStringLiteral("ailleurs.dat"), "[TYPE]bidule|\r\n");
                     QFile::link(p.tmp.path() + QStringLiteral("ailleurs.dat"), p.chemin(QStringLiteral("scenario/suite.dat")));
                   },
                   QStringLiteral("lien-symbolique-externe"), Severity::Avertissement, QString(),
                   {QStringLiteral("lien-symbolique-externe")}},
        BrokenCase{"FolderLinkLeadingOut",
                   [](PresentationFixture& p) {
                     // Were the folder behind the link read, this non-image would reach the
                     // picture checks and autre.png would be unused.
                     p.tmp.write(QStringLiteral("ailleurs/chat.png"), "pas une image");
                     p.tmp.write(QStringLiteral("ailleurs/autre.png"), "x");
                     // The real folder is removed first, because QFile::link does not replace an
                     // existing path.
                     QDir(p.chemin(QStringLiteral("vignette"))).removeRecursively();
                     QFile::link(p.tmp.path() + QStringLiteral("ailleurs"), p.chemin(QStringLiteral("vignette")));
                   },
                   QStringLiteral("lien-symbolique-externe"), Severity::Avertissement, QString(),
                   {QStringLiteral("lien-symbolique-externe")}},
        BrokenCase{"UnusedFile", [](PresentationFixture& p) { p.fichier(QStringLiteral("son/vieux.wav"), QByteArray(1234, 'x')); },
                   QStringLiteral("fichier-inutilise"), Severity::Information, QString(), {QStringLiteral("fichier-inutilise")}},
        BrokenCase{"PictureFarLargerThanItsBox",
                   [](PresentationFixture& p) { p.fichier(QStringLiteral("vignette/chat.png"), PresentationFixture::png(QSize(2400, 1800))); },
                   QStringLiteral("image-trop-grande"), Severity::Information, kDepart, {QStringLiteral("image-trop-grande")}}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// The finding must identify the record that caused it, not only the page.
TEST(PresentationChecker, FindingNamesTheObjectItsTooltipAndPlace) {
  ScopedAssociationAnswer associations(toujoursUnProgramme);
  PresentationFixture p;
  ajouteLien(p, QStringLiteral("[FICHIER_PAGE]absente.dat|[INFO_BULLE]Vers nulle part|"));
  p.ecrit();
  // Passing the descr.txt file instead of the folder checks the same presentation. Appending the
  // name directly relies on dossier ending with a separator.
  const CheckResult result = verifie_presentation(p.dossier + QStringLiteral("descr.txt"));
  const Finding* f = premier(result.rapport, QStringLiteral("page-manquante"));
  ASSERT_NE(f, nullptr);
  // kind is the record's [TYPE], tooltip is its [INFO_BULLE], and place is the button rectangle
  // set by ajouteLien.
  EXPECT_EQ(f->object.kind, QStringLiteral("lien page"));
  EXPECT_EQ(f->object.tooltip, QStringLiteral("Vers nulle part"));
  EXPECT_EQ(f->object.place, QRect(300, 500, 60, 40));
  // record is the position of the link that ajouteLien appended to the start page.
  EXPECT_EQ(f->object.record, 6);
}

TEST(PresentationChecker, UnusedFileGivesItsSizeAndFilesNamedInAnotherCaseCountAsUsed) {
  ScopedAssociationAnswer associations(toujoursUnProgramme);
  PresentationFixture p;
  // The file is renamed so that its case differs from the name both pages give it.
  QFile::rename(p.chemin(QStringLiteral("son/clic.wav")), p.chemin(QStringLiteral("son/CLIC.WAV")));
  // An unnamed document of 1234 bytes is added.
  p.fichier(QStringLiteral("document/vieux.pdf"), QByteArray(1234, 'x'));
  p.ecrit();
  const Report report = verifie_presentation(p.dossier).rapport;
  // Only one unused file is expected: CLIC.WAV counts as used even though the pages name it in
  // another case.
  ASSERT_EQ(combien(report, QStringLiteral("fichier-inutilise")), 1);
  const Finding* f = premier(report, QStringLiteral("fichier-inutilise"));
  // taille is the file size in bytes, here the 1234 written above.
  EXPECT_EQ(f->taille, 1234);
  EXPECT_TRUE(f->fichier.endsWith(QStringLiteral("vieux.pdf")));
  // The sound named "clic.wav" in both pages: one finding per record that names it.
  EXPECT_EQ(combien(report, QStringLiteral("casse-differente")), 2);
}

TEST(PresentationChecker, DocumentWithoutAProgramIsAnInformation) {
  // Here the lookup answers that no program opens the document's kind.
  ScopedAssociationAnswer associations([](const QString&, QString*) { return kShellNoAssociation; });
  PresentationFixture p;
  p.fichier(QStringLiteral("document/notice.xyz"), "x");
  p.depart << QStringLiteral("[TYPE]lien document|[BTN_X]200|[BTN_Y]500|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|[FICHIER_DOCUMENT]notice.xyz|");
  p.ecrit();
  const Report report = verifie_presentation(p.dossier).rapport;
  // The link's file exists, so the only code is the one about the missing program.
  EXPECT_EQ(codes(report), Codes{QStringLiteral("document-sans-programme")});
  // That finding is an Information, so the report stays problem-free.
  EXPECT_TRUE(report.sansProbleme());
}

// Findings come page by page: the project, then the pages in the order links reach them, then
// the pages no link reaches, then the files of the folders.
TEST(PresentationChecker, FindingsComeInPageOrder) {
  ScopedAssociationAnswer associations(toujoursUnProgramme);
  PresentationFixture p;
  // The missing music gives a project-level finding on descr.txt.
  p.supprime(QStringLiteral("son/musique.wav"));
  // The second page gets its unknown record before the start page does, yet the start page's
  // findings must still come first.
  p.suite << QStringLiteral("[TYPE]bidule|");
  p.depart << QStringLiteral("[TYPE]bidule|");
  // aaa.dat sorts before depart.dat by name, but as a page no link reaches it must come after the
  // linked pages.
  p.apres.insert(QStringLiteral("scenario/aaa.dat"), "[TYPE]page|\r\n");
  // The unused image gives a finding with an empty page.
  p.fichier(QStringLiteral("image/vieux.png"), "x");
  p.ecrit();
  QStringList pages;
  const Report report = verifie_presentation(p.dossier).rapport;
  for (const Finding& f : report.constats())
    if (pages.isEmpty() || pages.last() != f.page) pages << f.page;
  EXPECT_EQ(pages, (QStringList{QStringLiteral("descr.txt"), kDepart, kSuite, QStringLiteral("aaa.dat"), QString()}))
      << pages.join(u',').toStdString();
}

TEST(PresentationChecker, PageOfAHundredThousandRecordsIsCheckedWhole) {
  ScopedAssociationAnswer associations(toujoursUnProgramme);
  PresentationFixture p;
  // Worked numbers: x is i % 200 * 4, from 0 to 796, and y is i / 200 % 150 * 4, from 0 to 596.
  // That gives 30000 positions, so the 4 by 4 buttons of 100000 records share places. i % 3
  // spreads the links over page0.dat to page2.dat, none of which exists.
  for (int i = 0; i < 100'000; ++i)
    p.suite << QStringLiteral("[TYPE]lien page|[BTN_X]%1|[BTN_Y]%2|[BTN_LARGEUR]4|[BTN_HAUTEUR]4|[FICHIER_PAGE]page%3.dat|")
                   .arg(i % 200 * 4)
                   .arg(i / 200 % 150 * 4)
                   .arg(i % 3);
  p.ecrit();
  const Report report = verifie_presentation(p.dossier).rapport;
  // Three missing pages, each named by a third of the links: one finding per record.
  EXPECT_EQ(combien(report, QStringLiteral("page-manquante")), 100'000);
  // Exactly one boutons-non-compares finding appears, not one per pair of buttons.
  EXPECT_EQ(combien(report, QStringLiteral("boutons-non-compares")), 1);
}

TEST(PresentationChecker, UnreadablePageIsAnErrorAndTheRestIsStillChecked) {
  ScopedAssociationAnswer associations(toujoursUnProgramme);
  PresentationFixture p;
  p.ecrit();
  const QString suite = p.chemin(QStringLiteral("scenario/suite.dat"));
  // Clearing every permission makes the page unreadable for an ordinary user.
  QFile::setPermissions(suite, QFileDevice::Permissions());
  // withoutRootPowers runs the check without root's powers, since root would read the file anyway.
  // It returns a negative value when it cannot drop them; otherwise it returns the lambda's
  // result, where 1 means true.
  const int held = withoutRootPowers([&] {
    const Report report = verifie_presentation(p.dossier).rapport;
    // Only page-illisible may appear. The start page's link to suite.dat is therefore not reported
    // as leading to a missing page.
    return codes(report) == Codes{QStringLiteral("page-illisible")} && premier(report, QStringLiteral("page-illisible"))->page == kSuite;
  });
  // Permissions are restored before the skip or the assertion, so the files stay usable after the
  // test.
  QFile::setPermissions(suite, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  if (held < 0) GTEST_SKIP() << "no user namespace to drop root's powers";
  EXPECT_EQ(held, 1);
}

// A program that the presentation carries (in its "exe" folder, or named inside its folder) is an
// error when missing; any other program depends on the computer that plays the presentation.
TEST(PresentationChecker, MissingProgramIsAnErrorOnlyWhenThePresentationCarriesIt) {
  ScopedAssociationAnswer associations(toujoursUnProgramme);
  // The cases show the rule. A bare name without an extension, or an absolute path elsewhere, is
  // an Information. A name ending in .exe or .BAT, in any case, or a path under .\essai\exe, is an
  // Erreur. When arguments follow the name, the message adds the whole command in parentheses.
  const struct {
    QString champ;
    Severity severity;
    QString message;
  } cases[] = {
      {QStringLiteral("calculatrice-absente-ici"), Severity::Information,
       QStringLiteral("Le programme « calculatrice-absente-ici » est introuvable sur cet ordinateur : vérifiez sur les "
                      "ordinateurs des élèves.")},
      {QStringLiteral("bloc-notes-absent-ici notice.txt"), Severity::Information,
       QStringLiteral("Le programme « bloc-notes-absent-ici » (commande « bloc-notes-absent-ici notice.txt ») est introuvable "
                      "sur cet ordinateur : vérifiez sur les ordinateurs des élèves.")},
      {QStringLiteral("/opt/nulle-part/dessin"), Severity::Information,
       QStringLiteral("Le programme « /opt/nulle-part/dessin » est introuvable sur cet ordinateur : vérifiez sur les "
                      "ordinateurs des élèves.")},
      {QStringLiteral("jeu.exe"), Severity::Erreur,
       QStringLiteral("Le programme « jeu.exe » est introuvable dans le dossier « exe » de la présentation : le lien ne fera rien.")},
      {QStringLiteral("JEU.BAT /niveau 2"), Severity::Erreur,
       QStringLiteral("Le programme « JEU.BAT » (commande « JEU.BAT /niveau 2 ») est introuvable dans le dossier « exe » de la "
                      "présentation : le lien ne fera rien.")},
      {QStringLiteral(".\\essai\\exe\\jeu"), Severity::Erreur,
       QStringLiteral("Le programme « .\\essai\\exe\\jeu » est introuvable dans le dossier « exe » de la présentation : le lien "
                      "ne fera rien.")},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh fixture, so findings do not carry over between cases.
    PresentationFixture p;
    p.depart << QStringLiteral("[TYPE]lien application|[BTN_X]200|[BTN_Y]500|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|[FICHIER_APPLICATION]") +
                    c.champ + u'|';
    p.ecrit();
    const Report report = verifie_presentation(p.dossier).rapport;
    // Exactly one finding: the link is the only break.
    ASSERT_EQ(report.constats().size(), 1) << c.champ.toStdString();
    const Finding& f = report.constats().first();
    EXPECT_EQ(f.severity, c.severity) << c.champ.toStdString();
    // The code follows the severity: programme-introuvable for Erreur, programme-de-l-ordinateur
    // for Information.
    EXPECT_EQ(f.code, c.severity == Severity::Erreur ? QStringLiteral("programme-introuvable") : QStringLiteral("programme-de-l-ordinateur"));
    EXPECT_EQ(f.message, c.message);
    EXPECT_EQ(report.sansProbleme(), c.severity == Severity::Information) << c.champ.toStdString();
  }
}

// A document link may name a file anywhere, which the player of this computer opens; the web
// export carries only the presentation's own files, so one outside is a warning.
TEST(PresentationChecker, DocumentOutsideThePresentationWillNotBeExported) {
  ScopedAssociationAnswer associations(toujoursUnProgramme);
  const struct {
    const char* name;
    // Lays the files out and gives the link's [FICHIER_DOCUMENT].
    std::function<QString(PresentationFixture&)> document;
    // Whether a document-hors-presentation warning is expected.
    bool dehors;
    // Phrase the warning must contain, which tells an outside path apart from an outward symbolic
    // link.
    const char* mot;
  } cases[] = {
      {"absolute path", [](PresentationFixture& p) { return p.tmp.write(QStringLiteral("dehors.pdf"), "%PDF"); }, true,
       "est en dehors du dossier de la présentation"},
      {"path from the program folder",
       [](PresentationFixture& p) {
         p.tmp.write(QStringLiteral("dehors.pdf"), "%PDF");
         return QStringLiteral(".\\dehors.pdf");
       },
       true, "est en dehors du dossier de la présentation"},
      {"link in the document folder to outside",
       [](PresentationFixture& p) {
         // The document folder holds a symbolic link to the outside file. The link names only its
         // bare file name.
         QFile::link(p.tmp.write(QStringLiteral("dehors.pdf"), "%PDF"), p.chemin(QStringLiteral("document/lien.pdf")));
         return QStringLiteral("lien.pdf");
       },
       true, "est un lien symbolique qui mène hors de la présentation"},
      {"path into the presentation",
       [](PresentationFixture& p) {
         // This path reaches the presentation's own document folder through .\essai, so the file
         // counts as inside.
         p.fichier(QStringLiteral("document/notice.pdf"), "%PDF");
         return QStringLiteral(".\\essai\\document\\notice.pdf");
       },
       false, ""},
      {"link in the document folder to inside",
       [](PresentationFixture& p) {
         // The link's target lies in the same document folder, so nothing leads out.
         QFile::link(p.fichier(QStringLiteral("document/vrai.pdf"), "%PDF"), p.chemin(QStringLiteral("document/lien.pdf")));
         return QStringLiteral("lien.pdf");
       },
       false, ""},
  };
  // Each case gets a fresh fixture and its own link record on the start page.
  for (const auto& c : cases) {
    PresentationFixture p;
    p.depart << QStringLiteral("[TYPE]lien document|[BTN_X]200|[BTN_Y]500|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|[FICHIER_DOCUMENT]") +
                    c.document(p) + u'|';
    p.ecrit();
    const Report report = verifie_presentation(p.dossier).rapport;
    // One finding, on the link's page; the folder's link is not reported a second time.
    EXPECT_EQ(combien(report, QStringLiteral("document-hors-presentation")), c.dehors ? 1 : 0) << c.name;
    EXPECT_EQ(combien(report, QStringLiteral("lien-symbolique-externe")), 0) << c.name;
    EXPECT_EQ(combien(report, QStringLiteral("document-manquant")), 0) << c.name;
    const Finding* f = premier(report, QStringLiteral("document-hors-presentation"));
    // Cases with nothing outside stop here, after the counts above have confirmed that no warning
    // appeared.
    if (!c.dehors) continue;
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->severity, Severity::Avertissement);
    EXPECT_EQ(f->page, kDepart);
    EXPECT_EQ(f->object.kind, QStringLiteral("lien document"));
    EXPECT_TRUE(f->message.contains(QString::fromUtf8(c.mot))) << f->message.toStdString();
    // Every outside document gets the same explanation, whatever the way out.
    EXPECT_TRUE(f->message.contains(QStringLiteral("le lecteur de cet ordinateur l’ouvre, mais il ne sera pas exporté pour le web")))
        << f->message.toStdString();
    EXPECT_FALSE(f->remede.isEmpty());
  }
}

// A file of a folder that is a symbolic link out stays behind on a key and in a web export.
TEST(PresentationChecker, LinkOutOfTheFolderSaysItWillNotBeExported) {
  ScopedAssociationAnswer associations(toujoursUnProgramme);
  PresentationFixture p;
  // An image in the presentation is a symbolic link to a file outside it.
  QFile::link(p.tmp.write(QStringLiteral("dehors.png"), "x"), p.chemin(QStringLiteral("image/dedans.png")));
  // A program in the exe folder is also a symbolic link to a file outside.
  QFile::link(p.tmp.write(QStringLiteral("outil"), "x"), p.chemin(QStringLiteral("exe/outil")));
  p.ecrit();
  const Report report = verifie_presentation(p.dossier).rapport;
  QStringList messages;
  // Comparing the whole list checks that these two links are the only findings: neither one is
  // also reported as unused.
  for (const Finding& f : report.constats()) messages << f.message;
  // The programs of the "exe" folder are never exported: their link says only the first.
  EXPECT_EQ(messages, (QStringList{QStringLiteral("« dedans.png » dans le dossier « image » est un lien symbolique qui mène hors de "
                                                  "la présentation : il ne suivra pas la présentation sur une clé et ne sera pas "
                                                  "exporté pour le web."),
                                   QStringLiteral("« outil » dans le dossier « exe » est un lien symbolique qui mène hors de la "
                                                  "présentation : il ne suivra pas la présentation sur une clé.")}));
}

// A link to a missing page proposes the existing page whose name is closest, when it is close
// and no other page is as close.
TEST(PresentationChecker, MissingPageProposesTheClosestName) {
  ScopedAssociationAnswer associations(toujoursUnProgramme);
  const struct {
    QString cible;
    // Extra pages are written with one page record each; nothing links to them.
    QStringList autres;  // pages written beside depart.dat and suite.dat
    QString proposee;
  } cases[] = {
      {QStringLiteral("hiver.dat"), {QStringLiteral("hiver2.dat")}, QStringLiteral("hiver2.dat")},
      {QStringLiteral("HIVERS.DAT"), {QStringLiteral("hiver.dat")}, QStringLiteral("hiver.dat")},
      {QStringLiteral("suite"), {}, QStringLiteral("suite.dat")},
      {QStringLiteral("suitte.dat"), {}, QStringLiteral("suite.dat")},
      // Two as close: no guess.
      {QStringLiteral("page3.dat"), {QStringLiteral("page2.dat"), QStringLiteral("page4.dat")}, QString()},
      // Too far.
      {QStringLiteral("absente.dat"), {}, QString()},
      {QStringLiteral("ete.dat"), {QStringLiteral("hiver.dat")}, QString()},
      {QStringLiteral("p1.dat"), {QStringLiteral("p2.dat")}, QString()},
  };
  for (const auto& c : cases) {
    PresentationFixture p;
    // The case's target name fills %1 in the new link's [FICHIER_PAGE].
    ajouteLien(p, QStringLiteral("[FICHIER_PAGE]%1|").arg(c.cible));
    // The extra pages reach no link and give page-non-atteinte findings, which this test ignores.
    for (const QString& autre : c.autres) p.apres.insert(QStringLiteral("scenario/") + autre, "[TYPE]page|\r\n");
    p.ecrit();
    const Report report = verifie_presentation(p.dossier).rapport;
    const Finding* f = premier(report, QStringLiteral("page-manquante"));
    ASSERT_NE(f, nullptr) << c.cible.toStdString();
    EXPECT_EQ(f->proposition, c.proposee) << c.cible.toStdString();
    // When a name is proposed, the message ends by asking about it; otherwise it must not end that
    // way.
    EXPECT_EQ(f->message.endsWith(QStringLiteral("Est-ce « %1 » ?").arg(c.proposee)), !c.proposee.isEmpty()) << f->message.toStdString();
    // What the fix needs: the name the link gives, the page file as read.
    EXPECT_EQ(f->pageLue.isNull(), c.proposee.isEmpty()) << c.cible.toStdString();
    if (!c.proposee.isEmpty()) {
      // nomEnregistre keeps the name exactly as the link wrote it, case included, as with
      // HIVERS.DAT.
      EXPECT_EQ(f->nomEnregistre, c.cible);
    }
  }
}

TEST(PresentationChecker, FolderThatIsNoPresentationIsRefusedInFrench) {
  // These folders are built by hand, without a fixture, because none of them is a full
  // presentation.
  TempDir tmp;
  // The folder has a start page but no descr.txt, so the error names descr.txt.
  tmp.write(QStringLiteral("vide/scenario/depart.dat"), "[TYPE]page|\r\n");
  struct Case {
    QString dossier;
    const char* mot;
  } cases[] = {
      {tmp.path() + QStringLiteral("vide"), "descr.txt"},
      {tmp.path() + QStringLiteral("absent"), "n’existe pas"},
      // Something that is there, of the wrong kind, is said to be so.
      {tmp.write(QStringLiteral("fichier.txt"), "x"), "n’est ni le dossier d’une présentation ni son fichier descr.txt"},
  };
  for (const Case& c : cases) {
    // Refusals need no association answer: the check stops before reading any page.
    const CheckResult result = verifie_presentation(c.dossier);
    // A refused path leaves lu false, puts the reason in erreur, and leaves the report empty.
    EXPECT_FALSE(result.lu) << c.dossier.toStdString();
    EXPECT_TRUE(result.erreur.contains(QString::fromUtf8(c.mot))) << result.erreur.toStdString();
    EXPECT_TRUE(result.rapport.constats().isEmpty());
  }
}

}  // namespace
