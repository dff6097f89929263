#include "EditorFixture.h"

#include "core/RecordKeys.h"
#include "editor/shell/PageDocument.h"

#include <QDateTime>
#include <QFile>

namespace {

using Objet = PageDocument::Objet;

// Two editors on one presentation: this one holds a page or the project, and another program
// changes the same file on disk meanwhile.
class SaveConflict : public EditorTest {
 protected:
  void SetUp() override {
    presentation("classe", "Classe");
    dir_.write("classe/scenario/depart.dat", cp1252_lines({page("depart.dat")}));
    start();
    choixAnswers_.push_back(projet("Classe", "classe"));
    action("m_projet_ouvrir")->trigger();
    ASSERT_TRUE(fenetre_->document().a_une_page());
  }

  static QString page(const QString& nom) { return record(genre::kPage, {{"[FICHIER_PAGE]", nom}}); }
  static QString titre(const QString& texte) { return record(genre::kTitre, {{"[TEXTE]", texte}}); }

  // This editor's change: a title on the page.
  void modifie(const QString& texte = QStringLiteral("Ici")) {
    fenetre_->document().pose({Objet::Titre, -1}, titre(texte));
    ASSERT_TRUE(fenetre_->document().modifie());
  }
  // The bytes this editor saves for its page.
  QByteArray nos_octets() const { return cp1252_lines(fenetre_->document().exporte().ordre_editeur()); }
  // The other editor's save of depart.dat.
  QByteArray autre_enregistre(const QString& fichier = QStringLiteral("depart.dat")) {
    const QByteArray octets = cp1252_lines({page(fichier), titre(QStringLiteral("Là-bas, dans l'autre éditeur"))});
    dir_.write("classe/scenario/" + fichier, octets);
    return octets;
  }
  void enregistre() { action("m_ecran_enregistrer")->trigger(); }
};

TEST_F(SaveConflict, APageChangedOnDiskIsReplacedOnlyWhenTheAuthorSaysSo) {
  const struct {
    const char* name;
    int answer;
    bool ours;       // depart.dat holds this editor's page afterwards
    bool modified;   // the page still counts as modified
  } cases[] = {
      {"replace", 0, true, false},
      {"cancel", 2, false, true},
  };
  for (const auto& c : cases) {
    SetUp();
    modifie();
    const QByteArray autres = autre_enregistre();
    reponsesChoix_.push_back(c.answer);
    enregistre();
    ASSERT_EQ(questionsChoix_.size(), 1) << c.name;
    EXPECT_TRUE(questionsChoix_[0].contains(QStringLiteral("La page « depart.dat » a été modifiée sur le disque")))
        << c.name << ": " << questionsChoix_[0].toStdString();
    EXPECT_EQ(reponsesProposees_[0], (QStringList{QStringLiteral("&Remplacer la page"),
                                                  QStringLiteral("Enregistrer sous un autre &nom"),
                                                  QStringLiteral("&Annuler")}));
    EXPECT_EQ(dir_.read("classe/scenario/depart.dat"), c.ours ? nos_octets() : autres) << c.name;
    EXPECT_EQ(fenetre_->document().modifie(), c.modified) << c.name;
    questionsChoix_.clear();
    reponsesProposees_.clear();
  }
}

TEST_F(SaveConflict, AnotherNameSavesThePageBesideTheOther) {
  modifie();
  const QByteArray autres = autre_enregistre();
  reponsesChoix_.push_back(1);
  aspectAnswers_.push_back(page("copie.dat"));
  enregistre();
  // The page dialog opens on a free name.
  ASSERT_EQ(aspectRequests_.size(), 1);
  EXPECT_EQ(lit_champ(cle::kFichierPage, aspectRequests_[0]), QStringLiteral("page_001.dat"));
  EXPECT_EQ(dir_.read("classe/scenario/depart.dat"), autres);
  EXPECT_EQ(dir_.read("classe/scenario/copie.dat"), nos_octets());
  EXPECT_FALSE(fenetre_->document().modifie());
  EXPECT_TRUE(fenetre_->windowTitle().endsWith(QStringLiteral("(copie.dat)]")));

  // The page dialog cancelled: nothing is written, the page stays modified.
  modifie(QStringLiteral("Encore"));
  const QByteArray copie = autre_enregistre(QStringLiteral("copie.dat"));
  reponsesChoix_.push_back(1);
  enregistre();
  EXPECT_EQ(dir_.read("classe/scenario/copie.dat"), copie);
  EXPECT_TRUE(fenetre_->document().modifie());
}

TEST_F(SaveConflict, NothingIsAskedWhenNoOneElseChangedTheFile) {
  modifie();
  enregistre();
  modifie(QStringLiteral("Deux"));
  enregistre();  // after this editor's own save
  // Rewritten with the same bytes, later: only the time moved.
  modifie(QStringLiteral("Trois"));
  enregistre();
  const QByteArray memes = dir_.read("classe/scenario/depart.dat");
  dir_.write("classe/scenario/depart.dat", memes);
  QFile f(dir_.path() + "classe/scenario/depart.dat");
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime);
  f.close();
  modifie(QStringLiteral("Quatre"));
  enregistre();
  // Removed meanwhile: saving makes it again.
  QFile::remove(dir_.path() + "classe/scenario/depart.dat");
  modifie(QStringLiteral("Cinq"));
  enregistre();
  EXPECT_TRUE(questionsChoix_.isEmpty()) << questionsChoix_.join(u'\n').toStdString();
  EXPECT_EQ(dir_.read("classe/scenario/depart.dat"), nos_octets());
  EXPECT_FALSE(fenetre_->document().modifie());
}

