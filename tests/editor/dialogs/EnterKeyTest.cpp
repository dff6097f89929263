// Enter on a focused button of the editor's dialogs clicks it, as Space does, once the editor's
// application-wide handling of Enter is in place.
#include "DialogDriver.h"
#include "TempDir.h"

#include "core/DefaultRecords.h"
#include "core/Dossiers.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/Lien_page.h"
#include "editor/dialogs/Projet.h"
#include "editor/dialogs/Texte_forme.h"
#include "widgets/EnterClicksButton.h"

#include <QFileInfo>
#include <QTest>

using namespace DialogDriver;

namespace {

class EnterKeyTest : public ::testing::Test {
 protected:
  EnterKeyTest() {
    contexte.dossiers = dossiers_programme(programme.path());
    contexte.parametres = enreg_defaut(QStringLiteral("défaut"));
    qApp->installEventFilter(&entree);
  }
  ~EnterKeyTest() override { qApp->removeEventFilter(&entree); }

  // Gives a button of the dialog the keyboard focus and presses that key on it, as the keyboard
  // does (the key goes to the focused control).
  static void presse(QWidget* d, const char* bouton, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    auto* b = d->findChild<QPushButton*>(QString::fromUtf8(bouton));
    ASSERT_NE(b, nullptr) << bouton;
    b->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), b) << bouton;
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  TempDir programme;
  EditorContext contexte;
  EnterClicksButton entree;
};

TEST_F(EnterKeyTest, EnterClicksTheFocusedButtonOfEachDialog) {
  QStringList demandes;  // what the choosers were asked
  const auto chooser = [&](const QString& requete, QWidget*) {
    demandes << requete;
    return QString();
  };
  const struct {
    const char* dialogue;
    std::function<QString()> ouvre;
    const char* bouton;
    // What the click did, the dialog still open.
    std::function<bool(QWidget*)> fait;
  } cases[] = {
      {"Projet",
       [&] { return Projet::demande(enreg_defaut(QStringLiteral("projet")), contexte); },
       "btn_créer_dossier",
       [&](QWidget* d) {
         return QFileInfo(programme.path() + "Sortie/scenario").isDir() &&
                d->findChild<QPushButton*>(QStringLiteral("btn_ok"))->isEnabled();
       }},
      {"Lien_page",
       [&] {
         LinkDialogSeams seams;
         seams.services.page = chooser;
         return Lien_page::demande(enreg_defaut(genre::kLienPage), contexte, seams);
       },
       "btn_parcourir", [&](QWidget*) { return demandes.size() == 1; }},
      // Enter went to the default "&Ok" before: the chooser opens instead, the dialog stays.
      {"Texte_forme",
       [&] {
         Texte_forme d(enreg_defaut(genre::kTexte), contexte, {});
         d.setSelectionTexte([&](const QString& r) { return chooser(r, nullptr); });
         d.exec();
         return d.reponse();
       },
       "btn_parcourir", [&](QWidget*) { return demandes.size() == 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialogue);
    demandes.clear();
    whenShown(QString::fromUtf8(c.dialogue), [&](QWidget* d) {
      if (std::string(c.dialogue) == "Projet") type(d->focusWidget(), QStringLiteral("Sortie"));
      presse(d, c.bouton, Qt::Key_Return);
      EXPECT_TRUE(c.fait(d));
      EXPECT_TRUE(d->isVisible());
      // The keypad's Enter on "&Annuler" closes it as a click does.
      presse(d, "btn_annuler", Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_EQ(c.ouvre(), QString());
  }
}

// Enter on "&Ok" with the focus on it, once the new project's folder is made.
TEST_F(EnterKeyTest, ANewProjectIsMadeWithEnterOnItsButtons) {
  whenShown(QStringLiteral("Projet"), [](QWidget* d) {
    type(d->focusWidget(), QStringLiteral("Sortie"));
    presse(d, "btn_créer_dossier", Qt::Key_Return);
    presse(d, "btn_ok", Qt::Key_Return);
  });
  const QString reponse = Projet::demande(enreg_defaut(QStringLiteral("projet")), contexte);
  EXPECT_EQ(lit_champ(cle::kDossierPresentation, reponse), QStringLiteral("Sortie"));
  EXPECT_EQ(lit_champ(cle::kTitrePresentation, reponse), QStringLiteral("Sortie"));
}

}  // namespace
