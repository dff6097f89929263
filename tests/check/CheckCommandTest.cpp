/*
 * Tests the editor's command-line check mode in two ways. lit_commande is given argument lists
 * directly, and its action, folder and JSON flag are compared with a table. The built atelivo3
 * program is started through atelivo3() on presentations written by PresentationFixture, and its
 * text or JSON output and exit status are compared. Each run is its own process, so its standard
 * output and error output are checked apart: findings and help go to output, and bad input is
 * reported only on error output. casse() must be applied before ecrit() so that its damage is
 * written with the rest of the presentation.
 */
#include "Atelivo3Process.h"
#include "PresentationFixture.h"
#include "check/CheckCommand.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <sys/stat.h>

namespace {

TEST(LitCommande, ReadsTheOptionsThatOpenNoWindow) {
  using A = CheckCommand::Action;
  // One row per argument list, with the expected action, folder and JSON flag; the folder and flag
  // are compared only when the action is not Erreur.
  struct Case {
    QStringList arguments;
    A action;
    QString dossier;
    bool json;
  } cases[] = {
      {{}, A::Aucune, {}, false},
      {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, A::Aucune, {}, false},
      {{QStringLiteral("--help")}, A::Aide, {}, false},
      {{QStringLiteral("--verifier"), QStringLiteral("demo")}, A::Verifier, QStringLiteral("demo"), false},
      {{QStringLiteral("--verifier"), QStringLiteral("demo"), QStringLiteral("--format"), QStringLiteral("json")}, A::Verifier,
       QStringLiteral("demo"), true},
      {{QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--verifier"), QStringLiteral("d")}, A::Verifier,
       QStringLiteral("d"), true},
      {{QStringLiteral("--verifier")}, A::Erreur, {}, false},
      {{QStringLiteral("--verifier"), QStringLiteral("--format"), QStringLiteral("json")}, A::Erreur, {}, false},
      {{QStringLiteral("--verifier"), QStringLiteral("a"), QStringLiteral("--verifier"), QStringLiteral("b")}, A::Erreur, QStringLiteral("a"), false},
      {{QStringLiteral("--verifier"), QStringLiteral("a"), QStringLiteral("--format"), QStringLiteral("xml")}, A::Erreur, QStringLiteral("a"), false},
      {{QStringLiteral("--verifier"), QStringLiteral("a"), QStringLiteral("--format")}, A::Erreur, QStringLiteral("a"), false},
      {{QStringLiteral("--format"), QStringLiteral("json")}, A::Erreur, {}, false},
  };
  for (const Case& c : cases) {
    // The program name is put first, as in argv, so the table holds only the options. The
    // "-platform offscreen" row shows that options meant for Qt itself are left alone and still
    // give Aucune.
    const CheckCommand command = lit_commande(QStringList{QStringLiteral("atelivo3")} + c.arguments);
    // The joined arguments label every failed expectation, so a failure names its row.
    const std::string what = c.arguments.join(u' ').toStdString();
    EXPECT_EQ(command.action, c.action) << what;
    // Erreur and a non-empty message go together both ways: an error always carries its
    // explanation, and no other action carries one.
    EXPECT_EQ(command.action == A::Erreur, !command.erreur.isEmpty()) << what;
    // After an error the folder and flag are not compared. The rows still record what had been
    // read before the error, for example "a" when a second --verifier follows.
    if (c.action == A::Erreur) continue;
    EXPECT_EQ(command.dossier, c.dossier) << what;
    EXPECT_EQ(command.json, c.json) << what;
  }
}

// A presentation with a link to a missing page, a file in another letter case and an unused file.
void casse(PresentationFixture& p) {
  p.depart << QStringLiteral("[TYPE]lien page|[BTN_X]300|[BTN_Y]500|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|"
                             "[FICHIER_PAGE]absente.dat|[INFO_BULLE]Vers nulle part|");
  // The page still names TEXTE.TXT, so the file is there under another case. This is reported as a
  // casse-differente warning, not as a missing file.
  QFile::rename(p.chemin(QStringLiteral("texte/TEXTE.TXT")), p.chemin(QStringLiteral("texte/texte.txt")));
  // 2048 bytes, so the JSON finding for the unused file can be checked for a taille of 2048.
  p.fichier(QStringLiteral("image/vieux.png"), QByteArray(2048, 'x'));
}

TEST(Atelivo3Verifier, CleanPresentationPrintsNoProblemAndExitsZero) {
  PresentationFixture p;
  p.ecrit();
  // A folder is given here and the path of its descr.txt in the JSON run below; the command
  // accepts either form.
  const Execution texte = atelivo3({QStringLiteral("--verifier"), p.dossier});
  EXPECT_EQ(texte.status, kSortieSansProbleme) << texte.erreurs.toStdString();
  EXPECT_TRUE(texte.sortie.contains(QStringLiteral("Aucun problème trouvé."))) << texte.sortie.toStdString();
  EXPECT_TRUE(texte.sortie.contains(QStringLiteral("Résultat : 0 erreur, 0 avertissement, 0 information.")));
  EXPECT_TRUE(texte.erreurs.isEmpty());

  const Execution json = atelivo3({QStringLiteral("--verifier"), p.dossier + QStringLiteral("descr.txt"), QStringLiteral("--format"),
                             QStringLiteral("json")});
  EXPECT_EQ(json.status, kSortieSansProbleme);
  // If the output is not JSON, object() is empty and the checks below fail through their defaults.
  // toInt(-1) gives -1, so a missing count cannot pass as 0.
  const QJsonObject root = QJsonDocument::fromJson(json.sortie.toUtf8()).object();
  EXPECT_TRUE(root.value(QStringLiteral("constats")).toArray().isEmpty());
  EXPECT_EQ(root.value(QStringLiteral("nombres")).toObject().value(QStringLiteral("erreur")).toInt(-1), 0);
}

TEST(Atelivo3Verifier, BrokenPresentationPrintsFindingsByPageAndExitsOne) {
  PresentationFixture p;
  casse(p);
  p.ecrit();
  const Execution texte = atelivo3({QStringLiteral("--verifier"), p.dossier});
  EXPECT_EQ(texte.status, kSortieProblemes) << texte.erreurs.toStdString();
  const QString& s = texte.sortie;
  // The newlines on both sides make the page heading match only as a whole line.
  const qsizetype page = s.indexOf(QStringLiteral("\nPage depart.dat\n"));
  const qsizetype manquante = s.indexOf(QStringLiteral(
      "  [erreur] lien page (ligne 7) à (300, 500), « Vers nulle part » : La page « absente.dat » est introuvable"));
  const qsizetype casseDiff = s.indexOf(QStringLiteral("  [avertissement] texte (ligne 3) à (20, 80) : Le fichier « TEXTE.TXT »"));
  // Findings about the whole presentation are printed under their own "Présentation" heading
  // rather than under a page.
  const qsizetype dossiers = s.indexOf(QStringLiteral("\nPrésentation\n  [information] Aucune page n’utilise « vieux.png »"));
  EXPECT_GE(page, 0) << s.toStdString();
  // Positions prove the order: both page findings follow their heading, and the presentation
  // section follows the page's error. The order between the two page findings is left open.
  EXPECT_GT(manquante, page) << s.toStdString();
  EXPECT_GT(casseDiff, page) << s.toStdString();
  EXPECT_GT(dossiers, manquante) << s.toStdString();
  EXPECT_TRUE(s.contains(QStringLiteral("      Que faire : ")));
  // endsWith: the totals line, with its newline, is the last thing printed.
  EXPECT_TRUE(s.endsWith(QStringLiteral("Résultat : 1 erreur, 1 avertissement, 1 information.\n"))) << s.toStdString();

  const Execution json = atelivo3({QStringLiteral("--verifier"), p.dossier, QStringLiteral("--format"), QStringLiteral("json")});
  EXPECT_EQ(json.status, kSortieProblemes);
  const QJsonObject root = QJsonDocument::fromJson(json.sortie.toUtf8()).object();
  const QJsonArray constats = root.value(QStringLiteral("constats")).toArray();
  // ASSERT stops here, so at(0), at(1) and at(2) below never read past the array.
  ASSERT_EQ(constats.size(), 3) << json.sortie.toStdString();
  // JSON order for this presentation: the case warning first, then the missing-page error, then
  // the unused file.
  const QJsonObject premier = constats.at(0).toObject();
  EXPECT_EQ(premier.value(QStringLiteral("page")).toString(), QStringLiteral("depart.dat"));
  EXPECT_EQ(premier.value(QStringLiteral("gravite")).toString(), QStringLiteral("avertissement"));
  EXPECT_EQ(premier.value(QStringLiteral("code")).toString(), QStringLiteral("casse-differente"));
  EXPECT_FALSE(premier.value(QStringLiteral("que_faire")).toString().isEmpty());
  // objet describes the button the finding is about: its kind, tooltip, position and line in the
  // page.
  const QJsonObject lien = constats.at(1).toObject().value(QStringLiteral("objet")).toObject();
  EXPECT_EQ(lien.value(QStringLiteral("genre")).toString(), QStringLiteral("lien page"));
  EXPECT_EQ(lien.value(QStringLiteral("info_bulle")).toString(), QStringLiteral("Vers nulle part"));
  EXPECT_EQ(lien.value(QStringLiteral("x")).toInt(), 300);
  EXPECT_EQ(lien.value(QStringLiteral("ligne")).toInt(), 7);
  EXPECT_EQ(constats.at(2).toObject().value(QStringLiteral("taille")).toInt(), 2048);
  const QJsonObject nombres = root.value(QStringLiteral("nombres")).toObject();
  EXPECT_EQ(nombres.value(QStringLiteral("erreur")).toInt(), 1);
  EXPECT_EQ(nombres.value(QStringLiteral("avertissement")).toInt(), 1);
  EXPECT_EQ(nombres.value(QStringLiteral("information")).toInt(), 1);
}

TEST(Atelivo3Verifier, BadInputExitsTwoWithAFrenchMessage) {
  TempDir tmp;
  tmp.mkdir(QStringLiteral("vide"));
  const QString tube = tmp.path() + QStringLiteral("tube");
  // A named pipe exists but is neither a folder nor a regular file. It must be reported like the
  // plain file above, without being opened.
  ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
  struct Case {
    QStringList arguments;
    // mot is text the error output must contain; %1 stands for the temporary folder's path and is
    // replaced before the comparison.
    const char* mot;
  } cases[] = {
      {{QStringLiteral("--verifier"), tmp.path() + QStringLiteral("vide")}, "pas une présentation"},
      {{QStringLiteral("--verifier"), tmp.path() + QStringLiteral("absent")}, "n’existe pas"},
      // There, but not a folder: said as the player says it (a pipe is never opened).
      {{QStringLiteral("--verifier"), tmp.write(QStringLiteral("fichier.txt"), "x")},
       "« %1fichier.txt » n’est ni le dossier d’une présentation ni son fichier descr.txt."},
      {{QStringLiteral("--verifier"), tube}, "« %1tube » n’est ni le dossier d’une présentation ni son fichier descr.txt."},
      {{QStringLiteral("--verifier")}, "attend le dossier"},
      {{QStringLiteral("--verifier"), tmp.path(), QStringLiteral("--format"), QStringLiteral("xml")}, "Format inconnu"},
  };
  for (const Case& c : cases) {
    const Execution run = atelivo3(c.arguments);
    EXPECT_EQ(run.status, kSortieIllisible) << c.arguments.join(u' ').toStdString();
    // tmp.path() ends with a separator, so "%1tube" becomes the full path that is quoted in the
    // message.
    const QString mot = QString::fromUtf8(c.mot).replace(QStringLiteral("%1"), tmp.path());
    EXPECT_TRUE(run.erreurs.contains(mot)) << run.erreurs.toStdString();
    // Only the row for an absent path may say "n’existe pas", so an existing file or pipe is never
    // reported as missing.
    if (!mot.contains(QStringLiteral("n’existe pas"))) {
      EXPECT_FALSE(run.erreurs.contains(QStringLiteral("n’existe pas"))) << run.erreurs.toStdString();
    }
    // Bad input prints nothing on standard output, only on error output.
    EXPECT_TRUE(run.sortie.isEmpty());
  }
}

TEST(Atelivo3Verifier, HelpIsFrenchAndOpensNoWindow) {
  const Execution run = atelivo3({QStringLiteral("--help")});
  EXPECT_EQ(run.status, 0);
  // The help must name the check option with its argument and describe the exit codes.
  EXPECT_TRUE(run.sortie.contains(QStringLiteral("--verifier DOSSIER"))) << run.sortie.toStdString();
  EXPECT_TRUE(run.sortie.contains(QStringLiteral("Code de sortie")));
}

// The demo shipped with the programs checks clean: its two program links name, on purpose,
// programs that no computer has, and a program that is not part of the presentation depends on
// the computer that plays it: they are only worth knowing.
TEST(Atelivo3Verifier, DemoChecksClean) {
  // programFolder() ends with "/", so this is the demo folder next to the built programs.
  const QString demo = programFolder() + QStringLiteral("demo");
  const Execution run = atelivo3({QStringLiteral("--verifier"), demo, QStringLiteral("--format"), QStringLiteral("json")});
  // No errors and no warnings gives kSortieSansProbleme, even though the demo still has
  // information findings.
  EXPECT_EQ(run.status, kSortieSansProbleme) << run.erreurs.toStdString() << run.sortie.toStdString();
  const QJsonObject root = QJsonDocument::fromJson(run.sortie.toUtf8()).object();
  const QJsonObject nombres = root.value(QStringLiteral("nombres")).toObject();
  EXPECT_EQ(nombres.value(QStringLiteral("erreur")).toInt(-1), 0) << run.sortie.toStdString();
  EXPECT_EQ(nombres.value(QStringLiteral("avertissement")).toInt(-1), 0) << run.sortie.toStdString();
  QStringList programmes;
  // Only the program-link findings are collected, in report order; other information findings are
  // allowed and ignored.
  for (const QJsonValue& v : root.value(QStringLiteral("constats")).toArray()) {
    const QJsonObject c = v.toObject();
    if (c.value(QStringLiteral("code")).toString() != QStringLiteral("programme-de-l-ordinateur")) continue;
    EXPECT_EQ(c.value(QStringLiteral("gravite")).toString(), QStringLiteral("information"));
    EXPECT_EQ(c.value(QStringLiteral("page")).toString(), QStringLiteral("liens.dat"));
    programmes << c.value(QStringLiteral("message")).toString();
  }
  // Both messages, in this order: one link names only a program, and the other has a command with
  // an argument, which the message quotes whole.
  EXPECT_EQ(programmes,
            (QStringList{QStringLiteral("Le programme « calculatrice » est introuvable sur cet ordinateur : vérifiez sur les "
                                        "ordinateurs des élèves."),
                         QStringLiteral("Le programme « bloc-notes » (commande « bloc-notes notice.txt ») est introuvable sur cet "
                                        "ordinateur : vérifiez sur les ordinateurs des élèves.")}));

  const Execution texte = atelivo3({QStringLiteral("--verifier"), demo});
  EXPECT_EQ(texte.status, kSortieSansProbleme) << texte.sortie.toStdString();
  // The text form shows these findings as information lines. The information count after
  // "avertissement, " is left open.
  EXPECT_TRUE(texte.sortie.contains(QStringLiteral("  [information] lien application (ligne "))) << texte.sortie.toStdString();
  EXPECT_TRUE(texte.sortie.contains(QStringLiteral("\nRésultat : 0 erreur, 0 avertissement, "))) << texte.sortie.toStdString();
}

}  // namespace
