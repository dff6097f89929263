/*
 * Drives the Aspect_Bouton dialog, which edits the button part of a link record: its look
 * (invisible, frame or Wingdings symbol), frame shape and thickness, symbol code and size,
 * colours, shadow and tooltip. The fixture either shows the dialog non-modally through ouvre and
 * inspects its named child widgets, or runs it modally through run, where whenShown attaches an
 * action to the dialog once it appears and Aspect_Bouton::demande returns the answer. The tests
 * check how each field sets the controls and preview, what each control writes back as field text,
 * and which record each way of closing returns.
 */
#include "DialogDriver.h"

#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/Aspect_Bouton.h"
#include "page/BoutonPage.h"
#include "platform/Wingdings.h"
#include "widgets/FrameShape.h"
#include "widgets/SymbolLabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <memory>

using namespace DialogDriver;

namespace {

// A link record with its button part changed by the given fields.
QString lien(std::initializer_list<std::pair<const char*, const char*>> champs) {
  // Starts from the default link-page record, then each pair rewrites or appends one field, in
  // order.
  QString r = enreg_defaut(genre::kLienPage);
  for (const auto& [cle, valeur] : champs) r = ecrit_champ(QString::fromUtf8(cle), r, QString::fromUtf8(valeur));
  return r;
}

// The record with its tooltip trimmed, when it has one.
QString info_rognee(const QString& r) {
  // Gives what the dialog leaves in the record on loading: only an existing tooltip is trimmed,
  // and a record without one gets no empty field.
  return r.contains(cle::kInfoBulle) ? ecrit_champ(cle::kInfoBulle, r, lit_champ(cle::kInfoBulle, r).trimmed()) : r;
}

template <typename T>
T* enfant(QWidget* parent, const QString& name) {
  // The EXPECT records a failure naming the missing widget but lets the test go on, and the caller
  // then receives null.
  T* w = parent->findChild<T*>(name);
  EXPECT_NE(w, nullptr) << name.toStdString();
  return w;
}

class AspectBoutonTest : public ::testing::Test {
 public:
  AspectBoutonTest() { contexte.parametres = enreg_defaut(genre::kDefaut); }

  // The dialog shown, not modal, on a record.
  Aspect_Bouton& ouvre(const QString& enreg) {
    // Replacing the pointer destroys any dialog opened earlier, so a loop can reopen for each
    // case, and w always searches the latest dialog.
    dialog = std::make_unique<Aspect_Bouton>(enreg, contexte, nullptr);
    dialog->show();
    return *dialog;
  }

  // Runs the dialog modally while `action` drives it; answers its answer.
  QString run(const QString& enreg, std::function<void(QWidget*)> action) {
    // The action is registered before demande, which runs the dialog modally and returns only when
    // it closes.
    whenShown(QStringLiteral("Aspect_Bouton"), std::move(action));
    return Aspect_Bouton::demande(enreg, contexte);
  }

  template <typename T>
  T* w(const QString& name) {
    return enfant<T>(dialog.get(), name);
  }
  QString champ(const QString& cle) { return lit_champ(cle, dialog->enregistrement()); }
  // Returns the index of the first checked button among prefix(0) to prefix(n-1), or -1 when none
  // is checked.
  int coche(const char* prefix, int n) {
    for (int i = 0; i < n; ++i)
      if (w<QToolButton>(QStringLiteral("%1(%2)").arg(QString::fromUtf8(prefix)).arg(i))->isChecked()) return i;
    return -1;
  }

  EditorContext contexte;
  std::unique_ptr<Aspect_Bouton> dialog;
};

}  // namespace

TEST(AspectBoutonListe, SymbolCodesRunFrom255DownTo33WithoutTheAmpersand) {
  // 255 down to 33 is 223 codes, less 38, the ampersand, which leaves 222; so 39 sits at index 255
  // − 39 = 216 and is followed directly by 37. The space, 32, is below the range.
  const std::vector<int>& codes = Aspect_Bouton::codes_symboles();
  ASSERT_EQ(codes.size(), 222u);
  EXPECT_EQ(codes.front(), 255);
  EXPECT_EQ(codes[216], 39);
  EXPECT_EQ(codes[217], 37);
  EXPECT_EQ(codes.back(), 33);
  for (size_t i = 1; i < codes.size(); ++i) EXPECT_LT(codes[i], codes[i - 1]);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 38), 0);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 32), 0);
}

