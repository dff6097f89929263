#include "ObjectsFixture.h"

#include "../dialogs/DialogDriver.h"
#include "editor/dialogs/Aspect_Bouton.h"
#include "editor/dialogs/LinkDialogs.h"
#include "editor/shell/LinkActions.h"

#include <QFileInfo>

using Objet = PageDocument::Objet;

using LinkActionsTest = ObjectsTest;

namespace {

// Each link command: its menu entry, its kind, and the model it keeps ("" for none).
struct Commande {
  const char* menu;
  const char* type;
  const char* modele;
};

const Commande kCommandes[] = {
    {"m_lien_texte", "lien texte", "LIEN_TEXTE"},
    {"m_lien_vignette", "lien vignette", "LIEN_VIGNETTE"},
    {"m_lien_video", "lien vidéo", "LIEN_VIDEO"},
    {"m_lien_son", "lien son", "LIEN_SON"},
    {"m_lien_Application", "lien application", "LIEN_APPLICATION"},
    {"m_lien_Document", "lien document", "LIEN_DOCUMENT"},
    {"m_lien_Web", "lien web", "LIEN_WEB"},
    {"m_lien_terminer", "lien sortie", "LIEN_SORTIE"},
    {"m_lien_page", "lien page", ""},
};

// The answer of a link dialog: the record with a tooltip and a frame of shape 0, 80 by 60.
QString reponse(const QString& enreg) {
  QString r = ecrit_champ(cle::kInfoBulle, enreg, "Suite");
  r = ecrit_champ(cle::kBtnFormeCadre, r, " 0");
  r = ecrit_champ(cle::kBtnLargeur, r, " 80");
  return ecrit_champ(cle::kBtnHauteur, r, " 60");
}

}  // namespace

// Every kind: a cancel adds nothing and keeps the slot free; a confirmation takes the slot in one
// step and keeps the kind's model without the link's own fields.
TEST_F(LinkActionsTest, EachKindStartsFromItsDefaultAndKeepsItsModel) {
  ouvre_page();
  int attendus = 0;
  for (const Commande& c : kCommandes) {
    SCOPED_TRACE(c.type);
    const QString type = QString::fromUtf8(c.type);
    // The end link has no dialog of its own: the aspect dialog edits it.
    Fake& dialogue = type == genre::kLienSortie ? aspectBouton_ : lien_;
    const int slot = doc().bouton_libre();

    dialogue.reponses.push_back({});
    action(c.menu)->trigger();
    ASSERT_FALSE(dialogue.requetes.isEmpty());
    EXPECT_EQ(dialogue.requetes.last(), enreg_defaut(type));
    EXPECT_EQ(doc().bouton_libre(), slot);
    EXPECT_EQ(pas(), attendus);
    EXPECT_FALSE(QFileInfo::exists(dir_.path() + defaut(QString::fromLatin1(c.modele) + ".TXT")) && *c.modele);

    dialogue.reponses.push_back(reponse(enreg_defaut(type)));
    action(c.menu)->trigger();
    EXPECT_EQ(pas(), ++attendus);
    ASSERT_TRUE(doc().bouton(slot).present);
    EXPECT_EQ(doc().bouton(slot).enreg, reponse(enreg_defaut(type)));
    EXPECT_TRUE(fond()->bouton_affiche(slot));
    if (*c.modele) {
      EXPECT_EQ(modele(c.modele), cp1252_lines({enreg_modele(reponse(enreg_defaut(type)))}));
    }
  }
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + defaut("LIEN_PAGE.TXT")));
  // The models are what the next link of each kind starts from; a page link always starts anew.
  for (const Commande& c : kCommandes) {
    const QString type = QString::fromUtf8(c.type);
    Fake& dialogue = type == genre::kLienSortie ? aspectBouton_ : lien_;
    action(c.menu)->trigger();
    EXPECT_EQ(dialogue.requetes.last(), *c.modele ? enreg_modele(reponse(enreg_defaut(type))) : enreg_defaut(type))
        << c.type;
  }
}

