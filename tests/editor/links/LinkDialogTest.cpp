/*
 * Checks the behaviour shared by the eight link dialogs. It covers what each dialog shows of its
 * record and how "&Ok", cancel, Escape and the close box decide what reponse() returns. It also
 * covers how the inner dialogs and file choosers reached through seams and services are asked, and
 * how their answers are merged into the working record. Further tests cover the sound checkbox,
 * the "&Nouvelle page…" service, the question about a link to no page, the look preview, the
 * dispatcher LinkDialogs::demande and access keys. Chooser requests are collected in `requetes`
 * and answered with `reponse`; inner dialogs answer `reponseSeam` and are logged in `vus`, where
 * an empty answer stands for a cancelled choice.
 */
#include "LinksFixture.h"

#include "core/RecordKeys.h"
#include "core/TextFiles.h"
#include "editor/files/Selection_fichier_page.h"
#include "editor/dialogs/Lien_Texte.h"
#include "editor/dialogs/Lien_page.h"
#include "editor/dialogs/Lien_son.h"
#include "editor/dialogs/Lien_video.h"
#include "editor/dialogs/Lien_vignette.h"
#include "editor/dialogs/LinkDialogs.h"
#include "editor/dialogs/Lien_Web.h"
#include "editor/dialogs/Lien_application.h"
#include "editor/dialogs/Lien_document.h"
#include "page/BoutonPage.h"
#include "widgets/FrameShape.h"
#include "widgets/SymbolLabel.h"
#include "widgets/Twips.h"

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

#include <map>

using namespace DialogDriver;

namespace {

class LinkDialogTest : public LinksFixture {
 protected:
  // Makers of every link dialog on its default record: the five that show a chosen file first,
  // then the three launch links.
  std::vector<std::function<LinkDialog*()>> fabriques(const LinkDialogServices& s) {
    // The makers capture the services by reference, so the caller's object must outlive every
    // call. The order matters: TheValuesShownCannotBeMistakenForBoxesToTypeInto keeps only the
    // first five.
    return {
        [&] { return new Lien_page(enreg_defaut("lien page"), contexte, seams(), s); },
        [&] { return new Lien_Texte(enreg_defaut("lien texte"), contexte, seams(), s); },
        [&] { return new Lien_vignette(enreg_defaut("lien vignette"), contexte, seams(), s); },
        [&] { return new Lien_video(enreg_defaut("lien vidéo"), contexte, seams(), s); },
        [&] { return new Lien_son(enreg_defaut("lien son"), contexte, seams(), s); },
        [&] { return new Lien_application(enreg_defaut("lien application"), contexte, seams(), s); },
        [&] { return new Lien_Web(enreg_defaut("lien web"), contexte, seams(), s); },
        [&] { return new Lien_document(enreg_defaut("lien document"), contexte, seams(), s); },
    };
  }
};

// ---- aff_lien: what each dialog shows of its record -------------------------------------------

TEST_F(LinkDialogTest, PageLinkShowsItsFileAndSize) {
  // Only the file name is trimmed for display; width and height keep their spaces.
  auto d = ouvre<Lien_page>(champs(enreg_defaut("lien page"), {{"[FICHIER_PAGE]", " suite.dat "}, {"[LARGEUR]", " 800"}, {"[HAUTEUR]", "600 "}}));
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Editeur Scenova - Lien vers une nouvelle page"));
  EXPECT_EQ(texte(d.get(), "etiq_nomfic"), QStringLiteral("suite.dat"));
  // Other values are shown as stored.
  EXPECT_EQ(texte(d.get(), "etiq_largeur"), QStringLiteral(" 800"));
  EXPECT_EQ(texte(d.get(), "etiq_hauteur"), QStringLiteral("600 "));
}

TEST_F(LinkDialogTest, ShowingLinksShowTheirTargetPlaceAndSound) {
  const struct {
    const char* type;
    const char* cleFichier;
    const char* titre;
  } cas[] = {
      {"lien texte", "[FICHIER_TEXTE]", "Editeur Scenova - Lien pour afficher une zone de texte"},
      {"lien vignette", "[FICHIER_VIGNETTE]", "Editeur Scenova - Lien pour afficher une image en vignette"},
      {"lien vidéo", "[FICHIER_VIDEO]", "Editeur Scenova - Lien pour afficher une video en vignette"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.type);
    // The three links get the same padded values. Target and sound names are shown trimmed and
    // coordinates as stored, and Positionner is visible because a target is named.
    const QString enreg = champs(enreg_defaut(QString::fromUtf8(c.type)),
                                 {{c.cleFichier, " cible.x "}, {"[X]", "15"}, {"[Y]", "100 "}, {"[LARGEUR]", "200"},
                                  {"[HAUTEUR]", "150"}, {"[RAPPORT]", "1.333"}, {"[FICHIER_SON]", " pluie.wav "},
                                  {"[VOLUME_G]", "80"}, {"[VOLUME_D]", "60"}});
    std::unique_ptr<LinkDialog> d;
    if (QString::fromUtf8(c.type) == genre::kLienTexte) d = ouvre<Lien_Texte>(enreg);
    else if (QString::fromUtf8(c.type) == genre::kLienVignette) d = ouvre<Lien_vignette>(enreg);
    else d = ouvre<Lien_video>(enreg);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.titre));
    EXPECT_EQ(texte(d.get(), "etiq_nomfic"), QStringLiteral("cible.x"));
    EXPECT_EQ(texte(d.get(), "etiq_X"), QStringLiteral("15"));
    EXPECT_EQ(texte(d.get(), "etiq_Y"), QStringLiteral("100 "));
    EXPECT_EQ(texte(d.get(), "etiq_largeur"), QStringLiteral("200"));
    EXPECT_EQ(texte(d.get(), "etiq_hauteur"), QStringLiteral("150"));
    EXPECT_FALSE(bouton(d.get(), "btn_positionner")->isHidden());
    EXPECT_EQ(texte(d.get(), "etiq_volG"), QStringLiteral("80"));
    EXPECT_EQ(texte(d.get(), "etiq_volD"), QStringLiteral("60"));
    if (QString::fromUtf8(c.type) == genre::kLienTexte) {
      EXPECT_EQ(texte(d.get(), "etiq_rapport"), QStringLiteral("<absent>"));
    } else {
      EXPECT_EQ(texte(d.get(), "etiq_rapport"), QStringLiteral("1.333"));
    }
    // The video link has no sound checkbox. The other two check it because a sound is named, and
    // they enable its browse button.
    if (QString::fromUtf8(c.type) == genre::kLienVideo) {
      EXPECT_EQ(coche(d.get(), "coche_son"), nullptr);
    } else {
      EXPECT_EQ(texte(d.get(), "etiq_nomficSon"), QStringLiteral("pluie.wav"));
      EXPECT_TRUE(coche(d.get(), "coche_son")->isChecked());
      EXPECT_TRUE(bouton(d.get(), "btn_parcourirSon")->isEnabled());
    }
  }
}

