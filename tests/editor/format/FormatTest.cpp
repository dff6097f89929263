// The title and text-zone format dialogs through their one call: an object record in, every
// change shown at once through the preview, the confirmed record (and its model file) or nothing
// out, driven with the keyboard as an author drives them.
#include "DialogDriver.h"
#include "TempDir.h"

#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "core/RecordKeys.h"
#include "editor/EditorContext.h"
#include "editor/dialogs/Choix_couleur.h"
#include "editor/dialogs/Texte_forme.h"
#include "editor/dialogs/titre_forme.h"
#include "editor/dialogs/positionner.h"
#include "page/AffichagePage.h"
#include "page/EtiquettePage.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace DialogDriver;

namespace {

QString avec(QString record, std::initializer_list<std::pair<const char*, QString>> fields) {
  for (const auto& [key, value] : fields) record = ecrit_champ(QString::fromUtf8(key), record, value);
  return record;
}

template <typename T>
T* control(QWidget* dialog, const QString& name) {
  T* widget = dialog->findChild<T*>(name);
  EXPECT_NE(widget, nullptr) << name.toStdString();
  return widget;
}

QString enreg(QWidget* d) { return static_cast<TextFormatDialog*>(d)->enregistrement(); }
QComboBox* tailles(QWidget* d) { return control<QComboBox>(d, QStringLiteral("Liste_tailles")); }
QLineEdit* saisieTitre(QWidget* d) { return control<QLineEdit>(d, QStringLiteral("Saisie_titre")); }

// Presses Alt + key as the author does. A button pressed by its access key acts once its press has
// shown (about a tenth of a second later): when `fait` is given, waits until it holds.
void alt(QWidget* d, Qt::Key key, const std::function<bool()>& fait = {}) {
  // Back from a dialog it opened, the window has the keyboard again, as a desktop gives it back.
  if (!d->isActiveWindow()) {
    d->activateWindow();
    EXPECT_TRUE(waitFor([d] { return d->isActiveWindow(); }));
  }
  QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, key, Qt::AltModifier);
  if (fait) {
    EXPECT_TRUE(waitFor(fait)) << "Alt+" << QKeySequence(key).toString().toStdString();
  }
}

const QString kTitre = avec(enreg_defaut(genre::kTitre), {{"[LIGNE_TITRE]", QStringLiteral("La forêt")}});
const QString kTexte = avec(enreg_defaut(genre::kTexte), {{"[FICHIER_TEXTE]", QStringLiteral("foret.txt")}});

class FormatTest : public ::testing::Test {
 protected:
  FormatTest() {
    contexte.parametres = enreg_defaut(genre::kDefaut);
    contexte.dossiers.defaut = dir.mkdir(QStringLiteral("defaut"));
    contexte.dossiers.texte = dir.mkdir(QStringLiteral("texte"));
  }

  // Runs the title dialog on a record while `action` drives it; answers its answer.
  QString titre(const QString& record, std::function<void(QWidget*)> action) {
    whenShown(QStringLiteral("titre_forme"), std::move(action));
    return titre_forme::demande(record, contexte, apercu);
  }

  // Runs the text-zone dialog, with the choosers the test gives (none when null).
  QString texte(const QString& record, std::function<void(QWidget*)> action, const RecordDialog& selection = {},
                const RecordDialog& saisie = {}) {
    Texte_forme dialog(record, contexte, apercu);
    if (selection) dialog.setSelectionTexte(selection);
    if (saisie) dialog.setSaisieTexte(saisie);
    whenShown(QStringLiteral("Texte_forme"), std::move(action));
    dialog.exec();
    return dialog.reponse();
  }

  QString modele(const char* kind) const { return QString::fromLatin1(dir.read(QStringLiteral("defaut/%1.TXT").arg(QString::fromUtf8(kind)))); }

  TempDir dir;
  EditorContext contexte;
  QStringList apercus;
  Apercu apercu = [this](const QString& r) { apercus << r; };
};

}  // namespace

// --- Size lists ------------------------------------------------------------------------------

TEST(TitreFormeTailles, StoredSizeSelectsTheEntryWithinOnePointElseTheFirst) {
  const struct {
    double taille;
    int entree;
  } cases[] = {{16, 16}, {18, 16}, {19.5, 20}, {20.9, 20}, {21, 16}, {32, 32}, {31.2, 32}, {33, 16}, {64, 64},
               {64.9, 64}, {65, 16}, {0, 16}, {5000, 16}, {-32, 16}, {15.01, 16}, {14.9, 16}};
  for (const auto& c : cases)
    EXPECT_EQ(titre_forme::kTailles[titre_forme::entree_taille(c.taille)], c.entree) << c.taille;
  EXPECT_EQ(titre_forme::kTailles.front(), 16);
  EXPECT_EQ(titre_forme::kTailles.back(), 64);
  EXPECT_EQ(Texte_forme::kTailles.front(), 7);
  EXPECT_EQ(Texte_forme::kTailles.back(), 24);
}

