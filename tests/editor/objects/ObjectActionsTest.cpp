#include "ObjectsFixture.h"

#include "editor/shell/CanvasOverlay.h"
#include "widgets/Fonts.h"

#include <QFileInfo>

using Objet = PageDocument::Objet;

namespace {

// One single object kind driven through its add, modify and delete commands.
struct Genre {
  const char* menu;       // the add entry
  const char* objetMenu;  // what the context menu names it
  Objet objet;
  // The field an answer marks, and queues of a confirming answer with that mark and of a cancel.
  QString champ;
  std::function<void(ObjectsTest&, const QString& marque)> confirme;
  std::function<void(ObjectsTest&)> annule;
};

}  // namespace

class ObjectActionsTest : public ObjectsTest {
 protected:
  QWidget* controle(Objet o) const { return fond()->controle({o, -1}); }

  std::vector<Genre> genres() {
    const auto format = [](std::deque<Format> ObjectsTest::*queue, const char* champ) {
      return [queue, champ](ObjectsTest& t, const QString& marque) {
        (t.*queue).push_back(confirme({{champ, marque}}));
      };
    };
    const auto annule_format = [](std::deque<Format> ObjectsTest::*queue) {
      // A cancel after a live change: the dialog previews, then hands back nothing.
      return [queue](ObjectsTest& t) {
        (t.*queue).push_back([](const QString& enreg, const Apercu& apercu) {
          apercu(ecrit_champ(QStringLiteral("[X]"), enreg, QStringLiteral(" 300")));
          return QString();
        });
      };
    };
    const auto choix = [](Fake ObjectsTest::*fake) {
      return [fake](ObjectsTest& t, const QString& marque) {
        (t.*fake).reponses.push_back(QStringLiteral("[FICHIER]") + marque + QStringLiteral("|[RAPPORT]2|"));
      };
    };
    const auto annule_choix = [](Fake ObjectsTest::*fake) {
      return [fake](ObjectsTest& t) { (t.*fake).reponses.push_back(QString()); };
    };
    return {
        {"m_objet_titre", "titre", Objet::Titre, cle::kLigneTitre, format(&ObjectActionsTest::titreReponses_, "[LIGNE_TITRE]"),
         annule_format(&ObjectActionsTest::titreReponses_)},
        {"m_objet_texte", "texte", Objet::Texte, cle::kPolice, format(&ObjectActionsTest::texteReponses_, "[POLICE]"),
         annule_format(&ObjectActionsTest::texteReponses_)},
        {"m_objet_vignette", "vignette", Objet::Vignette, cle::kFichierVignette, choix(&ObjectActionsTest::image_),
         annule_choix(&ObjectActionsTest::image_)},
        {"m_objet_video", "vidéo", Objet::Video, cle::kFichierVideo, choix(&ObjectActionsTest::video_),
         annule_choix(&ObjectActionsTest::video_)},
        {"m_objet_son", "son", Objet::Son, cle::kFichierSon, choix(&ObjectActionsTest::son_),
         annule_choix(&ObjectActionsTest::son_)},
    };
  }
};