TEST_F(AspectBoutonTest, SymbolListShowsEachGlyphAsPagesDrawItAndSizesRunFrom24To96) {
  ouvre(lien({}));
  auto* liste = w<QComboBox>(QStringLiteral("liste_symboles"));
  ASSERT_EQ(liste->count(), 222);
  // The list is drawn in the Wingdings family; each entry shows wingdingsText of its code and
  // keeps the code as item data.
  EXPECT_EQ(liste->font().family(), wingdingsFamily());
  for (int i = 0; i < liste->count(); ++i) {
    const int code = Aspect_Bouton::codes_symboles()[i];
    EXPECT_EQ(liste->itemData(i).toInt(), code) << i;
    EXPECT_EQ(liste->itemText(i), wingdingsText(code)) << code;
  }
  auto* tailles = w<QComboBox>(QStringLiteral("liste_tailles"));
  QStringList textes;
  for (int i = 0; i < tailles->count(); ++i) textes << tailles->itemText(i);
  // The sizes step by 8 from 24 to 96, ten entries in all.
  EXPECT_EQ(textes.join(u','), QStringLiteral("24,32,40,48,56,64,72,80,88,96"));
}

// --- Controls set from the record ------------------------------------------------------------

TEST_F(AspectBoutonTest, EachLookSetsItsOptionPanelAndPreview) {
  // Option index 0 is invisible, 1 frame and 2 symbol; a look the dialog does not know, or a
  // missing look field, shows as invisible with no panel. " 0" with its space still turns the
  // shadow off.
  const struct {
    const char* name;
    QString record;
    int option;
    bool cadre, symbole;  // panels shown
    bool apercuCadre, apercuSymbole, ombreCadre, ombreSymbole;
  } cases[] = {
      {"default symbol", lien({}), 2, false, true, false, true, false, true},
      {"symbol without shadow", lien({{"[BTN_OMBRE]", "0"}}), 2, false, true, false, true, false, false},
      {"frame with shadow", lien({{"[BTN_ASPECT]", "cadre"}}), 1, true, false, true, false, true, false},
      {"frame, shadow -1 counts as on", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_OMBRE]", "-1"}}), 1, true, false,
       true, false, true, false},
      {"frame without shadow", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_OMBRE]", " 0"}}), 1, true, false, true, false,
       false, false},
      {"invisible", lien({{"[BTN_ASPECT]", "invisible"}}), 0, false, false, false, false, false, false},
      {"unknown look", lien({{"[BTN_ASPECT]", "bouton"}}), 0, false, false, false, false, false, false},
      {"no look field", QStringLiteral("[TYPE]lien sortie|"), 0, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ouvre(c.record);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(w<QRadioButton>(QStringLiteral("Option_aspect(%1)").arg(i))->isChecked(), i == c.option) << i;
    EXPECT_EQ(w<QWidget>(QStringLiteral("Support_cadre"))->isVisible(), c.cadre);
    EXPECT_EQ(w<QWidget>(QStringLiteral("support_symbole"))->isVisible(), c.symbole);
    EXPECT_EQ(w<FrameShape>(QStringLiteral("cadre_aspect"))->isVisible(), c.apercuCadre);
    EXPECT_EQ(w<FrameShape>(QStringLiteral("cadre_aspectOmbre"))->isVisible(), c.ombreCadre);
    EXPECT_EQ(w<SymbolLabel>(QStringLiteral("etiq_aspectOmbre"))->isVisible(), c.ombreSymbole);
    auto* etiq = w<BoutonPage>(QStringLiteral("etiq_aspect"));
    // The word "Invisible" or the symbol; nothing for the frame.
    EXPECT_EQ(etiq->isVisible(), !c.apercuCadre);
    EXPECT_EQ(etiq->code() != 0, c.apercuSymbole);
    EXPECT_EQ(etiq->caption() == u"Invisible", !c.apercuCadre && !c.apercuSymbole);
    // Each shadow colour button is enabled only while its own shadow is shown.
    EXPECT_EQ(w<QPushButton>(QStringLiteral("btn_CadreCouleurOmbre"))->isEnabled(), c.ombreCadre);
    EXPECT_EQ(w<QPushButton>(QStringLiteral("btn_CouleurOmbre"))->isEnabled(), c.ombreSymbole);
    // Loading the controls writes nothing into the record but the trimmed tooltip.
    EXPECT_EQ(dialog->enregistrement(), info_rognee(c.record));
  }
}