TEST_F(FormatTest, TitleOpensOnTheMatchingSizeAndWritesItCancelRestoresTheStoredOne) {
  const struct {
    const char* stockee;
    const char* montree;
    const char* ecrite;
  } cases[] = {{"18", "16", " 16"}, {"32", "32", " 32"}, {" 44", "44", " 44"}, {"0", "16", " 16"},
               {"5000", "16", " 16"}, {"grand", "16", " 16"}, {"", "16", " 16"}};
  for (const auto& c : cases) {
    apercus.clear();
    const QString record = avec(kTitre, {{"[TAILLE]", QString::fromLatin1(c.stockee)}});
    QString montree, ecrite;
    const QString reponse = titre(record, [&](QWidget* d) {
      montree = tailles(d)->currentText();
      ecrite = lit_champ(cle::kTaille, enreg(d));
      click(d, "btn_annuler");
    });
    EXPECT_EQ(montree, QString::fromUtf8(c.montree)) << c.stockee;
    EXPECT_EQ(ecrite, QString::fromUtf8(c.ecrite)) << c.stockee;
    EXPECT_EQ(reponse, QString());
    // The canvas showed the written size at once when it changed, then the record as it came.
    const bool change = lit_champ(cle::kTaille, record) != QString::fromUtf8(c.ecrite);
    ASSERT_EQ(apercus.size(), change ? 2 : 1) << c.stockee;
    EXPECT_EQ(lit_champ(cle::kTaille, apercus.first()), QString::fromUtf8(change ? c.ecrite : c.stockee));
    EXPECT_EQ(apercus.last(), record);
  }
}

TEST_F(FormatTest, TextZoneShowsTheStoredSizeAsItIsAndKeepsItUnlessAnotherIsChosen) {
  for (const char* stockee : {"13", " 12", "5000", "0", "grand", "12.5"}) {
    apercus.clear();
    const QString record = avec(kTexte, {{"[TAILLE]", QString::fromLatin1(stockee)}});
    QString montree;
    const QString reponse = texte(record, [&](QWidget* d) {
      montree = tailles(d)->currentText();
      // The keyboard going through the box, or the stored size typed again, changes nothing.
      tailles(d)->setFocus();
      tailles(d)->lineEdit()->selectAll();
      type(tailles(d), QString::fromLatin1(stockee).trimmed());
      QTest::keyClick(tailles(d), Qt::Key_Tab);
      EXPECT_FALSE(tailles(d)->hasFocus());
      EXPECT_EQ(enreg(d), record);
      click(d, "Btn_Ok");
    });
    EXPECT_EQ(montree, QString::fromUtf8(stockee).trimmed());
    EXPECT_EQ(reponse, record) << stockee;
    EXPECT_TRUE(apercus.isEmpty()) << stockee;
  }
}

// A size typed in the box is taken once typing ends, however it ends: the keyboard leaving the
// box, Enter, or "&Ok" (clicked, or by its access key while the box has the keyboard). A text
// that is no size of the list is refused with its reason in a message; the box shows the
// record's size again and the dialog stays open.
TEST_F(FormatTest, TextZoneTakesASizeTypedInTheBox) {
  enum class Fin { Tab, Entree, ClicOk, AltO };
  const struct {
    const char* saisie;
    const char* ecrite;  // the record's [TAILLE] afterwards; nullptr when refused
  } cases[] = {{"18", " 18"}, {"7", " 7"}, {"24", " 24"}, {" 20 ", " 20"},
               {"25", nullptr}, {"6", nullptr}, {"18.5", nullptr}, {"abc", nullptr}, {"", nullptr}};
  const QString record = avec(kTexte, {{"[TAILLE]", QStringLiteral(" 12")}});
  for (const auto& c : cases) {
    for (const Fin fin : {Fin::Tab, Fin::Entree, Fin::ClicOk, Fin::AltO}) {
      SCOPED_TRACE(std::string("\"") + c.saisie + "\", end " + std::to_string(int(fin)));
      apercus.clear();
      QString refus, message;
      bool ouvert = false;
      const Pending reponseMessage = answerMessage([&](const QString& t) { message = t; });
      const QString reponse = texte(record, [&](QWidget* d) {
        // Keys go where the keyboard sends them: to the list, which hands them to its box.
        QLineEdit* boite = tailles(d)->lineEdit();
        tailles(d)->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), tailles(d));
        boite->selectAll();
        QTest::keyClick(tailles(d), Qt::Key_Delete);
        type(tailles(d), QString::fromLatin1(c.saisie));
        ASSERT_EQ(boite->text(), QString::fromLatin1(c.saisie));
        switch (fin) {
          case Fin::Tab: QTest::keyClick(tailles(d), Qt::Key_Tab); break;
          case Fin::Entree: QTest::keyClick(tailles(d), Qt::Key_Return); break;
          case Fin::ClicOk: QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Btn_Ok")), Qt::LeftButton); break;
          case Fin::AltO: alt(d, Qt::Key_O, [&] { return !d->isVisible() || !message.isEmpty(); }); break;
        }
        if (!c.ecrite) {
          EXPECT_TRUE(waitFor([&] { return !message.isEmpty(); }));
        }
        ouvert = d->isVisible();
        refus = static_cast<Texte_forme*>(d)->refus();
        if (!ouvert) return;
        // Still open: the box shows the record's size, which holds what was taken.
        EXPECT_EQ(boite->text(), lit_champ(cle::kTaille, enreg(d)).trimmed());
        if (c.ecrite) {
          EXPECT_EQ(lit_champ(cle::kTaille, enreg(d)), QString::fromLatin1(c.ecrite));
          click(d, "Btn_Ok");
        } else {
          EXPECT_EQ(enreg(d), record);
          click(d, "btn_annuler");
        }
      });
      if (c.ecrite) {
        EXPECT_EQ(lit_champ(cle::kTaille, reponse), QString::fromLatin1(c.ecrite));
        EXPECT_EQ(reponse, avec(record, {{"[TAILLE]", QString::fromLatin1(c.ecrite)}}));
        EXPECT_EQ(refus, QString());
        EXPECT_EQ(message, QString());
        cancel(reponseMessage);
        // Shown on the canvas as soon as it was taken.
        ASSERT_FALSE(apercus.isEmpty());
        EXPECT_EQ(lit_champ(cle::kTaille, apercus.first()), QString::fromLatin1(c.ecrite));
      } else {
        EXPECT_TRUE(ouvert);
        EXPECT_EQ(refus, QStringLiteral("La taille du texte doit être un nombre entier de 7 à 24."));
        EXPECT_EQ(message, refus);
        EXPECT_EQ(reponse, QString());
      }
    }
  }
  // A size typed, then the dialog cancelled (by Escape, or "&Annuler" clicked): the canvas ends on
  // the record as it came.
  for (const bool echap : {true, false}) {
    SCOPED_TRACE(echap ? "Escape" : "Annuler");
    apercus.clear();
    const QString reponse = texte(record, [&](QWidget* d) {
      tailles(d)->setFocus();
      tailles(d)->lineEdit()->selectAll();
      type(tailles(d), QStringLiteral("18"));
      if (echap) QTest::keyClick(tailles(d), Qt::Key_Escape);
      else QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btn_annuler")), Qt::LeftButton);
    });
    EXPECT_EQ(reponse, QString());
    ASSERT_FALSE(apercus.isEmpty());
    EXPECT_EQ(apercus.last(), record);
  }
}

