#include "EditorFixture.h"

#include "core/ProgramCommand.h"
#include "media/Canal.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

class MainWindow : public EditorTest {};

TEST_F(MainWindow, MenusHaveTheirCaptionsKeysAndStartStates) {
  start();
  const struct {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool enabled;
    bool visible;
  } table[] = {
      {"m_projet", "&Fichier", "", true, true},
      {"m_projet_nouveau", "Créer un nouveau &projet", "", true, true},
      {"m_projet_ouvrir", "Ouvrir un projet &existant", "", true, true},
      {"m_projet_modifier", "Modifier le projet", "", false, true},
      {"m_projet_verifier", "&Vérifier la présentation…", "F7", false, true},
      {"m_projet_exporter_web", "Exporter pour le &Web…", "", false, true},
      {"m_ecran_nouveau", "&Créer une nouvelle page écran", "", false, true},
      {"m_ecran_ouvrir", "&Ouvrir une page écran existante", "", false, true},
      {"m_ecran_enregistrer", "&Enregistrer la page écran", "Ctrl+S", false, true},
      {"m_ecran_tester", "&Tester à partir de cette page", "F5", false, true},
      {"m_ecran_tester_depart", "Tester depuis la page de départ", "Shift+F5", false, true},  // in no menu
      {"M_FichierRecent_1", "1", "", false, false},  // a hidden action reads as disabled
      {"M_FichierRecent_4", "4", "", false, false},
      {"m_quitter", "&Quitter", "", true, true},
      {"m_objet", "&Objets sur la page", "", false, true},
      {"m_objet_titre", "Ajouter un &titre", "", true, true},
      {"m_objet_texte", "Ajouter une zone de te&xte", "", true, true},
      {"m_objet_vignette", "Ajouter une image en &vignette", "", true, true},
      {"m_objet_video", "Ajouter une vi&déo en vignette", "", true, true},
      {"m_objet_son", "Jouer un &son", "", true, true},
      {"m_liens", "Liens sur la page", "", false, true},
      {"m_lien_texte", "Lien pour afficher une zone de texte", "", true, true},
      {"m_lien_vignette", "Lien pour afficher un image en vignette", "", true, true},
      {"m_lien_video", "Lien pour afficher une vidéo en vignette", "", true, true},
      {"m_lien_son", "Lien pour jouer un son", "", true, true},
      {"m_lien_Application", "Lien pour lancer une application", "", true, true},
      {"m_lien_Document", "Lien vers un fichier de type connu (.pdf, .htm, .doc, etc.)", "", true, true},
      {"m_lien_Web", "Lien vers un site Web (http://...)", "", true, true},
      {"m_lien_terminer", "Lien pour terminer la présentation", "", true, true},
      {"m_lien_page", "Lien vers une nouvelle page", "", true, true},
      {"M_Edition", "&Edition", "", false, true},
      {"M_EditionAnnuler", "Annuler", "Ctrl+Z", false, true},
      {"M_EditionRetablir", "Rétablir", "Ctrl+Y", false, true},
      {"M_EditionCopierTout", "Copier toute la p&age", "Ctrl+C", true, true},
      {"M_EditionCopierLiens", "Co&pier uniquement les liens", "", true, true},
      {"M_EditionColler", "Co&ller", "Ctrl+V", false, true},
      {"m_aide", "?", "", true, true},
      {"m_personnaliser", "Per&sonnalisation du programme", "", true, true},
      {"m_documentation", "&Documentation du logiciel", "", true, true},
      {"m_a_propos", "A &propos...", "", true, true},
      {"Mc_Modifier", "&Modifier", "", true, true},
      {"mc_proprietes", "&Propriétés", "", true, true},
      {"Mc_supprimer", "&Supprimer", "", true, true},
      {"mc_ouvrir", "&Ouvrir la page liée", "", false, true},
  };
  for (const auto& row : table) {
    const QString name = QString::fromLatin1(row.name);
    QMenu* m = fenetre_->menu(name);
    QAction* a = m ? m->menuAction() : fenetre_->action(name);
    ASSERT_NE(a, nullptr) << row.name;
    EXPECT_EQ(a->text(), QString::fromUtf8(row.caption)) << row.name;
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut))) << row.name;
    EXPECT_EQ(a->isEnabled(), row.enabled) << row.name;
    EXPECT_EQ(a->isVisible(), row.visible) << row.name;
  }
  // The bar holds the five menus in order; the context menu is not in it.
  QStringList bar;
  for (QAction* a : fenetre_->menuBar()->actions()) bar << a->objectName();
  EXPECT_EQ(bar, QStringList({"m_projet", "m_objet", "m_liens", "M_Edition", "m_aide"}));
  // The file menu in order, separators included.
  QStringList fichier;
  for (QAction* a : fenetre_->menu("m_projet")->actions()) fichier << (a->objectName().isEmpty() ? "-" : a->objectName());
  EXPECT_EQ(fichier, QStringList({"m_projet_nouveau", "m_projet_ouvrir", "m_projet_modifier", "m_projet_verifier",
                                  "m_projet_exporter_web", "-",
                                  "m_ecran_nouveau",
                                  "m_ecran_ouvrir", "m_ecran_enregistrer", "m_ecran_tester", "M_FichierRecent_0", "M_FichierRecent_1",
                                  "M_FichierRecent_2", "M_FichierRecent_3", "M_FichierRecent_4", "-", "m_quitter"}));
}

