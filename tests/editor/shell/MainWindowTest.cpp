/*
 * Drives the editor's main window through the EditorTest fixture. start() builds the window in a
 * temporary program folder. The tests then read its menus, title, status bar, canvas and scroll
 * area, while the messages and documents it produces are collected in messages_ and documents_.
 * Most tests set a project title and a page record first, since maj_menus and the canvas read
 * both. Tests that change the document call marque_enregistre before they end.
 */
#include "EditorFixture.h"

#include "core/ProgramCommand.h"
#include "media/Canal.h"
#include "page/EtiquettePage.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// The fixture adds only a page-record builder; each test calls start() itself before it uses
// fenetre_.
class MainWindow : public EditorTest {
 protected:
  // A plain page record of that size.
  static QString page(int largeur, int hauteur) {
    // Sizes are written with a leading space like every number field here, e.g. page(640, 480)
    // gives " 640" and " 480"; file name, aspect and background colour are the same for every
    // call.
    return record(QStringLiteral("page"), {{"[FICHIER_PAGE]", "depart.dat"},
                                           {"[ASPECT_PAGE]", "vide"},
                                           {"[LARGEUR]", QStringLiteral(" %1").arg(largeur)},
                                           {"[HAUTEUR]", QStringLiteral(" %1").arg(hauteur)},
                                           {"[COULEUR_FOND]", " 255"}});
  }
};

// The access key of a caption ("&&" is a plain "&"), lower case; null when it has none.
QChar cle_acces(const QString& texte) {
  // The bound stops one before the end, so texte[i + 1] is always valid and a trailing lone "&"
  // yields no key.
  for (int i = 0; i + 1 < texte.size(); ++i) {
    if (texte[i] != u'&') continue;
    // A doubled ampersand is a literal character: both are skipped so the second is not taken as a
    // marker, e.g. "a && b" yields null while "A &propos" yields 'p'.
    if (texte[i + 1] == u'&') {
      ++i;
      continue;
    }
    // The first single ampersand decides, lowered so that "&Web" and "&web" count as the same key.
    return texte[i + 1].toLower();
  }
  // A default QChar is null, which verifie below counts as an entry without key.
  return {};
}