// --- What each control writes ------------------------------------------------------------------

TEST_F(FormatTest, TitleControlsWriteTheirNumberTextsReachedByTheirAccessKeys) {
  // Each step: the access key pressed, then the field and the value it holds afterwards.
  const struct {
    Qt::Key key;
    const QString& champ;
    const char* valeur;
  } steps[] = {
      {Qt::Key_G, cle::kGras, " 1"},     {Qt::Key_I, cle::kItalique, " 1"}, {Qt::Key_S, cle::kSouligne, " 1"},
      {Qt::Key_B, cle::kOmbre, " 1"},    {Qt::Key_G, cle::kGras, " 0"},     {Qt::Key_B, cle::kOmbre, " 0"},
      {Qt::Key_M, cle::kPolice, "Times New Roman"}, {Qt::Key_N, cle::kPolice, "Courier New"},
      {Qt::Key_R, cle::kPolice, "Arial"},
  };
  const QString reponse = titre(kTitre, [&](QWidget* d) {
    for (const auto& s : steps) {
      apercus.clear();
      alt(d, s.key, [&] { return !apercus.isEmpty(); });
      EXPECT_EQ(lit_champ(s.champ, enreg(d)), QString::fromUtf8(s.valeur)) << s.champ.toStdString() << s.valeur;
      // Shown on the canvas at once.
      ASSERT_EQ(apercus.size(), 1) << s.champ.toStdString();
      EXPECT_EQ(apercus.last(), enreg(d));
    }
    // The size list by its access key, then the arrow keys: 16 -> 20.
    alt(d, Qt::Key_L);
    ASSERT_EQ(QApplication::focusWidget(), tailles(d));
    QTest::keyClick(tailles(d), Qt::Key_Down);
    EXPECT_EQ(lit_champ(cle::kTaille, enreg(d)), QString::fromUtf8(" 36"));
    alt(d, Qt::Key_T);
    EXPECT_EQ(QApplication::focusWidget(), saisieTitre(d));
    alt(d, Qt::Key_O);
  });
  EXPECT_EQ(reponse, avec(kTitre, {{"[TAILLE]", QStringLiteral(" 36")}, {"[GRAS]", QStringLiteral(" 0")},
                                   {"[ITALIQUE]", QStringLiteral(" 1")}, {"[SOULIGNE]", QStringLiteral(" 1")},
                                   {"[OMBRE]", QStringLiteral(" 0")}, {"[POLICE]", QStringLiteral("Arial")}}));
  EXPECT_EQ(reponse, apercus.last());
}