TEST_F(MainWindow, FirstRunInAnEmptyProgramFolder) {
  start();
  EXPECT_TRUE(QFileInfo(dir_.path() + defaut()).isDir());
  EXPECT_EQ(fenetre_->windowTitle(), QStringLiteral("Editeur Scenova V.3"));
  EXPECT_TRUE(fenetre_->isVisible());
  EXPECT_FALSE(fenetre_->fond()->isVisible());
  EXPECT_FALSE(fenetre_->barre_etat()->isVisible());
  EXPECT_EQ(fenetre_->nb_boutons(), QStringLiteral("0"));
  EXPECT_EQ(fenetre_->contexte().parametres, enreg_defaut(QStringLiteral("défaut")));
  EXPECT_EQ(fenetre_->zone()->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_TRUE(messages_.empty());
  // Nothing is written into the defaults folder until asked; the media drivers are set.
  EXPECT_TRUE(QDir(dir_.path() + defaut()).isEmpty());
  EXPECT_EQ(lit_pilote_mci(QStringLiteral("MPEGVideo")), QStringLiteral("mciqtz.drv"));
  EXPECT_EQ(lit_pilote_mci(QStringLiteral("avivideo")), QStringLiteral("mciavi.drv"));
}

TEST_F(MainWindow, ADefaultsFolderThatCannotBeMadeIsReportedAndStartGoesOn) {
  dir_.write("_ressources", "a file where the folder should be");
  start();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].icon, QMessageBox::Warning);
  EXPECT_EQ(messages_[0].titre, QStringLiteral("Problème !"));
  EXPECT_TRUE(messages_[0].texte.endsWith(
      QStringLiteral("\nUne erreur est survenue lors de la tentative de création de :\n") + dir_.path() + defaut()));
  EXPECT_TRUE(fenetre_->isVisible());
  EXPECT_TRUE(action("m_projet_nouveau")->isVisible());
}

TEST_F(MainWindow, MajMenusFollowsProjectAndPage) {
  start();
  const char* const projectEntries[] = {"m_projet_modifier", "m_projet_verifier", "m_projet_exporter_web",
                                        "m_ecran_nouveau", "m_ecran_ouvrir"};
  const char* const pageEntries[] = {"m_ecran_enregistrer", "m_ecran_tester", "m_ecran_tester_depart", "m_objet",
                                     "m_liens", "M_Edition"};
  const struct {
    const char* name;
    const char* titre;
    const char* page;
    const char* caption;
    bool project;
    bool page_;
  } states[] = {
      {"no project", "", "", "SCENOVA - Editeur de liens V 3.3", false, false},
      {"blank title", "  ", "", "SCENOVA - Editeur de liens V 3.3", false, false},
      {"project", "Ma classe", "", "SCENOVA - Editeur de liens V 3.3 - [Ma classe]", true, false},
      {"project and page", "Ma classe", "[TYPE]page|[FICHIER_PAGE]depart.dat|",
       "SCENOVA - Editeur de liens V 3.3 - [Ma classe (depart.dat)]", true, true},
  };
  for (const auto& s : states) {
    fenetre_->set_titre_projet(QString::fromUtf8(s.titre));
    fenetre_->set_enreg_page(QString::fromUtf8(s.page));
    fenetre_->maj_menus();
    EXPECT_EQ(fenetre_->windowTitle(), QString::fromUtf8(s.caption)) << s.name;
    for (const char* e : projectEntries) {
      QMenu* m = fenetre_->menu(e);
      EXPECT_EQ((m ? m->menuAction() : action(e))->isEnabled(), s.project) << s.name << " " << e;
    }
    for (const char* e : pageEntries) {
      QMenu* m = fenetre_->menu(e);
      EXPECT_EQ((m ? m->menuAction() : action(e))->isEnabled(), s.page_) << s.name << " " << e;
    }
  }

  // With a page, a single object can be added only while the page has none shown.
  const struct {
    const char* objet;
    const char* menu;
  } uniques[] = {{"titre", "m_objet_titre"},
                 {"texte", "m_objet_texte"},
                 {"vignette", "m_objet_vignette"},
                 {"vidéo", "m_objet_video"},
                 {"son", "m_objet_son"}};
  for (const auto& u : uniques) {
    PageDocument::Cible cible;
    ASSERT_TRUE(PageDocument::cible_du_type(QString::fromUtf8(u.objet), &cible));
    fenetre_->document().pose(cible, QStringLiteral("[TYPE]") + QString::fromUtf8(u.objet) + u'|');
    fenetre_->maj_menus();
    for (const auto& other : uniques) EXPECT_EQ(action(other.menu)->isEnabled(), other.menu != u.menu) << u.objet;
    fenetre_->document().retire(cible);
    fenetre_->maj_menus();
    EXPECT_TRUE(action(u.menu)->isEnabled()) << u.objet;
  }
  fenetre_->document().marque_enregistre();
}