// Each row names either a menu or an action; a menu is judged by its menuAction, which carries the
// caption and enabled state shown in its parent.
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
      {"m_projet_ouvrir", "Ouvrir un projet e&xistant", "", true, true},
      {"m_projet_modifier", "&Modifier le projet", "", false, true},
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
      {"m_objet_positionner", "&Position et taille", "", true, true},
      {"m_liens", "&Liens sur la page", "", false, true},
      {"m_lien_texte", "Lien pour afficher une zone de te&xte", "", true, true},
      {"m_lien_vignette", "Lien pour afficher un image en &vignette", "", true, true},
      {"m_lien_video", "Lien pour afficher une vi&déo en vignette", "", true, true},
      {"m_lien_son", "Lien pour jouer un &son", "", true, true},
      {"m_lien_Application", "Lien pour lancer une &application", "", true, true},
      {"m_lien_Document", "Lien vers un &fichier de type connu (.pdf, .htm, .doc, etc.)", "", true, true},
      {"m_lien_Web", "Lien vers un site &Web (http://...)", "", true, true},
      {"m_lien_terminer", "Lien pour &terminer la présentation", "", true, true},
      {"m_lien_page", "Lien vers une nouvelle &page", "", true, true},
      {"M_Edition", "&Edition", "", false, true},
      {"M_EditionAnnuler", "A&nnuler", "Ctrl+Z", false, true},
      {"M_EditionRetablir", "&Rétablir", "Ctrl+Y", false, true},
      {"M_EditionCopierTout", "Copier toute la p&age", "Ctrl+C", true, true},
      {"M_EditionCopierLiens", "Co&pier uniquement les liens", "", true, true},
      {"M_EditionColler", "Co&ller", "Ctrl+V", false, true},
      {"m_aide", "?", "", true, true},
      {"m_personnaliser", "Per&sonnalisation du programme", "", true, true},
      {"m_documentation", "&Documentation du logiciel", "", true, true},
      {"m_a_propos", "A &propos...", "", true, true},
      {"Mc_Modifier", "&Modifier", "", true, true},
      {"mc_positionner", "Position et &taille…", "", true, true},
      {"mc_proprietes", "&Propriétés", "", true, true},
      {"Mc_supprimer", "&Supprimer", "", true, true},
      {"mc_ouvrir", "&Ouvrir la page liée", "", false, true},
  };
  for (const auto& row : table) {
    const QString name = QString::fromLatin1(row.name);
    QMenu* m = fenetre_->menu(name);
    // Any name that is not a menu must resolve as an action, or the row fails at once and the
    // checks below are skipped.
    QAction* a = m ? m->menuAction() : fenetre_->action(name);
    ASSERT_NE(a, nullptr) << row.name;
    EXPECT_EQ(a->text(), QString::fromUtf8(row.caption)) << row.name;
    // An empty shortcut string builds an empty QKeySequence, so rows with "" assert that the entry
    // has no shortcut at all.
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut))) << row.name;
    EXPECT_EQ(a->isEnabled(), row.enabled) << row.name;
    EXPECT_EQ(a->isVisible(), row.visible) << row.name;
  }
  // The bar holds the five menus in order; the context menu is not in it.
  QStringList bar;
  // The bar's actions are the menus' menuActions, read in the order the bar shows them.
  for (QAction* a : fenetre_->menuBar()->actions()) bar << a->objectName();
  EXPECT_EQ(bar, QStringList({"m_projet", "m_objet", "m_liens", "M_Edition", "m_aide"}));
  // The file menu in order, separators included.
  QStringList fichier;
  // Separators have no object name and are written "-", so their places are checked too; all five
  // recent-file slots are listed even though some are hidden.
  for (QAction* a : fenetre_->menu("m_projet")->actions()) fichier << (a->objectName().isEmpty() ? "-" : a->objectName());
  EXPECT_EQ(fichier, QStringList({"m_projet_nouveau", "m_projet_ouvrir", "m_projet_modifier", "m_projet_verifier",
                                  "m_projet_exporter_web", "-",
                                  "m_ecran_nouveau",
                                  "m_ecran_ouvrir", "m_ecran_enregistrer", "m_ecran_tester", "M_FichierRecent_0", "M_FichierRecent_1",
                                  "M_FichierRecent_2", "M_FichierRecent_3", "M_FichierRecent_4", "-", "m_quitter"}));
}

// In an empty folder, start() must make the defaults folder yet write nothing into it.
TEST_F(MainWindow, FirstRunInAnEmptyProgramFolder) {
  start();
  EXPECT_TRUE(QFileInfo(dir_.path() + defaut()).isDir());
  EXPECT_EQ(fenetre_->windowTitle(), QStringLiteral("Editeur Scenova V.3"));
  EXPECT_TRUE(fenetre_->isVisible());
  EXPECT_FALSE(fenetre_->fond()->isVisible());
  EXPECT_FALSE(fenetre_->barre_etat()->isVisible());
  EXPECT_EQ(fenetre_->nb_boutons(), QStringLiteral("0"));
  // With no saved settings, the window's parameters equal the built-in record given by
  // enreg_defaut for "défaut".
  EXPECT_EQ(fenetre_->contexte().parametres, enreg_defaut(QStringLiteral("défaut")));
  EXPECT_EQ(fenetre_->zone()->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_TRUE(messages_.empty());
  // Nothing is written into the defaults folder until asked; the media drivers are set.
  EXPECT_TRUE(QDir(dir_.path() + defaut()).isEmpty());
  EXPECT_EQ(lit_pilote_mci(QStringLiteral("MPEGVideo")), QStringLiteral("mciqtz.drv"));
  EXPECT_EQ(lit_pilote_mci(QStringLiteral("avivideo")), QStringLiteral("mciavi.drv"));
}

// A plain file named _ressources stands where the defaults folder must go, so creating that folder
// fails.
TEST_F(MainWindow, ADefaultsFolderThatCannotBeMadeIsReportedAndStartGoesOn) {
  dir_.write("_ressources", "a file where the folder should be");
  start();
  // Exactly one warning: the failure is reported once, and its text ends with the full path it
  // tried to create.
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].icon, QMessageBox::Warning);
  EXPECT_EQ(messages_[0].titre, QStringLiteral("Problème !"));
  EXPECT_TRUE(messages_[0].texte.endsWith(
      QStringLiteral("\nUne erreur est survenue lors de la tentative de création de :\n") + dir_.path() + defaut()));
  // start() carries on after the failure: the window shows and the project entries stay available.
  EXPECT_TRUE(fenetre_->isVisible());
  EXPECT_TRUE(action("m_projet_nouveau")->isVisible());
}