TEST_F(AspectBoutonTest, FrameShowsItsShapeThicknessAndColoursCentredWithItsShadowBeside) {
  ouvre(lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_FORME_CADRE]", " 3"}, {"[BTN_EPAISSEUR_CADRE]", " 4"},
              {"[BTN_COULEUR]", "255"}, {"[BTN_OMBRE_COULEUR]", "65280"}}));
  // Thickness buttons count from 1, so thickness 4 checks index 3, the same index as shape 3.
  EXPECT_EQ(coche("option_forme", 6), 3);
  EXPECT_EQ(coche("option_épaisseur", 5), 3);
  EXPECT_TRUE(w<QCheckBox>(QStringLiteral("Coche_CadreOmbre"))->isChecked());
  auto* zone = w<QWidget>(QStringLiteral("support_titre"));
  auto* cadre = w<FrameShape>(QStringLiteral("cadre_aspect"));
  auto* ombre = w<FrameShape>(QStringLiteral("cadre_aspectOmbre"));
  EXPECT_EQ(cadre->shape(), 3);
  EXPECT_EQ(cadre->lineWidth(), 4);
  // Colours are stored as numbers with red in the low byte: 255 is red and 65280 is green.
  EXPECT_EQ(cadre->lineColor(), QColor(Qt::red));
  EXPECT_EQ(ombre->lineColor(), QColor(Qt::green));
  EXPECT_EQ(ombre->shape(), 3);
  EXPECT_EQ(ombre->lineWidth(), 4);
  // The frame is centred in the preview zone, and its shadow is the same rectangle moved 4 pixels
  // right and 4 down.
  EXPECT_EQ(cadre->size(), QSize(89, 77));
  EXPECT_EQ(cadre->x(), (zone->width() - cadre->width()) / 2);
  EXPECT_EQ(cadre->y(), (zone->height() - cadre->height()) / 2);
  EXPECT_EQ(ombre->geometry(), cadre->geometry().translated(4, 4));
}

TEST_F(AspectBoutonTest, SymbolShowsItsCodeSizeAndColoursCentredWithItsShadowHalfTheSizeInTwipsAway) {
  ouvre(lien({{"[BTN_CODE_SYMBOLE]", " 74"}, {"[BTN_TAILLE_SYMBOLE]", " 64"}, {"[BTN_COULEUR]", "255"},
              {"[BTN_OMBRE_COULEUR]", "0"}}));
  auto* liste = w<QComboBox>(QStringLiteral("liste_symboles"));
  // Field text with a leading space still selects the entry whose item data is 74.
  EXPECT_EQ(liste->currentData().toInt(), 74);
  EXPECT_EQ(w<QComboBox>(QStringLiteral("liste_tailles"))->currentText(), QStringLiteral("64"));
  auto* zone = w<QWidget>(QStringLiteral("support_titre"));
  auto* symbole = w<BoutonPage>(QStringLiteral("etiq_aspect"));
  auto* ombre = w<SymbolLabel>(QStringLiteral("etiq_aspectOmbre"));
  EXPECT_EQ(symbole->code(), 74);
  EXPECT_EQ(symbole->color(), QColor(Qt::red));
  EXPECT_EQ(ombre->code(), 74);
  EXPECT_EQ(ombre->color(), QColor(Qt::black));
  EXPECT_EQ(ombre->size(), symbole->size());
  EXPECT_EQ(symbole->x(), (zone->width() - symbole->width()) / 2);
  EXPECT_EQ(symbole->y(), (zone->height() - symbole->height()) / 2);
  // 64 points: 32 twips, two pixels.
  EXPECT_EQ(ombre->pos(), symbole->pos() + QPoint(2, 2));
  // A larger symbol is taller.
  const int hauteur64 = symbole->height();
  // Reopening replaces the dialog, so etiq_aspect below belongs to the new one.
  ouvre(lien({{"[BTN_CODE_SYMBOLE]", " 74"}, {"[BTN_TAILLE_SYMBOLE]", " 24"}}));
  EXPECT_LT(w<BoutonPage>(QStringLiteral("etiq_aspect"))->height(), hauteur64);
}