TEST_F(FormatTest, TextZoneControlsWriteTheirNumberTextsReachedByTheirAccessKeys) {
  const struct {
    Qt::Key key;
    const QString& champ;
    const char* valeur;
  } steps[] = {
      {Qt::Key_X, cle::kAlignement, " 2"}, {Qt::Key_D, cle::kAlignement, " 1"}, {Qt::Key_H, cle::kAlignement, " 0"},
      {Qt::Key_G, cle::kGras, " 1"},       {Qt::Key_I, cle::kItalique, " 1"},   {Qt::Key_B, cle::kOmbre, " 0"},
      {Qt::Key_M, cle::kPolice, "Times New Roman"},
  };
  const QString reponse = texte(kTexte, [&](QWidget* d) {
    for (const auto& s : steps) {
      apercus.clear();
      alt(d, s.key, [&] { return !apercus.isEmpty(); });
      EXPECT_EQ(lit_champ(s.champ, enreg(d)), QString::fromUtf8(s.valeur)) << s.champ.toStdString() << s.valeur;
      ASSERT_EQ(apercus.size(), 1);
      EXPECT_EQ(apercus.last(), enreg(d));
    }
    // Size entries chosen with the arrow keys (12 shown, then 13, 14), then one in the list.
    alt(d, Qt::Key_T);
    QTest::keyClick(tailles(d), Qt::Key_Down);
    EXPECT_EQ(lit_champ(cle::kTaille, enreg(d)), QString::fromUtf8(" 13"));
    QTest::keyClick(tailles(d), Qt::Key_Down);
    EXPECT_EQ(lit_champ(cle::kTaille, enreg(d)), QString::fromUtf8(" 14"));
    tailles(d)->showPopup();
    QAbstractItemView* liste = tailles(d)->view();
    ASSERT_TRUE(waitFor([&] { return liste->isVisible(); }));
    const QModelIndex vingt = liste->model()->index(13, 0);
    liste->setCurrentIndex(vingt);
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_TRUE(waitFor([&] { return lit_champ(cle::kTaille, enreg(d)) == u" 20"; })) << enreg(d).toStdString();
    alt(d, Qt::Key_O);
  });
  EXPECT_EQ(lit_champ(cle::kTaille, reponse), QString::fromUtf8(" 20"));
  EXPECT_EQ(lit_champ(cle::kAlignement, reponse), QString::fromUtf8(" 0"));
  EXPECT_EQ(lit_champ(cle::kOmbre, reponse), QString::fromUtf8(" 0"));
}

TEST_F(FormatTest, ControlsStartFromTheRecord) {
  const QString record = avec(kTexte, {{"[POLICE]", QStringLiteral("Courier New")}, {"[GRAS]", QStringLiteral("1")},
                                       {"[OMBRE]", QStringLiteral("0")}, {"[ALIGNEMENT]", QStringLiteral("2")}});
  texte(record, [&](QWidget* d) {
    EXPECT_TRUE(control<QRadioButton>(d, QStringLiteral("option_police(2)"))->isChecked());
    EXPECT_TRUE(control<QToolButton>(d, QStringLiteral("coche_gras"))->isChecked());
    EXPECT_FALSE(control<QToolButton>(d, QStringLiteral("coche_italique"))->isChecked());
    EXPECT_FALSE(control<QToolButton>(d, QStringLiteral("coche_ombre"))->isChecked());
    EXPECT_FALSE(control<QToolButton>(d, QStringLiteral("btn_ombre"))->isEnabled());
    EXPECT_TRUE(control<QToolButton>(d, QStringLiteral("Option_alignement(2)"))->isChecked());
    EXPECT_EQ(control<QLabel>(d, QStringLiteral("saisie_nomfic"))->text(), QString::fromUtf8("foret.txt"));
    // The shadow box enables the shadow-colour button.
    alt(d, Qt::Key_B, [&] { return control<QToolButton>(d, QStringLiteral("btn_ombre"))->isEnabled(); });
    click(d, "btn_annuler");
  });
  // A font none of the buttons names: Arial shows, the record keeps its font until a click.
  titre(avec(kTitre, {{"[POLICE]", QStringLiteral("Verdana")}}), [&](QWidget* d) {
    EXPECT_TRUE(control<QRadioButton>(d, QStringLiteral("option_police(0)"))->isChecked());
    EXPECT_EQ(lit_champ(cle::kPolice, enreg(d)), QString::fromUtf8("Verdana"));
    alt(d, Qt::Key_R, [&] { return lit_champ(cle::kPolice, enreg(d)) == u"Arial"; });
    click(d, "btn_annuler");
  });
}

// --- Title line --------------------------------------------------------------------------------

TEST_F(FormatTest, TitleLineOpensTrimmedAndIsWrittenAsTyped) {
  const QString record = avec(kTitre, {{"[LIGNE_TITRE]", QStringLiteral("   Les saisons  ")}});
  const QString reponse = titre(record, [&](QWidget* d) {
    EXPECT_EQ(saisieTitre(d)->text(), QString::fromUtf8("Les saisons"));
    EXPECT_EQ(lit_champ(cle::kLigneTitre, enreg(d)), QString::fromUtf8("Les saisons"));
    EXPECT_EQ(lit_champ(cle::kLigneTitre, apercus.last()), QString::fromUtf8("Les saisons"));
    saisieTitre(d)->end(false);
    type(saisieTitre(d), QStringLiteral(" d'été "));
    EXPECT_EQ(lit_champ(cle::kLigneTitre, apercus.last()), QString::fromUtf8("Les saisons d'été "));
    click(d, "Btn_Ok");
  });
  EXPECT_EQ(lit_champ(cle::kLigneTitre, reponse), QString::fromUtf8("Les saisons d'été "));
}