// Positionner stays hidden while the target is empty or only spaces. With no sound the checkbox is
// off and its browse button disabled.
TEST_F(LinkDialogTest, PositionnerOnlyWhileATargetIsNamedAndSoundOffWithoutASound) {
  auto d = ouvre<Lien_Texte>(enreg_defaut("lien texte"));
  EXPECT_TRUE(bouton(d.get(), "btn_positionner")->isHidden());
  EXPECT_FALSE(coche(d.get(), "coche_son")->isChecked());
  EXPECT_FALSE(bouton(d.get(), "btn_parcourirSon")->isEnabled());
  auto v = ouvre<Lien_vignette>(champs(enreg_defaut("lien vignette"), {{"[FICHIER_VIGNETTE]", "   "}}));
  EXPECT_TRUE(bouton(v.get(), "btn_positionner")->isHidden());
}

TEST_F(LinkDialogTest, SoundLinkShowsItsSoundAndWritesItBackTrimmed) {
  // The label shows the trimmed sound name but the left volume as stored. "&Ok" writes name and
  // volumes trimmed, and the default look is "symbole".
  auto d = ouvre<Lien_son>(champs(enreg_defaut("lien son"), {{"[FICHIER_SON]", " cloche.wav "}, {"[VOLUME_G]", " 70 "}, {"[VOLUME_D]", "90"}}));
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Editeur Scenova - Lien pour jouer un son"));
  EXPECT_EQ(texte(d.get(), "etiq_nomficSon"), QStringLiteral("cloche.wav"));
  EXPECT_EQ(texte(d.get(), "etiq_volG"), QStringLiteral(" 70 "));
  click(d.get(), "btn_ok");
  EXPECT_EQ(lit_champ("[FICHIER_SON]", d->reponse()), QStringLiteral("cloche.wav"));
  EXPECT_EQ(lit_champ("[VOLUME_G]", d->reponse()), QStringLiteral("70"));
  EXPECT_EQ(lit_champ("[VOLUME_D]", d->reponse()), QStringLiteral("90"));
  EXPECT_EQ(lit_champ("[BTN_ASPECT]", d->reponse()), QStringLiteral("symbole"));
}

// ---- Ok, cancel, Escape, close box --------------------------------------------------------------

TEST_F(LinkDialogTest, OkWritesThePageLabelsAndKeepsEveryOtherField) {
  // "&Ok" trims the page name and leaves every other field as it came, here the tooltip text.
  const QString enreg = champs(enreg_defaut("lien page"), {{"[FICHIER_PAGE]", " suite.dat "}, {"[INFO_BULLE]", "Vers la suite"}});
  auto d = ouvre<Lien_page>(enreg);
  click(d.get(), "btn_ok");
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(d->reponse(), ecrit_champ("[FICHIER_PAGE]", enreg, "suite.dat"));
}

TEST_F(LinkDialogTest, CancelEscapeAndCloseBox) {
  const QString enreg = champs(enreg_defaut("lien vignette"), {{"[FICHIER_VIGNETTE]", "chat.jpg"}});
  {
    auto d = ouvre<Lien_vignette>(enreg);
    click(d.get(), "btn_annuler");
    EXPECT_EQ(d->reponse(), QString());
  }
  {
    auto d = ouvre<Lien_vignette>(enreg);
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_EQ(d->reponse(), QString());
  }
  {
    // The close box hands the record back as it came.
    auto d = ouvre<Lien_vignette>(enreg);
    d->show();
    d->close();
    EXPECT_EQ(d->reponse(), enreg);
  }
  {
    // A new link's close box cancels.
    LinkDialogSeams nouveau = seams();
    nouveau.request = LinkRequest::New;
    auto d = std::make_unique<Lien_vignette>(enreg, contexte, nouveau, services());
    d->show();
    d->close();
    EXPECT_EQ(d->reponse(), QString());
  }
}

// ---- "Aspect du bouton", "Positionner", "&Créer/Editer" ------------------------------------------