TEST_F(AspectBoutonTest, LooksOutsideTheRangesOpenWithASanePreview) {
  // An out-of-range shape checks no shape button and is drawn as a rectangle. A thickness below 1
  // or not a number checks no thickness button and is drawn 1 wide, and a huge one is drawn
  // clamped at 32767. In every case the dialog must still render.
  const struct {
    const char* name;
    QString record;
    int forme, epaisseur;     // button checked, -1 none
    int formeDessinee, trait;  // what the preview draws
  } cadres[] = {
      {"shape 9", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_FORME_CADRE]", "9"}}), -1, 0, FrameShape::Rectangle, 1},
      {"shape -2", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_FORME_CADRE]", "-2"}}), -1, 0, FrameShape::Rectangle, 1},
      {"thickness 0", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_EPAISSEUR_CADRE]", "0"}}), 1, -1, FrameShape::Square, 1},
      {"thickness not a number", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_EPAISSEUR_CADRE]", "épais"}}), 1, -1,
       FrameShape::Square, 1},
      {"thickness 12", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_EPAISSEUR_CADRE]", "12"}}), 1, -1, FrameShape::Square,
       12},
      {"huge thickness", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_EPAISSEUR_CADRE]", "99999999999"}}), 1, -1,
       FrameShape::Square, 32767},
      {"hugely negative thickness", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_EPAISSEUR_CADRE]", "-99999999999"}}), 1,
       -1, FrameShape::Square, 1},
      {"hugely negative shape", lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_FORME_CADRE]", "-99999999999"}}), -1, 0,
       FrameShape::Rectangle, 1},
  };
  for (const auto& c : cadres) {
    SCOPED_TRACE(c.name);
    ouvre(c.record);
    EXPECT_EQ(coche("option_forme", 6), c.forme);
    EXPECT_EQ(coche("option_épaisseur", 5), c.epaisseur);
    auto* cadre = w<FrameShape>(QStringLiteral("cadre_aspect"));
    EXPECT_TRUE(cadre->isVisible());
    EXPECT_EQ(cadre->shape(), c.formeDessinee);
    EXPECT_EQ(cadre->lineWidth(), c.trait);
    EXPECT_FALSE(dialog->grab().isNull());
  }

  // A code outside the list is still drawn as read while the list falls back to row 0, and a code
  // that is not a number reads as 0. A bad size leaves the default code, 240, in the preview.
  const struct {
    const char* name;
    QString record;
    int code;  // shown in the preview
  } symboles[] = {
      {"code 38, not listed", lien({{"[BTN_CODE_SYMBOLE]", "38"}}), 38},
      {"code not a number", lien({{"[BTN_CODE_SYMBOLE]", "étoile"}}), 0},
      {"code 300", lien({{"[BTN_CODE_SYMBOLE]", "300"}}), 300},
      {"size not a number", lien({{"[BTN_TAILLE_SYMBOLE]", "grand"}}), 240},
      {"huge size", lien({{"[BTN_TAILLE_SYMBOLE]", "99999999999"}, {"[BTN_CODE_SYMBOLE]", "74"}}), 74},
  };
  for (const auto& c : symboles) {
    SCOPED_TRACE(c.name);
    ouvre(c.record);
    auto* symbole = w<BoutonPage>(QStringLiteral("etiq_aspect"));
    EXPECT_TRUE(symbole->isVisible());
    EXPECT_EQ(symbole->code(), c.code);
    EXPECT_FALSE(symbole->text().isEmpty());
    auto* liste = w<QComboBox>(QStringLiteral("liste_symboles"));
    // The row holding the code, or 222 when the code is not listed, in which case row 0 is
    // expected.
    const int attendu = std::find(Aspect_Bouton::codes_symboles().begin(), Aspect_Bouton::codes_symboles().end(),
                                  c.code) - Aspect_Bouton::codes_symboles().begin();
    EXPECT_EQ(liste->currentIndex(), attendu < 222 ? attendu : 0);
    EXPECT_FALSE(dialog->grab().isNull());
  }
}

// Chooses an entry of a list in its dropped-down view, as the author does with the mouse or keys.
static void choisit(QComboBox* liste, int i) {
  // Going through the popup and Return picks the row the way a user does, even when that row is
  // already current, where setCurrentIndex would see no change.
  liste->showPopup();
  QAbstractItemView* vue = liste->view();
  vue->setCurrentIndex(vue->model()->index(i, 0));
  QTest::keyClick(vue, Qt::Key_Return);
}

TEST_F(AspectBoutonTest, TheEntryAListShowsForAValueNotInItCanBeChosen) {
  // Neither code 38 nor size 0 is listed, so both lists show row 0 while the record keeps its own
  // values; choosing that row must still write it.
  ouvre(lien({{"[BTN_CODE_SYMBOLE]", "38"}, {"[BTN_TAILLE_SYMBOLE]", "0"}}));
  auto* symboles = w<QComboBox>(QStringLiteral("liste_symboles"));
  auto* tailles = w<QComboBox>(QStringLiteral("liste_tailles"));
  ASSERT_EQ(symboles->currentIndex(), 0);
  ASSERT_EQ(tailles->currentIndex(), 0);
  choisit(symboles, 0);
  EXPECT_EQ(champ(cle::kBtnCodeSymbole), QStringLiteral(" 255"));
  EXPECT_EQ(w<BoutonPage>(QStringLiteral("etiq_aspect"))->code(), 255);
  choisit(tailles, 0);
  EXPECT_EQ(champ(cle::kBtnTailleSymbole), QStringLiteral(" 24"));
  // Row 5 holds code 250, since the codes count down from 255.
  choisit(symboles, 5);
  EXPECT_EQ(champ(cle::kBtnCodeSymbole), QStringLiteral(" 250"));
}