// Project entries follow a non-blank project title; page entries follow a non-empty page record.
// Both are read only when maj_menus runs.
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
  // A title of spaces counts as no project, as the second row shows: same caption and states as
  // the first.
  for (const auto& s : states) {
    fenetre_->set_titre_projet(QString::fromUtf8(s.titre));
    fenetre_->set_enreg_page(QString::fromUtf8(s.page));
    // Both setters run first; the checks below read only what maj_menus derives from them.
    fenetre_->maj_menus();
    // The caption adds " - [title]" with a project and " (file)" inside the brackets with a page,
    // e.g. "Ma classe" and depart.dat give "... - [Ma classe (depart.dat)]".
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
  // Runs with the last state of the loop above, project and page both set, so the single-object
  // entries are reachable.
  for (const auto& u : uniques) {
    PageDocument::Cible cible;
    // cible_du_type must map each of the five type names to its single-object target.
    ASSERT_TRUE(PageDocument::cible_du_type(QString::fromUtf8(u.objet), &cible));
    // A record holding only [TYPE] is enough to fill the object's slot.
    fenetre_->document().pose(cible, QStringLiteral("[TYPE]") + QString::fromUtf8(u.objet) + u'|');
    fenetre_->maj_menus();
    // Only the entry of the object just placed turns disabled; the other four stay enabled.
    for (const auto& other : uniques) EXPECT_EQ(action(other.menu)->isEnabled(), other.menu != u.menu) << u.objet;
    // Removing the object must enable its entry again once maj_menus runs.
    fenetre_->document().retire(cible);
    fenetre_->maj_menus();
    EXPECT_TRUE(action(u.menu)->isEnabled()) << u.objet;
  }
  // pose and retire changed the document, so it is marked saved before the test ends.
  fenetre_->document().marque_enregistre();
}