TEST_F(LinkDialogTest, InnerDialogsReplaceTheRecordOnlyWhenConfirmed) {
  // With `reponseSeam` empty each inner dialog counts as cancelled and the record stays as it was.
  // `vus` logs look and position requests prefixed with their kind, and the create-text request as
  // the bare record.
  const QString enreg = champs(enreg_defaut("lien texte"), {{"[FICHIER_TEXTE]", "a.txt"}});
  auto d = ouvre<Lien_Texte>(enreg);
  for (const char* nom : {"btn_aspect", "btn_positionner", "btn_créer_texte"}) {
    SCOPED_TRACE(nom);
    reponseSeam.clear();
    click(d.get(), nom);
    EXPECT_EQ(d->enregistrement(), enreg);
  }
  ASSERT_EQ(vus.size(), 3u);
  EXPECT_EQ(vus[0], "aspect:" + enreg);
  EXPECT_EQ(vus[1], "positionner:" + enreg);
  EXPECT_EQ(vus[2], enreg);

  // A confirmed answer replaces the working record: X shows 300 and the "cadre" look shows the
  // frame. The last answer, with a new text file, is exactly what "&Ok" hands back.
  reponseSeam = champs(enreg, {{"[X]", "300"}, {"[BTN_ASPECT]", "cadre"}});
  click(d.get(), "btn_positionner");
  EXPECT_EQ(texte(d.get(), "etiq_X"), QStringLiteral("300"));
  EXPECT_FALSE(d->apercu()->slot().cadre->isHidden());
  reponseSeam = champs(enreg, {{"[FICHIER_TEXTE]", "TEXTE_001.TXT"}});
  click(d.get(), "btn_créer_texte");
  EXPECT_EQ(texte(d.get(), "etiq_nomfic"), QStringLiteral("TEXTE_001.TXT"));
  click(d.get(), "btn_ok");
  EXPECT_EQ(d->reponse(), reponseSeam);
}

// ---- "Jouer un son" -----------------------------------------------------------------------------

TEST_F(LinkDialogTest, UncheckingTheSoundEmptiesItCheckingAgainOnlyEnables) {
  // Unchecking empties the sound name and both volumes in the record and on the label, and it
  // disables browsing. Checking again only re-enables the button, so a sound must be chosen anew.
  auto d = ouvre<Lien_Texte>(champs(enreg_defaut("lien texte"), {{"[FICHIER_SON]", "pluie.wav"}, {"[VOLUME_G]", "80"}, {"[VOLUME_D]", "60"}}));
  QCheckBox* box = coche(d.get(), "coche_son");
  ASSERT_TRUE(box->isChecked());
  box->click();
  EXPECT_FALSE(bouton(d.get(), "btn_parcourirSon")->isEnabled());
  EXPECT_EQ(lit_champ("[FICHIER_SON]", d->enregistrement()), QString());
  EXPECT_EQ(lit_champ("[VOLUME_G]", d->enregistrement()), QString());
  EXPECT_EQ(lit_champ("[VOLUME_D]", d->enregistrement()), QString());
  EXPECT_EQ(texte(d.get(), "etiq_nomficSon"), QString());
  const QString vide = d->enregistrement();
  box->click();
  EXPECT_TRUE(bouton(d.get(), "btn_parcourirSon")->isEnabled());
  EXPECT_EQ(d->enregistrement(), vide);
}

// ---- the requests of the file choices, and their answers ----------------------------------------

TEST_F(LinkDialogTest, PageChoiceRequestAndAnswer) {
  auto d = ouvre<Lien_page>(champs(enreg_defaut("lien page"), {{"[FICHIER_PAGE]", "ancienne.dat"}}));
  // The request never names the current page: [FICHIER] is empty and the size is 480 by 640,
  // whatever the record holds. The answer's file and size replace the shown ones.
  reponse = QStringLiteral("[FILTRE]*.dat|[DOSSIER_DESTINATION]x|[RENOMME]0|[FICHIER]suite.dat|[HAUTEUR]768|[LARGEUR]1024|");
  click(d.get(), "btn_parcourir");
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(requetes[0].chooser, "page");
  EXPECT_EQ(requetes[0].record, "[FILTRE]*.dat|[DOSSIER_DESTINATION]" + contexte.dossiers.scenario +
                                    "|[RENOMME]0|[FICHIER]|[HAUTEUR]480|[LARGEUR]640|");
  EXPECT_EQ(texte(d.get(), "etiq_nomfic"), QStringLiteral("suite.dat"));
  EXPECT_EQ(texte(d.get(), "etiq_largeur"), QStringLiteral("1024"));
  EXPECT_EQ(texte(d.get(), "etiq_hauteur"), QStringLiteral("768"));
}

TEST_F(LinkDialogTest, TextChoiceRequestAnswerAndSourceFolder) {
  // The request carries the remembered source, the text folder as destination and the trimmed
  // current name. The answer's source folder replaces the remembered one.
  contexte.parametres = ecrit_champ("[SOURCE_TEXTE]", contexte.parametres, "/home/prof/textes/");
  auto d = ouvre<Lien_Texte>(champs(enreg_defaut("lien texte"), {{"[FICHIER_TEXTE]", " conte.txt "}}));
  reponse = QStringLiteral("[FICHIER]fable.txt|[DOSSIER_SOURCE]/media/cle/|");
  click(d.get(), "btn_parcourir");
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(requetes[0].chooser, "texte");
  EXPECT_EQ(requetes[0].record, "[FILTRE]*.txt|[DOSSIER_SOURCE]/home/prof/textes/|[DOSSIER_DESTINATION]" +
                                    contexte.dossiers.texte + "|[RENOMME]0|[FICHIER]conte.txt|");
  EXPECT_EQ(lit_champ("[FICHIER_TEXTE]", d->enregistrement()), QStringLiteral("fable.txt"));
  EXPECT_EQ(lit_champ("[SOURCE_TEXTE]", contexte.parametres), QStringLiteral("/media/cle/"));
  EXPECT_FALSE(bouton(d.get(), "btn_positionner")->isHidden());
}