TEST_F(FormatTest, CharactersARecordCannotHoldAreRefusedWhereTyped) {
  // Each case: what is typed at the end of "Titre", what the line then holds, and whether a hint
  // was given.
  const struct {
    QString saisie;
    QString ligne;
    bool refus;
  } cases[] = {
      {QStringLiteral("|x"), QStringLiteral("Titrex"), true},
      {QStringLiteral("€ é œ"), QStringLiteral("Titre€ é œ"), false},
      {QStringLiteral("Ω"), QStringLiteral("Titre"), true},
      {QString::fromUtf8("\xF0\x9F\x8C\xB2"), QStringLiteral("Titre"), true},
  };
  for (const auto& c : cases) {
    const QString reponse = titre(avec(kTitre, {{"[LIGNE_TITRE]", QStringLiteral("Titre")}}), [&](QWidget* d) {
      saisieTitre(d)->end(false);
      // A character beyond the 16-bit range is one key press of two UTF-16 units.
      if (c.saisie.size() == 2 && c.saisie.at(0).isHighSurrogate())
        QTest::sendKeyEvent(QTest::Click, saisieTitre(d), Qt::Key_unknown, c.saisie, Qt::NoModifier);
      else
        type(saisieTitre(d), c.saisie);
      EXPECT_EQ(saisieTitre(d)->text(), c.ligne);
      const QString refus = static_cast<titre_forme*>(d)->refus();
      EXPECT_EQ(!refus.isEmpty(), c.refus) << c.saisie.toStdString();
      if (c.refus) {
        EXPECT_TRUE(refus.contains(QStringLiteral("ne peut pas être enregistré"))) << refus.toStdString();
      }
      click(d, "Btn_Ok");
    });
    EXPECT_EQ(lit_champ(cle::kLigneTitre, reponse), c.ligne);
  }
  // A pasted line break or "|" is refused whole.
  for (const QString& colle : {QStringLiteral("deux\nlignes"), QStringLiteral("a|b"), QStringLiteral("tab\tici"),
                              QStringLiteral("fin\r\n"), QStringLiteral("c1\u0085")}) {
    titre(kTitre, [&](QWidget* d) {
      saisieTitre(d)->end(false);
      saisieTitre(d)->insert(colle);
      EXPECT_EQ(saisieTitre(d)->text(), QStringLiteral("La forêt")) << colle.toStdString();
      EXPECT_FALSE(static_cast<titre_forme*>(d)->refus().isEmpty());
      click(d, "btn_annuler");
    });
  }
}

TEST_F(FormatTest, ATitleFromARecordIsShownWithoutAHintAndStaysEditable) {
  // A page read as UTF-8 can hold a title the 8-bit files could not: it opens as it is.
  const QString reponse = titre(avec(kTitre, {{"[LIGNE_TITRE]", QStringLiteral("Ωmega")}}), [&](QWidget* d) {
    EXPECT_EQ(saisieTitre(d)->text(), QStringLiteral("Ωmega"));
    EXPECT_EQ(static_cast<titre_forme*>(d)->refus(), QString());
    saisieTitre(d)->end(false);
    type(saisieTitre(d), QStringLiteral(" 2"));
    EXPECT_EQ(static_cast<titre_forme*>(d)->refus(), QString());
    type(saisieTitre(d), QStringLiteral("Ω"));
    EXPECT_FALSE(static_cast<titre_forme*>(d)->refus().isEmpty());
    click(d, "Btn_Ok");
  });
  EXPECT_EQ(lit_champ(cle::kLigneTitre, reponse), QStringLiteral("Ωmega 2"));
}

// --- Confirm and cancel --------------------------------------------------------------------------

TEST_F(FormatTest, ConfirmedTitleWritesTheModelWithAnEmptyLine) {
  const QString reponse = titre(kTitre, [&](QWidget* d) {
    alt(d, Qt::Key_G, [&] { return lit_champ(cle::kGras, enreg(d)) == u" 1"; });
    click(d, "Btn_Ok");
  });
  const QString attendu = avec(kTitre, {{"[TAILLE]", QStringLiteral(" 32")}, {"[GRAS]", QStringLiteral(" 1")}});
  EXPECT_EQ(reponse, attendu);
  EXPECT_EQ(dir.read(QStringLiteral("defaut/TITRE.TXT")),
            QByteArray("[TYPE]titre|[LIGNE_TITRE]|[X]10|[Y]10|[POLICE]Arial|[TAILLE] 32|[GRAS] 1|[ITALIQUE]0|"
                       "[SOULIGNE]0|[COULEUR]0|[OMBRE]0|[OMBRE_COULEUR]0|\r\n"));
  EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("defaut/TEXTE.TXT")));
}

TEST_F(FormatTest, ConfirmedTextZoneWritesTheModelWithABlankFileName) {
  const QString reponse = texte(kTexte, [&](QWidget* d) {
    alt(d, Qt::Key_I, [&] { return lit_champ(cle::kItalique, enreg(d)) == u" 1"; });
    alt(d, Qt::Key_O);
  });
  EXPECT_EQ(reponse, avec(kTexte, {{"[ITALIQUE]", QStringLiteral(" 1")}}));
  EXPECT_EQ(dir.read(QStringLiteral("defaut/TEXTE.TXT")),
            QByteArray("[TYPE]texte|[FICHIER_TEXTE] |[X]10|[Y]100|[LARGEUR]240|[HAUTEUR]320|[POLICE]Arial|[GRAS]0|"
                       "[ITALIQUE] 1|[TAILLE]12|[ALIGNEMENT]0|[COULEUR]16777215|[OMBRE]1|[OMBRE_COULEUR]12583104|\r\n"));
}

