#include "CanvasFixture.h"

#include "core/RecordKeys.h"
#include "editor/dialogs/Aspect_Page.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

using Objet = PageDocument::Objet;

namespace {

QString titre() {
  return record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Bonjour"}, {"[X]", " 10"}, {"[Y]", " 10"}});
}

const QString kQuestion = QStringLiteral("Editeur - Scenova|Voulez vous enregistrer la page courante");

}  // namespace

using PageCommands = CanvasTest;

TEST_F(PageCommands, AProjectWithoutStartPageOffersANewPageThatSavesWithCtrlS) {
  aspectAnswers_.push_back(page_vide());
  ouvre();
  ASSERT_EQ(aspectRequests_.size(), 1);
  EXPECT_EQ(aspectRequests_[0], enreg_defaut(QStringLiteral("page")));
  EXPECT_TRUE(doc().modifie());
  EXPECT_TRUE(fond()->isVisible());
  EXPECT_TRUE(action("m_ecran_enregistrer")->isEnabled());
  QTest::keyClick(fenetre_.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(doc().modifie());
  EXPECT_EQ(dir_.read("classe/scenario/depart.dat"), cp1252_lines({page_vide()}));
}

// A start page that does not open as a page is named for what is wrong with it; then a new page
// is offered under a name it can be saved under.
TEST_F(PageCommands, ABrokenStartPageIsToldThenANewPageIsOffered) {
  start();
  // The page dialog as it opens, for the name it proposes.
  QStringList proposes;
  fenetre_->dialogues.aspect_page = [&](const QString& echange) {
    aspectRequests_ << echange;
    Aspect_Page dialogue(echange, fenetre_->contexte(), nullptr);
    proposes << dialogue.findChild<QLineEdit*>(QStringLiteral("Saisie_nomPage"))->text();
    return next(aspectAnswers_);
  };
  const struct {
    const char* name;
    std::function<void(const QString& scenario)> prepare;
    const char* raison;  // a part of the message
    const char* propose;
  } cases[] = {
      {"empty", [&](const QString& s) { dir_.write(s + "depart.dat", {}); }, "est vide", "depart.dat"},
      {"blank lines", [&](const QString& s) { dir_.write(s + "depart.dat", "\r\n  \r\n"); }, "est vide", "depart.dat"},
      {"not text",
       [&](const QString& s) { dir_.write(s + "depart.dat", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 18)); },
       "n'est pas un fichier texte", "depart.dat"},
      {"no page record", [&](const QString& s) { dir_.write(s + "depart.dat", cp1252_lines({titre()})); },
       "aucune ligne de page", "depart.dat"},
      {"a folder", [&](const QString& s) { dir_.mkdir(s + "depart.dat"); }, "est un dossier", "page_000.dat"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString dossier = QStringLiteral("classe%1").arg(++n);
    presentation(dossier, QStringLiteral("La classe"));
    c.prepare(dossier + QStringLiteral("/scenario/"));
    messages_.clear();
    aspectRequests_.clear();
    proposes.clear();
    choixAnswers_.push_back(projet(QStringLiteral("La classe"), dossier));
    action("m_projet_ouvrir")->trigger();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(messages_[0].texte.contains(QStringLiteral("page de départ"))) << messages_[0].texte.toStdString();
    EXPECT_TRUE(messages_[0].texte.contains(QString::fromUtf8(c.raison))) << messages_[0].texte.toStdString();
    EXPECT_EQ(aspectRequests_, QStringList{enreg_defaut(QStringLiteral("page"))});
    EXPECT_EQ(proposes, QStringList{QString::fromUtf8(c.propose)});
    EXPECT_FALSE(doc().a_une_page());
  }

  // The page offered beside the folder is saved under the name proposed.
  aspectAnswers_.push_back(page_vide(QStringLiteral("page_000.dat")));
  action("m_ecran_nouveau")->trigger();
  action("m_ecran_enregistrer")->trigger();
  EXPECT_FALSE(doc().modifie());
  EXPECT_EQ(dir_.read(QStringLiteral("classe5/scenario/page_000.dat")),
            cp1252_lines({page_vide(QStringLiteral("page_000.dat"))}));
}

TEST_F(PageCommands, TheSaveQuestionIsAskedExactlyWhenThePageDiffers) {
  ecrit_page("depart.dat", {page_vide(), titre()});
  ecrit_page("autre.dat", {page_vide(QStringLiteral("autre.dat"))});
  ouvre();
  // Unchanged, and changed then undone: nothing is asked.
  selectionAnswers_.push_back(QStringLiteral("[FICHIER]depart.dat|"));
  action("m_ecran_ouvrir")->trigger();
  doc().retire({Objet::Titre, -1});
  doc().pile()->undo();
  selectionAnswers_.push_back(QStringLiteral("[FICHIER]depart.dat|"));
  action("m_ecran_ouvrir")->trigger();
  EXPECT_TRUE(questions_.isEmpty());
  EXPECT_EQ(selectionRequests_[0],
            QStringLiteral("[FILTRE]*.dat|[DOSSIER_DESTINATION]") + fenetre_->contexte().dossiers.scenario +
                QStringLiteral("|[FICHIER]depart.dat|[LARGEUR]0|[HAUTEUR]0|"));

  // Cancel keeps the page and stops the command.
  doc().retire({Objet::Titre, -1});
  questionAnswers_.push_back(QMessageBox::Cancel);
  action("m_ecran_ouvrir")->trigger();
  EXPECT_EQ(questions_, QStringList{kQuestion});
  EXPECT_EQ(selectionRequests_.size(), 2);
  EXPECT_TRUE(doc().modifie());

  // No drops the change: the file keeps its title and the other page opens.
  questionAnswers_.push_back(QMessageBox::No);
  selectionAnswers_.push_back(QStringLiteral("[FICHIER]autre.dat|"));
  action("m_ecran_ouvrir")->trigger();
  EXPECT_EQ(lit_champ(cle::kFichierPage, doc().page()), QStringLiteral("autre.dat"));
  EXPECT_EQ(dir_.read("classe/scenario/depart.dat"), cp1252_lines({page_vide(), titre()}));
  EXPECT_TRUE(fenetre_->windowTitle().endsWith(QStringLiteral("(autre.dat)]")));

  // Yes saves before the page goes.
  doc().pose({Objet::Titre, -1}, titre());
  questionAnswers_.push_back(QMessageBox::Yes);
  aspectAnswers_.push_back({});
  action("m_ecran_nouveau")->trigger();
  EXPECT_EQ(dir_.read("classe/scenario/autre.dat"), cp1252_lines({page_vide(QStringLiteral("autre.dat")), titre()}));
  EXPECT_FALSE(doc().modifie());
}

TEST_F(PageCommands, ASaveThatFailsSaysSoAndKeepsThePageModified) {
  ecrit_page("depart.dat", {page_vide()});
  ouvre();
  // The page renamed onto a name the folder already uses for a subfolder: it cannot be written.
  dir_.mkdir(QStringLiteral("classe/scenario/bloque.dat"));
  doc().change_page(page_vide(QStringLiteral("bloque.dat")));
  doc().pose({Objet::Titre, -1}, titre());
  messages_.clear();
  // Yes to the question, but the save fails: the command stops, nothing is lost.
  questionAnswers_.push_back(QMessageBox::Yes);
  action("m_ecran_nouveau")->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].texte.startsWith(QStringLiteral("La page n'a pas pu être enregistrée.")));
  EXPECT_TRUE(aspectRequests_.isEmpty());
  EXPECT_TRUE(doc().modifie());
  EXPECT_TRUE(doc().unique(Objet::Titre).present);
  EXPECT_TRUE(QFileInfo(dir_.path() + QStringLiteral("classe/scenario/bloque.dat")).isDir());
  // Ctrl+S says so too, and the page stays.
  QTest::keyClick(fenetre_.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(messages_.size(), 2u);
  EXPECT_TRUE(doc().modifie());
  doc().marque_enregistre();
}