TEST_F(LinkDialogTest, PictureChoiceKeepsTheWidthAndRecomputesTheHeight) {
  contexte.parametres = ecrit_champ("[SOURCE_IMAGE]", contexte.parametres, "/photos/");
  const QString enreg = champs(enreg_defaut("lien vignette"), {{"[FICHIER_VIGNETTE]", "chat.jpg"}, {"[X]", "30"}, {"[LARGEUR]", "200"}, {"[HAUTEUR]", "77"}});
  auto d = ouvre<Lien_vignette>(enreg);
  // The request leaves the size fields empty. The ratio 1.333 is kept and the width stays 200, so
  // the height becomes 200 / 1.333 ≈ 150, written with a leading space.
  reponse = QStringLiteral("[FICHIER]chien.jpg|[LARGEUR]640|[HAUTEUR]480|[RAPPORT]1.333|");
  click(d.get(), "btn_parcourir");
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(requetes[0].chooser, "image");
  EXPECT_EQ(requetes[0].record, "[FILTRE]*.jpg;*.bmp;*.gif;*.wmf|[DOSSIER_SOURCE]/photos/|[DOSSIER_DESTINATION]" +
                                    contexte.dossiers.vignette + "|[RENOMME]0|[FICHIER]chat.jpg|[LARGEUR]|[HAUTEUR]|[RAPPORT]|");
  const QString r = d->enregistrement();
  EXPECT_EQ(lit_champ("[FICHIER_VIGNETTE]", r), QStringLiteral("chien.jpg"));
  EXPECT_EQ(lit_champ("[RAPPORT]", r), QStringLiteral("1.333"));
  EXPECT_EQ(lit_champ("[LARGEUR]", r), QStringLiteral("200"));
  EXPECT_EQ(lit_champ("[HAUTEUR]", r), QStringLiteral(" 150"));
  EXPECT_EQ(lit_champ("[X]", r), QStringLiteral("30"));
  // The answer had no source folder: the remembered one is emptied.
  EXPECT_EQ(lit_champ("[SOURCE_IMAGE]", contexte.parametres), QString());
}

TEST_F(LinkDialogTest, ARatioThatIsNotPositiveLeavesRatioAndHeight) {
  // Each answer is zero, negative, empty, missing, not a number or zero with decimals. In every
  // case the file is still taken, while height 77 and ratio 2.5 stay.
  const char* rapports[] = {"[RAPPORT]0|", "[RAPPORT]-1.5|", "[RAPPORT]|", "", "[RAPPORT]abc|", "[RAPPORT] 0.000|"};
  for (const char* rapport : rapports) {
    SCOPED_TRACE(rapport);
    requetes.clear();
    const QString enreg = champs(enreg_defaut("lien vidéo"), {{"[FICHIER_VIDEO]", "a.mp4"}, {"[LARGEUR]", "200"}, {"[HAUTEUR]", "77"}, {"[RAPPORT]", "2.5"}});
    auto d = ouvre<Lien_video>(enreg);
    reponse = QStringLiteral("[FICHIER]b.mp4|[VOLUME_G]10|[VOLUME_D]20|") + QString::fromUtf8(rapport);
    click(d.get(), "btn_parcourir");
    const QString r = d->enregistrement();
    EXPECT_EQ(lit_champ("[FICHIER_VIDEO]", r), QStringLiteral("b.mp4"));
    EXPECT_EQ(lit_champ("[HAUTEUR]", r), QStringLiteral("77"));
    EXPECT_EQ(lit_champ("[RAPPORT]", r), QStringLiteral("2.5"));
  }
  // The same dialog with a good ratio: 200 / 1.6 = 125.
  auto d = ouvre<Lien_video>(champs(enreg_defaut("lien vidéo"), {{"[LARGEUR]", "200"}}));
  reponse = QStringLiteral("[FICHIER]b.mp4|[VOLUME_G]10|[VOLUME_D]20|[RAPPORT]1.6|");
  click(d.get(), "btn_parcourir");
  EXPECT_EQ(lit_champ("[HAUTEUR]", d->enregistrement()), QStringLiteral(" 125"));
}

TEST_F(LinkDialogTest, VideoChoiceRequestCarriesTheRecordsFileAndVolumes) {
  contexte.parametres = ecrit_champ("[SOURCE_VIDEO]", contexte.parametres, "/videos/");
  auto d = ouvre<Lien_video>(champs(enreg_defaut("lien vidéo"), {{"[FICHIER_VIDEO]", " balle.mp4"}, {"[VOLUME_G]", "40"}, {"[VOLUME_D]", "50"}}));
  // The video request keeps the name untrimmed and carries the current volumes. The answer's
  // volumes go to the labels, and ratio 2 gives a height of 160, half the default record's width.
  reponse = QStringLiteral("[FICHIER]but.mp4|[VOLUME_G]10|[VOLUME_D]20|[RAPPORT]2|[DOSSIER_SOURCE]/films/|");
  click(d.get(), "btn_parcourir");
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(requetes[0].chooser, "video");
  EXPECT_EQ(requetes[0].record, "[FILTRE]*.*|[DOSSIER_SOURCE]/videos/|[DOSSIER_DESTINATION]" + contexte.dossiers.video +
                                    "|[RENOMME]0|[FICHIER] balle.mp4|[LARGEUR]|[HAUTEUR]|[RAPPORT]|[VOLUME_G]40|[VOLUME_D]50|");
  EXPECT_EQ(texte(d.get(), "etiq_volG"), QStringLiteral("10"));
  EXPECT_EQ(texte(d.get(), "etiq_volD"), QStringLiteral("20"));
  EXPECT_EQ(lit_champ("[HAUTEUR]", d->enregistrement()), QStringLiteral(" 160"));
  EXPECT_EQ(lit_champ("[SOURCE_VIDEO]", contexte.parametres), QStringLiteral("/films/"));
}

