// What every dialog of the editor hands back for each way of closing it: "&Ok" (or what stands
// for it), "&Annuler", Escape and the window's close box. One row a dialog, so that a dialog that
// answers differently from its neighbours stands out.
#include "DialogDriver.h"
#include "TempDir.h"

#include "core/DefaultRecords.h"
#include "core/Dossiers.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/Aspect_Bouton.h"
#include "editor/dialogs/Aspect_Page.h"
#include "editor/dialogs/Choix_couleur.h"
#include "editor/dialogs/Lien_Texte.h"
#include "editor/dialogs/Lien_Web.h"
#include "editor/dialogs/Lien_application.h"
#include "editor/dialogs/Lien_document.h"
#include "editor/dialogs/Lien_page.h"
#include "editor/dialogs/Lien_son.h"
#include "editor/dialogs/Lien_video.h"
#include "editor/dialogs/Lien_vignette.h"
#include "editor/dialogs/Parametrage_editeur.h"
#include "editor/dialogs/Projet.h"
#include "editor/dialogs/Texte_Saisie.h"
#include "editor/dialogs/Texte_forme.h"
#include "editor/dialogs/proprietes.h"
#include "editor/dialogs/titre_forme.h"
#include "editor/files/Choix_repertoire.h"
#include "editor/files/Selection_fichier_document.h"
#include "editor/files/Selection_fichier_page.h"
#include "editor/files/Selection_fichier_texte.h"
#include "editor/dialogs/positionner.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <functional>
#include <memory>
#include <optional>

using namespace DialogDriver;

namespace {

// How a test opens a dialog on a request and reads its answer.
struct Opened {
  // Owns the dialog. It is destroyed when the Opened returned to answerOf goes out of scope, which
  // happens after its answer is read.
  std::unique_ptr<QDialog> dialog;
  // Calls the concrete dialog's reponse() through a raw pointer, so it may only be called while
  // `dialog` still owns that object.
  std::function<QString()> reponse;
};

// Keeps the concrete type D so that its own reponse() can be reached, then hands ownership over as
// a QDialog. The move compiles only when D derives from QDialog.
template <class D>
Opened opened(std::unique_ptr<D> d) {
  // Taken before the move, because after std::move the unique_ptr `d` is empty.
  D* raw = d.get();
  return {std::move(d), [raw] { return raw->reponse(); }};
}

// One dialog under test: how to open it, and the answer expected for each of the four ways of
// closing it. An empty QString expects an empty answer.
struct Row {
  const char* name;
  std::function<Opened()> open;
  // What "&Ok" answers once `prepare` has made the dialog ready for it; unset where the dialog's
  // own tests hold that answer.
  std::optional<QString> ok;
  // Every row built in rows() expects an empty answer for "&Annuler" and for Escape. Only the
  // close box differs from row to row.
  QString annuler;
  QString escape;
  QString closeBox;
  // Runs only before the Ok click, for example to select a list row so that Ok has something to
  // hand back. It is left empty for most rows.
  std::function<void(QDialog*)> prepare = {};
  // Object name of the button clicked for Ok. Rows override it where the dialog names its button
  // differently, as with "btn_Ok" or "btn_Enregistrer".
  const char* okButton = "btn_ok";
};

// Applies the pairs in order through ecrit_champ, so a later pair for a key overwrites an earlier
// one. With no pairs, the record comes back as given.
QString with(QString r, std::initializer_list<std::pair<QString, QString>> fields) {
  for (const auto& [key, value] : fields) r = ecrit_champ(key, r, value);
  return r;
}

class AnswerContractTest : public ::testing::Test {
 protected:
  // Builds a program tree under the temporary directory. The text chooser row picks src/lecon.txt,
  // and descr.txt holds kProjet, which the Choix_repertoire row expects its first list row to
  // answer.
  AnswerContractTest() {
    dir.mkdir("prog/_ressources/defaut");
    dir.mkdir("prog/pres/texte");
    dir.mkdir("prog/pres/scenario");
    dir.mkdir("prog/src");
    dir.write("prog/src/lecon.txt", "Bonjour\r\n");
    dir.write("prog/pres/descr.txt", (kProjet + "\r\n").toUtf8());
    // The folders must be derived from the temporary path before ouvre_dossier_presentation is
    // given them, and before any row reads contexte.dossiers.
    contexte.dossiers = dossiers_programme(dir.path() + "prog");
    ouvre_dossier_presentation(contexte.dossiers, kProjet);
    contexte.parametres = enreg_defaut(genre::kDefaut);
  }