// Every single object: a cancelled add leaves nothing; each confirmed add, change and deletion is
// one undo step; the add entry follows the object; undoing everything gives the saved page back.
TEST_F(ObjectActionsTest, EachObjectIsAddedModifiedAndDeletedInOneUndoStepEach) {
  ouvre_page();
  for (const Genre& g : genres()) {
    SCOPED_TRACE(g.objetMenu);
    const int avant = pas();
    QAction* ajoute = action(g.menu);
    ASSERT_TRUE(ajoute->isEnabled());

    g.annule(*this);
    ajoute->trigger();
    EXPECT_EQ(pas(), avant);
    EXPECT_FALSE(doc().unique(g.objet).present);
    EXPECT_FALSE(controle(g.objet)->isVisible());
    EXPECT_TRUE(ajoute->isEnabled());

    g.confirme(*this, QStringLiteral("un"));
    ajoute->trigger();
    EXPECT_EQ(pas(), avant + 1);
    ASSERT_TRUE(doc().unique(g.objet).present);
    EXPECT_EQ(lit_champ(g.champ, doc().unique(g.objet).enreg), QStringLiteral("un"));
    EXPECT_TRUE(controle(g.objet)->isVisible());
    EXPECT_FALSE(ajoute->isEnabled());

    // "&Modifier": a cancel changes nothing, a confirmation is one more step.
    g.annule(*this);
    menu_sur(controle(g.objet));
    EXPECT_EQ(fenetre_->objet_menu(), QString::fromUtf8(g.objetMenu));
    action("Mc_Modifier")->trigger();
    EXPECT_EQ(pas(), avant + 1);
    EXPECT_EQ(lit_champ(g.champ, doc().unique(g.objet).enreg), QStringLiteral("un"));
    EXPECT_EQ(controle(g.objet)->x(), lit_entier_champ(cle::kX, doc().unique(g.objet).enreg));
    g.confirme(*this, QStringLiteral("deux"));
    menu_sur(controle(g.objet));
    action("Mc_Modifier")->trigger();
    EXPECT_EQ(pas(), avant + 2);
    EXPECT_EQ(lit_champ(g.champ, doc().unique(g.objet).enreg), QStringLiteral("deux"));

    menu_sur(controle(g.objet));
    action("Mc_supprimer")->trigger();
    EXPECT_EQ(pas(), avant + 3);
    EXPECT_FALSE(doc().unique(g.objet).present);
    EXPECT_FALSE(controle(g.objet)->isVisible());
    EXPECT_TRUE(ajoute->isEnabled());
    doc().pile()->undo();
    EXPECT_TRUE(controle(g.objet)->isVisible());
    EXPECT_FALSE(ajoute->isEnabled());
    doc().pile()->redo();
  }
  EXPECT_TRUE(doc().modifie());
  while (doc().pile()->canUndo()) doc().pile()->undo();
  EXPECT_FALSE(doc().modifie());
  EXPECT_EQ(doc().exporte().enregistrements(), QStringList{page_vide()});
}

// A new object is selected as a click would select it: outlined, its readouts on the status bar,
// and the arrow keys move it rather than the object selected before.
TEST_F(ObjectActionsTest, ANewObjectIsSelectedAndTheArrowsMoveIt) {
  ouvre_page();
  const QStringList noms = {"Titre", "Texte", "un", "un", "un"};
  int i = 0;
  for (const Genre& g : genres()) {
    SCOPED_TRACE(g.objetMenu);
    g.confirme(*this, QStringLiteral("un"));
    action(g.menu)->trigger();
    ASSERT_TRUE(doc().unique(g.objet).present);
    EXPECT_EQ(fond()->selection(), std::optional<PageDocument::Cible>({g.objet, -1}));
    EXPECT_EQ(fond()->reperes()->selection(), controle(g.objet)->geometry());
    EXPECT_TRUE(fenetre_->barre_etat()->isVisible());
    EXPECT_EQ(fenetre_->etiq_etat(2)->text(), noms[i++]);
    EXPECT_EQ(fenetre_->focusWidget(), fond());
    const int x = lit_entier_champ(cle::kX, doc().unique(g.objet).enreg);
    QTest::keyClick(fond(), Qt::Key_Right);
    EXPECT_EQ(lit_entier_champ(cle::kX, doc().unique(g.objet).enreg), x + 1);
  }
  // A cancelled add leaves the selection where it was.
  doc().retire({Objet::Titre, -1});
  titreReponses_.push_back([](const QString&, const Apercu&) { return QString(); });
  action("m_objet_titre")->trigger();
  EXPECT_EQ(fond()->selection(), std::optional<PageDocument::Cible>({Objet::Son, -1}));
}