TEST_F(SaveConflict, ANewOrRenamedPageNeverReplacesAnotherPageSilently) {
  const struct {
    const char* name;
    bool nouvelle;  // a new page, else the open page renamed
  } cases[] = {
      {"a new page whose name another editor took meanwhile", true},
      {"a page renamed to the name of another", false},
  };
  for (const auto& c : cases) {
    SetUp();
    if (c.nouvelle) {
      aspectAnswers_.push_back(page("page_001.dat"));
      action("m_ecran_nouveau")->trigger();
      autre_enregistre(QStringLiteral("page_001.dat"));
    } else {
      autre_enregistre(QStringLiteral("page_001.dat"));
      fenetre_->document().change_page(page("page_001.dat"));
    }
    const QByteArray autres = dir_.read("classe/scenario/page_001.dat");
    enregistre();  // the question is cancelled
    ASSERT_EQ(questionsChoix_.size(), 1) << c.name;
    EXPECT_TRUE(questionsChoix_[0].startsWith(QStringLiteral("Une page « page_001.dat » existe déjà")))
        << c.name << ": " << questionsChoix_[0].toStdString();
    EXPECT_EQ(dir_.read("classe/scenario/page_001.dat"), autres) << c.name;
    EXPECT_TRUE(fenetre_->document().modifie()) << c.name;
    questionsChoix_.clear();
  }
}

// The page dialog asks before a new or renamed page takes the name of a page on disk; once the
// author has agreed there, the save replaces that page without asking a second time, unless
// another editor changes it again meanwhile.
TEST_F(SaveConflict, APageTheDialogAgreedToReplaceIsSavedWithoutASecondQuestion) {
  const struct {
    const char* name;
    bool nouvelle;      // a new page, else the open page renamed through the dialog
    bool changeEncore;  // the other editor saves that page again after the dialog
  } cases[] = {
      {"new page", true, false},
      {"renamed page", false, false},
      {"new page, changed again after the dialog", true, true},
  };
  for (const auto& c : cases) {
    SetUp();
    // Each case on a page of its own name: the window may open on the page an earlier case saved.
    const QString nom = QStringLiteral("autre_%1.dat").arg(&c - cases);
    const QString fichier = QStringLiteral("classe/scenario/") + nom;
    autre_enregistre(nom);
    aspectAnswers_.push_back(page(nom));
    if (c.nouvelle) {
      action("m_ecran_nouveau")->trigger();
    } else {
      fenetre_->menu_contextuel(QStringLiteral("fond"), -1, QPoint());
      if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
      action("Mc_Modifier")->trigger();
    }
    ASSERT_EQ(lit_champ(cle::kFichierPage, fenetre_->document().page()), nom) << c.name;
    modifie();
    if (c.changeEncore)
      dir_.write(fichier, cp1252_lines({page(nom), titre(QStringLiteral("Encore"))}));
    const QByteArray avant = dir_.read(fichier);
    enregistre();  // a question, if any, is cancelled
    EXPECT_EQ(questionsChoix_.size(), c.changeEncore ? 1u : 0u) << c.name;
    EXPECT_EQ(dir_.read(fichier), c.changeEncore ? avant : nos_octets()) << c.name;
    questionsChoix_.clear();
  }
}

TEST_F(SaveConflict, ClosingTheWindowStopsWhenTheQuestionIsCancelled) {
  modifie();
  const QByteArray autres = autre_enregistre();
  questionAnswers_.push_back(QMessageBox::Yes);  // "Voulez vous enregistrer la page courante"
  fenetre_->close();
  EXPECT_TRUE(fenetre_->isVisible());
  EXPECT_EQ(questionsChoix_.size(), 1);
  EXPECT_EQ(dir_.read("classe/scenario/depart.dat"), autres);
}

TEST_F(SaveConflict, ADescriptionChangedOnDiskIsReplacedOnlyWhenTheAuthorSaysSo) {
  const QString autre = projet("Classe de l'autre éditeur", "classe");
  const struct {
    const char* name;
    int answer;
    const char* titre;  // the project's title afterwards, in the window and the file
  } cases[] = {
      {"replace", 0, "Classe modifiée ici"},
      {"cancel", 1, "Classe de l'autre éditeur"},
  };
  for (const auto& c : cases) {
    SetUp();
    dir_.write("classe/descr.txt", cp1252_lines({autre}));
    projetAnswers_.push_back(projet("Classe modifiée ici", "classe"));
    reponsesChoix_.push_back(c.answer);
    action("m_projet_modifier")->trigger();
    ASSERT_EQ(questionsChoix_.size(), 1) << c.name;
    EXPECT_TRUE(questionsChoix_[0].startsWith(QStringLiteral("La description de la présentation (descr.txt) a été modifiée")));
    // descr.txt keeps its name: there is no other name to save it under.
    EXPECT_EQ(reponsesProposees_[0], (QStringList{QStringLiteral("&Remplacer"), QStringLiteral("&Annuler")}));
    const QString titre = QString::fromUtf8(c.titre);
    EXPECT_EQ(lit_champ(cle::kTitrePresentation, lit_premiere_ligne(dir_.path() + "classe/descr.txt")), titre) << c.name;
    EXPECT_EQ(fenetre_->titre_projet(), titre) << c.name;
    questionsChoix_.clear();
    reponsesProposees_.clear();
  }
  // Once replaced or taken from the disk, the next change asks nothing.
  projetAnswers_.push_back(projet("Classe encore", "classe"));
  action("m_projet_modifier")->trigger();
  EXPECT_TRUE(questionsChoix_.isEmpty());
  EXPECT_EQ(lit_champ(cle::kTitrePresentation, lit_premiere_ligne(dir_.path() + "classe/descr.txt")),
            QStringLiteral("Classe encore"));
}

}  // namespace