TEST_F(PageCommands, OpenLinkedPageAndTheEditionMenu) {
  const QString vers = record(QStringLiteral("lien page"),
                              {{"[BTN_ASPECT]", "invisible"}, {"[FICHIER_PAGE]", "autre.dat"}, {"[BTN_X]", " 5"},
                               {"[BTN_Y]", " 5"}, {"[BTN_LARGEUR]", " 60"}, {"[BTN_HAUTEUR]", " 40"}});
  ecrit_page("depart.dat", {page_vide(), titre(), vers});
  ecrit_page("autre.dat", {page_vide(QStringLiteral("autre.dat"))});
  ouvre();

  // Copy the links, go to the linked page through the context menu, paste them there.
  EXPECT_FALSE(action("M_EditionColler")->isEnabled());
  action("M_EditionCopierLiens")->trigger();
  EXPECT_TRUE(action("M_EditionColler")->isEnabled());
  QTest::mousePress(fond()->prend_bouton(0), Qt::RightButton, Qt::NoModifier, {3, 3});
  fenetre_->menu(QStringLiteral("Mc1"))->hide();
  action("mc_ouvrir")->trigger();
  EXPECT_EQ(lit_champ(cle::kFichierPage, doc().page()), QStringLiteral("autre.dat"));
  EXPECT_FALSE(fond()->etiq_titre()->isVisible());
  action("M_EditionColler")->trigger();
  EXPECT_TRUE(fond()->bouton_affiche(0));
  EXPECT_TRUE(action("M_EditionAnnuler")->isEnabled());
  action("M_EditionAnnuler")->trigger();
  EXPECT_FALSE(fond()->bouton_affiche(0));
  EXPECT_FALSE(doc().modifie());
  action("M_EditionRetablir")->trigger();
  EXPECT_TRUE(doc().modifie());

  // "&Supprimer" on the pasted link takes it off in one step.
  QTest::mousePress(fond()->prend_bouton(0), Qt::RightButton, Qt::NoModifier, {3, 3});
  fenetre_->menu(QStringLiteral("Mc1"))->hide();
  action("Mc_supprimer")->trigger();
  EXPECT_FALSE(fond()->bouton_affiche(0));
  doc().pile()->undo();
  EXPECT_TRUE(fond()->bouton_affiche(0));
  doc().marque_enregistre();
}

