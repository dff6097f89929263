#include "FakeEnvironment.h"

#include "core/Record.h"
#include "core/TextFiles.h"
#include "editor/shell/ProjectActions.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

QString projet(const QString& titre, const QString& dossier) {
  return QStringLiteral("[TYPE]projet|[TITRE_PRESENTATION]") + titre + QStringLiteral("|[DOSSIER_PRESENTATION]") +
         dossier + QStringLiteral("|[COULEUR_ARRIERE_PLAN] 255|");
}

// Opening sets the shared folders and takes descr.txt as it is; closing forgets the record but
// not the folders; each says so once.
TEST(Project, OpeningSetsTheFoldersAndClosingForgetsTheRecordOnly) {
  TempDir dir;
  Dossiers dossiers = dossiers_programme(dir.path());
  Project p(dossiers);
  QSignalSpy opened(&p, &Project::opened), changed(&p, &Project::changed), closed(&p, &Project::closed);
  EXPECT_FALSE(p.ouvert());

  p.ouvre(projet(QStringLiteral("Ma classe"), QStringLiteral("classe")));
  EXPECT_TRUE(p.ouvert());
  EXPECT_EQ(p.titre(), QStringLiteral("Ma classe"));
  EXPECT_EQ(p.couleur(), QColor(255, 0, 0));
  EXPECT_EQ(dossiers.presentation, dir.path() + QStringLiteral("classe/"));
  EXPECT_EQ(dossiers.scenario, dir.path() + QStringLiteral("classe/scenario/"));
  EXPECT_EQ(&p.dossiers(), &dossiers);

  p.remplace(projet(QStringLiteral("  "), QStringLiteral("classe")));
  EXPECT_FALSE(p.ouvert()) << "a blank title counts as no project";
  p.ferme();
  EXPECT_TRUE(p.enreg().isEmpty());
  EXPECT_TRUE(p.titre().isEmpty());
  EXPECT_EQ(dossiers.presentation, dir.path() + QStringLiteral("classe/"));
  EXPECT_EQ(opened.count(), 1);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(closed.count(), 1);
}

// descr.txt counts as changed when it differs from the one read or written, or appears in a
// folder whose description was never read; closing forgets the one read.
TEST(Project, DescriptionChangesAreSeenAgainstTheOneReadOrWritten) {
  TempDir dir;
  const QString classe = dir.mkdir(QStringLiteral("classe"));
  const QString autre = dir.mkdir(QStringLiteral("autre"));
  dir.write(QStringLiteral("classe/descr.txt"), "[TYPE]projet|\r\n");
  Dossiers dossiers = dossiers_programme(dir.path());
  Project p(dossiers);
  p.ouvre(projet(QStringLiteral("Ma classe"), QStringLiteral("classe")));

  EXPECT_FALSE(p.descr_change(classe));
  EXPECT_FALSE(p.descr_change(autre)) << "no description there, none expected";
  dir.write(QStringLiteral("classe/descr.txt"), "[TYPE]projet|[TITRE_PRESENTATION]Autre main|\r\n");
  dir.write(QStringLiteral("autre/descr.txt"), "[TYPE]projet|\r\n");
  EXPECT_TRUE(p.descr_change(classe));
  EXPECT_TRUE(p.descr_change(autre));
  p.retient_descr(classe);
  EXPECT_FALSE(p.descr_change(classe));
  p.ferme();
  EXPECT_TRUE(p.descr_change(classe)) << "once closed, no description is expected anywhere";
}

// The project actions driven alone through the environment.
class ProjectActionsAlone : public ::testing::Test {
 protected:
  ProjectActionsAlone() : env_(dir_.path()), commandes_(env_) {}

  // A presentation folder with its descr.txt naming the folder stored.
  QString presentation(const QString& dossier, const QString& dossierStocke, const QString& titre) {
    const QString chemin = dir_.mkdir(dossier);
    ecrit_lignes(chemin + QStringLiteral("descr.txt"), {projet(titre, dossierStocke)});
    return chemin;
  }

  TempDir dir_;
  FakeEnvironment env_;
  ProjectActions commandes_;
};

// A folder of the recent list: it opens under its own name, or says why not and leaves the
// open project as it was.
TEST_F(ProjectActionsAlone, AFolderOpensUnderItsOwnNameOrSaysWhyNot) {
  TempDir ailleurs;
  const QString copie = presentation(QStringLiteral("copie"), QStringLiteral("original"), QStringLiteral("Copie"));
  const QString sansDossier = presentation(QStringLiteral("vide"), QStringLiteral(" "), QStringLiteral("Vide"));
  const QString dehors = ailleurs.mkdir(QStringLiteral("dehors"));
  ecrit_lignes(dehors + QStringLiteral("descr.txt"), {projet(QStringLiteral("Dehors"), QStringLiteral("dehors"))});
  const struct {
    const char* cas;
    QString dossier;
    bool message;
  } cas[] = {
      {"gone", dir_.path() + QStringLiteral("parti/"), false},
      {"no folder named", sansDossier, true},
      {"outside the program folder", dehors, true},
  };
  env_.projet().ouvre(projet(QStringLiteral("Avant"), QStringLiteral("avant")));
  for (const auto& c : cas) {
    env_.messages.clear();
    commandes_.ouvre_dossier(c.dossier);
    EXPECT_EQ(env_.projet().titre(), QStringLiteral("Avant")) << c.cas;
    EXPECT_EQ(env_.messages.size(), c.message ? 1 : 0) << c.cas;
  }

  commandes_.ouvre_dossier(copie);
  EXPECT_EQ(lit_champ(QStringLiteral("[DOSSIER_PRESENTATION]"), env_.projet().enreg()), QStringLiteral("copie"));
  EXPECT_EQ(env_.contexte().dossiers.presentation, copie);
}

// Modifying keeps the folder whatever the dialog answers, writes descr.txt and the settings, and
// asks nothing when the save question is cancelled.
TEST_F(ProjectActionsAlone, ModifyingKeepsTheFolderAndStopsAtACancelledSave) {
  const QString classe = presentation(QStringLiteral("classe"), QStringLiteral("classe"), QStringLiteral("Ma classe"));
  env_.projet().ouvre(projet(QStringLiteral("Ma classe"), QStringLiteral("classe")));
  QStringList demandes;
  env_.dialogues().projet = [&demandes](const QString& e) {
    demandes << e;
    return projet(QStringLiteral("Notre classe"), QStringLiteral("ailleurs"));
  };

  env_.enregistrer = false;
  commandes_.modifier();
  EXPECT_TRUE(demandes.isEmpty());
  EXPECT_EQ(env_.projet().titre(), QStringLiteral("Ma classe"));

  env_.enregistrer = true;
  commandes_.modifier();
  ASSERT_EQ(demandes.size(), 1);
  const QString attendu = projet(QStringLiteral("Notre classe"), QStringLiteral("classe"));
  EXPECT_EQ(env_.projet().enreg(), attendu);
  EXPECT_EQ(lit_lignes(classe + QStringLiteral("descr.txt")), QStringList{attendu});
  EXPECT_EQ(env_.ecrituresParametres, 1);
  EXPECT_TRUE(env_.messages.isEmpty());
}

}  // namespace