// Every kind of new link is selected as a click would select it, its readouts shown, and the
// arrow keys move it rather than the object selected before.
TEST_F(LinkActionsTest, ANewLinkIsSelectedAndTheArrowsMoveIt) {
  ouvre_page();
  for (const Commande& c : kCommandes) {
    SCOPED_TRACE(c.type);
    const QString type = QString::fromUtf8(c.type);
    Fake& dialogue = type == genre::kLienSortie ? aspectBouton_ : lien_;
    const int slot = doc().bouton_libre();
    dialogue.reponses.push_back(ecrit_champ(cle::kBtnAspect, reponse(enreg_defaut(type)), "cadre"));
    action(c.menu)->trigger();
    ASSERT_TRUE(doc().bouton(slot).present);
    EXPECT_EQ(fond()->selection(), std::optional<PageDocument::Cible>({Objet::Bouton, slot}));
    EXPECT_TRUE(fenetre_->barre_etat()->isVisible());
    EXPECT_EQ(fenetre_->etiq_etat(1)->text(), QStringLiteral("80x60"));
    EXPECT_EQ(fenetre_->etiq_etat(2)->text(), QStringLiteral("Zone sensible (lien)"));
    EXPECT_EQ(fenetre_->focusWidget(), fond());
    const int x = lit_entier_champ(cle::kBtnX, doc().bouton(slot).enreg);
    QTest::keyClick(fond(), Qt::Key_Right);
    EXPECT_EQ(lit_entier_champ(cle::kBtnX, doc().bouton(slot).enreg), x + 1);
  }
}

TEST_F(LinkActionsTest, ANewLinkTakesThePlaceAndStyleOfThePagesOwnObject) {
  const QString zone = record("texte", {{"[FICHIER_TEXTE]", "a.txt"}, {"[X]", " 31"}, {"[Y]", " 32"}, {"[LARGEUR]", " 33"},
                                        {"[HAUTEUR]", " 34"}, {"[POLICE]", "Times New Roman"}, {"[GRAS]", " 1"},
                                        {"[ITALIQUE]", " 1"}, {"[TAILLE]", " 18"}, {"[ALIGNEMENT]", " 2"},
                                        {"[COULEUR]", " 255"}, {"[OMBRE]", " 0"}, {"[OMBRE_COULEUR]", " 7"}});
  const QString image = record("vignette", {{"[FICHIER_VIGNETTE]", "a.jpg"}, {"[X]", " 41"}, {"[Y]", " 42"},
                                            {"[LARGEUR]", " 43"}, {"[HAUTEUR]", " 44"}, {"[RAPPORT]", " 0.977"}});
  const QString film = record("vidéo", {{"[FICHIER_VIDEO]", "a.mp4"}, {"[X]", " 51"}, {"[Y]", " 52"},
                                        {"[LARGEUR]", " 53"}, {"[HAUTEUR]", " 54"}, {"[RAPPORT]", " 0.981"}});
  ouvre_page({zone, image, film});
  action("m_lien_texte")->trigger();
  action("m_lien_vignette")->trigger();
  action("m_lien_video")->trigger();
  ASSERT_EQ(lien_.requetes.size(), 3);
  EXPECT_EQ(lien_.requetes[0],
            record("lien texte", {{"[X]", " 31"}, {"[Y]", " 32"}, {"[LARGEUR]", " 33"}, {"[HAUTEUR]", " 34"},
                                  {"[POLICE]", "Times New Roman"}, {"[GRAS]", " 1"}, {"[ITALIQUE]", " 1"},
                                  {"[TAILLE]", " 18"}, {"[ALIGNEMENT]", " 2"}, {"[COULEUR]", " 255"},
                                  {"[OMBRE]", " 0"}, {"[OMBRE_COULEUR]", " 7"}}));
  EXPECT_EQ(lien_.requetes[1], record("lien vignette", {{"[X]", " 41"}, {"[Y]", " 42"}, {"[LARGEUR]", " 43"},
                                                        {"[HAUTEUR]", " 44"}, {"[RAPPORT]", " 0.977"}}));
  EXPECT_EQ(lien_.requetes[2], record("lien vidéo", {{"[X]", " 51"}, {"[Y]", " 52"}, {"[LARGEUR]", " 53"},
                                                     {"[HAUTEUR]", " 54"}, {"[RAPPORT]", " 0.981"}}));

  // Without the object, the model's place stays (the file name of the object is not copied).
  ecrit_modele_brut("LIEN_VIGNETTE", cp1252_lines({record("lien vignette", {{"[X]", " 7"}})}));
  menu_sur(fond()->vignette_image());
  action("Mc_supprimer")->trigger();
  action("m_lien_vignette")->trigger();
  EXPECT_EQ(lien_.requetes.last(), record("lien vignette", {{"[X]", " 7"}}));
  EXPECT_EQ(pas(), 1);
}

