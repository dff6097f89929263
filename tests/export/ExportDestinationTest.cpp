/*
 * Checks how a web export chooses, guards and replaces its destination folder. Each test builds an
 * ExportFixture, exports through ExportFixture::exporte or exporte_web, and then checks the
 * result's flags and French messages, the bytes of presentation.js, and the exact sorted list of
 * names left in the temporary folder. That list is the main invariant. After a refused, cancelled,
 * failed or killed export, only "_ressources", "essai" and the destination remain, apart from
 * names the export does not own. Tests that need permission to be denied run their checks inside
 * withoutRootPowers and give write permission back afterwards.
 */
#include "ExportFixture.h"

#include "FileSizeLimit.h"
#include "WithoutRootPowers.h"
#include "export/ExportCommand.h"
#include "export/ExportDestination.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Literals here hold accents and curly apostrophes, so they are read as UTF-8 rather than through
// a Latin-1 conversion.
QString u8(const char* text) { return QString::fromUtf8(text); }

// The names in a folder, hidden ones included.
QStringList contenu(const QString& dossier) {
  // Sorting by name lets tests compare against a literal list. Without QDir::Hidden, the
  // dot-prefixed leftovers of interrupted exports would go unseen.
  return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

// Each case pairs a destination with whether accepte allows it and a fragment of the French
// reason. Accepted cases give an empty fragment, so for them only the boolean result is really
// checked.
TEST(ExportDestination, RefusesWhatIsNotAnEarlierExport) {
  ExportFixture f;
  f.ecrit();
  f.tmp.write(QStringLiteral("devoirs/copie.odt"), "copie");
  f.tmp.write(QStringLiteral("fichier"), "un fichier");
  f.tmp.mkdir(QStringLiteral("vide"));
  // An earlier export into which the presentation was then copied: replacing it would lose it.
  f.tmp.write(QStringLiteral("export_avec_essai/") + QLatin1String(kMarqueExport), "");
  // This descr.txt makes "essai" inside the earlier export look like a presentation folder.
  f.tmp.write(QStringLiteral("export_avec_essai/essai/descr.txt"), "[TITRE_PRESENTATION]Essai|");
  const struct {
    QString destination;
    bool accepte;
    const char* raison;
  } cases[] = {
      {f.dossier, false, "à l’intérieur de la présentation"},
      {f.dossier + QStringLiteral("web"), false, "à l’intérieur de la présentation"},
      {f.dossier + QStringLiteral("image/../../essai/export"), false, "à l’intérieur de la présentation"},
      {f.tmp.path() + QStringLiteral("devoirs"), false, "d’autres fichiers"},
      {f.tmp.path(), false, "La présentation est à l’intérieur"},
      {f.tmp.path() + QStringLiteral("fichier"), false, "est un fichier"},
      {QString(), false, "Choisissez"},
      {f.tmp.path() + QStringLiteral("vide"), true, ""},
      {f.tmp.path() + QStringLiteral("nouveau/essai_web"), true, ""},
  };
  // The third case only reaches the presentation folder once its ".." parts are resolved, so the
  // refusal must work on the resolved path and not on the text given.
  for (const auto& c : cases) {
    QString erreur;
    EXPECT_EQ(ExportDestination(c.destination).accepte(f.dossier, &erreur), c.accepte) << c.destination.toStdString();
    EXPECT_TRUE(erreur.contains(u8(c.raison))) << erreur.toStdString();
  }
  {
    QString erreur;
    const QString copie = f.tmp.path() + QStringLiteral("export_avec_essai/");
    // Here the presentation given lies inside the earlier export itself, so replacing that export
    // would delete it.
    EXPECT_FALSE(ExportDestination(copie).accepte(copie + QStringLiteral("essai"), &erreur));
    EXPECT_TRUE(erreur.contains(u8("La présentation est à l’intérieur"))) << erreur.toStdString();
  }
  // Nothing was touched.
  EXPECT_EQ(f.tmp.read(QStringLiteral("devoirs/copie.odt")), QByteArray("copie"));
}

// The refusal must come before anything is created, so not even an empty "web" folder may appear
// inside the presentation.
TEST(ExportDestination, ARefusedExportWritesNothing) {
  ExportFixture f;
  f.destination = f.dossier + QStringLiteral("web");
  const ExportResult result = f.exporte();
  EXPECT_FALSE(result.exporte);
  EXPECT_FALSE(result.erreur.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(f.destination));
}

TEST(ExportDestination, ExportingAgainReplacesTheEarlierExportWhole) {
  ExportFixture f;
  ASSERT_TRUE(f.exporte().exporte);
  // A stray file planted in the earlier export must vanish, which shows the new export replaces
  // the folder whole rather than writing over it.
  f.tmp.write(QStringLiteral("essai_web/vieux.txt"), "reste d’un ancien export");
  f.depart[1] = u8("[TYPE]titre|[LIGNE_TITRE]Nouveau titre|[X]20|[Y]20|");
  const ExportResult result = f.exporte();
  ASSERT_TRUE(result.exporte) << result.erreur.toStdString();
  EXPECT_FALSE(QFileInfo::exists(f.destination + QStringLiteral("/vieux.txt")));
  EXPECT_TRUE(f.exporte_(QStringLiteral("presentation.js")).contains("Nouveau titre"));
  // Nothing is left beside it: neither the folder written nor the earlier export.
  EXPECT_EQ(contenu(f.tmp.path()), (QStringList{u8("_ressources"), u8("essai"), u8("essai_web")}));
}

TEST(ExportDestination, AnExportStoppedHalfWayLeavesNothing) {
  ExportFixture f;
  ASSERT_TRUE(f.exporte().exporte);
  const QByteArray avant = f.exporte_(QStringLiteral("presentation.js"));
  f.depart[1] = u8("[TYPE]titre|[LIGNE_TITRE]Autre|[X]20|[Y]20|");
  ExportOptions options;
  QList<QPair<int, int>> appels;
  // With a total of 4, the callback returns true for 0 and 1 and false at 2, since 2 < 4/2 fails.
  // So it is called three times: (0,4), (1,4) and (2,4).
  options.progression = [&appels](int faites, int total, const QString&) {
    appels.append({faites, total});
    return faites < total / 2;
  };
  const ExportResult result = f.exporte(options);
  EXPECT_TRUE(result.annule);
  EXPECT_FALSE(result.exporte);
  // The steps counted one by one towards a total known from the start, stopped half-way.
  ASSERT_EQ(appels.size(), 3);
  for (int i = 0; i < appels.size(); ++i) EXPECT_EQ(appels.at(i), qMakePair(i, 4));
  EXPECT_TRUE(texte_export(result).contains(u8("annulé")));
  // The earlier export still holds the old title, not "Autre".
  EXPECT_EQ(f.exporte_(QStringLiteral("presentation.js")), avant);
  EXPECT_EQ(contenu(f.tmp.path()), (QStringList{u8("_ressources"), u8("essai"), u8("essai_web")}));
}

TEST(ExportDestination, AFullDiskLeavesTheEarlierExportIntact) {
  ExportFixture f;
  ASSERT_TRUE(f.exporte().exporte);
  const QByteArray avant = f.exporte_(QStringLiteral("presentation.js"));
  // A picture far larger than the size limit below makes a write fail partway through the new
  // export.
  f.fichier(QStringLiteral("vignette/chat.png"), PresentationFixture::png(QSize(900, 900)) + QByteArray(20000, 'x'));
  ExportResult result;
  {
    // The limit object lives only inside these braces, so the first export and the reads after it
    // are not limited.
    const FileSizeLimit limite(4000);
    result = f.exporte();
  }
  EXPECT_FALSE(result.exporte);
  EXPECT_TRUE(result.erreur.contains(u8("L’export précédent n’a pas été modifié"))) << result.erreur.toStdString();
  EXPECT_EQ(f.exporte_(QStringLiteral("presentation.js")), avant);
  EXPECT_EQ(contenu(f.tmp.path()), (QStringList{u8("_ressources"), u8("essai"), u8("essai_web")}));
}

TEST(ExportDestination, AProtectedFolderGivesAFrenchMessage) {
  ExportFixture f;
  f.ecrit();
  const QString protege = f.tmp.mkdir(QStringLiteral("protege"));
  f.destination = protege + QStringLiteral("essai_web");
  // Read and traverse only: creating "essai_web" inside it must fail.
  QFile::setPermissions(protege, QFile::ReadOwner | QFile::ExeOwner);
  const int held = withoutRootPowers([&f] {
    ExportOptions options;
    options.ressources = f.ressources;
    const ExportResult result = exporte_web(f.dossier, f.destination, options);
    // The system's reason in French, never its own English text.
    return !result.exporte && result.erreur.contains(QStringLiteral("Impossible d’écrire")) &&
           result.erreur.contains(QStringLiteral("le droit d'accès est refusé")) && !result.erreur.contains(QStringLiteral("denied")) &&
           !QFileInfo::exists(f.destination);
  });
  // Write permission comes back before any expectation, so even a failed check leaves a folder the
  // temporary directory can clean.
  QFile::setPermissions(protege, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // A negative value from withoutRootPowers is taken as a system where the check cannot run.
  // Otherwise the test expects 1, for all of the lambda's conditions holding.
  if (held < 0) GTEST_SKIP() << "no user namespace here";
  EXPECT_EQ(held, 1);
}

namespace {

// A folder as an export leaves it: its marker, and a file.
void dossierExport(const ExportFixture& f, const QString& nom, const QByteArray& page = "<p>ancien</p>") {
  // The empty marker file is what makes a folder count as an export's own, as the first test shows
  // for accepte.
  f.tmp.write(nom + u'/' + QLatin1String(kMarqueExport), "");
  f.tmp.write(nom + QStringLiteral("/index.html"), page);
}

}  // namespace

TEST(ExportDestination, TheNextExportRemovesWhatKilledExportsLeftAndNothingElse) {
  ExportFixture f;
  ASSERT_TRUE(f.exporte().exporte);
  // Left by exports killed half-way: folders being written (one still empty), an earlier export
  // set aside once the new one was in place.
  dossierExport(f, u8(".essai_web-a1B2c3"));
  // An empty folder with the temporary name's shape must be removed too, even though it has no
  // marker.
  f.tmp.mkdir(u8(".essai_web-Zz9yX8"));
  dossierExport(f, u8(".essai_web-ancien-1700000000000"));
  // Not the export's own: no marker, another destination's, other shapes of names, a link.
  const QStringList autres{u8(".essai_web-AbCdEf"), u8(".autre_web-a1B2c3"), u8(".essai_web-ancien-x"),
                           u8("essai_web-a1B2c3"), u8(".essai_web-a1B2c3d"), u8(".essai_web-lien12"), u8("cible_du_lien")};
  // This name has the right shape but no marker and holds another file, so it must stay untouched.
  f.tmp.write(u8(".essai_web-AbCdEf/devoir.odt"), "devoir");
  // mid(1, 4) gives the four names from ".autre_web-a1B2c3" to ".essai_web-a1B2c3d". Each gets a
  // marker, yet each must stay because of its other destination or its other name shape.
  for (const QString& nom : autres.mid(1, 4)) dossierExport(f, nom);
  dossierExport(f, u8("cible_du_lien"));
  // The link has a matching name and points at a marked folder. Both the link and its target must
  // survive, so cleanup must not follow it.
  ASSERT_TRUE(QFile::link(f.tmp.path() + u8("cible_du_lien"), f.tmp.path() + u8(".essai_web-lien12")));

  const ExportResult result = f.exporte();
  ASSERT_TRUE(result.exporte) << result.erreur.toStdString();
  EXPECT_TRUE(result.complet()) << texte_export(result).toStdString();
  // Both sides are sorted, since autres is not in QDir's name order.
  QStringList attendu = QStringList{u8("_ressources"), u8("essai"), u8("essai_web")} + autres;
  attendu.sort();
  QStringList reste = contenu(f.tmp.path());
  reste.sort();
  EXPECT_EQ(reste, attendu);
  EXPECT_EQ(f.tmp.read(u8(".essai_web-AbCdEf/devoir.odt")), QByteArray("devoir"));
  EXPECT_EQ(f.tmp.read(u8("cible_du_lien/index.html")), QByteArray("<p>ancien</p>"));
}

TEST(ExportDestination, AnEarlierExportLeftAsideGoesBackInPlace) {
  // Killed between its two renames, an export leaves the earlier export aside (an older one too,
  // left by a removal that failed) and its own whole in the folder it was writing: the next
  // export puts the earlier one back first, even when it is then stopped at once.
  const struct {
    const char* suite;
    std::function<void(ExportFixture&)> fait;
  } suites[] = {
      {"put in order", [](ExportFixture& f) { ExportDestination(f.destination).range(); }},
      {"next export cancelled",
       [](ExportFixture& f) {
         ExportOptions options;
         // Returning false at the very first report cancels at once, yet the earlier export must
         // already be back in place by then.
         options.progression = [](int, int, const QString&) { return false; };
         EXPECT_TRUE(f.exporte(options).annule);
       }},
  };
  for (const auto& s : suites) {
    ExportFixture f;
    ASSERT_TRUE(f.exporte().exporte);
    const QByteArray avant = f.exporte_(QStringLiteral("presentation.js"));
    // These three steps recreate a killed export's leftovers: the earlier export renamed aside, an
    // older one aside too, and the new one whole in its temporary folder.
    ASSERT_TRUE(QDir().rename(f.destination, f.tmp.path() + u8(".essai_web-ancien-1700000000001")));
    dossierExport(f, u8(".essai_web-ancien-1700000000000"), "plus ancien");
    dossierExport(f, u8(".essai_web-q1W2e3"), "nouveau");
    s.fait(f);
    // The export in place must be the one that was set aside, not the "nouveau" folder nor the
    // "plus ancien" one.
    EXPECT_EQ(f.exporte_(QStringLiteral("presentation.js")), avant) << s.suite;
    EXPECT_EQ(contenu(f.tmp.path()), (QStringList{u8("_ressources"), u8("essai"), u8("essai_web")})) << s.suite;
  }
}

TEST(ExportDestination, ANameOf240BytesIsExportedAgainAndAgain) {
  ExportFixture f;
  const QString nom(120, QChar(0x00E9));  // "é" 120 times: 240 bytes
  f.destination = f.tmp.path() + nom;
  // Each run after the first replaces an export whose name already takes 240 bytes.
  for (int fois = 1; fois <= 3; ++fois) {
    f.depart[1] = u8("[TYPE]titre|[LIGNE_TITRE]Export %1|[X]20|[Y]20|").arg(fois);
    const ExportResult result = f.exporte();
    ASSERT_TRUE(result.exporte) << fois << result.erreur.toStdString();
    EXPECT_TRUE(result.complet()) << texte_export(result).toStdString();
    EXPECT_TRUE(f.exporte_(QStringLiteral("presentation.js")).contains(u8("Export %1").arg(fois).toUtf8()));
  }
  EXPECT_EQ(contenu(f.tmp.path()), (QStringList{u8("_ressources"), u8("essai"), nom}));
}

TEST(ExportDestination, AnExportKilledHalfWayIsPutInOrderByTheNextOne) {
  ExportFixture f;
  f.ecrit();
  const QString nom(120, QChar(0x00E9));
  f.destination = f.tmp.path() + nom;
  ASSERT_TRUE(f.exporte().exporte);
  // A child process exports again and dies half-way, as a killed program does.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ExportOptions options;
    options.ressources = f.ressources;
    // At the report of step 2 the child ends at once, so the export dies between steps with no
    // cleanup. _exit also skips destructors and atexit handlers.
    options.progression = [](int faites, int, const QString&) {
      if (faites == 2) _exit(0);
      return true;
    };
    exporte_web(f.dossier, f.destination, options);
    // Reached only if the export returned without reporting step 2. The parent's check for exit
    // status 0 rules this out.
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const QStringList laisses = contenu(f.tmp.path());
  // More than the three usual names shows the killed export did leave something for the next one
  // to clean.
  ASSERT_GT(laisses.size(), 3) << laisses.join(u' ').toStdString();
  // Each leftover name must still fit in 255 bytes, even though the destination name alone takes
  // 240.
  for (const QString& reste : laisses) EXPECT_LE(QFile::encodeName(reste).size(), 255) << reste.toStdString();

  const ExportResult result = f.exporte();
  ASSERT_TRUE(result.exporte) << result.erreur.toStdString();
  EXPECT_TRUE(result.complet()) << texte_export(result).toStdString();
  EXPECT_EQ(contenu(f.tmp.path()), (QStringList{u8("_ressources"), u8("essai"), nom}));
}

TEST(ExportDestination, OneExportAtATimeIntoADestination) {
  ExportFixture f;
  ExportResult second;
  ExportOptions options;
  // At step 1 the first export is still running. A nested export to the same destination must be
  // refused, while the first goes on to complete.
  options.progression = [&f, &second](int faites, int, const QString&) {
    if (faites == 1) {
      ExportOptions autres;
      autres.ressources = f.ressources;
      second = exporte_web(f.dossier, f.destination, autres);
    }
    return true;
  };
  const ExportResult premier = f.exporte(options);
  EXPECT_TRUE(premier.complet()) << texte_export(premier).toStdString();
  EXPECT_FALSE(second.exporte);
  EXPECT_TRUE(second.erreur.contains(u8("Un autre export vers"))) << second.erreur.toStdString();
  EXPECT_EQ(contenu(f.tmp.path()), (QStringList{u8("_ressources"), u8("essai"), u8("essai_web")}));
}

TEST(ExportDestination, AProtectedEarlierExportIsKeptAndSaidSo) {
  ExportFixture f;
  ASSERT_TRUE(f.exporte().exporte);
  const QByteArray avant = f.exporte_(QStringLiteral("presentation.js"));
  // And an earlier export set aside by a killed export, protected too: it cannot be removed.
  const QString aCote = u8(".essai_web-ancien-1700000000000");
  dossierExport(f, aCote);
  f.tmp.write(aCote + u8("/vignette/chat.png"), "chat");
  // Both "vignette" folders become read-only, so neither the earlier export nor the one set aside
  // can be removed.
  const QStringList proteges{f.destination + u8("/vignette"), f.tmp.path() + aCote + u8("/vignette")};
  for (const QString& dossier : proteges) QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner);
  const int held = withoutRootPowers([&f, &avant, &aCote] {
    ExportOptions options;
    options.ressources = f.ressources;
    const ExportResult result = exporte_web(f.dossier, f.destination, options);
    const QString texte = texte_export(result);
    // Besides the error, the summary must name the set-aside folder that could not be removed.
    // presentation.js must be unchanged, and the command must report kSortieIllisible.
    return !result.exporte && result.erreur.contains(QStringLiteral("protégé en écriture")) &&
           result.erreur.contains(QStringLiteral("« vignette »")) && texte.contains(aCote) &&
           texte.contains(QStringLiteral("n’a pas pu être supprimé : le droit d'accès est refusé")) &&
           f.exporte_(QStringLiteral("presentation.js")) == avant &&
           commande_export_web(f.dossier, f.destination, f.ressources, nullptr).status == kSortieIllisible;
  });
  for (const QString& dossier : proteges)
    QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (held < 0) GTEST_SKIP() << "no user namespace here";
  EXPECT_EQ(held, 1);
  // Checked again once permissions are back, outside the lambda.
  EXPECT_EQ(f.exporte_(QStringLiteral("presentation.js")), avant);
}

TEST(ExportDestination, WhatIsNotAFolderIsNotCalledOne) {
  ExportFixture f;
  f.ecrit();
  const QString tube = f.tmp.path() + u8("tube");
  // A named pipe exists on disk but is neither a file nor a folder.
  ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
  f.tmp.write(u8("fichier"), "un fichier");
  // The cases are the pipe itself, a path under the pipe, a path under a regular file, and a last
  // name of 256 bytes, one more than 255.
  const struct {
    QString destination;
    QString raison;
  } cases[] = {
      {tube, u8("« %1 » n’est pas un dossier").arg(tube)},
      {tube + u8("/essai_web"), u8("« %1 » n’est pas un dossier").arg(tube)},
      {f.tmp.path() + u8("fichier/essai_web"), u8("fichier » n’est pas un dossier")},
      {f.tmp.path() + QString(256, u'a'), u8("le nom est trop long")},
  };
  for (const auto& c : cases) {
    ExportOptions options;
    options.ressources = f.ressources;
    const ExportResult result = exporte_web(f.dossier, c.destination, options);
    EXPECT_FALSE(result.exporte);
    EXPECT_TRUE(result.erreur.contains(c.raison)) << result.erreur.toStdString();
    // The pipe must be called "not a folder", never "Le dossier".
    EXPECT_FALSE(result.erreur.contains(u8("Le dossier « %1 »").arg(tube))) << result.erreur.toStdString();
  }
  // Nothing was made beside them (the pipe itself is not listed).
  EXPECT_EQ(contenu(f.tmp.path()), (QStringList{u8("_ressources"), u8("essai"), u8("fichier")}));
}