// The text zone that a text link shows is formatted through "Positionner" › "&Modifier": its
// record is a link's, and the model of the page's text zones stays as the last text zone left it.
TEST_F(FormatTest, FormattingALinksTextZoneLeavesTheTextZonesModel) {
  const QByteArray modele = "[TYPE]texte|[FICHIER_TEXTE] |[X]10|[Y]100|[LARGEUR]240|[HAUTEUR]320|[POLICE]Arial|"
                            "[GRAS] 1|[ITALIQUE]0|[TAILLE]12|[ALIGNEMENT]0|[COULEUR]0|[OMBRE]0|[OMBRE_COULEUR]0|\r\n";
  dir.write(QStringLiteral("defaut/TEXTE.TXT"), modele);
  const QString lien = avec(enreg_defaut(genre::kLienTexte), {{"[FICHIER_TEXTE]", QStringLiteral("foret.txt")}});
  const FormatDialog format = [this](const QString& r, const Apercu& a) {
    return Texte_forme::demande(r, contexte, a);
  };
  whenShown(QStringLiteral("positionner"), [](QWidget* p) {
    whenShown(QStringLiteral("Texte_forme"), [](QWidget* d) {
      alt(d, Qt::Key_I, [&] { return lit_champ(cle::kItalique, enreg(d)) == u" 1"; });
      click(d, "Btn_Ok");
    });
    click(p, "btn_modifier");
    click(p, "btn_ok");
  });
  const QString reponse = positionner::demande(lien, contexte, QSize(640, 480), Qt::white, QImage(), format);
  EXPECT_EQ(lit_champ(cle::kType, reponse), genre::kLienTexte);
  EXPECT_EQ(lit_champ(cle::kItalique, reponse), QStringLiteral(" 1"));
  EXPECT_EQ(dir.read(QStringLiteral("defaut/TEXTE.TXT")), modele);
  EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("defaut/LIEN_TEXTE.TXT")));
}

TEST_F(FormatTest, EveryWayOfCancellingShowsTheRecordAsItCameAndWritesNoModel) {
  // "&Annuler" by click and by its access key, Escape from the line and from the size list, and
  // the close box: none keeps the live changes.
  const std::function<void(QWidget*)> annulations[] = {
      [](QWidget* d) { click(d, "btn_annuler"); },
      [](QWidget* d) { alt(d, Qt::Key_A); },
      [](QWidget* d) { QTest::keyClick(saisieTitre(d), Qt::Key_Escape); },
      [](QWidget* d) {
        tailles(d)->setFocus();
        QTest::keyClick(tailles(d), Qt::Key_Escape);
      },
      [](QWidget* d) { d->close(); },
  };
  int n = 0;
  for (const auto& annule : annulations) {
    apercus.clear();
    const QString reponse = titre(kTitre, [&](QWidget* d) {
      alt(d, Qt::Key_G, [&] { return lit_champ(cle::kGras, enreg(d)) == u" 1"; });
      type(saisieTitre(d), QStringLiteral(" !"));
      annule(d);
    });
    EXPECT_EQ(reponse, QString()) << n;
    ASSERT_FALSE(apercus.isEmpty());
    EXPECT_EQ(apercus.last(), kTitre) << n;
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("defaut/TITRE.TXT"))) << n;
    ++n;
  }
  // The text zone likewise, Escape from its editable size box.
  apercus.clear();
  const QString reponse = texte(kTexte, [&](QWidget* d) {
    alt(d, Qt::Key_X, [&] { return lit_champ(cle::kAlignement, enreg(d)) == u" 2"; });
    tailles(d)->setFocus();
    QTest::keyClick(tailles(d)->lineEdit(), Qt::Key_Escape);
  });
  EXPECT_EQ(reponse, QString());
  EXPECT_EQ(apercus.last(), kTexte);
  EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("defaut/TEXTE.TXT")));
}

TEST_F(FormatTest, AModelThatCannotBeWrittenIsToldAndTheRecordIsKept) {
  // The defaults "folder" is a file: nothing can be written under it.
  contexte.dossiers.defaut = dir.write(QStringLiteral("pas_un_dossier"), "x") + QStringLiteral("/");
  QString message;
  const QString reponse = titre(kTitre, [&](QWidget* d) {
    answerMessage([&](const QString& t) { message = t; });
    click(d, "Btn_Ok");
  });
  EXPECT_TRUE(message.contains(QStringLiteral("TITRE.TXT"))) << message.toStdString();
  EXPECT_EQ(lit_champ(cle::kLigneTitre, reponse), QString::fromUtf8("La forêt"));
}

// --- Window place ------------------------------------------------------------------------------

