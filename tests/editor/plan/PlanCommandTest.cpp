/*
 * Tests the "--plan DOSSIER FICHIER" command. lit_commande parses the arguments into a
 * CheckCommand, and running atelivo3 saves the map of a presentation as an SVG or PNG file.
 */
#include "PlanFixture.h"
#include "check/CheckCommand.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImageReader>

// Only a folder followed by one .svg or .png file, in either letter case, parses as Plan. A
// missing or other extension, a repeated --plan, or --plan combined with --verifier or --format is
// an error.
TEST(LitCommandePlan, ReadsTheFolderAndThePictureFile) {
  using A = CheckCommand::Action;
  const QString plan = QStringLiteral("--plan");
  struct Case {
    QStringList arguments;
    A action;
    QString fichier;
  } cases[] = {
      {{plan, "demo", "plan.svg"}, A::Plan, "plan.svg"},
      {{"-platform", "offscreen", plan, "demo", "Plan.PNG"}, A::Plan, "Plan.PNG"},
      {{plan, "demo"}, A::Erreur, {}},
      {{plan, "demo", "--format", "json"}, A::Erreur, {}},
      {{plan, "demo", "plan.jpg"}, A::Erreur, {}},
      {{plan, "demo", "plan"}, A::Erreur, {}},
      {{plan, "demo", "a.svg", plan, "demo", "b.svg"}, A::Erreur, {}},
      {{plan, "demo", "a.svg", "--verifier", "demo"}, A::Erreur, {}},
      {{plan, "demo", "a.svg", "--format", "json"}, A::Erreur, {}},
  };
  for (const Case& c : cases) {
    // The program name is put first, as it would be in argv.
    const CheckCommand command = lit_commande(QStringList{QStringLiteral("atelivo3")} + c.arguments);
    const std::string what = c.arguments.join(u' ').toStdString();
    EXPECT_EQ(command.action, c.action) << what;
    // An error message is set exactly when the action is Erreur.
    EXPECT_EQ(command.action == A::Erreur, !command.erreur.isEmpty()) << what;
    if (c.action != A::Plan) continue;
    EXPECT_EQ(command.dossier, QStringLiteral("demo")) << what;
    EXPECT_EQ(command.fichier, c.fichier) << what;
  }
  EXPECT_TRUE(aide_commande().contains(QStringLiteral("--plan DOSSIER FICHIER")));
}

// The map saved without a display; bad input exits 2 with a French message and writes nothing.
TEST(Atelivo3Plan, SavesTheMapOrExitsTwo) {
  PresentationFixture fx;
  fx.ecrit();
  const QString png = fx.tmp.path() + QStringLiteral("plan.png");
  const Execution ok = atelivo3({QStringLiteral("--plan"), fx.dossier, png});
  EXPECT_EQ(ok.status, 0) << ok.erreurs.toStdString();
  EXPECT_TRUE(ok.sortie.contains(QStringLiteral("Plan enregistré"))) << ok.sortie.toStdString();
  // The image is written and readable, with a valid size.
  EXPECT_TRUE(QImageReader(png).size().isValid());

  struct Case {
    QString dossier;
    QString fichier;
    const char* message;
  } cases[] = {
      {fx.tmp.path(), fx.tmp.path() + QStringLiteral("a.svg"), "n’est pas une présentation"},
      {fx.dossier, fx.tmp.path() + QStringLiteral("absent/b.svg"), "ne peut pas être écrit"},
      {fx.dossier, fx.tmp.path() + QStringLiteral("c.gif"), "SVG ou en PNG"},
  };
  for (const Case& c : cases) {
    const Execution run = atelivo3({QStringLiteral("--plan"), c.dossier, c.fichier});
    EXPECT_EQ(run.status, kSortieIllisible) << c.fichier.toStdString();
    EXPECT_TRUE(run.erreurs.contains(QString::fromUtf8(c.message))) << run.erreurs.toStdString();
    EXPECT_TRUE(run.sortie.isEmpty());
    // No file is created on failure.
    EXPECT_FALSE(QFileInfo::exists(c.fichier));
  }
}
