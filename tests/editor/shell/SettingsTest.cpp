/*
 * Tests how settings are read from defaut.txt and how they act on the editor's menus.
 * lit_parametres falls back to the default record for a bad file and never rewrites it.
 * entree_visible reads a flag's value as a number. In the window, each flag hides only its own
 * menu action, and Ctrl+P opens personalisation even when its entry is hidden. Settings that fail
 * to be written still take effect for the session. The EditorTest fixture supplies dir_, start(),
 * fenetre_, the scripted dialog answers and the recorded requests and messages.
 */
#include "EditorFixture.h"

#include "editor/shell/Settings.h"

#include <QFile>
#include <QMenuBar>
#include <QTest>

namespace {

// The full default record. Tests change one field of it at a time with ecrit_champ.
const QString kDefaut = enreg_defaut(QStringLiteral("défaut"));

// Removes the key, its value and the '|' that ends it. For example, "[TYPE]x|[A]1|[B]2|" without
// "[A]" gives "[TYPE]x|[B]2|". Callers pass a key that is present in r.
QString sans(const QString& r, const QString& key) {
  QString copy = r;
  const qsizetype at = copy.indexOf(key);
  copy.remove(at, copy.indexOf(u'|', at) - at + 1);
  return copy;
}

// A blank first line gives the defaults even though the second line holds a valid record, so only
// the first line is read. A UTF-8 BOM switches the decoding to UTF-8.
TEST(LitParametres, BadFilesGiveTheDefaultsAndAreLeftAlone) {
  const QString flagOff = ecrit_champ(QStringLiteral("[CREER_PROJET]"), kDefaut, QStringLiteral("0"));
  // indexOf finds the start of "[AJOUTER_SON]", and +5 keeps just "[AJOU" of it.
  const QString cutWithFlagOff = flagOff.left(flagOff.indexOf(QStringLiteral("[AJOUTER_SON]")) + 5);  // "…|[AJOU"
  const struct {
    const char* name;
    QByteArray bytes;  // null: no file
    QString expected;
  } cases[] = {
      {"missing", QByteArray(), kDefaut},
      {"empty", QByteArray(""), kDefaut},
      {"blank line", QByteArray("\r\n[TYPE]d\xe9" "faut|[CREER_PROJET]0|\r\n"), kDefaut},
      {"binary", QByteArray("\x00\x01\xff\xfe[TYPE]\x00|\x89PNG", 16), kDefaut},
      {"another record", QByteArray("[TYPE]page|[CREER_PROJET]0|\r\n"), kDefaut},
      {"own record", QByteArray("[TYPE]d\xe9" "faut|[CREER_PROJET]0|\r\n"), QStringLiteral("[TYPE]défaut|[CREER_PROJET]0|")},
      {"UTF-8", QByteArray("\xef\xbb\xbf[TYPE]d\xc3\xa9" "faut|[SOURCE_IMAGE]/\xc3\xa9t\xc3\xa9/|\r\n"),
       QStringLiteral("[TYPE]défaut|[SOURCE_IMAGE]/été/|")},
  };
  for (const auto& c : cases) {
    TempDir dir;
    if (!c.bytes.isNull()) dir.write("defaut.txt", c.bytes);
    EXPECT_EQ(lit_parametres(dir.path()), c.expected) << c.name;
    EXPECT_EQ(dir.read("defaut.txt"), c.bytes.isNull() ? QByteArray() : c.bytes) << c.name;
  }

  // A file cut short keeps what it holds; the flags it lost come back with their defaults.
  TempDir dir;
  // chopped(2) drops the CRLF that cp1252_lines appends, so the file ends in the middle of a key.
  dir.write("defaut.txt", cp1252_lines({cutWithFlagOff}).chopped(2));
  const QString read = lit_parametres(dir.path());
  // The fragment "[AJOU" is dropped rather than kept as a key, and the record still ends with '|'.
  EXPECT_TRUE(read.endsWith(u'|'));
  EXPECT_FALSE(read.contains(QStringLiteral("[AJOU|")));
  EXPECT_EQ(lit_champ(QStringLiteral("[CREER_PROJET]"), read), QStringLiteral("0"));
  // Every flag other than the one read from the file takes kDefaut's value.
  for (const MenuFlag& flag : kMenuFlags) {
    if (QLatin1String(flag.key) == QLatin1String("[CREER_PROJET]")) continue;
    EXPECT_EQ(lit_champ(QLatin1String(flag.key), read), lit_champ(QLatin1String(flag.key), kDefaut)) << flag.key;
  }
}

// Leading spaces are skipped and trailing letters are ignored, so " 1" and "1abc" read as 1, while
// "oui", "" and a missing key read as 0. The flag built with true in its third field hides its
// entry only for 1. The other flag shows its entry for any non-zero value, including 2 and -1.
TEST(EntreeVisible, ReadsTheValueAsANumber) {
  const MenuFlag creer{"[CREER_PROJET]", "m_projet_nouveau", false};
  const MenuFlag masquer{"[MASQUER_PARAMETRAGE]", "m_personnaliser", true};
  const struct {
    const char* value;  // null: key missing
    bool creerShown;
    bool personnaliserShown;
  } cases[] = {{"1", true, false}, {" 1", true, false}, {"0", false, true}, {" 0", false, true}, {"", false, true},
               {nullptr, false, true}, {"oui", false, true}, {"2", true, true}, {"-1", true, true}, {"1abc", true, false}};
  for (const auto& c : cases) {
    QString r = QStringLiteral("[TYPE]défaut|");
    if (c.value) {
      r = ecrit_champ(QStringLiteral("[CREER_PROJET]"), r, QString::fromUtf8(c.value));
      r = ecrit_champ(QStringLiteral("[MASQUER_PARAMETRAGE]"), r, QString::fromUtf8(c.value));
    }
    EXPECT_EQ(entree_visible(r, creer), c.creerShown) << (c.value ? c.value : "missing");
    EXPECT_EQ(entree_visible(r, masquer), c.personnaliserShown) << (c.value ? c.value : "missing");
  }
}

class Flags : public EditorTest {};

// Each flag hides exactly its own menu entry.
TEST_F(Flags, EachFlagGovernsItsMenuEntry) {
  const struct {
    const char* key;
    const char* menu;
  } table[] = {
      {"[CREER_PROJET]", "m_projet_nouveau"},
      {"[MODIFIER_PROJET]", "m_projet_modifier"},
      {"[CREER_PAGE_ECRAN]", "m_ecran_nouveau"},
      {"[AJOUTER_TITRE]", "m_objet_titre"},
      {"[AJOUTER_TEXTE]", "m_objet_texte"},
      {"[AJOUTER_IMAGE]", "m_objet_vignette"},
      {"[AJOUTER_VIDEO]", "m_objet_video"},
      {"[AJOUTER_SON]", "m_objet_son"},
      {"[AJOUTER_LIEN_TEXTE]", "m_lien_texte"},
      {"[AJOUTER_LIEN_IMAGE]", "m_lien_vignette"},
      {"[AJOUTER_LIEN_VIDEO]", "m_lien_video"},
      {"[AJOUTER_LIEN_SON]", "m_lien_son"},
      {"[AJOUTER_LIEN_APPLICATION]", "m_lien_Application"},
      {"[AJOUTER_LIEN_WEB]", "m_lien_Web"},
      {"[AJOUTER_LIEN_DOCUMENT]", "m_lien_Document"},
      {"[ACCEDER_PROPRIETES_OBJETS]", "mc_proprietes"},
  };
  start();
  for (const auto& row : table) {
    // Each row rewrites defaut.txt with only that key at 0, and charge_parametres applies it to
    // the running window.
    ecrit_lignes(dir_.path() + defaut("defaut.txt"), {ecrit_champ(QString::fromLatin1(row.key), kDefaut, "0")});
    fenetre_->charge_parametres();
    for (const auto& other : table)
      EXPECT_EQ(action(other.menu)->isVisible(), other.key != row.key) << row.key << " → " << other.menu;
    // m_personnaliser stays visible because no row touches [MASQUER_PARAMETRAGE].
    EXPECT_TRUE(action("m_personnaliser")->isVisible()) << row.key;
    // Entries without a flag stay.
    for (const char* always : {"m_projet_ouvrir", "m_ecran_ouvrir", "m_ecran_enregistrer", "m_lien_page",
                               "m_lien_terminer", "M_EditionCopierTout", "Mc_Modifier", "Mc_supprimer"})
      EXPECT_TRUE(action(always)->isVisible()) << always;
  }
  // A record without the key hides its entry too.
  ecrit_lignes(dir_.path() + defaut("defaut.txt"), {sans(kDefaut, "[AJOUTER_SON]")});
  // A missing key reads as 0, like the "missing" case above, and so hides m_objet_son.
  fenetre_->charge_parametres();
  EXPECT_FALSE(action("m_objet_son")->isVisible());
}

TEST_F(Flags, HiddenPersonalisationStillOpensWithCtrlP) {
  dir_.write(defaut("defaut.txt"), cp1252_lines({ecrit_champ("[MASQUER_PARAMETRAGE]", kDefaut, "1")}));
  start();
  EXPECT_FALSE(action("m_personnaliser")->isVisible());
  // The shortcut only reaches the window once it is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));

  // The answer is written to defaut.txt and applied to the menus.
  const QString answer = ecrit_champ("[CREER_PROJET]", ecrit_champ("[MASQUER_PARAMETRAGE]", kDefaut, " 0"), " 0");
  parametrageAnswers_.push_back(answer);
  QTest::keyClick(fenetre_->menuBar(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(parametrageRequests_.size(), 1);
  // The dialog is opened with the settings currently in force.
  EXPECT_EQ(parametrageRequests_[0], ecrit_champ("[MASQUER_PARAMETRAGE]", kDefaut, "1"));
  EXPECT_EQ(dir_.read(defaut("defaut.txt")), cp1252_lines({answer}));
  EXPECT_EQ(fenetre_->contexte().parametres, answer);
  EXPECT_TRUE(action("m_personnaliser")->isVisible());
  EXPECT_FALSE(action("m_projet_nouveau")->isVisible());

  // A cancel changes nothing.
  QTest::keyClick(fenetre_->centralWidget(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(parametrageRequests_.size(), 2);
  EXPECT_EQ(dir_.read(defaut("defaut.txt")), cp1252_lines({answer}));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Flags, SettingsThatCannotBeWrittenStillApplyForTheSession) {
  start();
  // A folder at the file's path makes the write fail.
  dir_.mkdir(defaut("defaut.txt"));  // a folder where the file should go
  parametrageAnswers_.push_back(ecrit_champ("[AJOUTER_TITRE]", kDefaut, " 0"));
  action("m_personnaliser")->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(messages_[0].texte.startsWith(QStringLiteral("Les réglages n'ont pas pu être enregistrés.")));
  // The entry is hidden and the context holds " 0" even though nothing was saved.
  EXPECT_FALSE(action("m_objet_titre")->isVisible());
  EXPECT_EQ(lit_champ("[AJOUTER_TITRE]", fenetre_->contexte().parametres), QStringLiteral(" 0"));
}

}  // namespace