TEST_F(LinkDialogTest, SoundChoiceRequestsNewOrCurrentSound) {
  contexte.parametres = ecrit_champ("[SOURCE_SON]", contexte.parametres, "/sons/");
  // Both blocks share this head: sound filters, the remembered source, the sound folder and no
  // renaming.
  const QString debut = "[FILTRE]*.wav;*.mid;*.mp3|[DOSSIER_SOURCE]/sons/|[DOSSIER_DESTINATION]" + contexte.dossiers.son + "|[RENOMME]0|";
  {
    auto d = ouvre<Lien_son>(enreg_defaut("lien son"));
    reponse = QStringLiteral("[FICHIER]gong.wav|[VOLUME_G]30|[VOLUME_D]40|[DOSSIER_SOURCE]/autres/|");
    click(d.get(), "btn_parcourirSon");
    // With no sound yet, the request names a single space and volumes of 100 each.
    EXPECT_EQ(requetes.back().record, debut + "[FICHIER] |[VOLUME_G]100|[VOLUME_D]100|");
    EXPECT_EQ(texte(d.get(), "etiq_nomficSon"), QStringLiteral("gong.wav"));
    EXPECT_EQ(lit_champ("[VOLUME_G]", d->enregistrement()), QStringLiteral("30"));
    EXPECT_EQ(lit_champ("[SOURCE_SON]", contexte.parametres), QStringLiteral("/autres/"));
  }
  // Restored because the first answer replaced the remembered source with "/autres/".
  contexte.parametres = ecrit_champ("[SOURCE_SON]", contexte.parametres, "/sons/");
  {
    auto d = ouvre<Lien_vignette>(champs(enreg_defaut("lien vignette"), {{"[FICHIER_SON]", " pluie.wav "}, {"[VOLUME_G]", "80"}, {"[VOLUME_D]", "60"}}));
    reponse.clear();  // cancelled: nothing changes, the source folder neither
    const QString avant = d->enregistrement();
    click(d.get(), "btn_parcourirSon");
    EXPECT_EQ(requetes.back().chooser, "son");
    // For a link with a sound, the request carries its trimmed name and current volumes.
    EXPECT_EQ(requetes.back().record, debut + "[FICHIER]pluie.wav|[VOLUME_G]80|[VOLUME_D]60|");
    EXPECT_EQ(d->enregistrement(), avant);
    EXPECT_EQ(lit_champ("[SOURCE_SON]", contexte.parametres), QStringLiteral("/sons/"));
  }
}

TEST_F(LinkDialogTest, CancelledTargetChoiceShowsPositionnerAgain) {
  QPushButton* positionner = nullptr;
  bool cacheDurantLeChoix = false;
  LinkDialogServices s = services();
  // The service reads Positionner while the chooser is open; `positionner` is set after
  // construction but before the click that calls it.
  s.image = [&](const QString&, QWidget*) {
    cacheDurantLeChoix = positionner->isHidden();
    return QString();
  };
  Lien_vignette d(champs(enreg_defaut("lien vignette"), {{"[FICHIER_VIGNETTE]", "chat.jpg"}}), contexte, seams(), s);
  positionner = bouton(&d, "btn_positionner");
  click(&d, "btn_parcourir");
  EXPECT_TRUE(cacheDurantLeChoix);
  // The cancelled choice keeps "chat.jpg" as target, so Positionner comes back.
  EXPECT_FALSE(positionner->isHidden());
}

// ---- "&Nouvelle page…", and a link to no page ----------------------------------------------------

// Answers the question about a link to no page as the test says, and keeps what it was asked.
class Questions : public UserPrompts {
 public:
  // Confirmations are always accepted; only questions are logged and answered with `reponse`.
  bool confirm(const QString&, const QString&) override { return true; }
  bool ask(const QString& title, const QString& question) override {
    vues.push_back(title + " / " + question);
    return reponse;
  }
  void tell(const QString&, const QString&, Icon) override {}
  bool reponse = false;
  std::vector<QString> vues;
};

TEST_F(LinkDialogTest, NewPageMakesThePageAndTakesItAsTheTarget) {
  QDir().mkpath(contexte.dossiers.scenario);
  LinkDialogServices s = services();
  std::vector<QString> demandes;
  QString nom;  // what the service answers: "" as when its page dialog is cancelled
  // Logs each request and checks that it gets a parent. When `nom` is set, it writes that page
  // with a 1024 by 768 size before naming it.
  s.nouvelle_page = [&](const QString& requete, QWidget* parent) {
    demandes.push_back(requete);
    EXPECT_NE(parent, nullptr);
    if (!nom.isEmpty()) {
      EXPECT_TRUE(ecrit_lignes(contexte.dossiers.scenario + nom,
                               {champs(enreg_defaut("page"), {{"[LARGEUR]", " 1024"}, {"[HAUTEUR]", " 768"}})}));
    }
    return nom;
  };
  Questions questions;
  s.prompts = &questions;
  const QString enreg = champs(enreg_defaut("lien page"), {{"[INFO_BULLE]", "Vers l'hiver"}});
  Lien_page d(enreg, contexte, seams(), s);
  EXPECT_FALSE(bouton(&d, "btn_nouvelle_page")->isHidden());
  EXPECT_EQ(bouton(&d, "btn_nouvelle_page")->text(), QStringLiteral("&Nouvelle page…"));

  // The first call answers "", which leaves the record as it was.
  click(&d, "btn_nouvelle_page");
  EXPECT_EQ(d.enregistrement(), enreg);

  nom = QStringLiteral("hiver.dat");
  click(&d, "btn_nouvelle_page");
  ASSERT_EQ(demandes.size(), 2u);
  // The request of "Parcourir": the folder where the page is made.
  EXPECT_EQ(demandes[1], "[FILTRE]*.dat|[DOSSIER_DESTINATION]" + contexte.dossiers.scenario +
                             "|[RENOMME]0|[FICHIER]|[HAUTEUR]480|[LARGEUR]640|");
  EXPECT_EQ(texte(&d, "etiq_nomfic"), QStringLiteral("hiver.dat"));
  // The size comes from the page file the service wrote, leading spaces kept.
  EXPECT_EQ(texte(&d, "etiq_largeur"), QStringLiteral(" 1024"));
  EXPECT_EQ(texte(&d, "etiq_hauteur"), QStringLiteral(" 768"));
  // A link to a page: "&Ok" asks nothing.
  click(&d, "btn_ok");
  EXPECT_TRUE(questions.vues.empty());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.reponse(), champs(enreg, {{"[FICHIER_PAGE]", "hiver.dat"}, {"[LARGEUR]", " 1024"}, {"[HAUTEUR]", " 768"}}));

  // Without the service there is no such button.
  auto sans = ouvre<Lien_page>(enreg_defaut("lien page"));
  EXPECT_TRUE(bouton(sans.get(), "btn_nouvelle_page")->isHidden());
  sans->show();
  // Still hidden once the dialog is shown, not only before.
  EXPECT_FALSE(bouton(sans.get(), "btn_nouvelle_page")->isVisible());
}