TEST_F(ObjectActionsTest, ANewTitleReadsThePageNameAndIsFormattedLiveOnTheCanvas) {
  ouvre_page();
  EtiquettePage* titre = fond()->etiq_titre();
  bool vu = false;
  titreReponses_.push_back([&](const QString& enreg, const Apercu& apercu) {
    // While the dialog is open the canvas label is the preview; the document is untouched.
    EXPECT_TRUE(titre->isVisible());
    EXPECT_EQ(titre->text(), QStringLiteral("depart"));
    apercu(ecrit_champ(cle::kGras, ecrit_champ(cle::kOmbre, enreg, " 1"), " 1"));
    EXPECT_TRUE(titre->font().bold());
    EXPECT_TRUE(fond()->etiq_titre_ombre()->isVisible());
    EXPECT_FALSE(doc().unique(Objet::Titre).present);
    EXPECT_EQ(pas(), 0);
    vu = true;
    return QString();
  });
  action("m_objet_titre")->trigger();
  EXPECT_TRUE(vu);
  ASSERT_EQ(titreRequetes_.size(), 1);
  EXPECT_EQ(titreRequetes_[0], ecrit_champ(cle::kLigneTitre, enreg_defaut("titre"), "depart"));
  // Cancelled: hidden again, no model kept.
  EXPECT_FALSE(titre->isVisible());
  EXPECT_FALSE(fond()->etiq_titre_ombre()->isVisible());
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + defaut("TITRE.TXT")));

  // Confirmed: the model keeps the look without the words.
  titreReponses_.push_back(confirme({{"[LIGNE_TITRE]", "Les volcans"}, {"[GRAS]", " 1"}, {"[COULEUR]", " 255"}}));
  action("m_objet_titre")->trigger();
  const QString pose = doc().unique(Objet::Titre).enreg;
  EXPECT_EQ(lit_champ(cle::kLigneTitre, pose), QStringLiteral("Les volcans"));
  EXPECT_TRUE(titre->font().bold());
  EXPECT_EQ(modele("TITRE"), cp1252_lines({ecrit_champ(cle::kLigneTitre, pose, "")}));

  // Ctrl+Z takes the added title off, Ctrl+Y puts it back, the add entry following.
  QTest::keyClick(fenetre_.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(titre->isVisible());
  EXPECT_TRUE(action("m_objet_titre")->isEnabled());
  QTest::keyClick(fenetre_.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(titre->isVisible());
  EXPECT_FALSE(action("m_objet_titre")->isEnabled());

  // After deleting it, the next title starts from the model, with the page's name again.
  menu_sur(titre);
  action("Mc_supprimer")->trigger();
  action("m_objet_titre")->trigger();
  EXPECT_EQ(titreRequetes_.last(), ecrit_champ(cle::kLigneTitre, pose, "depart"));
}

TEST_F(ObjectActionsTest, ATextZoneShowsItsFileWhileFormattedAndKeepsAModelWithoutIt) {
  dir_.write("classe/texte/poeme.txt", "Il pleut\r\nsur la ville");
  ouvre_page();
  EtiquettePage* zone = fond()->zone_texte();
  texteReponses_.push_back([&](const QString& enreg, const Apercu& apercu) {
    EXPECT_EQ(enreg, enreg_defaut("texte"));
    EXPECT_TRUE(zone->isVisible());
    EXPECT_TRUE(zone->text().isEmpty());
    const QString avecFichier = ecrit_champ(cle::kFichierTexte, enreg, "poeme.txt");
    apercu(avecFichier);
    EXPECT_EQ(zone->text(), QStringLiteral("Il pleut\r\nsur la ville"));
    apercu(ecrit_champ(cle::kTaille, avecFichier, " 20"));
    EXPECT_EQ(zone->font(), police(QStringLiteral("Arial"), 20));
    return ecrit_champ(cle::kTaille, avecFichier, " 20");
  });
  action("m_objet_texte")->trigger();
  const QString pose = doc().unique(Objet::Texte).enreg;
  EXPECT_EQ(lit_champ(cle::kFichierTexte, pose), QStringLiteral("poeme.txt"));
  EXPECT_EQ(zone->text(), QStringLiteral("Il pleut\r\nsur la ville"));
  EXPECT_EQ(modele("TEXTE"), cp1252_lines({ecrit_champ(cle::kFichierTexte, pose, "")}));
  EXPECT_EQ(pas(), 1);

  // A modify cancelled after a change of size and place puts the zone back as it was.
  const QRect place = zone->geometry();
  texteReponses_.push_back([&](const QString& enreg, const Apercu& apercu) {
    apercu(ecrit_champ(cle::kLargeur, ecrit_champ(cle::kX, enreg, " 200"), " 90"));
    EXPECT_NE(zone->geometry(), place);
    return QString();
  });
  menu_sur(zone);
  action("Mc_Modifier")->trigger();
  EXPECT_EQ(zone->geometry(), place);
  EXPECT_EQ(pas(), 1);
  // A confirmation that changed nothing adds no step.
  texteReponses_.push_back([](const QString& enreg, const Apercu&) { return enreg; });
  menu_sur(zone);
  action("Mc_Modifier")->trigger();
  EXPECT_EQ(pas(), 1);
}

TEST_F(ObjectActionsTest, APictureChoiceAsksForTheThumbnailAndKeepsItsWidth) {
  ouvre_page();
  fenetre_->contexte().parametres = ecrit_champ(cle::kSourceImage, fenetre_->contexte().parametres, "/photos/");
  image_.reponses.push_back(QStringLiteral("[FICHIER]chat.jpg|[RAPPORT]1.333|[LARGEUR]400|[HAUTEUR]300|"
                                           "[DOSSIER_SOURCE]/vacances/|"));
  action("m_objet_vignette")->trigger();
  ASSERT_EQ(image_.requetes.size(), 1);
  EXPECT_EQ(image_.requetes[0], QStringLiteral("[FILTRE]*.jpg;*.bmp;*.gif;*.wmf|[DOSSIER_SOURCE]/photos/|"
                                               "[DOSSIER_DESTINATION]") +
                                    fenetre_->contexte().dossiers.vignette +
                                    QStringLiteral("|[RENOMME]0|[FICHIER]|[LARGEUR]0|[HAUTEUR]0|[RAPPORT]1|"));
  const QString pose = doc().unique(Objet::Vignette).enreg;
  EXPECT_EQ(pose, record("vignette", {{"[FICHIER_VIGNETTE]", "chat.jpg"}, {"[HAUTEUR]", " 120"}}));
  EXPECT_EQ(lit_champ(cle::kSourceImage, fenetre_->contexte().parametres), QStringLiteral("/vacances/"));

  // The ratio gives the height at the kept width; one that is not a positive number leaves the
  // height and ratio as they were.
  const struct {
    const char* rapport;
    const char* hauteur;
    const char* rapportGarde;
  } cas[] = {{"2", " 80", "2"},   {" 0.5", " 320", " 0.5"}, {"3", " 53", "3"},
             {"0", " 53", "3"},   {"-1.5", " 53", "3"},     {"", " 53", "3"},
             {"abc", " 53", "3"}, {".00001", " 53", "3"}};
  for (const auto& c : cas) {
    image_.reponses.push_back(QStringLiteral("[FICHIER]chien.jpg|[RAPPORT]") + QString::fromLatin1(c.rapport) +
                              QStringLiteral("|"));
    menu_sur(fond()->vignette_image());
    action("Mc_Modifier")->trigger();
    const QString r = doc().unique(Objet::Vignette).enreg;
    EXPECT_EQ(lit_champ(cle::kHauteur, r), QString::fromLatin1(c.hauteur)) << c.rapport;
    EXPECT_EQ(lit_champ(cle::kRapport, r), QString::fromLatin1(c.rapportGarde)) << c.rapport;
    EXPECT_EQ(lit_champ(cle::kLargeur, r), QStringLiteral("160"));
    // An answer without a source folder empties the remembered one.
    EXPECT_EQ(lit_champ(cle::kSourceImage, fenetre_->contexte().parametres), QString());
  }
  // The request names the current picture.
  EXPECT_EQ(lit_champ(cle::kFichier, image_.requetes.last()), QStringLiteral("chien.jpg"));
}

TEST_F(ObjectActionsTest, VideoAndSoundChoicesCarryTheirVolumes) {
  ouvre_page();
  Dossiers& d = fenetre_->contexte().dossiers;
  video_.reponses.push_back(QStringLiteral("[FICHIER]film.mp4|[RAPPORT]1.777|[VOLUME_G] 40|[VOLUME_D] 60|"
                                           "[DOSSIER_SOURCE]/films/|"));
  action("m_objet_video")->trigger();
  EXPECT_EQ(video_.requetes.value(0),
            QStringLiteral("[FILTRE]*.avi;*.mpg;*.mpeg;*.mov;*.mp4;*.mts;*.m2ts|[DOSSIER_SOURCE]|[DOSSIER_DESTINATION]") +
                d.video + QStringLiteral("|[RENOMME]0|[FICHIER]|[LARGEUR]0|[HAUTEUR]0|[RAPPORT]1|[VOLUME_G]100|[VOLUME_D]100|"));
  EXPECT_EQ(doc().unique(Objet::Video).enreg,
            record("vidéo", {{"[FICHIER_VIDEO]", "film.mp4"}, {"[HAUTEUR]", " 180"}, {"[RAPPORT]", "1.777"},
                             {"[VOLUME_G]", " 40"}, {"[VOLUME_D]", " 60"}}));
  EXPECT_EQ(lit_champ(cle::kSourceVideo, fenetre_->contexte().parametres), QStringLiteral("/films/"));

  // A sound answer that names no file adds no sound.
  son_.reponses.push_back(QStringLiteral("[FICHIER] |[VOLUME_G]100|[VOLUME_D]100|"));
  action("m_objet_son")->trigger();
  EXPECT_EQ(son_.requetes.value(0), QStringLiteral("[FILTRE]*.wav;*.mp3;*.mid|[DOSSIER_SOURCE]|[DOSSIER_DESTINATION]") +
                                        d.son + QStringLiteral("|[RENOMME]0|[FICHIER] |[VOLUME_G]100|[VOLUME_D]100|"));
  EXPECT_FALSE(doc().unique(Objet::Son).present);
  EXPECT_EQ(pas(), 1);
  son_.reponses.push_back(QStringLiteral("[FICHIER]pluie.wav|[VOLUME_G] 10|[VOLUME_D] 90|[DOSSIER_SOURCE]/sons/|"));
  action("m_objet_son")->trigger();
  EXPECT_EQ(doc().unique(Objet::Son).enreg,
            record("son", {{"[FICHIER_SON]", "pluie.wav"}, {"[VOLUME_G]", " 10"}, {"[VOLUME_D]", " 90"}}));
  EXPECT_EQ(lit_champ(cle::kSourceSon, fenetre_->contexte().parametres), QStringLiteral("/sons/"));
  EXPECT_EQ(pas(), 2);

  // Deleted and added again, the sound starts from the default record.
  menu_sur(fond()->btn_son());
  action("Mc_supprimer")->trigger();
  action("m_objet_son")->trigger();
  EXPECT_EQ(lit_champ(cle::kFichier, son_.requetes.last()), QStringLiteral(" "));
  EXPECT_EQ(lit_champ(cle::kVolumeG, son_.requetes.last()), QStringLiteral("100"));
}

namespace {

// A page with one object of each kind, each at its own place.
QStringList objets_places() {
  return {record("titre", {{"[LIGNE_TITRE]", "Bonjour"}, {"[X]", " 40"}, {"[Y]", " 30"}}),
          record("texte", {{"[FICHIER_TEXTE]", ""}, {"[X]", " 100"}, {"[Y]", " 100"}, {"[LARGEUR]", " 200"},
                           {"[HAUTEUR]", " 100"}, {"[POLICE]", "Courier New"}}),
          record("vignette", {{"[FICHIER_VIGNETTE]", "chat.bmp"}, {"[X]", " 50"}, {"[Y]", " 250"},
                              {"[LARGEUR]", " 80"}, {"[HAUTEUR]", " 60"}, {"[RAPPORT]", "1.333"}}),
          record("vidéo", {{"[FICHIER_VIDEO]", "film.mp4"}, {"[X]", " 400"}, {"[Y]", " 250"}}),
          record("son", {{"[FICHIER_SON]", "pluie.wav"}, {"[X]", " 600"}, {"[Y]", " 10"}}),
          record("lien page", {{"[BTN_ASPECT]", "invisible"}, {"[FICHIER_PAGE]", "suite.dat"}, {"[BTN_X]", " 300"},
                               {"[BTN_Y]", " 200"}, {"[BTN_LARGEUR]", " 120"}, {"[BTN_HAUTEUR]", " 60"}}),
          record("lien web", {{"[BTN_ASPECT]", "symbole"}, {"[INFO_BULLE]", "L'école & nous"}, {"[BTN_X]", " 300"},
                              {"[BTN_Y]", " 300"}})};
}

// The size and position dialog's answer: the frame moved to (1, 2) and made 30 x 40.
QString place_ailleurs(const QString& demande) {
  QString r = ecrit_champ(cle::kX, demande, " 1");
  r = ecrit_champ(cle::kY, r, " 2");
  r = ecrit_champ(cle::kLargeur, r, " 30");
  return ecrit_champ(cle::kHauteur, r, " 40");
}

}  // namespace

// "Position et taille…" of the context menu places every kind of object with the size and
// position dialog: a text zone, picture or video as the link record that shows the same object,
// any other object as a frame of its size on the canvas. Each takes the new place, and the new
// size where it can be resized, in one step; a cancel changes nothing.
TEST_F(ObjectActionsTest, PositionAndSizeOfTheContextMenuPlacesEveryKind) {
  ouvre_page(objets_places());
  QStringList demandes;
  bool annule = false;
  fenetre_->dialogues.positionner = [&](const QString& demande) {
    demandes << demande;
    return annule ? QString() : place_ailleurs(demande);
  };
  const struct {
    const char* what;
    PageDocument::Cible cible;
    const char* typeDemande;
    bool taille;  // the object takes the new size
  } cases[] = {
      {"title", {Objet::Titre, -1}, "lien vignette", false},
      {"text zone", {Objet::Texte, -1}, "lien texte", true},
      {"picture", {Objet::Vignette, -1}, "lien vignette", true},
      {"video", {Objet::Video, -1}, "lien vidéo", true},
      {"sound", {Objet::Son, -1}, "lien vignette", false},
      {"invisible link", {Objet::Bouton, 0}, "lien vignette", true},
      {"symbol link", {Objet::Bouton, 1}, "lien vignette", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString avant = doc().etat(c.cible).enreg;
    const QRect zone = fond()->zone(c.cible);
    const bool lien = c.cible.objet == Objet::Bouton;
    const int etapes = pas();
    for (bool cancel : {true, false}) {
      annule = cancel;
      demandes.clear();
      menu_sur(fond()->controle(c.cible));
      ASSERT_TRUE(action("mc_positionner")->isEnabled());
      action("mc_positionner")->trigger();
      ASSERT_EQ(demandes.size(), 1);
    }
    const QString demande = demandes.first();
    EXPECT_EQ(lit_champ(cle::kType, demande), QString::fromUtf8(c.typeDemande));
    // The dialog opens on the object's place and the size it shows.
    EXPECT_EQ(lit_entier_champ(cle::kX, demande), zone.x());
    EXPECT_EQ(lit_entier_champ(cle::kY, demande), zone.y());
    EXPECT_EQ(lit_entier_champ(cle::kLargeur, demande), zone.width());
    EXPECT_EQ(lit_entier_champ(cle::kHauteur, demande), zone.height());
    const QString apres = doc().etat(c.cible).enreg;
    EXPECT_EQ(lit_champ(cle::kType, apres), lit_champ(cle::kType, avant));
    EXPECT_EQ(lit_champ(lien ? cle::kBtnX : cle::kX, apres), QStringLiteral(" 1"));
    EXPECT_EQ(lit_champ(lien ? cle::kBtnY : cle::kY, apres), QStringLiteral(" 2"));
    EXPECT_EQ(fond()->zone(c.cible).topLeft(), QPoint(1, 2));
    EXPECT_EQ(fond()->zone(c.cible).size() == QSize(30, 40), c.taille);
    EXPECT_EQ(pas(), etapes + 1);
    // Nothing else of the record changed.
    QString attendu = avant;
    using Cles = QList<const QString*>;
    const Cles places = lien ? Cles{&cle::kBtnX, &cle::kBtnY, &cle::kBtnLargeur, &cle::kBtnHauteur}
                             : Cles{&cle::kX, &cle::kY, &cle::kLargeur, &cle::kHauteur};
    for (const QString* cle : places)
      if (a_champ(*cle, avant)) attendu = ecrit_champ(*cle, attendu, lit_champ(*cle, apres));
    EXPECT_EQ(apres, attendu);
  }
  // Beside the page and on its background there is nothing to place.
  menu_sur(fenetre_->zone());
  EXPECT_FALSE(action("mc_positionner")->isEnabled());
  menu_sur(fond(), {600, 450});
  EXPECT_FALSE(action("mc_positionner")->isEnabled());
}

// "Objets sur la page › Position et taille" lists every object of the page, even one the mouse
// cannot reach off the page, and opens the same dialog on it; the object is then selected. One
// wholly off the page opens at the nearest place on the page, which "Ok" alone keeps.
TEST_F(ObjectActionsTest, PositionAndSizeOfTheObjectsMenuListsEveryObject) {
  QStringList objets = objets_places();
  objets[5] = ecrit_champ(cle::kBtnX, objets[5], " 900");  // the page link off the page
  ouvre_page(objets);
  QStringList demandes;
  fenetre_->dialogues.positionner = [&](const QString& demande) {
    demandes << demande;
    return demande;
  };
  QMenu* objet = fenetre_->menu(QStringLiteral("m_objet"));
  QMenu* positions = fenetre_->menu(QStringLiteral("m_objet_positionner"));
  ASSERT_NE(positions, nullptr);
  emit objet->aboutToShow();
  QStringList legendes;
  for (QAction* a : positions->actions()) legendes << a->text();
  EXPECT_EQ(legendes, QStringList({"&Titre", "Zone de te&xte", "Image en &vignette", "&Son", "Vi&déo en vignette",
                                   "&1 - Lien vers une page « suite.dat »",
                                   "&2 - Lien vers un site Web « L'école && nous »"}));
  EXPECT_TRUE(positions->menuAction()->isEnabled());
  positions->actions().at(5)->trigger();
  ASSERT_EQ(demandes.size(), 1);
  EXPECT_EQ(lit_champ(cle::kX, demandes.first()), QStringLiteral(" 520"));  // 640 - 120
  EXPECT_EQ(lit_champ(cle::kY, demandes.first()), QStringLiteral(" 200"));
  EXPECT_EQ(lit_champ(cle::kBtnX, doc().bouton(0).enreg), QStringLiteral(" 520"));
  EXPECT_EQ(fond()->aspect_bouton(0).zone, QRect(520, 200, 120, 60));
  EXPECT_EQ(fond()->selection(), std::optional<PageDocument::Cible>({Objet::Bouton, 0}));
  EXPECT_EQ(pas(), 1);
  // An object on the page, even in part, opens where it is; "Ok" alone changes nothing.
  emit objet->aboutToShow();
  positions->actions().at(4)->trigger();  // the video, 400 + 320 wide on a page of 640
  EXPECT_EQ(lit_champ(cle::kX, demandes.last()), QStringLiteral(" 400"));
  EXPECT_EQ(pas(), 1);

  // A page without objects has nothing to list.
  while (!fond()->ordre_tabulation().isEmpty()) doc().retire(fond()->ordre_tabulation().first());
  emit objet->aboutToShow();
  EXPECT_TRUE(positions->actions().isEmpty());
  EXPECT_FALSE(positions->menuAction()->isEnabled());
}

TEST_F(ObjectActionsTest, PropertiesEditTheRecordOfWhatTheMenuConcerns) {
  const QString titre = record("titre", {{"[LIGNE_TITRE]", "Bonjour"}});
  const QString lien = record("lien page", {{"[BTN_ASPECT]", "invisible"}, {"[FICHIER_PAGE]", "b.dat"}});
  ouvre_page({titre, lien});

  // A title: the record out, the answer in as one step; "Fermer" (empty) changes nothing.
  proprietes_.reponses.push_back({});
  menu_sur(fond()->etiq_titre());
  action("mc_proprietes")->trigger();
  EXPECT_EQ(proprietes_.requetes.value(0), titre);
  EXPECT_EQ(pas(), 0);
  proprietes_.reponses.push_back(ecrit_champ(cle::kX, titre, " 222"));
  menu_sur(fond()->etiq_titre());
  action("mc_proprietes")->trigger();
  EXPECT_EQ(fond()->etiq_titre()->x(), 222);
  EXPECT_EQ(pas(), 1);

  // A link button, even one whose kind was changed by hand: properties, then deletion.
  const QString inconnu = ecrit_champ(cle::kType, lien, "lien inconnu");
  proprietes_.reponses.push_back(inconnu);
  menu_sur(fond()->prend_bouton(0));
  action("mc_proprietes")->trigger();
  EXPECT_EQ(doc().bouton(0).enreg, inconnu);
  menu_sur(fond()->prend_bouton(0));
  action("Mc_Modifier")->trigger();
  EXPECT_TRUE(lien_.requetes.isEmpty());
  action("Mc_supprimer")->trigger();
  EXPECT_FALSE(doc().bouton(0).present);
  EXPECT_EQ(pas(), 3);

  // The page background.
  const QString grande = ecrit_champ(cle::kLargeur, page_vide(), " 800");
  proprietes_.reponses.push_back(grande);
  menu_sur(fond(), {600, 400});
  action("mc_proprietes")->trigger();
  EXPECT_EQ(doc().page(), grande);
  EXPECT_EQ(fond()->width(), 800);
  EXPECT_EQ(pas(), 4);
}

TEST_F(ObjectActionsTest, PropertiesBesideThePageRewriteTheProjectButNeverItsFolder) {
  ouvre_page();
  const QString projetAvant = fenetre_->enreg_projet();
  QString reponse = ecrit_champ(cle::kTitrePresentation, projetAvant, "Les saisons");
  reponse = ecrit_champ(cle::kDossierPresentation, reponse, "ailleurs");
  reponse = ecrit_champ(cle::kCouleurArrierePlan, reponse, " 255");
  proprietes_.reponses.push_back(reponse);
  fenetre_->menu_contextuel(QStringLiteral("page"), -1, {0, 0});
  fenetre_->menu(QStringLiteral("Mc1"))->hide();
  action("mc_proprietes")->trigger();
  const QString attendu = ecrit_champ(cle::kDossierPresentation, reponse, "classe");
  EXPECT_EQ(proprietes_.requetes.value(0), projetAvant);
  EXPECT_EQ(fenetre_->enreg_projet(), attendu);
  EXPECT_EQ(dir_.read("classe/descr.txt"), cp1252_lines({attendu}));
  EXPECT_TRUE(fenetre_->windowTitle().contains(QStringLiteral("[Les saisons (depart.dat)]")));
  EXPECT_EQ(fenetre_->zone()->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_FALSE(doc().modifie());

  // A title emptied would leave the window without a project while its page is open: refused.
  proprietes_.reponses.push_back(ecrit_champ(cle::kTitrePresentation, attendu, "  "));
  action("mc_proprietes")->trigger();
  EXPECT_EQ(fenetre_->enreg_projet(), attendu);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].texte.startsWith(QStringLiteral("Le titre de la présentation ne peut pas être vide")));
  EXPECT_EQ(dir_.read("classe/descr.txt"), cp1252_lines({attendu}));
}

TEST_F(ObjectActionsTest, ModifyBesideThePageIsTheProjectCommandWhereTheSettingsOfferIt) {
  ouvre_page();
  const auto modifie_projet = [this] {
    fenetre_->menu_contextuel(QStringLiteral("page"), -1, {0, 0});
    fenetre_->menu(QStringLiteral("Mc1"))->hide();
    action("Mc_Modifier")->trigger();
  };
  modifie_projet();
  EXPECT_EQ(projetRequests_, QStringList{fenetre_->enreg_projet()});
  // A teacher who took "Modifier un projet" away takes it from the context menu too.
  ecrit_lignes(dir_.path() + defaut("defaut.txt"),
               {ecrit_champ(cle::kModifierProjet, enreg_defaut(QStringLiteral("défaut")), QStringLiteral("0"))});
  fenetre_->charge_parametres();
  modifie_projet();
  EXPECT_EQ(projetRequests_.size(), 1);
}

TEST_F(ObjectActionsTest, CommandsWhoseDialogIsMissingDoNothing) {
  ouvre_page({record("titre", {{"[LIGNE_TITRE]", "Bonjour"}}), record("lien page", {})});
  EditorDialogs& d = fenetre_->dialogues;
  d.titre_forme = nullptr;
  d.texte_forme = nullptr;
  d.proprietes = nullptr;
  d.aspect_bouton = nullptr;
  d.lien = nullptr;
  d.selection_image = nullptr;
  d.selection_video = nullptr;
  d.selection_son = nullptr;
  for (const char* menu : {"m_objet_texte", "m_objet_vignette", "m_objet_video", "m_objet_son", "m_lien_texte",
                           "m_lien_page", "m_lien_terminer", "m_lien_Web"})
    action(menu)->trigger();
  for (QWidget* w : {static_cast<QWidget*>(fond()->etiq_titre()), static_cast<QWidget*>(fond()->prend_bouton(0))}) {
    menu_sur(w);
    action("Mc_Modifier")->trigger();
    action("mc_proprietes")->trigger();
  }
  EXPECT_EQ(pas(), 0);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ObjectActionsTest, AModelThatCannotBeWrittenIsSaidAndTheTitleStays) {
  ouvre_page();
  // The defaults folder replaced by a file: no model can be written in it.
  const QString dossier = dir_.path() + defaut();
  QDir(dossier).removeRecursively();
  dir_.write(QStringLiteral("_ressources/defaut"), "x");
  titreReponses_.push_back(confirme({{"[LIGNE_TITRE]", "Bonjour"}}));
  action("m_objet_titre")->trigger();
  EXPECT_TRUE(doc().unique(Objet::Titre).present);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].texte.startsWith(QStringLiteral("Le modèle « TITRE.TXT » n'a pas pu être enregistré")));
}