TEST_F(FormatTest, WindowOpensWhereItWasClosedTheXKeyHoldingTheTop) {
  contexte.parametres = avec(contexte.parametres, {{"[FEN_TITRE_X]", QStringLiteral(" 1200")},
                                                   {"[FEN_TITRE_Y]", QStringLiteral(" 3000")}});
  QPoint place;
  titre(kTitre, [&](QWidget* d) {
    place = d->pos();
    click(d, "Btn_Ok");
  });
  EXPECT_EQ(place, QPoint(200, 80));
  EXPECT_EQ(lit_champ(cle::kFenTitreX, contexte.parametres), QString::fromUtf8(" 1200"));
  EXPECT_EQ(lit_champ(cle::kFenTitreY, contexte.parametres), QString::fromUtf8(" 3000"));

  // Moved, then cancelled: the new place is kept, under the text dialog's own keys too.
  texte(kTexte, [&](QWidget* d) {
    d->move(40, 30);
    click(d, "btn_annuler");
  });
  EXPECT_EQ(lit_champ(cle::kFenTexteX, contexte.parametres), QString::fromUtf8(" 450"));
  EXPECT_EQ(lit_champ(cle::kFenTexteY, contexte.parametres), QString::fromUtf8(" 600"));
  EXPECT_EQ(lit_champ(cle::kFenTitreX, contexte.parametres), QString::fromUtf8(" 1200"));

  // Empty or absurd places open in the top left corner.
  for (const char* valeur : {"", "beaucoup", "1e300", "-99999999999"}) {
    contexte.parametres = avec(contexte.parametres, {{"[FEN_TEXTE_X]", QString::fromLatin1(valeur)},
                                                     {"[FEN_TEXTE_Y]", QString::fromLatin1(valeur)}});
    texte(kTexte, [&](QWidget* d) {
      place = d->pos();
      click(d, "btn_annuler");
    });
    EXPECT_EQ(place, QPoint(0, 0)) << valeur;
  }
}

// --- Colours -----------------------------------------------------------------------------------

TEST_F(FormatTest, ColourButtonsShowEachColourTriedAndKeepTheChosenOne) {
  // The red cell is the first; its COLORREF is 255.
  const QPoint rouge(6, 7);
  QString departOmbre;
  bool annulee = false;
  QStringList essais;
  const QString record = avec(kTitre, {{"[OMBRE]", QStringLiteral("1")}, {"[OMBRE_COULEUR]", QStringLiteral("rose")}});
  const QString reponse = titre(record, [&](QWidget* d) {
    whenShown(QStringLiteral("Choix_couleur"), [&](QWidget* c) {
      apercus.clear();
      static_cast<Choix_couleur*>(c)->choisit_pixel(rouge);
      essais = apercus;
      click(c, "btn_Ok");
    });
    alt(d, Qt::Key_U, [&] { return lit_champ(cle::kCouleur, enreg(d)) == u" 255"; });
    // The shadow: the chooser starts from the colour drawn (a colour that is no number is black),
    // and a cancel leaves the field and shows the record again.
    whenShown(QStringLiteral("Choix_couleur"), [&](QWidget* c) {
      departOmbre = Choix_couleur::texte_hexa(static_cast<Choix_couleur*>(c)->couleur());
      static_cast<Choix_couleur*>(c)->choisit_pixel(rouge);
      EXPECT_EQ(lit_champ(cle::kOmbreCouleur, apercus.last()), QString::fromUtf8(" 255"));
      click(c, "btn_annuler");
      annulee = true;
    });
    alt(d, Qt::Key_E, [&] { return annulee && apercus.last() == enreg(d); });
    EXPECT_EQ(apercus.last(), enreg(d));
    EXPECT_EQ(lit_champ(cle::kOmbreCouleur, enreg(d)), QString::fromUtf8("rose"));
    click(d, "Btn_Ok");
  });
  ASSERT_EQ(essais.size(), 1);
  EXPECT_EQ(lit_champ(cle::kCouleur, essais.first()), QString::fromUtf8(" 255"));
  EXPECT_EQ(departOmbre, QString::fromUtf8("0"));
  EXPECT_EQ(lit_champ(cle::kCouleur, reponse), QString::fromUtf8(" 255"));
}

// --- Text file ---------------------------------------------------------------------------------