TEST_F(LinkDialogTest, OkOnALinkToNoPageAsksFirstAndNonKeepsTheDialog) {
  // Blank names count as no page. "Non" keeps the dialog open and unaccepted, "Oui" accepts, and a
  // named page asks nothing.
  const struct {
    const char* cible;
    bool oui;
    bool demande;
    bool accepte;
  } cases[] = {
      {"", false, true, false},
      {"   ", false, true, false},
      {"", true, true, true},
      {"suite.dat", false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.cible + "\", " + (c.oui ? "Oui" : "Non"));
    Questions questions;
    questions.reponse = c.oui;
    prompts = &questions;
    auto d = ouvre<Lien_page>(champs(enreg_defaut("lien page"), {{"[FICHIER_PAGE]", c.cible}}));
    d->show();
    click(d.get(), "btn_ok");
    ASSERT_EQ(questions.vues.size(), c.demande ? 1u : 0u);
    if (c.demande) {
      EXPECT_EQ(questions.vues[0], QStringLiteral("Editeur Scenova - Lien vers une nouvelle page / "
                                                  "Ce bouton ne mène à aucune page. Le garder ainsi ?"));
    }
    EXPECT_EQ(d->isVisible(), !c.accepte);
    EXPECT_EQ(d->result() == QDialog::Accepted, c.accepte);
    if (c.accepte) {
      EXPECT_EQ(lit_champ("[FICHIER_PAGE]", d->reponse()), QString::fromUtf8(c.cible).trimmed());
    }
  }
  // `questions` dies with each pass of the loop, so the fixture must not keep pointing at it.
  prompts = nullptr;
}

// The question is asked in a message box whose default answer is "Non": Enter keeps the dialog.
TEST_F(LinkDialogTest, EnterOnTheQuestionOfALinkToNoPageKeepsTheDialog) {
  auto d = ouvre<Lien_page>(enreg_defaut("lien page"));
  d->show();
  QString question;
  // The message box is caught by type as it shows; Return picks its default button.
  whenShown([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
            [&](QWidget* w) {
              auto* box = qobject_cast<QMessageBox*>(w);
              question = box->text();
              EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
              QTest::keyClick(box, Qt::Key_Return);
            });
  click(d.get(), "btn_ok");
  EXPECT_EQ(question, QStringLiteral("Ce bouton ne mène à aucune page. Le garder ainsi ?"));
  EXPECT_TRUE(d->isVisible());
  EXPECT_NE(d->result(), QDialog::Accepted);
}

// What a link dialog's bordered labels show changes only through its buttons: they look grey,
// unlike the white of a box one types into.
TEST_F(LinkDialogTest, TheValuesShownCannotBeMistakenForBoxesToTypeInto) {
  LinkDialogServices s = services();
  std::vector<std::function<LinkDialog*()>> dialogs = fabriques(s);
  dialogs.resize(5);  // the launch links show no chosen file
  for (const auto& make : dialogs) {
    std::unique_ptr<LinkDialog> d(make());
    SCOPED_TRACE(d->objectName().toStdString());
    d->show();
    int vues = 0;
    // Only box-framed labels placed directly on the dialog count. Each is emptied so that no
    // letter covers the sampled centre pixel, and each dialog needs at least three.
    for (QLabel* valeur : d->findChildren<QLabel*>()) {
      if (valeur->frameShape() != QFrame::Box || valeur->parentWidget() != d.get()) continue;
      SCOPED_TRACE(valeur->objectName().toStdString());
      valeur->setText(QString());
      const QImage image = valeur->grab().toImage();
      EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), LinkDialog::kFondLectureSeule);
      ++vues;
    }
    EXPECT_GE(vues, 3);
    // The window around them stays white.
    const QImage fenetre = d->grab().toImage();
    EXPECT_EQ(fenetre.pixelColor(2, 2), QColor(Qt::white));
  }
}

// ---- the look preview ---------------------------------------------------------------------------

