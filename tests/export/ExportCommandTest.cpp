/*
 * Tests the web export command, first by checking how lit_commande reads the arguments, then by
 * running a copy of the built editor on the fixture's presentation. The exit status tells what was
 * exported: 0 when everything was exported, 1 when a missing file was left out, and 2 when nothing
 * was exported. The summary is written to standard output, and progress and reasons are written to
 * standard error.
 */
#include "ExportFixture.h"

#include "check/Atelivo3Process.h"
#include "check/CheckCommand.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

// Runs a copy of the built editor placed in the fixture's program folder (so that it finds the
// web player of that folder), without a display.
Execution atelivo3(const ExportFixture& f, const QStringList& arguments) {
  // The editor is copied only if the fixture's folder does not hold it yet, so repeated runs in
  // one test reuse the same copy.
  const QString programme = f.tmp.path() + QStringLiteral("atelivo3");
  if (!QFileInfo::exists(programme)) QFile::copy(programFolder() + QStringLiteral("atelivo3"), programme);
  return atelivo3_programme(programme, arguments);
}

}  // namespace

TEST(LitCommandeExport, ReadsTheExportOption) {
  const CheckCommand bon = lit_commande({u8("atelivo3"), u8("--exporter-web"), u8("demo"), u8("demo_web")});
  EXPECT_EQ(bon.action, CheckCommand::Action::ExporterWeb);
  EXPECT_EQ(bon.dossier, u8("demo"));
  EXPECT_EQ(bon.fichier, u8("demo_web"));
  // Each case must be refused with a message: the destination is missing, an unknown option
  // follows, a second export is asked, or the export is mixed with --verifier or --format.
  const QStringList fautes[] = {
      {u8("atelivo3"), u8("--exporter-web"), u8("demo")},
      {u8("atelivo3"), u8("--exporter-web"), u8("demo"), u8("--help-moi")},
      {u8("atelivo3"), u8("--exporter-web"), u8("a"), u8("b"), u8("--exporter-web"), u8("c"), u8("d")},
      {u8("atelivo3"), u8("--exporter-web"), u8("a"), u8("b"), u8("--verifier"), u8("a")},
      {u8("atelivo3"), u8("--exporter-web"), u8("a"), u8("b"), u8("--format"), u8("json")},
  };
  for (const QStringList& arguments : fautes) {
    const CheckCommand command = lit_commande(arguments);
    EXPECT_EQ(command.action, CheckCommand::Action::Erreur) << arguments.join(u' ').toStdString();
    EXPECT_FALSE(command.erreur.isEmpty());
  }
  EXPECT_TRUE(aide_commande().contains(u8("--exporter-web DOSSIER DESTINATION")));
}

TEST(Atelivo3ExporterWeb, ExitStatusSaysWhatWasExported) {
  ExportFixture f;
  f.ecrit();
  // Everything exported: 0, the summary on standard output, the progress on standard error.
  Execution run = atelivo3(f, {u8("--exporter-web"), f.dossier, f.destination});
  EXPECT_EQ(run.status, 0) << run.erreurs.toStdString();
  EXPECT_TRUE(run.sortie.contains(u8("est exportée"))) << run.sortie.toStdString();
  EXPECT_TRUE(run.erreurs.contains(u8("vignette/chat.png")));
  EXPECT_TRUE(QFileInfo(f.destination + u8("/presentation.js")).isFile());

  // Exported without a missing file: 1, the file named.
  f.supprime(QStringLiteral("vignette/chat.png"));
  run = atelivo3(f, {u8("--exporter-web"), f.dossier, f.destination});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.sortie.contains(u8("chat.png"))) << run.sortie.toStdString();

  // Nothing exported: 2, a French reason on standard error.
  const struct {
    QStringList arguments;
    const char* raison;
  } rien[] = {
      {{u8("--exporter-web"), f.tmp.path() + u8("nulle-part"), f.destination}, "n’existe pas"},
      {{u8("--exporter-web"), f.dossier, f.dossier + u8("web")}, "à l’intérieur de la présentation"},
      {{u8("--exporter-web"), f.dossier, f.tmp.path() + u8("_ressources")}, "d’autres fichiers"},
      {{u8("--exporter-web"), f.dossier}, "attend le dossier"},
  };
  for (const auto& c : rien) {
    run = atelivo3(f, c.arguments);
    EXPECT_EQ(run.status, 2) << c.raison;
    EXPECT_TRUE(run.erreurs.contains(u8(c.raison))) << run.erreurs.toStdString();
    // When nothing is exported, standard output stays empty and the reason appears only on
    // standard error.
    EXPECT_TRUE(run.sortie.isEmpty());
  }
}