TEST_F(PageCommands, ModifyOnTheBackgroundChangesThePageInOneStep) {
  ecrit_page("depart.dat", {page_vide()});
  ouvre();
  QTest::mousePress(fond(), Qt::RightButton, Qt::NoModifier, {300, 300});
  fenetre_->menu(QStringLiteral("Mc1"))->hide();
  // The close box or "&Annuler" hand back nothing: the page stays as it was.
  aspectAnswers_.push_back({});
  action("Mc_Modifier")->trigger();
  EXPECT_EQ(aspectRequests_.back(), page_vide());
  EXPECT_FALSE(doc().modifie());
  const QString grande = ecrit_champ(QStringLiteral("[HAUTEUR]"),
                                     ecrit_champ(QStringLiteral("[LARGEUR]"), page_vide(), QStringLiteral("800")),
                                     QStringLiteral("600"));
  aspectAnswers_.push_back(grande);
  action("Mc_Modifier")->trigger();
  EXPECT_EQ(fond()->size(), QSize(800, 600));
  EXPECT_EQ(doc().pile()->count(), 1);
  doc().pile()->undo();
  EXPECT_EQ(fond()->size(), QSize(640, 480));
  EXPECT_FALSE(doc().modifie());
}

TEST_F(PageCommands, APageThatCannotBeReadIsReportedAndLeavesNoPage) {
  ecrit_page("depart.dat", {page_vide()});
  ouvre();
  dir_.mkdir(QStringLiteral("classe/scenario/dossier.dat"));
  const struct {
    const char* nom;
    const char* raison;  // a part of the message
  } cases[] = {
      {"absente.dat", "introuvable"},
      {"../depart.dat", "ne désigne pas une page"},
      {"dossier.dat", "est un dossier"},
  };
  for (const auto& [nom, raison] : cases) {
    messages_.clear();
    selectionAnswers_.push_back(QStringLiteral("[FICHIER]") + QString::fromUtf8(nom) + u'|');
    action("m_ecran_ouvrir")->trigger();
    ASSERT_EQ(messages_.size(), 1u) << nom;
    EXPECT_TRUE(messages_[0].texte.contains(QString::fromUtf8(nom))) << nom;
    EXPECT_TRUE(messages_[0].texte.contains(QString::fromUtf8(raison))) << messages_[0].texte.toStdString();
    EXPECT_FALSE(doc().a_une_page()) << nom;
    EXPECT_FALSE(fond()->isVisible()) << nom;
    EXPECT_FALSE(action("m_ecran_enregistrer")->isEnabled()) << nom;
  }
}