TEST_F(LinkActionsTest, OddFrameShapesMakeANewButtonSquare) {
  const struct {
    const char* forme;
    const char* largeur;
  } cas[] = {{" 0", " 80"}, {" 1", " 60"}, {" 2", " 80"}, {" 3", " 60"},  {" 4", " 80"},
             {" 5", " 60"}, {" 9", " 60"}, {"3.7", " 60"}, {"abc", " 80"}, {"-1", " 60"}, {"-2", " 80"}};
  for (const auto& c : cas) {
    QString r = ecrit_champ(cle::kBtnFormeCadre, enreg_defaut("lien page"), c.forme);
    r = ecrit_champ(cle::kBtnLargeur, r, " 80");
    r = ecrit_champ(cle::kBtnHauteur, r, " 60");
    EXPECT_EQ(lit_champ(cle::kBtnLargeur, LinkActions::regle_carre(r)), QString::fromLatin1(c.largeur)) << c.forme;
  }

  // Through the command: a circle of 80 by 60 is stored 60 by 60; modified later it keeps 80.
  ouvre_page();
  QString cercle = ecrit_champ(cle::kBtnFormeCadre, reponse(enreg_defaut("lien page")), " 3");
  lien_.reponses.push_back(cercle);
  action("m_lien_page")->trigger();
  EXPECT_EQ(lit_champ(cle::kBtnLargeur, doc().bouton(0).enreg), QStringLiteral(" 60"));
  lien_.reponses.push_back(ecrit_champ(cle::kBtnLargeur, doc().bouton(0).enreg, " 80"));
  menu_sur(fond()->prend_bouton(0));
  action("Mc_Modifier")->trigger();
  EXPECT_EQ(lit_champ(cle::kBtnLargeur, doc().bouton(0).enreg), QStringLiteral(" 80"));
  EXPECT_EQ(pas(), 2);
}

TEST_F(LinkActionsTest, ModifyOpensTheKindsDialogWithoutModelAndOneStep) {
  const QString sortie = record("lien sortie", {{"[BTN_ASPECT]", "invisible"}});
  const QString son = record("lien son", {{"[BTN_ASPECT]", "invisible"}, {"[FICHIER_SON]", "a.wav"},
                                          {"[BTN_X]", " 200"}});
  ouvre_page({sortie, son});
  // The end link: the aspect dialog alone.
  aspectBouton_.reponses.push_back(ecrit_champ(cle::kBtnAspect, sortie, "cadre"));
  menu_sur(fond()->prend_bouton(0));
  action("Mc_Modifier")->trigger();
  EXPECT_EQ(aspectBouton_.requetes, QStringList{sortie});
  EXPECT_TRUE(lien_.requetes.isEmpty());
  EXPECT_EQ(lit_champ(cle::kBtnAspect, doc().bouton(0).enreg), QStringLiteral("cadre"));
  // Another kind: its link dialog; a cancel or an unchanged record adds no step.
  lien_.reponses.push_back({});
  lien_.reponses.push_back(son);
  lien_.reponses.push_back(ecrit_champ(cle::kFichierSon, son, "b.wav"));
  for (int i = 0; i < 3; ++i) {
    menu_sur(fond()->prend_bouton(1));
    action("Mc_Modifier")->trigger();
  }
  EXPECT_EQ(lien_.requetes, (QStringList{son, son, son}));
  EXPECT_EQ(lit_champ(cle::kFichierSon, doc().bouton(1).enreg), QStringLiteral("b.wav"));
  EXPECT_EQ(pas(), 2);
  for (const char* nom : {"LIEN_SON", "LIEN_SORTIE"})
    EXPECT_FALSE(QFileInfo::exists(dir_.path() + defaut(QString::fromLatin1(nom) + ".TXT"))) << nom;
  doc().pile()->undo();
  EXPECT_EQ(doc().bouton(1).enreg, son);
}