// The second size leaves the client only 60 pixels wider than the page, yet the page must still
// show without scroll bars.
TEST_F(MainWindow, StatusBarSitsAtTheBottomAndThePageIsCentredAboveIt) {
  start();
  fenetre_->showNormal();
  fenetre_->barre_etat()->show();
  fenetre_->set_titre_projet(QStringLiteral("Ma classe"));
  fenetre_->set_enreg_page(page(640, 480));
  for (const QSize fenetre : {QSize(1000, 760), QSize(700, 560)}) {
    fenetre_->resize(fenetre);
    // processEvents lets the layout apply the resize before any geometry is read.
    QApplication::processEvents();
    const QSize client = fenetre_->zone()->size();
    // The client area spans the whole window width, so the window's width can stand for it.
    ASSERT_EQ(client.width(), fenetre.width());
    QWidget* bar = fenetre_->barre_etat();
    const int h = bar->height();
    EXPECT_EQ(bar->geometry(), QRect(0, client.height() - h, client.width(), h));
    // The page is centred in the space above the bar; e.g. for a 1000-wide client, x = (1000 -
    // 640) / 2 = 180, and y centres 480 in the height left after the bar's h.
    EXPECT_EQ(fenetre_->fond()->mapTo(fenetre_->zone(), QPoint(0, 0)),
              QPoint((client.width() - 640) / 2, (client.height() - 480 - h) / 2));
    // A page that fits shows whole, without scroll bars.
    EXPECT_FALSE(fenetre_->defilement()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(fenetre_->defilement()->verticalScrollBar()->isVisible());
  }
  fenetre_->document().marque_enregistre();
  // The three readouts, side by side, their widths from the window's design.
  EXPECT_EQ(fenetre_->etiq_etat(0)->width(), 69);
  // Readout 1 starts at 69, exactly where readout 0, 69 wide, ends, so nothing lies between them.
  EXPECT_EQ(fenetre_->etiq_etat(1)->geometry().left(), 69);
  EXPECT_EQ(fenetre_->etiq_etat(2)->width(), 209);
  // A press on the bar hides it.
  QTest::mouseClick(fenetre_->barre_etat(), Qt::LeftButton);
  // A click hides the bar even though show() was called on it above.
  EXPECT_FALSE(fenetre_->barre_etat()->isVisible());
}

// The start shows no page: the canvas is made once the window has been painted, under the
// status bar; whatever needs it sooner has it made at once, and it shows what the document holds.
TEST_F(MainWindow, TheCanvasIsMadeAfterTheFirstPaintUnderTheStatusBar) {
  start();
  QWidget* zone = fenetre_->zone();
  // Right after start() the zone holds no PageCanvas yet.
  EXPECT_EQ(zone->findChild<PageCanvas*>(), nullptr);
  // Waiting for exposure, then repaint and processEvents, lets the first paint and whatever it
  // queued run before the canvas is looked for.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre_.get()));
  zone->repaint();
  QApplication::processEvents();
  PageCanvas* canvas = zone->findChild<PageCanvas*>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(fenetre_->fond(), canvas);
  EXPECT_FALSE(canvas->isVisible());
  // The canvas sits in the scroll area's viewport, so it scrolls rather than moving the bar.
  EXPECT_EQ(canvas->parentWidget(), fenetre_->defilement()->viewport());
  const QObjectList children = zone->children();
  EXPECT_GE(children.indexOf(fenetre_->defilement()), 0);
  // Qt stacks later siblings above earlier ones, so the scroll area coming before the bar keeps
  // the bar drawn over the page.
  EXPECT_LT(children.indexOf(fenetre_->defilement()), children.indexOf(fenetre_->barre_etat()));
  QApplication::processEvents();
  // A further round of events must not create a second canvas.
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
  // set_enreg_page ran before any paint, yet the canvas returned here already shows that page at
  // its 640 x 480 size.
  PageCanvas* canvas = fenetre_->fond();
  EXPECT_TRUE(canvas->isVisible());
  EXPECT_EQ(canvas->size(), QSize(640, 480));
  EXPECT_EQ(canvas->couleur(), QColor(255, 0, 0));
  EXPECT_EQ(canvas->parentWidget(), fenetre_->defilement()->viewport());
  const QObjectList children = fenetre_->zone()->children();
  EXPECT_LT(children.indexOf(fenetre_->defilement()), children.indexOf(fenetre_->barre_etat()));
  // Setting the page marked the document changed, so it is marked saved before the test ends.
  fenetre_->document().marque_enregistre();
}

TEST_F(MainWindow, DocumentationAboutAndClosing) {
  start();
  action("m_documentation")->trigger();
  // The documentation entry opens accueil.htm in the resources documentation folder; documents_
  // holds each path opened.
  EXPECT_EQ(documents_, QStringList({dir_.path() + "_ressources/documentation/accueil.htm"}));

  action("m_a_propos")->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].icon, QMessageBox::Information);
  EXPECT_EQ(messages_[0].titre, QStringLiteral("Scenova3 - Editeur de liens V 3.3 - 10/2016"));
  // The about text has exactly three lines, the first starting with the programs' version and a
  // space.
  EXPECT_EQ(messages_[0].texte.count(u'\n'), 2);
  EXPECT_TRUE(messages_[0].texte.startsWith(QStringLiteral("Version ") + version_programmes() + u' '));

  // Quitting closes the window without writing the settings.
  action("m_quitter")->trigger();
  // Quitting hides the window; the check after it shows the settings file was not written.
  EXPECT_FALSE(fenetre_->isVisible());
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + defaut("defaut.txt")));
}