// A page link's "Nouvelle page…": the page dialog as for a new page of the file menu, then the
// new page's file written at once, as its save would write it, and its name handed back. The page
// on the canvas stays as it was, unsaved changes and history included; a cancel, a name the page
// on the canvas already has, or a file that cannot be written make no page and hand back "".
TEST_F(PageCommands, ANewPageForALinkIsWrittenAndThePageOnTheCanvasStays) {
  ecrit_page("depart.dat", {page_vide(), titre()});
  ouvre();
  doc().retire({Objet::Titre, -1});
  const QString page = doc().page();
  const Page avant = doc().exporte();
  const QString hiver = record(QStringLiteral("page"), {{"[FICHIER_PAGE]", "hiver.dat"}, {"[ASPECT_PAGE]", "vide"},
                                                        {"[LARGEUR]", " 800"}, {"[HAUTEUR]", " 600"},
                                                        {"[COULEUR_FOND]", " 255"}});
  const struct {
    const char* what;
    QString reponse;  // the page dialog's answer
    std::function<void()> prepare;
    const char* nom;  // handed back
    bool message;
  } cases[] = {
      {"cancelled", QString(), [] {}, "", false},
      {"the name of the page on the canvas", ecrit_champ(cle::kFichierPage, hiver, "DEPART.dat"), [] {}, "", true},
      // A name the folder already uses for a subfolder: the file cannot be written.
      {"a file that cannot be written", ecrit_champ(cle::kFichierPage, hiver, "bloque.dat"),
       [&] { dir_.mkdir(QStringLiteral("classe/scenario/bloque.dat")); }, "", true},
      {"a new page", hiver, [] {}, "hiver.dat", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    aspectRequests_.clear();
    messages_.clear();
    aspectAnswers_.push_back(c.reponse);
    EXPECT_EQ(fenetre_->services().nouvelle_page(QString(), nullptr), QString::fromUtf8(c.nom));
    // The page dialog opened as the file menu opens it.
    EXPECT_EQ(aspectRequests_, QStringList{enreg_defaut(QStringLiteral("page"))});
    EXPECT_EQ(messages_.empty(), !c.message);
    EXPECT_EQ(QFileInfo::exists(dir_.path() + "classe/scenario/hiver.dat"), *c.nom != 0);
    // The page being edited is untouched: the same page, its change kept, one step to undo.
    EXPECT_EQ(doc().page(), page);
    EXPECT_EQ(doc().exporte().enregistrements(), avant.enregistrements());
    EXPECT_TRUE(doc().modifie());
    EXPECT_EQ(doc().pile()->count(), 1);
    EXPECT_EQ(fenetre_->windowTitle(), QStringLiteral("SCENOVA - Editeur de liens V 3.3 - [La classe (depart.dat)]"));
  }
  EXPECT_EQ(dir_.read("classe/scenario/hiver.dat"), cp1252_lines({hiver}));
  EXPECT_EQ(dir_.read("classe/scenario/depart.dat"), cp1252_lines({page_vide(), titre()}));
  doc().marque_enregistre();
}