  template <class D, class... Args>
  std::function<Opened()> link(const QString& type, Args... extra) {
    return [this, type, extra...] {
      return opened(std::make_unique<D>(with(enreg_defaut(type), {extra...}), contexte, LinkDialogSeams{},
                                        LinkDialogServices{}));
    };
  }

  // Rebuilt on each call because the openers capture `this` and `c`, so the rows may only be used
  // while the fixture is alive.
  QList<Row> rows() {
    const QString lienPage = with(enreg_defaut(genre::kLienPage), {{cle::kFichierPage, QStringLiteral("suite.dat")}});
    const QString lienVignette = enreg_defaut(genre::kLienVignette);
    const QString lienSortie = enreg_defaut(genre::kLienSortie);
    const QString page = with(enreg_defaut(genre::kPage), {{cle::kFichierPage, QStringLiteral("page1.dat")}});
    // The page file key holds a single blank. Its row expects the close box to answer empty, as
    // for the new project, and not the record as Aspect_Page does.
    const QString nouvellePage = with(enreg_defaut(genre::kPage), {{cle::kFichierPage, QStringLiteral(" ")}});
    const QString titre = with(enreg_defaut(genre::kTitre), {{cle::kLigneTitre, QStringLiteral("La forêt")}});
    const QString zone = with(enreg_defaut(genre::kTexte), {{cle::kFichierTexte, QStringLiteral("foret.txt")}});
    // Request for the text and document choosers, built from the fixture's folders. The source is
    // the program's src/ folder, where the constructor wrote lecon.txt.
    const QString choixTexte = QStringLiteral("[FILTRE]*.txt|[DOSSIER_SOURCE]") + contexte.dossiers.programme +
                               QStringLiteral("src/|[DOSSIER_DESTINATION]") + contexte.dossiers.texte +
                               QStringLiteral("|[RENOMME]0|[FICHIER] |");
    const QString choixPage = QStringLiteral("[FILTRE]*.dat|[DOSSIER_DESTINATION]") + contexte.dossiers.scenario +
                              QStringLiteral("|[RENOMME]0|[FICHIER]|[HAUTEUR]480|[LARGEUR]640|");
    // Captured by value in the openers, so each one reaches the fixture's own context.
    EditorContext* c = &contexte;
    // A preview callback that does nothing, for the format dialogs.
    const Apercu apercu = [](const QString&) {};

    return {
        // The link dialogs: the close box hands the record back, except for a new link.
        {"Lien_page",
         [this, lienPage] {
           return opened(std::make_unique<Lien_page>(lienPage, contexte, LinkDialogSeams{}, LinkDialogServices{}));
         },
         lienPage, "", "", lienPage},
        {"Lien_page, new link",
         [this, lienPage] {
           // With LinkRequest::New the same record is opened as a new link, which is why this row
           // expects an empty close-box answer instead of lienPage.
           return opened(std::make_unique<Lien_page>(lienPage, contexte, LinkDialogSeams{.request = LinkRequest::New},
                                                     LinkDialogServices{}));
         },
         lienPage, "", "", ""},
        {"Lien_Texte", link<Lien_Texte>(genre::kLienTexte), enreg_defaut(genre::kLienTexte), "", "",
         enreg_defaut(genre::kLienTexte)},
        {"Lien_vignette", link<Lien_vignette>(genre::kLienVignette), lienVignette, "", "", lienVignette},
        {"Lien_video", link<Lien_video>(genre::kLienVideo), enreg_defaut(genre::kLienVideo), "", "",
         enreg_defaut(genre::kLienVideo)},
        {"Lien_son", link<Lien_son>(genre::kLienSon), enreg_defaut(genre::kLienSon), "", "",
         enreg_defaut(genre::kLienSon)},
        {"Lien_application", link<Lien_application>(genre::kLienApplication),
         enreg_defaut(genre::kLienApplication), "", "", enreg_defaut(genre::kLienApplication)},
        // A blank address box starts with "http://", which Ok writes.
        {"Lien_Web", link<Lien_Web>(genre::kLienWeb),
         with(enreg_defaut(genre::kLienWeb), {{cle::kLigneAdresse, QStringLiteral("http://")}}), "", "",
         enreg_defaut(genre::kLienWeb)},
        {"Lien_document", link<Lien_document>(genre::kLienDocument),
         enreg_defaut(genre::kLienDocument), "", "", enreg_defaut(genre::kLienDocument)},
        {"Aspect_Bouton", [c, lienSortie] { return opened(std::make_unique<Aspect_Bouton>(lienSortie, *c, nullptr)); },
         lienSortie, "", "", lienSortie, {}, "btn_Ok"},
        {"Aspect_Bouton, new link",
         [c, lienSortie] {
           return opened(std::make_unique<Aspect_Bouton>(lienSortie, *c, nullptr, LinkRequest::New));
         },
         lienSortie, "", "", "", {}, "btn_Ok"},
        // The page and project dialogs: the close box hands an existing record back, and cancels a new one.
        {"Aspect_Page", [c, page] { return opened(std::make_unique<Aspect_Page>(page, *c, nullptr)); }, page, "", "",
         page},
        {"Aspect_Page, new page",
         [c, nouvellePage] { return opened(std::make_unique<Aspect_Page>(nouvellePage, *c, nullptr)); },
         std::nullopt, "", "", ""},
        {"Projet", [c, this] { return opened(std::make_unique<Projet>(kProjet, *c, Projet::ChoixSon{}, nullptr)); },
         kProjet, "", "", kProjet},
        {"Projet, new project",
         [c] {
           // A default project record stands for a new project. Ok is left unchecked here, and the
           // close box is expected to cancel.
           return opened(std::make_unique<Projet>(enreg_defaut(genre::kProjet), *c, Projet::ChoixSon{}, nullptr));
         },
         std::nullopt, "", "", ""},
        // The colour chooser and the customisation dialog hand the request back for the close box.
        {"Choix_couleur",
         [c] {
           // The close box is expected to return the request "255" untouched, while Ok rewrites it
           // as " 255".
           return opened(
               std::make_unique<Choix_couleur>(QStringLiteral("255"), *c, Choix_couleur::CibleCouleur{}, nullptr));
         },
         // Numbers are written as records write them, with a blank for the sign.
         QStringLiteral(" 255"), "", "", QStringLiteral("255"), {}, "btn_Ok"},
        {"Parametrage_editeur",
         [c] {
           return opened(std::make_unique<Parametrage_editeur>(enreg_defaut(genre::kDefaut), c->dossiers.defaut));
         },
         std::nullopt, "", "", enreg_defaut(genre::kDefaut)},
        // The placing dialog hands the record back for the close box.
        {"positionner",
         [c, lienVignette] {
           // A 640 by 480 white area with an empty image. This row checks only how the dialog
           // answers, not how it places anything.
           return opened(std::make_unique<positionner>(lienVignette, *c, QSize(640, 480), QColor(Qt::white), QImage(),
                                                      FormatDialog{}, nullptr));
         },
         lienVignette, "", "", lienVignette},
        // The format, text entry and record dialogs: every way out but "&Ok" is a cancel.
        {"titre_forme", [c, titre, apercu] { return opened(std::make_unique<titre_forme>(titre, *c, apercu)); },
         std::nullopt, "", "", ""},
        {"Texte_forme", [c, zone, apercu] { return opened(std::make_unique<Texte_forme>(zone, *c, apercu)); },
         std::nullopt, "", "", ""},
        {"Texte_Saisie",
         [c] {
           // Ok is "btn_Enregistrer" here, and it hands back the record it was opened on, while
           // the close box answers empty.
           return opened(std::make_unique<Texte_Saisie>(
               with(enreg_defaut(genre::kTexte), {{cle::kFichierTexte, QStringLiteral("mot.txt")}}), *c));
         },
         with(enreg_defaut(genre::kTexte), {{cle::kFichierTexte, QStringLiteral("mot.txt")}}), "", "", "", {},
         "btn_Enregistrer"},
        {"proprietes", [c, lienVignette] { return opened(std::make_unique<proprietes>(lienVignette, *c)); },
         std::nullopt, "", "", ""},
        // The project chooser and the file choosers: every way out but "&Ok" is a cancel.
        {"Choix_repertoire", [c] { return opened(std::make_unique<Choix_repertoire>(c->dossiers.programme, nullptr)); },
         QStringLiteral("[VERSION]3|[TITRE_PRESENTATION]Notre classe|[DOSSIER_PRESENTATION]pres|"), "", "", "",
         [](QDialog* d) { d->findChild<QListWidget*>(QStringLiteral("liste_fichiers"))->setCurrentRow(0); }},
        {"Selection_fichier_texte",
         [choixTexte] { return opened(std::make_unique<Selection_fichier_texte>(choixTexte)); },
         with(choixTexte, {{cle::kFichier, QStringLiteral("lecon.txt")}}), "", "", "",
         [](QDialog* d) { static_cast<FileSelectionDialog*>(d)->selectionne_fichier(QStringLiteral("lecon.txt")); }},
        {"Selection_fichier_document",
         [choixTexte] { return opened(std::make_unique<Selection_fichier_document>(choixTexte)); }, std::nullopt, "",
         "", ""},
        {"Selection_fichier_page", [choixPage] { return opened(std::make_unique<Selection_fichier_page>(choixPage)); },
         std::nullopt, "", "", ""},
    };
  }