// A page larger than the window shows at its true size with scroll bars, its objects at their
// places; the status bar stays at the window's bottom, under the scrolled page. Tab brings the
// object it selects into view. Without a page there is nothing to scroll.
TEST_F(MainWindow, APageLargerThanTheWindowScrolls) {
  start();
  fenetre_->showNormal();
  fenetre_->set_titre_projet(QStringLiteral("Ma classe"));
  // A 1024 x 768 page in a window resized to 1000 x 720 overflows in both directions.
  fenetre_->set_enreg_page(page(1024, 768));
  const QString zone = record(QStringLiteral("texte"), {{"[FICHIER_TEXTE]", ""}, {"[X]", " 900"}, {"[Y]", " 700"},
                                                        {"[LARGEUR]", " 100"}, {"[HAUTEUR]", " 50"}});
  // The text zone at 900,700, 100 x 50, lies in the page's far corner, outside the first view.
  fenetre_->document().pose({PageDocument::Objet::Texte, -1}, zone);
  fenetre_->resize(1000, 720);
  QApplication::processEvents();
  const QSize client = fenetre_->zone()->size();
  // The client must be shorter than the page, or a vertical bar could not be expected.
  ASSERT_LT(client.height(), 768);
  QScrollArea* defilement = fenetre_->defilement();
  QWidget* bar = fenetre_->barre_etat();
  const int h = bar->height();
  EXPECT_EQ(bar->geometry(), QRect(0, client.height() - h, client.width(), h));
  // The scroll area fills exactly the space above the bar, so the bar never covers part of the
  // page.
  EXPECT_EQ(defilement->geometry(), QRect(0, 0, client.width(), client.height() - h));
  PageCanvas* canvas = fenetre_->fond();
  EXPECT_EQ(canvas->size(), QSize(1024, 768));
  EXPECT_TRUE(defilement->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(defilement->verticalScrollBar()->isVisible());
  // The page's top-left corner shows first: nothing hides under the menu bar.
  EXPECT_EQ(canvas->mapTo(defilement->viewport(), QPoint(0, 0)), QPoint(0, 0));
  // The zone keeps its page coordinates; scrolling moves the canvas, not the objects on it.
  EXPECT_EQ(canvas->zone_texte()->geometry(), QRect(900, 700, 100, 50));

  // Tab selects the text zone at the far corner and scrolls it into view, whole.
  QTest::keyClick(canvas, Qt::Key_Tab);
  // The first Tab selects the text zone, the only object on this page.
  ASSERT_EQ(canvas->selection(), std::optional<PageDocument::Cible>({PageDocument::Objet::Texte, -1}));
  const QRect vue = defilement->viewport()->rect();
  const QRect montree(canvas->zone_texte()->mapTo(defilement->viewport(), QPoint(0, 0)),
                      canvas->zone_texte()->size());
  // The whole zone must lie inside the viewport, not just its top-left corner.
  EXPECT_TRUE(vue.contains(montree)) << montree.x() << "," << montree.y();
  // The bars reach the page's far corner.
  defilement->horizontalScrollBar()->setValue(defilement->horizontalScrollBar()->maximum());
  defilement->verticalScrollBar()->setValue(defilement->verticalScrollBar()->maximum());
  // At both maximums the page's far corner lands on the viewport's far corner: no margin lies
  // beyond the page.
  EXPECT_EQ(canvas->mapTo(defilement->viewport(), QPoint(1024, 768)), QPoint(vue.width(), vue.height()));

  // A page that fits in width scrolls only up and down.
  fenetre_->set_enreg_page(page(800, 1024));
  QApplication::processEvents();
  // The page's 800 pixels fit the client's width, so only the vertical bar shows.
  EXPECT_FALSE(defilement->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(defilement->verticalScrollBar()->isVisible());
  // No page: no scroll bars, whatever size the last page had.
  fenetre_->set_enreg_page(QString());
  QApplication::processEvents();
  // Both bars go even though the last page was 1024 tall.
  EXPECT_FALSE(defilement->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(defilement->verticalScrollBar()->isVisible());
}

// Every entry of every menu (the bar, each menu and submenu, the context menu) has an access key,
// and no two entries of one menu share theirs; "?" alone is a sign, not a word.
TEST_F(MainWindow, EveryMenuEntryHasAnAccessKeyOfItsOwn) {
  start();
  // presentation() sets up the class's project; the page written next has one of each single
  // object plus twelve web links.
  presentation(QStringLiteral("classe"), QStringLiteral("La classe"));
  QStringList enregistrements{page(640, 480)};
  enregistrements << record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Bonjour"}})
                  << record(QStringLiteral("texte"), {{"[FICHIER_TEXTE]", ""}})
                  << record(QStringLiteral("vignette"), {{"[FICHIER_VIGNETTE]", "a.bmp"}})
                  << record(QStringLiteral("vidéo"), {{"[FICHIER_VIDEO]", "a.mp4"}})
                  << record(QStringLiteral("son"), {{"[FICHIER_SON]", "a.wav"}});
  // The twelve links fill the submenus' numbered entries, and their count decides how many entries
  // go without key below.
  for (int i = 0; i < 12; ++i) enregistrements << record(QStringLiteral("lien web"), {});
  dir_.write(QStringLiteral("classe/scenario/depart.dat"), cp1252_lines(enregistrements));
  choixAnswers_.push_back(projet(QStringLiteral("La classe"), QStringLiteral("classe")));
  // The queued choice answer picks "La classe"; opening the project must load depart.dat, as
  // a_une_page asserts.
  action("m_projet_ouvrir")->trigger();
  ASSERT_TRUE(fenetre_->document().a_une_page());
  QMenu* objets = fenetre_->menu(QStringLiteral("m_objet"));
  // aboutToShow is emitted so that entries the menu builds when it opens are present for the
  // check.
  emit objets->aboutToShow();

  QList<QMenu*> menus{fenetre_->menu(QStringLiteral("Mc1"))};
  QList<QAction*> barre = fenetre_->menuBar()->actions();
  for (QAction* a : barre) menus << a->menu();
  // The list grows while it is walked: each submenu found is appended and visited in turn, so
  // submenus at any depth are checked.
  for (int i = 0; i < menus.size(); ++i)
    for (QAction* a : menus[i]->actions())
      if (a->menu()) menus << a->menu();
  // At least seven menus: the five of the bar, the position submenu and the context menu.
  ASSERT_GE(menus.size(), 7);  // the five of the bar, "Position et taille", the context menu

  // Fails on any key used twice within one menu and compares the count of keyless entries;
  // separators and hidden entries, such as empty recent-file slots, are skipped.
  const auto verifie = [](const QString& nom, const QList<QAction*>& entrees, int sansCle) {
    QHash<QChar, QString> prises;
    int sans = 0;
    for (QAction* a : entrees) {
      if (a->isSeparator() || !a->isVisible()) continue;
      const QChar c = cle_acces(a->text());
      if (c.isNull()) {
        ++sans;
        continue;
      }
      EXPECT_FALSE(prises.contains(c)) << qPrintable(nom) << ": \"" << qPrintable(a->text()) << "\" and \""
                                       << qPrintable(prises.value(c)) << "\" share " << qPrintable(QString(c));
      prises.insert(c, a->text());
    }
    // The count must match exactly, so one keyless entry too many or too few fails.
    EXPECT_EQ(sans, sansCle) << qPrintable(nom);
  };
  // Of the five bar entries, only "?" has no key.
  verifie(QStringLiteral("the menu bar"), barre, 1);  // "?"
  for (QMenu* m : menus) {
    // Beyond nine links, the numbers of "Position et taille" have no key left.
    const int sansCle = m->objectName() == u"m_objet_positionner" ? 3 : 0;
    // Every other menu must have all its visible entries keyed; only the position submenu allows
    // exactly three without.
    verifie(m->objectName(), m->actions(), sansCle);
  }
  // Opening the project and showing the menu leave the document marked saved before the test ends.
  fenetre_->document().marque_enregistre();
}

}  // namespace