TEST_F(LinkDialogTest, PreviewOfEachLook) {
  const struct {
    const char* champs;
    bool cadre, ombreCadre, etiquette, ombreSymbole;
    int largeurCadre, hauteurCadre;
  } cas[] = {
      {"[BTN_ASPECT]cadre|[BTN_FORME_CADRE]1|[BTN_OMBRE]1|", true, true, false, false, pixels(1155), pixels(1155)},
      {"[BTN_ASPECT]cadre|[BTN_FORME_CADRE]0|[BTN_OMBRE]0|", true, false, false, false, pixels(1155), pixels(577)},
      {"[BTN_ASPECT]cadre|[BTN_FORME_CADRE]3|[BTN_OMBRE]1|", true, true, false, false, pixels(1155), pixels(1155)},
      // Beyond the ranges: a shape of 9 is drawn as a rectangle, a line of 0 as one pixel.
      {"[BTN_ASPECT]cadre|[BTN_FORME_CADRE]9|[BTN_EPAISSEUR_CADRE]0|[BTN_OMBRE]1|", true, true, false, false, pixels(1155), pixels(577)},
      {"[BTN_ASPECT]symbole|[BTN_CODE_SYMBOLE]240|[BTN_OMBRE]1|", false, false, true, true, 0, 0},
      {"[BTN_ASPECT]symbole|[BTN_CODE_SYMBOLE]abc|[BTN_OMBRE]0|", false, false, true, false, 0, 0},
      {"[BTN_ASPECT]symbole|[BTN_CODE_SYMBOLE]240|[BTN_TAILLE_SYMBOLE]99999|[BTN_OMBRE]1|", false, false, true, true, 0, 0},
      {"[BTN_ASPECT]invisible|[BTN_OMBRE]1|", false, false, true, false, 0, 0},
      {"[BTN_ASPECT]autre|", false, false, true, false, 0, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.champs);
    QString enreg = enreg_defaut("lien son");
    // Each field is split at its first "]": "[BTN_OMBRE]1" writes "1" under "[BTN_OMBRE]". Shapes
    // 0 and 9 give 577, half of 1155 rounded down.
    for (const QString& champ : QString::fromUtf8(c.champs).split(u'|', Qt::SkipEmptyParts)) {
      const qsizetype fin = champ.indexOf(u']') + 1;
      enreg = ecrit_champ(champ.left(fin), enreg, champ.mid(fin));
    }
    auto d = ouvre<Lien_son>(enreg);
    const LinkSlot& slot = d->apercu()->slot();
    EXPECT_EQ(slot.cadre->isVisibleTo(d.get()), c.cadre);
    EXPECT_EQ(slot.cadreOmbre->isVisibleTo(d.get()), c.ombreCadre);
    EXPECT_EQ(slot.btn->isVisibleTo(d.get()), c.etiquette);
    EXPECT_EQ(slot.ombre->isVisibleTo(d.get()), c.ombreSymbole);
    if (c.cadre) {
      EXPECT_EQ(slot.cadre->size(), QSize(c.largeurCadre, c.hauteurCadre));
      // Centred in the preview area.
      EXPECT_LE(std::abs(slot.cadre->geometry().center().x() - d->apercu()->rect().center().x()), 1);
      EXPECT_GE(slot.cadre->lineWidth(), 1);
      if (c.ombreCadre) {
        EXPECT_EQ(slot.cadreOmbre->pos(), slot.cadre->pos() + QPoint(slot.cadre->lineWidth(), slot.cadre->lineWidth()));
      }
    }
  }
}

TEST_F(LinkDialogTest, PreviewShowsTheSymbolItsShadowAndTheWordInvisible) {
  auto d = ouvre<Lien_son>(champs(enreg_defaut("lien son"), {{"[BTN_CODE_SYMBOLE]", "74"}, {"[BTN_TAILLE_SYMBOLE]", "30"}, {"[BTN_COULEUR]", "255"}, {"[BTN_OMBRE_COULEUR]", "65280"}}));
  const LinkSlot& slot = d->apercu()->slot();
  EXPECT_EQ(slot.btn->code(), 74);
  // Colours are integers whose low byte is red: 255 gives pure red, and 65280, which is 255 × 256,
  // gives pure green.
  EXPECT_EQ(slot.btn->color(), QColor(255, 0, 0));
  EXPECT_EQ(slot.ombre->color(), QColor(0, 255, 0));
  // Half the font size in twips: 15 twips, one pixel.
  EXPECT_EQ(slot.ombre->pos(), slot.btn->pos() + QPoint(1, 1));
  EXPECT_LE(std::abs(slot.btn->geometry().center().x() - d->apercu()->rect().center().x()), 1);

  // Turning the look to "invisible" through the look dialog replaces the symbol by the caption,
  // with code 0 and no shadow.
  reponseSeam = champs(d->enregistrement(), {{"[BTN_ASPECT]", "invisible"}});
  click(d.get(), "btn_aspect");
  EXPECT_EQ(slot.btn->caption(), QStringLiteral("Invisible"));
  EXPECT_EQ(slot.btn->code(), 0);
  EXPECT_FALSE(slot.ombre->isVisibleTo(d.get()));
}

// ---- the dispatcher -----------------------------------------------------------------------------

TEST_F(LinkDialogTest, DispatcherOpensTheDialogOfTheKind) {
  const struct {
    const char* type;
    const char* dialogue;
  } cas[] = {{"lien page", "Lien_page"},         {"lien texte", "Lien_Texte"},
             {"lien vignette", "Lien_vignette"}, {"lien vidéo", "Lien_vidéo"},
             {"lien son", "Lien_son"},           {"lien application", "Lien_application"},
             {"lien web", "Lien_Web"},           {"lien document", "Lien_document"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.type);
    // Clicks "&Ok" on the dialog with this object name as soon as it shows. The video dialog's
    // name carries an accent, and the answer must keep its [TYPE].
    whenShown(QString::fromUtf8(c.dialogue), [](QWidget* w) { click(w, "btn_ok"); });
    QString enreg = enreg_defaut(QString::fromUtf8(c.type));
    // The page link names its page, so that "&Ok" does not ask about a link to no page.
    if (QString::fromUtf8(c.type) == genre::kLienPage) enreg = ecrit_champ(cle::kFichierPage, enreg, "suite.dat");
    const QString r = LinkDialogs::demande(enreg, contexte, seams());
    EXPECT_EQ(lit_champ("[TYPE]", r), QString::fromUtf8(c.type));
  }
  // The exit link, an unknown kind and a record that is not a link all give an empty answer.
  EXPECT_EQ(LinkDialogs::demande(enreg_defaut("lien sortie"), contexte, seams()), QString());
  EXPECT_EQ(LinkDialogs::demande("[TYPE]lien inconnu|", contexte, seams()), QString());
  EXPECT_EQ(LinkDialogs::demande(enreg_defaut("titre"), contexte, seams()), QString());
}

}  // namespace

