// What the main window does with a finding of the checker: it opens the finding's page, never one
// whose file has gone since the check, and the dialog that mends what was found.
#include "../canvas/CanvasFixture.h"

#include "check/Finding.h"
#include "core/RecordKeys.h"

#include <QFile>

using Objet = PageDocument::Objet;

namespace {

QString titre() {
  return record(QStringLiteral("titre"), {{"[LIGNE_TITRE]", "Hiver"}, {"[X]", " 700"}, {"[Y]", " 30"}});
}

QString lien() {
  return record(QStringLiteral("lien page"), {{"[BTN_ASPECT]", "invisible"}, {"[FICHIER_PAGE]", "depart.dat"},
                                              {"[BTN_X]", " 900"}, {"[BTN_Y]", " 200"}, {"[BTN_LARGEUR]", " 120"},
                                              {"[BTN_HAUTEUR]", " 60"}});
}

// A finding about one record of a page.
Finding constat(const char* page, const char* code, const QString& kind = {}, int ligne = -1) {
  Finding f;
  f.page = QString::fromUtf8(page);
  f.code = QString::fromUtf8(code);
  f.object.kind = kind;
  f.object.record = ligne;
  return f;
}

}  // namespace

class Findings : public CanvasTest {
 protected:
  // depart.dat on the canvas, hiver.dat (a title and a link, both off the page) beside it.
  void ouvre_pages() {
    ecrit_page("depart.dat", {page_vide()});
    ecrit_page("hiver.dat", {page_vide("hiver.dat"), titre(), lien()});
    ouvre();
  }
  QString scenario(const char* nom) const { return dir_.path() + QStringLiteral("classe/scenario/") + nom; }
  QString page_du_fond() const { return lit_champ(cle::kFichierPage, doc().page()); }
};

// A report older than the folder: hiver.dat was renamed hiver2.dat on disk since the check. Its
// findings open nothing and change nothing, so that no save can write a new hiver.dat; the page on
// the canvas, modified, was what the check read, and stays the finding's page.
TEST_F(Findings, AFindingOfAPageWhoseFileIsGoneOpensNothing) {
  ouvre_pages();
  const struct {
    const char* what;
    bool hiverSurLeFond;
    bool modifiee;
    bool renommee;
    bool montree;
  } cases[] = {
      {"another page, still there", false, false, false, true},
      {"another page, renamed", false, false, true, false},
      {"the page on the canvas, renamed", true, false, true, false},
      {"the page on the canvas, renamed while modified", true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ecrit_page("hiver.dat", {page_vide("hiver.dat"), titre(), lien()});
    QFile::remove(scenario("hiver2.dat"));
    selectionAnswers_.push_back(QStringLiteral("[FICHIER]") + (c.hiverSurLeFond ? "hiver.dat" : "depart.dat") + u'|');
    action("m_ecran_ouvrir")->trigger();
    if (c.modifiee) doc().retire({Objet::Titre, -1});
    if (c.renommee) {
      ASSERT_TRUE(QFile::rename(scenario("hiver.dat"), scenario("hiver2.dat")));
    }
    const QString avant = page_du_fond();
    const int etapes = doc().pile()->count();
    questions_.clear();
    messages_.clear();

    EXPECT_EQ(fenetre_->montre_constat(constat("hiver.dat", "objet-hors-page", "titre", 1)), c.montree);
    EXPECT_EQ(page_du_fond(), c.montree ? QStringLiteral("hiver.dat") : avant);
    EXPECT_EQ(doc().pile()->count(), c.montree && !c.hiverSurLeFond ? 0 : etapes);
    EXPECT_TRUE(questions_.isEmpty());
    EXPECT_TRUE(messages_.empty());
    if (!c.montree) {
      // Nor does "Corriger…" open a dialog on it.
      int dialogues = 0;
      fenetre_->dialogues.positionner = [&](const QString&) {
        ++dialogues;
        return QString();
      };
      fenetre_->modifie_constat(constat("hiver.dat", "objet-hors-page", "titre", 1));
      EXPECT_EQ(dialogues, 0);
      EXPECT_EQ(page_du_fond(), avant);
      EXPECT_FALSE(QFile::exists(scenario("hiver.dat")));
    }
    doc().marque_enregistre();
  }
}

// "Corriger…" on an object wholly off the page opens the size and position dialog on it, whatever
// its kind, rather than its own dialog (a link's is about its target, not its place); any other
// finding still opens the object's own dialog.
TEST_F(Findings, CorrectingAnObjectOffThePageOpensThePositionDialog) {
  ouvre_pages();
  QStringList ouverts;
  EditorDialogs& d = fenetre_->dialogues;
  d.positionner = [&](const QString& demande) {
    // The object opens at the nearest place where it shows whole on the 640 x 480 page.
    const QRect place(lit_entier_champ(cle::kX, demande), lit_entier_champ(cle::kY, demande),
                      lit_entier_champ(cle::kLargeur, demande), lit_entier_champ(cle::kHauteur, demande));
    ouverts << QStringLiteral("positionner ") + (QRect(0, 0, 640, 480).contains(place) ? "sur la page" : "dehors") +
                   (place.right() == 639 ? " au bord" : "");
    return ecrit_champ(cle::kX, demande, " 10");
  };
  d.lien = [&](const QString& e, LinkRequest) {
    ouverts << QStringLiteral("lien ") + lit_champ(cle::kType, e);
    return QString();
  };
  d.titre_forme = [&](const QString&, const Apercu&) {
    ouverts << QStringLiteral("titre");
    return QString();
  };
  const struct {
    Finding constat;
    const char* ouvert;
  } cases[] = {
      {constat("hiver.dat", "objet-hors-page", "titre", 1), "positionner sur la page au bord"},
      {constat("hiver.dat", "bouton-hors-page", "lien page", 2), "positionner sur la page au bord"},
      {constat("hiver.dat", "page-manquante", "lien page", 2), "lien lien page"},
      {constat("hiver.dat", "nombre-invalide", "titre", 1), "titre"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ouvert);
    ouverts.clear();
    fenetre_->modifie_constat(c.constat);
    EXPECT_EQ(page_du_fond(), QStringLiteral("hiver.dat"));
    EXPECT_EQ(ouverts, QStringList{QString::fromUtf8(c.ouvert)});
  }
  // Both objects came back on the page, one step each.
  EXPECT_EQ(lit_champ(cle::kX, doc().unique(Objet::Titre).enreg), QStringLiteral(" 10"));
  EXPECT_EQ(lit_champ(cle::kBtnX, doc().bouton(0).enreg), QStringLiteral(" 10"));
  EXPECT_EQ(doc().pile()->count(), 2);
  doc().marque_enregistre();
}
