// The format dialogs with the editor's page canvas as their preview, wired as the main window
// wires them: each change is drawn on the canvas labels at once and stays out of the page
// document; a confirmed record becomes one undo step; a cancel draws the page as it was.
#include "DialogDriver.h"
#include "TempDir.h"

#include "core/DefaultRecords.h"
#include "core/Page.h"
#include "core/Paths.h"
#include "core/Record.h"
#include "core/RecordFile.h"
#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/Texte_forme.h"
#include "editor/dialogs/titre_forme.h"
#include "editor/shell/PageCanvas.h"
#include "editor/shell/PageDocument.h"
#include "page/AffichagePage.h"
#include "page/EtiquettePage.h"

#include <QTest>
#include <QUndoStack>

using namespace DialogDriver;

namespace {

using Objet = PageDocument::Objet;

class FormatCanvasTest : public ::testing::Test {
 protected:
  FormatCanvasTest() {
    // The default parameters and two text files in the text folder back the previews.
    contexte.parametres = enreg_defaut(genre::kDefaut);
    contexte.dossiers.defaut = dir.mkdir(QStringLiteral("defaut"));
    contexte.dossiers.texte = dir.mkdir(QStringLiteral("texte"));
    ecrit_texte(contexte.dossiers.texte + QStringLiteral("foret.txt"), QStringLiteral("Les feuilles tombent."));
    ecrit_texte(contexte.dossiers.texte + QStringLiteral("hiver.txt"), QStringLiteral("La neige recouvre tout."));
    titre = ecrit_champ(cle::kLigneTitre, enreg_defaut(genre::kTitre), QStringLiteral("La forêt"));
    texte = ecrit_champ(cle::kFichierTexte, enreg_defaut(genre::kTexte), QStringLiteral("foret.txt"));
    // The canvas is a child of fenetre and draws from doc. The window is shown, so label widths
    // and visibility reflect a laid-out window.
    canvas = new PageCanvas(doc, contexte.dossiers, &fenetre);
    doc.charge(Page({enreg_defaut(genre::kPage), titre, texte}));
    fenetre.resize(800, 600);
    fenetre.show();
  }

  // The previews of the main window: the canvas labels drawn from a record, the text read from
  // its file.
  Apercu apercu_titre() {
    // Draws a title record on the canvas title and shadow labels only. The page document is never
    // touched, so doc changes only through pose.
    return [this](const QString& r) {
      montre_titre(canvas->etiq_titre(), canvas->etiq_titre_ombre(), r, Apparence::Editeur);
    };
  }
  Apercu apercu_texte() {
    return [this](const QString& r) {
      // A blank file name passes a null content pointer. A name not found in the text folder gives
      // an empty path, and so empty content.
      const QString nom = lit_champ(cle::kFichierTexte, r).trimmed();
      const QString chemin = nom.isEmpty() ? QString() : trouve_fichier(contexte.dossiers.texte, nom).path;
      const QString contenu = chemin.isEmpty() ? QString() : lit_fichier(chemin);
      montre_texte(canvas->zone_texte(), canvas->zone_texte_ombre(), r, nom.isEmpty() ? nullptr : &contenu,
                   Apparence::Editeur);
    };
  }

  // Modifies the title as the context menu's "&Modifier" does.
  void modifie_titre(std::function<void(QWidget*)> action) {
    // The action is registered before demande, because demande blocks while the dialog is open.
    whenShown(QStringLiteral("titre_forme"), std::move(action));
    const QString r = titre_forme::demande(doc.unique(Objet::Titre).enreg, contexte, apercu_titre());
    // An empty reply means cancel and leaves doc as it was. Any other reply replaces the page's
    // title record through pose.
    if (!r.isEmpty()) doc.pose({Objet::Titre, -1}, r);
  }

  TempDir dir;
  EditorContext contexte;
  QString titre, texte;
  PageDocument doc;
  QWidget fenetre;
  PageCanvas* canvas;
};

}  // namespace

TEST_F(FormatCanvasTest, LiveChangesReachTheCanvasOnlyAndACancelDrawsThePageAsItWas) {
  const int largeur = canvas->etiq_titre()->width();
  modifie_titre([&](QWidget* d) {
    d->findChild<QWidget*>(QStringLiteral("coche_gras"))->setFocus();
    // Space on the focused box toggles bold. The canvas label widens at once, while doc keeps the
    // old record and stays unmodified.
    QTest::keyClick(d->focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(canvas->etiq_titre()->font().bold());
    EXPECT_GT(canvas->etiq_titre()->width(), largeur);
    EXPECT_EQ(doc.unique(Objet::Titre).enreg, titre);
    EXPECT_FALSE(doc.modifie());
    click(d, "btn_annuler");
  });
  // Cancel redraws the label as it was: not bold, same width, and nothing on the undo stack.
  EXPECT_FALSE(canvas->etiq_titre()->font().bold());
  EXPECT_EQ(canvas->etiq_titre()->width(), largeur);
  EXPECT_FALSE(doc.modifie());
  EXPECT_EQ(doc.pile()->count(), 0);
}

TEST_F(FormatCanvasTest, AConfirmedTitleIsOneUndoStep) {
  modifie_titre([&](QWidget* d) {
    d->findChild<QWidget*>(QStringLiteral("coche_ombre"))->setFocus();
    QTest::keyClick(d->focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(canvas->etiq_titre_ombre()->isVisible());
    click(d, "Btn_Ok");
  });
  // Ok writes " 1" into the shadow field as one undo entry. Undoing it restores the record and
  // hides the shadow label.
  EXPECT_EQ(lit_champ(cle::kOmbre, doc.unique(Objet::Titre).enreg), QStringLiteral(" 1"));
  EXPECT_TRUE(canvas->etiq_titre_ombre()->isVisible());
  ASSERT_EQ(doc.pile()->count(), 1);
  doc.pile()->undo();
  EXPECT_EQ(doc.unique(Objet::Titre).enreg, titre);
  EXPECT_FALSE(canvas->etiq_titre_ombre()->isVisible());
}

TEST_F(FormatCanvasTest, ATextFileChosenIsShownAtOnceAndItsAlignmentToo) {
  Texte_forme dialog(doc.unique(Objet::Texte).enreg, contexte, apercu_texte());
  // The text chooser is replaced by a function returning a record that names "hiver.txt". The
  // preview looks the name up in the context's text folder, not in the returned source folder.
  dialog.setSelectionTexte([](const QString&) { return QStringLiteral("[FICHIER]hiver.txt|[DOSSIER_SOURCE]/tmp/|"); });
  whenShown(QStringLiteral("Texte_forme"), [&](QWidget* d) {
    click(d, "btn_parcourir");
    // Browsing draws the newly chosen text on the canvas at once.
    EXPECT_EQ(canvas->zone_texte()->text(), QStringLiteral("La neige recouvre tout."));
    d->findChild<QWidget*>(QStringLiteral("Option_alignement(1)"))->setFocus();
    QTest::keyClick(d->focusWidget(), Qt::Key_Space);
    // The alignment option at index 1 draws the text right-aligned.
    EXPECT_EQ(canvas->zone_texte()->alignment(), Qt::AlignRight);
    click(d, "btn_annuler");
  });
  dialog.exec();
  // After cancel, the reply is empty and the canvas shows the original file's text, left-aligned.
  EXPECT_EQ(dialog.reponse(), QString());
  EXPECT_EQ(canvas->zone_texte()->text(), QStringLiteral("Les feuilles tombent."));
  EXPECT_EQ(canvas->zone_texte()->alignment(), Qt::AlignLeft);
}