namespace {

// The access key of a caption ("&Ok" gives "o"), empty when it has none.
QString accessKey(const QString& caption) {
  // A doubled "&&" is a literal ampersand and is skipped, and a trailing "&" has no letter after
  // it. For "Save && &Quit" the result is "q".
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption.at(i) != u'&') continue;
    if (caption.at(i + 1) == u'&') {
      ++i;
      continue;
    }
    return caption.at(i + 1).toLower();
  }
  return {};
}

TEST_F(LinkDialogTest, EveryControlHasItsOwnAccessKey) {
  LinkDialogServices s = services();
  const std::vector<std::function<LinkDialog*()>> dialogs = fabriques(s);
  // In each dialog, every button caption and every label with a buddy needs an access key, and no
  // two may share one.
  for (const auto& make : dialogs) {
    std::unique_ptr<LinkDialog> d(make());
    SCOPED_TRACE(d->objectName().toStdString());
    std::map<QString, QString> seen;
    QStringList captions;
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) captions << b->text();
    for (QLabel* l : d->findChildren<QLabel*>())
      if (l->buddy()) captions << l->text();
    for (const QString& caption : captions) {
      const QString key = accessKey(caption);
      EXPECT_FALSE(key.isEmpty()) << caption.toStdString();
      if (key.isEmpty()) continue;
      // When emplace fails, seen[key] finds the caption that took the key first.
      EXPECT_TRUE(seen.emplace(key, caption).second)
          << caption.toStdString() << " and " << seen[key].toStdString();
    }
  }
}

}  // namespace

namespace {

// The whole road through the editor's own page chooser: the page's file and size reach the link.
TEST_F(LinkDialogTest, RealPageChooserAnswersThePageAndItsSize) {
  QDir().mkpath(contexte.dossiers.scenario);
  // A page of 1024 by 768 is written into the scenario folder for the real chooser to list.
  ASSERT_TRUE(ecrit_lignes(contexte.dossiers.scenario + "suite.dat",
                           {champs(enreg_defaut("page"), {{"[LARGEUR]", "1024"}, {"[HAUTEUR]", "768"}})}));
  // The hooks nest: once the link dialog shows, a second hook waits for the page chooser, picks
  // its first row and confirms. "&Ok" then closes the link dialog with that page.
  whenShown(QStringLiteral("Lien_page"), [](QWidget* lien) {
    whenShown([](QWidget* w) { return qobject_cast<Selection_fichier_page*>(w) != nullptr; },
              [](QWidget* choix) {
                choix->findChild<QListWidget*>(QStringLiteral("liste_fichiers"))->setCurrentRow(0);
                click(choix, "btn_ok");
              });
    click(lien, "btn_parcourir");
    click(lien, "btn_ok");
  });
  const QString r = Lien_page::demande(enreg_defaut("lien page"), contexte, seams());
  EXPECT_EQ(lit_champ("[FICHIER_PAGE]", r), QStringLiteral("suite.dat"));
  // Compared trimmed, since written sizes may carry a leading space.
  EXPECT_EQ(lit_champ("[LARGEUR]", r).trimmed(), QStringLiteral("1024"));
  EXPECT_EQ(lit_champ("[HAUTEUR]", r).trimmed(), QStringLiteral("768"));
}

}  // namespace

namespace {

// Each link dialog's one call opens the choosers that its caller wired into the seams, not
// choosers of its own: "Parcourir" asks the caller's chooser of the link's kind.
TEST_F(LinkDialogTest, TheOneCallOpensTheChoosersItIsHanded) {
  const struct {
    const char* type;
    const char* dialogue;
    const char* chooser;
  } cases[] = {
      {"lien page", "Lien_page", "page"},          {"lien texte", "Lien_Texte", "texte"},
      {"lien vignette", "Lien_vignette", "image"}, {"lien vidéo", "Lien_vidéo", "video"},
      {"lien application", "Lien_application", "programme"}, {"lien document", "Lien_document", "document"},
  };
  LinkDialogSeams s = seams();
  // The services go into the seams here, so the dialogs the dispatcher opens use the fixture's
  // recording choosers.
  s.services = services();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    requetes.clear();
    // Browsing and then cancelling makes demande answer empty, yet exactly one request must have
    // reached the chooser of that kind.
    whenShown(QString::fromUtf8(c.dialogue), [](QWidget* d) {
      click(d, "btn_parcourir");
      click(d, "btn_annuler");
    });
    EXPECT_EQ(LinkDialogs::demande(enreg_defaut(QString::fromUtf8(c.type)), contexte, s), QString());
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(requetes[0].chooser, QString::fromUtf8(c.chooser));
  }
  // The sound link's "Parcourir" asks the sound chooser.
  requetes.clear();
  // The sound link browses through a differently named button.
  whenShown(QStringLiteral("Lien_son"), [](QWidget* d) {
    click(d, "btn_parcourirSon");
    click(d, "btn_annuler");
  });
  LinkDialogs::demande(enreg_defaut("lien son"), contexte, s);
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(requetes[0].chooser, QStringLiteral("son"));
}

}  // namespace