TEST_F(FormatTest, BrowseAsksForATextFileAndTakesTheAnswer) {
  contexte.parametres = avec(contexte.parametres, {{"[SOURCE_TEXTE]", QStringLiteral("/home/prof/textes/")}});
  QStringList requetes;
  QString reponseChoix;
  const RecordDialog selection = [&](const QString& requete) {
    requetes << requete;
    return reponseChoix;
  };
  const QString record = avec(kTexte, {{"[FICHIER_TEXTE]", QStringLiteral("  ancien.txt ")}});
  const QString reponse = texte(
      record,
      [&](QWidget* d) {
        // Cancelled: nothing changes.
        click(d, "btn_parcourir");
        EXPECT_EQ(enreg(d), record);
        reponseChoix = QStringLiteral("[FILTRE]*txt|[DOSSIER_SOURCE]/media/cle/|[DOSSIER_DESTINATION]x|[RENOMME]0|"
                                      "[FICHIER]poeme.txt|");
        apercus.clear();
        alt(d, Qt::Key_P, [&] { return !apercus.isEmpty(); });
        EXPECT_EQ(control<QLabel>(d, QStringLiteral("saisie_nomfic"))->text(), QString::fromUtf8("poeme.txt"));
        ASSERT_EQ(apercus.size(), 1);
        EXPECT_EQ(lit_champ(cle::kFichierTexte, apercus.last()), QString::fromUtf8("poeme.txt"));
        click(d, "Btn_Ok");
      },
      selection);
  ASSERT_EQ(requetes.size(), 2);
  EXPECT_EQ(requetes.first(), QStringLiteral("[FILTRE]*txt|[DOSSIER_SOURCE]/home/prof/textes/|[DOSSIER_DESTINATION]") +
                                  contexte.dossiers.texte + QStringLiteral("|[RENOMME]0|[FICHIER]ancien.txt|"));
  EXPECT_EQ(lit_champ(cle::kFichierTexte, reponse), QString::fromUtf8("poeme.txt"));
  EXPECT_EQ(lit_champ(cle::kSourceTexte, contexte.parametres), QString::fromUtf8("/media/cle/"));
}

TEST_F(FormatTest, CreateOrEditTakesTheRecordOfTheTextEntryDialog) {
  QStringList recus;
  QString rendu;
  const RecordDialog saisie = [&](const QString& r) {
    recus << r;
    return rendu;
  };
  const QString reponse = texte(
      kTexte,
      [&](QWidget* d) {
        alt(d, Qt::Key_G, [&] { return lit_champ(cle::kGras, enreg(d)) == u" 1"; });
        click(d, "btn_editer");  // cancelled
        EXPECT_EQ(lit_champ(cle::kFichierTexte, enreg(d)), QString::fromUtf8("foret.txt"));
        rendu = ecrit_champ(cle::kFichierTexte, enreg(d), QStringLiteral("TEXTE_002.TXT"));
        alt(d, Qt::Key_C, [&] { return recus.size() == 2; });
        EXPECT_EQ(control<QLabel>(d, QStringLiteral("saisie_nomfic"))->text(), QString::fromUtf8("TEXTE_002.TXT"));
        EXPECT_EQ(apercus.last(), rendu);
        click(d, "Btn_Ok");
      },
      {}, saisie);
  ASSERT_EQ(recus.size(), 2);
  EXPECT_EQ(lit_champ(cle::kGras, recus.first()), QString::fromUtf8(" 1"));
  EXPECT_EQ(reponse, rendu);
}

// --- Bad input ---------------------------------------------------------------------------------

TEST_F(FormatTest, BadRecordsOpenAndThePageLabelsShowSomethingSane) {
  // The preview is the real page labels, as the canvas draws them.
  QWidget fond;
  fond.resize(800, 600);
  EtiquettePage* etiq = cree_etiquette(&fond, QStringLiteral("etiq"), false, false);
  EtiquettePage* ombre = cree_etiquette(&fond, QStringLiteral("ombre"), false, true);
  apercu = [&](const QString& r) {
    apercus << r;
    montre_titre(etiq, ombre, r, Apparence::Editeur);
  };
  const QString longue = QString(10000, u'x');
  const QString record = avec(kTitre, {{"[LIGNE_TITRE]", longue}, {"[TAILLE]", QStringLiteral("5000")},
                                       {"[COULEUR]", QStringLiteral("rouge")}, {"[OMBRE]", QStringLiteral("1")},
                                       {"[GRAS]", QStringLiteral("oui")}});
  const QString reponse = titre(record, [&](QWidget* d) {
    EXPECT_EQ(saisieTitre(d)->text().size(), 10000);
    EXPECT_EQ(etiq->text().size(), 10000);
    EXPECT_EQ(etiq->font().pixelSize(), qRound(16 * 96 / 72.0));
    EXPECT_TRUE(etiq->isVisibleTo(&fond) && ombre->isVisibleTo(&fond));
    saisieTitre(d)->end(false);
    type(saisieTitre(d), QStringLiteral("y"));
    click(d, "Btn_Ok");
  });
  EXPECT_EQ(lit_champ(cle::kLigneTitre, reponse).size(), 10001);

  // A title longer than a line box takes by default is not cut.
  const QString tresLongue = QString(40000, u'z');
  EXPECT_EQ(lit_champ(cle::kLigneTitre,
                      titre(avec(kTitre, {{"[LIGNE_TITRE]", tresLongue}}), [](QWidget* d) { click(d, "Btn_Ok"); })),
            tresLongue);

  // A text zone with a size of 0, an alignment and a colour that are no numbers, and a file name
  // of 10,000 characters: the window keeps its size.
  const QString zone = avec(kTexte, {{"[TAILLE]", QStringLiteral("0")}, {"[ALIGNEMENT]", QStringLiteral("9")},
                                     {"[COULEUR]", QStringLiteral("bleu")}, {"[FICHIER_TEXTE]", longue}});
  EXPECT_EQ(texte(zone,
                  [&](QWidget* d) {
                    EXPECT_TRUE(control<QToolButton>(d, QStringLiteral("Option_alignement(0)"))->isChecked());
                    EXPECT_LT(d->width(), 1000);
                    click(d, "Btn_Ok");
                  }),
            zone);
}