TEST_F(AspectBoutonTest, ASizeNotInTheListLeavesTheListAsItWas) {
  // Size 18 is not listed: row 0 is shown, but the field keeps "18" as it was read, without a
  // leading space.
  ouvre(lien({{"[BTN_TAILLE_SYMBOLE]", "18"}}));
  auto* tailles = w<QComboBox>(QStringLiteral("liste_tailles"));
  EXPECT_EQ(tailles->currentIndex(), 0);
  EXPECT_EQ(champ(cle::kBtnTailleSymbole), QStringLiteral("18"));
  // A size from the list, then one that is not: the list keeps the last size it showed.
  tailles->setCurrentIndex(3);
  EXPECT_EQ(champ(cle::kBtnTailleSymbole), QStringLiteral(" 48"));
  // A change to another control must leave the size list on 48.
  w<QCheckBox>(QStringLiteral("coche_ombre"))->click();
  EXPECT_EQ(tailles->currentText(), QStringLiteral("48"));
}

// --- What each control writes ---------------------------------------------------------------

TEST_F(AspectBoutonTest, EachControlWritesItsFieldAsNumberText) {
  // Numbers are written with a leading space, as texte_nombre writes them, and looks are written
  // as words. A size typed but not entered leaves the field at its default of 40, and the tooltip
  // reaches the record only at Ok, untrimmed.
  const QString cadre = lien({{"[BTN_ASPECT]", "cadre"}});
  const QString symbole = lien({});
  const struct {
    const char* name;
    QString record;
    std::function<void(AspectBoutonTest&)> action;
    QString cle;
    QString valeur;
  } cases[] = {
      {"look: frame", symbole, [](AspectBoutonTest& t) { t.w<QRadioButton>("Option_aspect(1)")->click(); },
       cle::kBtnAspect, "cadre"},
      {"look: invisible", symbole, [](AspectBoutonTest& t) { t.w<QRadioButton>("Option_aspect(0)")->click(); },
       cle::kBtnAspect, "invisible"},
      {"look: symbol", cadre, [](AspectBoutonTest& t) { t.w<QRadioButton>("Option_aspect(2)")->click(); },
       cle::kBtnAspect, "symbole"},
      {"shape: rectangle", cadre, [](AspectBoutonTest& t) { t.w<QToolButton>("option_forme(0)")->click(); },
       cle::kBtnFormeCadre, " 0"},
      {"shape: rounded square", cadre, [](AspectBoutonTest& t) { t.w<QToolButton>("option_forme(5)")->click(); },
       cle::kBtnFormeCadre, " 5"},
      {"thickness 3", cadre, [](AspectBoutonTest& t) { t.w<QToolButton>("option_épaisseur(2)")->click(); },
       cle::kBtnEpaisseurCadre, " 3"},
      {"thickness 5", cadre, [](AspectBoutonTest& t) { t.w<QToolButton>("option_épaisseur(4)")->click(); },
       cle::kBtnEpaisseurCadre, " 5"},
      {"frame shadow off", cadre, [](AspectBoutonTest& t) { t.w<QCheckBox>("Coche_CadreOmbre")->click(); },
       cle::kBtnOmbre, " 0"},
      {"symbol shadow off", symbole, [](AspectBoutonTest& t) { t.w<QCheckBox>("coche_ombre")->click(); },
       cle::kBtnOmbre, " 0"},
      {"symbol shadow on", lien({{"[BTN_OMBRE]", "0"}}),
       [](AspectBoutonTest& t) { t.w<QCheckBox>("coche_ombre")->click(); }, cle::kBtnOmbre, " 1"},
      {"symbol code", symbole,
       [](AspectBoutonTest& t) {
         auto* l = t.w<QComboBox>("liste_symboles");
         l->setCurrentIndex(l->findData(74));
       },
       cle::kBtnCodeSymbole, " 74"},
      {"last symbol", symbole, [](AspectBoutonTest& t) { t.w<QComboBox>("liste_symboles")->setCurrentIndex(221); },
       cle::kBtnCodeSymbole, " 33"},
      {"size 24", lien({{"[BTN_TAILLE_SYMBOLE]", "40"}}),
       [](AspectBoutonTest& t) { t.w<QComboBox>("liste_tailles")->setCurrentIndex(0); }, cle::kBtnTailleSymbole, " 24"},
      {"size typed without choosing", symbole,
       [](AspectBoutonTest& t) {
         auto* l = t.w<QComboBox>("liste_tailles");
         l->lineEdit()->selectAll();
         QTest::keyClicks(l->lineEdit(), "50");
       },
       cle::kBtnTailleSymbole, "40"},
      {"size typed and entered", symbole,
       [](AspectBoutonTest& t) {
         auto* l = t.w<QComboBox>("liste_tailles");
         l->lineEdit()->selectAll();
         QTest::keyClicks(l->lineEdit(), "88");
         QTest::keyClick(l->lineEdit(), Qt::Key_Return);
       },
       cle::kBtnTailleSymbole, " 88"},
      {"tooltip as typed, at Ok", symbole,
       [](AspectBoutonTest& t) {
         auto* s = t.w<QLineEdit>("Saisie_InfoBulle");
         s->clear();
         QTest::keyClicks(s, " Page suivante ");
         t.w<QPushButton>("btn_Ok")->click();
       },
       cle::kInfoBulle, " Page suivante "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ouvre(c.record);
    c.action(*this);
    EXPECT_EQ(champ(c.cle), c.valeur);
  }
}

TEST_F(AspectBoutonTest, SwitchingLooksKeepsColourShadowShapeAndThickness) {
  // The symbol panel takes the shadow setting and colour chosen on the frame, and going back to
  // the frame finds the shape and thickness as clicked; thickness button 3 wrote " 4".
  ouvre(lien({{"[BTN_ASPECT]", "cadre"}, {"[BTN_COULEUR]", "255"}, {"[BTN_OMBRE]", "0"}}));
  w<QToolButton>(QStringLiteral("option_forme(2)"))->click();
  w<QToolButton>(QStringLiteral("option_épaisseur(3)"))->click();
  w<QRadioButton>(QStringLiteral("Option_aspect(2)"))->click();
  EXPECT_FALSE(w<QCheckBox>(QStringLiteral("coche_ombre"))->isChecked());
  EXPECT_EQ(w<BoutonPage>(QStringLiteral("etiq_aspect"))->color(), QColor(Qt::red));
  w<QRadioButton>(QStringLiteral("Option_aspect(1)"))->click();
  EXPECT_EQ(coche("option_forme", 6), 2);
  EXPECT_EQ(coche("option_épaisseur", 5), 3);
  EXPECT_FALSE(w<QCheckBox>(QStringLiteral("Coche_CadreOmbre"))->isChecked());
  EXPECT_EQ(w<FrameShape>(QStringLiteral("cadre_aspect"))->lineColor(), QColor(Qt::red));
  EXPECT_EQ(champ(cle::kBtnFormeCadre), QStringLiteral(" 2"));
  EXPECT_EQ(champ(cle::kBtnEpaisseurCadre), QStringLiteral(" 4"));
  EXPECT_EQ(champ(cle::kBtnCouleur), QStringLiteral("255"));
}

TEST_F(AspectBoutonTest, AnUnknownLookIsKeptUntilALookIsPickedAndInvisibleCanBePicked) {
  const QString r = lien({{"[BTN_ASPECT]", "bouton"}});
  // Ok without a look picked hands back the record with "bouton" still in it.
  EXPECT_EQ(run(r, [](QWidget* d) { click(d, "btn_Ok"); }), r);
  ouvre(r);
  w<QRadioButton>(QStringLiteral("Option_aspect(0)"))->click();
  EXPECT_EQ(champ(cle::kBtnAspect), QStringLiteral("invisible"));
}

TEST_F(AspectBoutonTest, ColoursGoThroughTheColourChooser) {
  const struct {
    const char* name;
    QString record;
    const char* bouton;
    QString cle;
    bool ok;
  } cases[] = {
      {"frame colour", lien({{"[BTN_ASPECT]", "cadre"}}), "btn_cadreCouleur", cle::kBtnCouleur, true},
      {"frame shadow colour", lien({{"[BTN_ASPECT]", "cadre"}}), "btn_CadreCouleurOmbre", cle::kBtnOmbreCouleur, true},
      {"symbol colour", lien({}), "btn_couleur", cle::kBtnCouleur, true},
      {"symbol shadow colour", lien({}), "btn_CouleurOmbre", cle::kBtnOmbreCouleur, true},
      {"chooser cancelled", lien({}), "btn_couleur", cle::kBtnCouleur, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The value before the change, which a cancelled chooser must leave in the answer.
    const QString avant = lit_champ(c.cle, c.record);
    const bool ok = c.ok;
    const char* bouton = c.bouton;
    // The chooser opens modally from within the dialog's own action, so its handler is registered
    // before the click that shows it.
    const QString reponse = run(c.record, [ok, bouton](QWidget* d) {
      whenShown(QStringLiteral("Choix_couleur"), [ok](QWidget* choix) {
        // The first cell is pure red.
        QTest::mouseClick(choix->findChild<QWidget*>(QStringLiteral("palcoul")), Qt::LeftButton, {}, QPoint(6, 7));
        click(choix, ok ? "btn_Ok" : "btn_annuler");
      });
      click(d, bouton);
      click(d, "btn_Ok");
    });
    // Pure red is stored as 255, written with a leading space.
    EXPECT_EQ(lit_champ(c.cle, reponse), c.ok ? QStringLiteral(" 255") : avant);
  }
  // The preview follows the new colour.
  ouvre(lien({}));
  whenShown(QStringLiteral("Choix_couleur"), [](QWidget* choix) {
    QTest::mouseClick(choix->findChild<QWidget*>(QStringLiteral("palcoul")), Qt::LeftButton, {}, QPoint(6, 7));
    click(choix, "btn_Ok");
  });
  w<QPushButton>(QStringLiteral("btn_couleur"))->click();
  EXPECT_EQ(w<BoutonPage>(QStringLiteral("etiq_aspect"))->color(), QColor(Qt::red));
}

// --- The tooltip ----------------------------------------------------------------------------

TEST_F(AspectBoutonTest, TooltipTakesSixtyFourCharactersAndRefusesWhatRecordsCannotStore) {
  // The tooltip is trimmed on opening, both in the field and in the record.
  ouvre(lien({{"[INFO_BULLE]", "  Suite  "}}));
  auto* saisie = w<QLineEdit>(QStringLiteral("Saisie_InfoBulle"));
  EXPECT_EQ(saisie->text(), QStringLiteral("Suite"));
  EXPECT_EQ(champ(cle::kInfoBulle), QStringLiteral("Suite"));

  saisie->clear();
  // Typing stops at 64 characters, and a tooltip names the limit.
  QTest::keyClicks(saisie, QString(70, u'a'));
  EXPECT_EQ(saisie->text(), QString(64, u'a'));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("64"))) << QToolTip::text().toStdString();
  // What is typed reaches the record at "&Ok" only.
  EXPECT_EQ(champ(cle::kInfoBulle), QStringLiteral("Suite"));

  // Characters are filtered one by one as they are typed: a bar, which would end the field, and
  // anything outside Windows-1252 are dropped with a tooltip, while the euro sign and accents
  // pass.
  const struct {
    const char* name;
    QString typed;
    QString kept;
    bool refused;
  } cases[] = {
      {"bar", "a|b", "ab", true},
      {"euro and accents", "été 5 €", "été 5 €", false},
      {"letter beyond Windows-1252", QStringLiteral("a\u0101b"), "ab", true},
      {"emoji", QStringLiteral("a\U0001F600b"), "ab", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    saisie->clear();
    QToolTip::hideText();
    DialogDriver::type(saisie, c.typed);
    EXPECT_EQ(saisie->text(), c.kept);
    EXPECT_EQ(champ(cle::kInfoBulle), QStringLiteral("Suite"));
    if (c.refused) {
      EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("ne peut pas être enregistré"))) << QToolTip::text().toStdString();
    }
  }
  // A pasted text is refused whole.
  for (const QString& colle : {QStringLiteral("un|deux"), QStringLiteral("un\tdeux"), QStringLiteral("un\ndeux")}) {
    // A paste holding a bar, a tab or a line break is refused in full rather than filtered.
    saisie->clear();
    saisie->insert(colle);
    EXPECT_EQ(saisie->text(), QString()) << colle.toStdString();
  }
  // Another look chosen keeps what is typed; "&Ok" writes it.
  DialogDriver::type(saisie, QStringLiteral("Suite €"));
  // Switching the look keeps the typed text, and only Ok writes it.
  w<QRadioButton>(QStringLiteral("Option_aspect(1)"))->click();
  EXPECT_EQ(saisie->text(), QStringLiteral("Suite €"));
  w<QPushButton>(QStringLiteral("btn_Ok"))->click();
  EXPECT_EQ(champ(cle::kInfoBulle), QStringLiteral("Suite €"));
}