  // Written into descr.txt by the constructor and passed to the Projet row, so both see the same
  // record.
  const QString kProjet = QStringLiteral("[VERSION]3|[TITRE_PRESENTATION]Notre classe|[DOSSIER_PRESENTATION]pres|");
  TempDir dir;
  EditorContext contexte;
};

enum class Way { Ok, Annuler, Escape, CloseBox };

// Opens the row's dialog, closes it that way and answers its answer.
QString answerOf(const Row& row, Way way) {
  // A fresh dialog for every way of closing, so that one way cannot leave state behind for the
  // next.
  Opened o = row.open();
  QDialog* d = o.dialog.get();
  // Shown first, so that Escape, close() and the visibility check below act on a visible window.
  d->show();
  switch (way) {
    case Way::Ok:
      if (row.prepare) row.prepare(d);
      click(d, row.okButton);
      break;
    case Way::Annuler: click(d, "btn_annuler"); break;
    case Way::Escape: {
      // Escape is sent straight to the dialog rather than to a child widget.
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(d, &escape);
      break;
    }
    case Way::CloseBox: d->close(); break;
  }
  // Every way of closing must hide the dialog, whatever it answers.
  EXPECT_FALSE(d->isVisible());
  // Read before returning, because `o` destroys the dialog when it goes out of scope.
  return o.reponse();
}

TEST_F(AnswerContractTest, EachWayOfClosingADialogHandsBackItsAnswer) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    // Rows with no Ok answer skip that check, and still check the other three ways.
    if (row.ok) {
      SCOPED_TRACE("Ok");
      EXPECT_EQ(answerOf(row, Way::Ok), *row.ok);
    }
    {
      SCOPED_TRACE("Annuler");
      EXPECT_EQ(answerOf(row, Way::Annuler), row.annuler);
    }
    {
      SCOPED_TRACE("Escape");
      EXPECT_EQ(answerOf(row, Way::Escape), row.escape);
    }
    {
      SCOPED_TRACE("close box");
      EXPECT_EQ(answerOf(row, Way::CloseBox), row.closeBox);
    }
  }
}

}  // namespace
