/*
 * Tests the three fixes the check offers: renomme_casse, range_inutilises and recible_liens. Each
 * test writes a presentation with PresentationFixture, runs verifie_presentation, hands fields of
 * a finding to a fix, and then reads the disk again. The fixes are given what the report recorded
 * (the file, the recorded name and the seen state in vu or pageLue), and they refuse when the disk
 * no longer matches it. A refusal is checked by its French message and by arbre() snapshots, which
 * must be equal before and after. A success is checked by the files left behind and by a new check
 * that finds nothing.
 */
#include "PresentationFixture.h"
#include "WithoutRootPowers.h"
#include "check/CheckFixes.h"
#include "check/PresentationChecker.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <functional>

#include <sys/stat.h>

namespace {

// Names of the regular and hidden files directly inside a folder, sorted by name; subfolders are
// not listed.
QStringList fichiers(const QString& dossier) {
  return QDir(dossier).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Everything under a folder, symbolic links as links (never followed): "nom -> cible",
// "dossier/", "fichier: octets".
QStringList arbre(const QString& dossier) {
  QStringList lignes;
  // QDir::System brings in broken symbolic links, which are otherwise left out; without it, a
  // dangling link made by a case would not appear in the snapshot.
  QDirIterator it(dossier, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    const QString nom = QDir(dossier).relativeFilePath(info.filePath());
    // Tested before isDir, which follows links. A link to a folder is therefore recorded as a
    // link, and the iterator, which has no FollowSymlinks flag, does not walk into it.
    if (info.isSymLink()) {
      lignes << nom + QStringLiteral(" -> ") + info.symLinkTarget();
    } else if (info.isDir()) {
      lignes << nom + u'/';
    } else {
      QFile f(info.filePath());
      f.open(QIODevice::ReadOnly);
      // The content is written as hex, so a change to any byte of a file changes its line.
      lignes << nom + QStringLiteral(": ") + QString::fromLatin1(f.readAll().toHex());
    }
  }
  // The lines are sorted because the iterator's order is not fixed. Two snapshots are equal only
  // when all names, link targets and bytes are equal.
  lignes.sort();
  return lignes;
}

// The first finding with this code, in report order, or nullptr. The pointer points into the
// report, so the report must outlive it.
const Finding* premier(const Report& report, const QString& code) {
  for (const Finding& f : report.constats())
    if (f.code == code) return &f;
  return nullptr;
}

// Replaces a file or folder of the presentation by a symbolic link to that target.
void remplaceParLien(const QString& chemin, const QString& cible) {
  // The old entry is removed first because QFile::link does not replace a path that already
  // exists.
  if (QFileInfo(chemin).isDir()) QDir(chemin).removeRecursively();
  else QFile::remove(chemin);
  QFile::link(cible, chemin);
}

TEST(RenommeCasse, RenamesToTheRecordsNameAndTheCheckIsCleanAgain) {
  // While associations lives, every association lookup answers /usr/bin/true with kShellOk, so the
  // report does not depend on the programs installed on this machine.
  ScopedAssociationAnswer associations([](const QString&, QString* program) {
    *program = QStringLiteral("/usr/bin/true");
    return kShellOk;
  });
  PresentationFixture p;
  // The image's bytes are kept to show that the rename leaves the content unchanged.
  const QByteArray image = p.tmp.read(QStringLiteral("essai/vignette/chat.png"));
  QFile::rename(p.chemin(QStringLiteral("vignette/chat.png")), p.chemin(QStringLiteral("vignette/Chat.PNG")));
  p.ecrit();
  const CheckResult avant = verifie_presentation(p.dossier);
  ASSERT_EQ(avant.rapport.constats().size(), 1);
  const Finding& f = avant.rapport.constats().first();
  ASSERT_EQ(f.code, QStringLiteral("casse-differente"));

  // f.vu is the state of Chat.PNG the check saw; the fix compares the file with it before
  // renaming.
  const FixResult fix = renomme_casse(p.dossier, f.fichier, f.nomEnregistre, f.vu);
  EXPECT_TRUE(fix.fait) << fix.message.toStdString();
  EXPECT_EQ(fix.message, QStringLiteral("« Chat.PNG » a été renommé « chat.png »."));
  // Only chat.png is left in the folder: the file was renamed, not copied.
  EXPECT_EQ(fichiers(p.chemin(QStringLiteral("vignette"))), QStringList{QStringLiteral("chat.png")});
  EXPECT_EQ(p.tmp.read(QStringLiteral("essai/vignette/chat.png")), image);
  EXPECT_TRUE(verifie_presentation(p.dossier).rapport.constats().isEmpty());
}

TEST(RenommeCasse, RefusesWithoutTouchingAnything) {
  TempDir tmp;
  const QString chat = tmp.write(QStringLiteral("Chat.PNG"), "grand");
  tmp.write(QStringLiteral("chat.png"), "petit");
  struct Case {
    QString chemin;
    QString nom;
    const char* mot;
  } cases[] = {
      {chat, QStringLiteral("chat.png"), "déjà"},             // another file bears the name
      {chat, QStringLiteral("chien.png"), "autrement"},       // not the same name in another case
      {chat, QStringLiteral("../chat.png"), "autrement"},     // a path, not a name
      {tmp.path() + QStringLiteral("absent.png"), QStringLiteral("ABSENT.png"), "n’existe plus"},
  };
  for (const Case& c : cases) {
    // Called without a seen state, since these cases have no report.
    const FixResult fix = renomme_casse(tmp.path(), c.chemin, c.nom);
    EXPECT_FALSE(fix.fait) << c.nom.toStdString();
    EXPECT_TRUE(fix.message.contains(QString::fromUtf8(c.mot))) << fix.message.toStdString();
  }
  // After all four refusals, both files are still there with their own contents.
  EXPECT_EQ(fichiers(tmp.path()), (QStringList{QStringLiteral("Chat.PNG"), QStringLiteral("chat.png")}));
  EXPECT_EQ(tmp.read(QStringLiteral("Chat.PNG")), "grand");
}

TEST(RangeInutilises, MovesIntoTheFolderOfItsKindAndNeverOverwrites) {
  PresentationFixture p;
  p.ecrit();
  const QString vieux = p.fichier(QStringLiteral("son/vieux.wav"), "nouveau");
  const QString photo = p.fichier(QStringLiteral("image/photo.jpg"), "photo");
  // An older file of the same name is already in _inutilises/son.
  p.fichier(QStringLiteral("_inutilises/son/vieux.wav"), "ancien");

  const FixResult fix = range_inutilises(p.dossier, {vieux, photo});
  EXPECT_TRUE(fix.fait) << fix.message.toStdString();
  EXPECT_TRUE(fix.message.contains(QStringLiteral("2 fichier(s)"))) << fix.message.toStdString();
  EXPECT_FALSE(QFile::exists(vieux));
  EXPECT_FALSE(QFile::exists(photo));
  EXPECT_EQ(p.tmp.read(QStringLiteral("essai/_inutilises/son/vieux.wav")), "ancien");
  // The newer file goes beside it as "vieux (2).wav": the number goes before the extension, and
  // the older file keeps its name and bytes.
  EXPECT_EQ(p.tmp.read(QStringLiteral("essai/_inutilises/son/vieux (2).wav")), "nouveau");
  EXPECT_EQ(p.tmp.read(QStringLiteral("essai/_inutilises/image/photo.jpg")), "photo");
  // What was moved is no longer reported, and the folder itself is not one the check reads.
  EXPECT_TRUE(verifie_presentation(p.dossier).rapport.constats().isEmpty());
}

TEST(RangeInutilises, RefusesFilesOutsideThePresentationsFolders) {
  PresentationFixture p;
  p.ecrit();
  const QString dehors = p.tmp.write(QStringLiteral("dehors.txt"), "x");
  const QString lien = p.chemin(QStringLiteral("image/lien.png"));
  QFile::link(dehors, lien);
  // Three refusals: a file outside the presentation folder, descr.txt, and a link inside image/
  // whose target is outside.
  for (const QString& chemin : {dehors, p.chemin(QStringLiteral("descr.txt")), lien}) {
    const FixResult fix = range_inutilises(p.dossier, {chemin});
    EXPECT_FALSE(fix.fait) << chemin.toStdString();
    EXPECT_TRUE(fix.message.contains(QStringLiteral("rangement arrêté"))) << fix.message.toStdString();
  }
  EXPECT_TRUE(QFile::exists(dehors));
  EXPECT_TRUE(QFile::exists(p.chemin(QStringLiteral("descr.txt"))));
  EXPECT_TRUE(QFileInfo(lien).isSymLink());
  // None of the refusals creates _inutilises.
  EXPECT_FALSE(QFileInfo::exists(p.chemin(QStringLiteral("_inutilises"))));
}

// The fixes never follow a symbolic link and look again at their ground: the report was made,
// then the presentation changed under it. Each fix is refused in French; nothing is written
// outside the presentation, nothing is removed or moved inside it.
TEST(CheckFixes, RefuseSymbolicLinksAndChangesSinceTheReport) {
  const QString casse = QStringLiteral("casse-differente");
  const QString inutilise = QStringLiteral("fichier-inutilise");
  using Change = std::function<void(PresentationFixture&, const QString& dehors)>;
  // Each case gives the code of the finding it acts on, a change made after the report, and a word
  // the refusal must contain.
  const struct {
    const char* name;
    QString code;
    Change change;
    const char* mot;
  } cases[] = {
      {"dangling link as the new name", casse,
       [](PresentationFixture& p, const QString& dehors) { QFile::link(dehors + QStringLiteral("photo.png"), p.chemin(QStringLiteral("vignette/chat.png"))); },
       "lien symbolique"},
      {"link to outside as the new name", casse,
       [](PresentationFixture& p, const QString& dehors) { QFile::link(dehors + QStringLiteral("secret.png"), p.chemin(QStringLiteral("vignette/chat.png"))); },
       "lien symbolique"},
      {"source replaced by a link", casse,
       [](PresentationFixture& p, const QString& dehors) { remplaceParLien(p.chemin(QStringLiteral("vignette/Chat.png")), dehors + QStringLiteral("secret.png")); },
       "lien symbolique"},
      {"source gone", casse, [](PresentationFixture& p, const QString&) { p.supprime(QStringLiteral("vignette/Chat.png")); }, "n’existe plus"},
      {"source changed", casse, [](PresentationFixture& p, const QString&) { p.fichier(QStringLiteral("vignette/Chat.png"), "autre image"); },
       "a changé"},
      {"its folder a link out", casse,
       [](PresentationFixture& p, const QString& dehors) {
         // The folder is moved out and a link is left in its place, so the same path reaches the
         // same files, but through a link.
         QDir().rename(p.chemin(QStringLiteral("vignette")), dehors + QStringLiteral("vignette"));
         QFile::link(dehors + QStringLiteral("vignette"), p.chemin(QStringLiteral("vignette")));
       },
       "lien symbolique"},
      {"_inutilises a link out", inutilise,
       [](PresentationFixture& p, const QString& dehors) { QFile::link(dehors, p.chemin(QStringLiteral("_inutilises"))); }, "lien symbolique"},
      {"_inutilises/son a link out", inutilise,
       [](PresentationFixture& p, const QString& dehors) {
         // _inutilises is a real folder here; only its son subfolder, where vieux.wav would go, is
         // a link.
         QDir().mkpath(p.chemin(QStringLiteral("_inutilises")));
         QFile::link(dehors, p.chemin(QStringLiteral("_inutilises/son")));
       },
       "lien symbolique"},
      {"unused file replaced by a link", inutilise,
       [](PresentationFixture& p, const QString& dehors) { remplaceParLien(p.chemin(QStringLiteral("son/vieux.wav")), dehors + QStringLiteral("secret.png")); },
       "lien symbolique"},
      {"unused file gone", inutilise, [](PresentationFixture& p, const QString&) { p.supprime(QStringLiteral("son/vieux.wav")); }, "n’existe plus"},
      {"unused file's folder a link out", inutilise,
       [](PresentationFixture& p, const QString& dehors) {
         QDir().rename(p.chemin(QStringLiteral("son")), dehors + QStringLiteral("son"));
         QFile::link(dehors + QStringLiteral("son"), p.chemin(QStringLiteral("son")));
       },
       "lien symbolique"},
  };
  for (const auto& c : cases) {
    PresentationFixture p;
    // Every case starts from the same presentation: vignette/Chat.png in the wrong case and an
    // unused son/vieux.wav, so both findings exist.
    QFile::rename(p.chemin(QStringLiteral("vignette/chat.png")), p.chemin(QStringLiteral("vignette/Chat.png")));
    p.fichier(QStringLiteral("son/vieux.wav"), "vieux son");
    p.ecrit();
    // dehors is beside the presentation folder, with secret.png as a target that links can point
    // at.
    const QString dehors = p.tmp.mkdir(QStringLiteral("dehors"));
    p.tmp.write(QStringLiteral("dehors/secret.png"), "secret");
    const Report report = verifie_presentation(p.dossier).rapport;
    const Finding* trouve = premier(report, c.code);
    ASSERT_NE(trouve, nullptr) << c.name;
    // Copied before the change, so the finding stays as the report made it.
    const Finding f = *trouve;
    c.change(p, dehors);
    // The snapshot is taken after the change, so any difference found afterwards can only come
    // from the fix.
    const QStringList avant = arbre(p.tmp.path());
    const FixResult fix = c.code == casse ? renomme_casse(p.dossier, f.fichier, f.nomEnregistre, f.vu)
                                          : range_inutilises(p.dossier, {f.fichier}, {f.vu});
    EXPECT_FALSE(fix.fait) << c.name;
    EXPECT_TRUE(fix.message.contains(QString::fromUtf8(c.mot))) << c.name << ": " << fix.message.toStdString();
    EXPECT_EQ(arbre(p.tmp.path()), avant) << c.name;
  }
}

// A link of suite.dat to "depart2.dat", a slip for "depart.dat", as the check reports it; the
// page also holds a line of an unknown kind, which a fix keeps as it is.
struct LienProche {
  PresentationFixture p;
  Finding f;

  // suite[1] is the fixture's link to depart.dat. The record of unknown kind is appended so the
  // test can show that a fix keeps it unchanged.
  LienProche() {
    p.suite[1].replace(QStringLiteral("depart.dat"), QStringLiteral("depart2.dat"));
    p.suite << QStringLiteral("[TYPE]bidule|gardé tel quel|");
    p.ecrit();
    const Report report = verifie_presentation(p.dossier).rapport;
    // If no page-manquante finding is reported, f stays default-constructed; the tests' ASSERT on
    // an empty proposition then stops them.
    if (const Finding* trouve = premier(report, QStringLiteral("page-manquante"))) f = *trouve;
  }

  // Asks to retarget only the one record the finding names, from its recorded name to the proposed
  // page. pageLue is the state of the page file the report saw.
  FixResult recible() const {
    return recible_liens(p.dossier, f.pageLue, {{f.object.record, f.nomEnregistre, f.proposition}});
  }
};

TEST(RecibleLiens, LeadsTheLinkToTheProposedPageAndKeepsEveryOtherLine) {
  LienProche l;
  ASSERT_EQ(l.f.proposition, QStringLiteral("depart.dat"));
  EXPECT_EQ(l.f.nomEnregistre, QStringLiteral("depart2.dat"));
  EXPECT_TRUE(l.f.message.endsWith(QStringLiteral("Est-ce « depart.dat » ?"))) << l.f.message.toStdString();
  const FixResult fix = l.recible();
  EXPECT_TRUE(fix.fait) << fix.message.toStdString();
  EXPECT_EQ(fix.message, QStringLiteral("Dans la page « suite.dat », le lien vers « depart2.dat » mène maintenant à « depart.dat »."));
  // The expected page is the written lines with only the link's target changed, so the unknown
  // record must be kept too.
  QStringList attendu = l.p.suite;
  attendu[1].replace(QStringLiteral("depart2.dat"), QStringLiteral("depart.dat"));
  EXPECT_EQ(lit_lignes(l.p.chemin(QStringLiteral("scenario/suite.dat"))), attendu);
  EXPECT_EQ(premier(verifie_presentation(l.p.dossier).rapport, QStringLiteral("page-manquante")), nullptr);
}

TEST(RecibleLiens, RefusesWhenItsGroundChangedAndWritesNothing) {
  const struct {
    const char* name;
    std::function<void(LienProche&)> change;
    const char* mot;
  } cases[] = {
      {"page changed since the report",
       [](LienProche& l) { ecrit_lignes(l.p.chemin(QStringLiteral("scenario/suite.dat")), l.p.suite + QStringList{QStringLiteral("[TYPE]titre|")}); },
       "a changé"},
      {"page gone", [](LienProche& l) { l.p.supprime(QStringLiteral("scenario/suite.dat")); }, "n’existe plus"},
      {"page replaced by a link to the same bytes outside",
       [](LienProche& l) {
         const QString copie = l.p.tmp.path() + QStringLiteral("suite.dat");
         QFile::copy(l.p.chemin(QStringLiteral("scenario/suite.dat")), copie);
         remplaceParLien(l.p.chemin(QStringLiteral("scenario/suite.dat")), copie);
       },
       "lien symbolique"},
      {"record no longer the link", [](LienProche& l) { l.f.object.record = 0; }, "n’est plus celui de la vérification"},
      {"proposed page gone", [](LienProche& l) { l.p.supprime(QStringLiteral("scenario/depart.dat")); }, "« depart.dat » n’existe plus"},
      {"page checked from the editor's records", [](LienProche& l) { l.f.pageLue = FileStamp(); }, "enregistrez-la"},
  };
  for (const auto& c : cases) {
    LienProche l;
    ASSERT_FALSE(l.f.proposition.isEmpty()) << c.name;
    c.change(l);
    const QStringList avant = arbre(l.p.tmp.path());
    const FixResult fix = l.recible();
    EXPECT_FALSE(fix.fait) << c.name;
    EXPECT_TRUE(fix.message.contains(QString::fromUtf8(c.mot))) << c.name << ": " << fix.message.toStdString();
    EXPECT_EQ(arbre(l.p.tmp.path()), avant) << c.name;
  }
}

TEST(CheckFixes, ReadOnlyPresentationSaysSoAndChangesNothing) {
  PresentationFixture p;
  p.ecrit();
  const QString vieux = p.fichier(QStringLiteral("son/vieux.wav"), "x");
  const QString chat = p.chemin(QStringLiteral("vignette/chat.png"));
  QFile::rename(chat, p.chemin(QStringLiteral("vignette/CHAT.png")));
  // The presentation folder, son and vignette are made 0555, so no entry can be added to, removed
  // from or renamed in them.
  for (const char* sub : {"", "son", "vignette"}) chmod(QFile::encodeName(p.dossier + QLatin1String(sub)).constData(), 0555);
  // Root would write through these permission bits, so the checks run through withoutRootPowers.
  // The lambda reads p and the paths by reference, and under root that happens in the child
  // process.
  const int held = withoutRootPowers([&] {
    const FixResult range = range_inutilises(p.dossier, {vieux});
    const FixResult renomme = renomme_casse(p.dossier, p.chemin(QStringLiteral("vignette/CHAT.png")), QStringLiteral("chat.png"));
    return !range.fait && range.message.contains(QStringLiteral("lecture seule")) && !renomme.fait &&
           renomme.message.contains(QStringLiteral("lecture seule")) && QFile::exists(vieux) &&
           QFile::exists(p.chemin(QStringLiteral("vignette/CHAT.png")));
  });
  // The modes are restored before the early return below, so the fixture can still remove its
  // folders.
  for (const char* sub : {"", "son", "vignette"}) chmod(QFile::encodeName(p.dossier + QLatin1String(sub)).constData(), 0755);
  // -1 means the check could not be run at all, so the test is skipped rather than failed.
  if (held < 0) GTEST_SKIP() << "no user namespace to drop root's powers";
  EXPECT_EQ(held, 1);
}

}  // namespace