TEST_F(AspectBoutonTest, ALongerTooltipFromARecordIsKeptWholeAndStaysEditable) {
  // 80 characters, more than typing allows; loading keeps them all.
  const QString longue(80, u'x');
  ouvre(lien({{"[INFO_BULLE]", longue.toUtf8().constData()}}));
  auto* saisie = w<QLineEdit>(QStringLiteral("Saisie_InfoBulle"));
  EXPECT_EQ(saisie->text(), longue);
  saisie->setFocus();
  saisie->end(false);
  // Deleting works, but typing is refused while the text is still over 64 characters, so it stays
  // at 79.
  QTest::keyClick(saisie, Qt::Key_Backspace);
  EXPECT_EQ(saisie->text(), QString(79, u'x'));
  QTest::keyClick(saisie, Qt::Key_Y);
  EXPECT_EQ(saisie->text(), QString(79, u'x'));
  // Ok stores the 79 characters that remain.
  w<QPushButton>(QStringLiteral("btn_Ok"))->click();
  EXPECT_EQ(champ(cle::kInfoBulle), QString(79, u'x'));
}

// --- Answers --------------------------------------------------------------------------------

TEST_F(AspectBoutonTest, AnswersFollowTheButtonUsed) {
  // The tooltip has surrounding spaces, so every Ok answer carries the trimmed form.
  const QString r = lien({{"[INFO_BULLE]", " Suite "}});
  const QString rogne = ecrit_champ(cle::kInfoBulle, r, QStringLiteral("Suite"));
  const QString invisible = ecrit_champ(cle::kBtnAspect, r, QStringLiteral("invisible"));
  const QString invisibleRogne = ecrit_champ(cle::kBtnAspect, rogne, QStringLiteral("invisible"));
  // Annuler, Escape and Alt+A answer an empty string; the close box answers the request unchanged
  // even after an edit; Ok answers the edited record with its tooltip trimmed.
  const struct {
    const char* name;
    QString request;
    std::function<void(QWidget*)> action;
    QString answer;
  } cases[] = {
      {"Ok unchanged but for the trimmed tooltip", r, [](QWidget* d) { click(d, "btn_Ok"); }, rogne},
      {"Annuler after a change", r,
       [](QWidget* d) {
         d->findChild<QRadioButton*>(QStringLiteral("Option_aspect(1)"))->click();
         click(d, "btn_annuler");
       },
       ""},
      {"Escape", r, [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }, ""},
      {"close box hands the request back", r,
       [](QWidget* d) {
         d->findChild<QRadioButton*>(QStringLiteral("Option_aspect(1)"))->click();
         d->close();
       },
       r},
      {"Ok after a change", r,
       [](QWidget* d) {
         d->findChild<QRadioButton*>(QStringLiteral("Option_aspect(1)"))->click();
         click(d, "btn_Ok");
       },
       ecrit_champ(cle::kBtnAspect, rogne, QStringLiteral("cadre"))},
      {"access keys: Alt+C picks the frame, Enter confirms", invisible,
       [](QWidget* d) {
         QTest::keyClick(d, Qt::Key_C, Qt::AltModifier);
         // The access key's effect is awaited before Return, which goes to whichever widget then
         // has focus.
         EXPECT_TRUE(waitFor([d] { return d->findChild<QWidget*>(QStringLiteral("Support_cadre"))->isVisible(); }));
         QTest::keyClick(d->focusWidget(), Qt::Key_Return);
       },
       ecrit_champ(cle::kBtnAspect, rogne, QStringLiteral("cadre"))},
      {"access keys: Alt+S picks the symbol, Alt+A cancels", invisible,
       [](QWidget* d) {
         QTest::keyClick(d, Qt::Key_S, Qt::AltModifier);
         EXPECT_TRUE(waitFor([d] { return d->findChild<QWidget*>(QStringLiteral("support_symbole"))->isVisible(); }));
         QTest::keyClick(d, Qt::Key_A, Qt::AltModifier);
       },
       ""},
      {"access keys: Alt+I, then Alt+O (Ok)", r,
       [](QWidget* d) {
         QTest::keyClick(d, Qt::Key_I, Qt::AltModifier);
         EXPECT_TRUE(waitFor([d] { return !d->findChild<QWidget*>(QStringLiteral("support_symbole"))->isVisible(); }));
         // Alt+O presses Ok, so the answer holds the look "invisible" and the trimmed tooltip.
         QTest::keyClick(d, Qt::Key_O, Qt::AltModifier);
       },
       invisibleRogne},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs a fresh dialog through demande.
    EXPECT_EQ(run(c.request, c.action), c.answer);
  }
}