TEST_F(MainWindow, StatusBarSitsAtTheBottomAndThePageIsCentredAboveIt) {
  start();
  fenetre_->showNormal();
  fenetre_->barre_etat()->show();
  fenetre_->fond()->resize(640, 480);
  const struct {
    QSize client;
    QPoint fond;
  } cases[] = {{{1000, 700}, {180, 101}}, {{500, 400}, {-70, -50}}};
  for (const auto& c : cases) {
    fenetre_->zone()->resize(c.client);
    QWidget* bar = fenetre_->barre_etat();
    const int h = bar->height();
    EXPECT_EQ(bar->geometry(), QRect(0, c.client.height() - h, c.client.width(), h));
    EXPECT_EQ(fenetre_->fond()->pos(), QPoint(c.fond.x(), (c.client.height() - 480 - h) / 2));
  }
  // The three readouts, side by side, their widths from the window's design.
  EXPECT_EQ(fenetre_->etiq_etat(0)->width(), 69);
  EXPECT_EQ(fenetre_->etiq_etat(1)->geometry().left(), 69);
  EXPECT_EQ(fenetre_->etiq_etat(2)->width(), 209);
  // A press on the bar hides it.
  QTest::mouseClick(fenetre_->barre_etat(), Qt::LeftButton);
  EXPECT_FALSE(fenetre_->barre_etat()->isVisible());
}

// The start shows no page: the canvas is made once the window has been painted, under the
// status bar; whatever needs it sooner has it made at once, and it shows what the document holds.
TEST_F(MainWindow, TheCanvasIsMadeAfterTheFirstPaintUnderTheStatusBar) {
  start();
  QWidget* zone = fenetre_->zone();
  EXPECT_EQ(zone->findChild<PageCanvas*>(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre_.get()));
  zone->repaint();
  QApplication::processEvents();
  PageCanvas* canvas = zone->findChild<PageCanvas*>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(fenetre_->fond(), canvas);
  EXPECT_FALSE(canvas->isVisible());
  const QObjectList children = zone->children();
  EXPECT_LT(children.indexOf(canvas), children.indexOf(fenetre_->barre_etat()));
  QApplication::processEvents();
  EXPECT_EQ(zone->findChildren<PageCanvas*>().size(), 1);
}

TEST_F(MainWindow, APageGivenBeforeTheFirstPaintIsOnTheCanvas) {
  start();
  fenetre_->set_titre_projet(QStringLiteral("Ma classe"));
  fenetre_->set_enreg_page(record(QStringLiteral("page"), {{"[FICHIER_PAGE]", "depart.dat"},
                                                           {"[ASPECT_PAGE]", "vide"},
                                                           {"[LARGEUR]", " 640"},
                                                           {"[HAUTEUR]", " 480"},
                                                           {"[COULEUR_FOND]", " 255"}}));
  PageCanvas* canvas = fenetre_->fond();
  EXPECT_TRUE(canvas->isVisible());
  EXPECT_EQ(canvas->size(), QSize(640, 480));
  EXPECT_EQ(canvas->couleur(), QColor(255, 0, 0));
  const QObjectList children = fenetre_->zone()->children();
  EXPECT_LT(children.indexOf(canvas), children.indexOf(fenetre_->barre_etat()));
  fenetre_->document().marque_enregistre();
}

TEST_F(MainWindow, DocumentationAboutAndClosing) {
  start();
  action("m_documentation")->trigger();
  EXPECT_EQ(documents_, QStringList({dir_.path() + "_ressources/documentation/accueil.htm"}));

  action("m_a_propos")->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].icon, QMessageBox::Information);
  EXPECT_EQ(messages_[0].titre, QStringLiteral("Scenova3 - Editeur de liens V 3.3 - 10/2016"));
  EXPECT_EQ(messages_[0].texte.count(u'\n'), 2);
  EXPECT_TRUE(messages_[0].texte.startsWith(QStringLiteral("Version ") + version_programmes() + u' '));

  // Quitting closes the window without writing the settings.
  action("m_quitter")->trigger();
  EXPECT_FALSE(fenetre_->isVisible());
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + defaut("defaut.txt")));
}

}  // namespace
