#include "../shell/FakeEnvironment.h"

#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/shell/LinkActions.h"
#include "editor/shell/ObjectActions.h"

#include <QDir>
#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

using Objet = PageDocument::Objet;

// The object and link actions driven alone, on a new page "cours.dat", through an environment
// that records what the canvas was shown.
class ActionsAlone : public ::testing::Test {
 protected:
  ActionsAlone() : env_(dir_.path()), objets_(env_), liens_(env_) {
    QDir().mkpath(env_.contexte().dossiers.defaut);
    env_.document().nouvelle(ecrit_champ(cle::kFichierPage, enreg_defaut(genre::kPage), QStringLiteral("cours.dat")));
  }

  TempDir dir_;
  FakeEnvironment env_;
  ObjectActions objets_;
  LinkActions liens_;
};

// A format dialog previews on the canvas from the record it starts on, and the canvas shows the
// document again once it closes, confirmed or cancelled; only a confirmation is an undo step.
TEST_F(ActionsAlone, AFormatDialogPreviewsAndAlwaysHandsTheCanvasBack) {
  const struct {
    Objet objet;
    bool confirme;
  } cas[] = {{Objet::Titre, false}, {Objet::Titre, true}, {Objet::Texte, false}, {Objet::Texte, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.objet) * 10 + c.confirme);
    env_.apercus.clear();
    env_.remontres.clear();
    const int pas = env_.document().pile()->count();
    QString depart;
    const FormatDialog dialogue = [&](const QString& enreg, const Apercu& apercu) {
      depart = enreg;
      const QString change = ecrit_champ(cle::kCouleur, enreg, QStringLiteral(" 255"));
      apercu(change);
      return c.confirme ? change : QString();
    };
    (c.objet == Objet::Titre ? env_.dialogues().titre_forme : env_.dialogues().texte_forme) = dialogue;
    if (c.objet == Objet::Titre) objets_.ajoute_titre();
    else objets_.ajoute_texte();

    ASSERT_EQ(env_.apercus.size(), 2u);
    EXPECT_EQ(env_.apercus[0].enreg, depart);
    EXPECT_EQ(lit_champ(cle::kCouleur, env_.apercus[1].enreg), QStringLiteral(" 255"));
    for (const auto& a : env_.apercus) EXPECT_EQ(a.objet, c.objet);
    EXPECT_EQ(env_.remontres, std::vector<Objet>{c.objet});
    EXPECT_EQ(env_.document().unique(c.objet).present, c.confirme);
    EXPECT_EQ(env_.document().pile()->count(), pas + (c.confirme ? 1 : 0));
  }
  EXPECT_EQ(lit_champ(cle::kLigneTitre, env_.document().unique(Objet::Titre).enreg), QStringLiteral("cours"));
}

// The dialog of a new link is told so; a link being modified never is.
TEST_F(ActionsAlone, OnlyANewLinksDialogSeesTheNewLinkMark) {
  QList<bool> marques;
  QStringList reponses = {QString(), QStringLiteral("confirme"), QStringLiteral("confirme")};
  env_.dialogues().lien = [&](const QString& enreg, LinkRequest demande) {
    marques << (demande == LinkRequest::New);
    return reponses.takeFirst().isEmpty() ? QString() : ecrit_champ(cle::kInfoBulle, enreg, QStringLiteral("Suite"));
  };
  liens_.ajoute(genre::kLienWeb);
  EXPECT_EQ(env_.document().bouton_libre(), 0) << "a cancel keeps the slot free";
  liens_.ajoute(genre::kLienWeb);
  ASSERT_TRUE(env_.document().bouton(0).present);
  liens_.modifie(0);
  EXPECT_EQ(marques, (QList<bool>{true, true, false}));
  EXPECT_TRUE(env_.messages.isEmpty());
}

}  // namespace