// A new link's dialog closed with its close box cancels, as a new page's or project's does:
// nothing is added and no model is written. On a link already on the page it hands the record
// back unchanged. The real dialogs answer here.
TEST_F(LinkActionsTest, TheCloseBoxOfANewLinksDialogCancels) {
  const QString existant = record("lien son", {{"[FICHIER_SON]", "bip.wav"}});
  ouvre_page({existant});
  EditorDialogs& d = fenetre_->dialogues;
  d.aspect_bouton = [this](const QString& e, LinkRequest r) {
    return Aspect_Bouton::demande(e, fenetre_->contexte(), fenetre_.get(), r);
  };
  d.lien = [this](const QString& e, LinkRequest r) {
    const RecordDialog aspect = [this](const QString& a) {
      return fenetre_->dialogues.aspect_bouton(a, LinkRequest::Existing);
    };
    return LinkDialogs::demande(e, fenetre_->contexte(), LinkDialogSeams{aspect, {}, {}, r}, fenetre_.get());
  };
  const auto ferme = [](QWidget* w) { w->close(); };
  const struct {
    const char* menu;
    const char* dialogue;
    const char* modele;
  } cases[] = {
      {"m_lien_son", "Lien_son", "LIEN_SON"},       {"m_lien_texte", "Lien_Texte", "LIEN_TEXTE"},
      {"m_lien_page", "Lien_page", nullptr},        {"m_lien_Web", "Lien_Web", "LIEN_WEB"},
      {"m_lien_terminer", "Aspect_Bouton", "LIEN_SORTIE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu);
    DialogDriver::whenShown(QString::fromUtf8(c.dialogue), ferme);
    action(c.menu)->trigger();
    EXPECT_EQ(pas(), 0);
    EXPECT_FALSE(doc().bouton(1).present);
    if (c.modele) {
      EXPECT_FALSE(QFileInfo::exists(dir_.path() + defaut(QString::fromUtf8(c.modele) + QStringLiteral(".TXT"))));
    }
  }
  EXPECT_TRUE(messages_.empty());

  // Inside a new link's dialog, the button aspect dialog's close box keeps the look; the link
  // confirmed then is added.
  DialogDriver::whenShown(QStringLiteral("Lien_son"), [](QWidget* lien) {
    DialogDriver::whenShown(QStringLiteral("Aspect_Bouton"), [](QWidget* w) { w->close(); });
    DialogDriver::click(lien, "btn_aspect");
    EXPECT_TRUE(lien->isVisible());
    DialogDriver::click(lien, "btn_ok");
  });
  action("m_lien_son")->trigger();
  EXPECT_EQ(pas(), 1);
  EXPECT_EQ(doc().bouton(1).enreg, enreg_defaut("lien son"));

  // "&Modifier" on the link of the page: closed, the record stays as it is.
  menu_sur(fond()->prend_bouton(0));
  DialogDriver::whenShown(QStringLiteral("Lien_son"), ferme);
  action("Mc_Modifier")->trigger();
  EXPECT_EQ(doc().bouton(0).enreg, existant);
  EXPECT_EQ(pas(), 1);
}

// The main window's own wiring: a new link's dialog, or the button aspect dialog alone on a new
// end-of-presentation link, is told it is new, so its close box adds nothing.
TEST_F(LinkActionsTest, TheWindowTellsANewLinksDialogItIsNew) {
  ecrit_page("depart.dat", QStringList{page_vide()});
  ouvre();
  const auto ferme = [](QWidget* w) { w->close(); };
  const struct {
    const char* menu;
    const char* dialogue;
  } cases[] = {{"m_lien_son", "Lien_son"}, {"m_lien_page", "Lien_page"}, {"m_lien_terminer", "Aspect_Bouton"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu);
    DialogDriver::whenShown(QString::fromUtf8(c.dialogue), ferme);
    action(c.menu)->trigger();
    EXPECT_EQ(pas(), 0);
    EXPECT_FALSE(doc().bouton(0).present);
  }
}

TEST_F(LinkActionsTest, ACancelledLinkLeavesItsSlotToTheNextOne) {
  ouvre_page({record("lien page", {{"[BTN_X]", " 5"}}), record("lien page", {{"[BTN_X]", " 300"}})});
  menu_sur(fond()->prend_bouton(0));
  action("Mc_supprimer")->trigger();
  lien_.reponses.push_back({});
  action("m_lien_son")->trigger();
  EXPECT_FALSE(doc().bouton(0).present);
  EXPECT_FALSE(fond()->bouton_affiche(0));
  EXPECT_EQ(doc().nb_slots(), 2);
  lien_.reponses.push_back(enreg_defaut("lien son"));
  action("m_lien_son")->trigger();
  EXPECT_EQ(lit_champ(cle::kType, doc().bouton(0).enreg), QStringLiteral("lien son"));
  EXPECT_EQ(doc().nb_slots(), 2);
  lien_.reponses.push_back(enreg_defaut("lien son"));
  action("m_lien_son")->trigger();
  EXPECT_EQ(doc().nb_slots(), 3);
  EXPECT_EQ(pas(), 3);
}
