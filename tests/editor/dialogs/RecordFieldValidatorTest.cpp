// The check shared by the editor's one-line boxes that end up in a record: what a record cannot
// store is refused where it is typed or pasted, while a text that came from a record is kept.

#include "DialogDriver.h"

#include "editor/dialogs/RecordFieldValidator.h"

#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <memory>

using namespace DialogDriver;

namespace {

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x8C\xB2");

// A box with the validator, and the reasons it gave.
struct Boite {
  explicit Boite(RecordFieldValidator::Options options = RecordFieldValidator::Options()) : edit(std::make_unique<QLineEdit>()) {
    edit->setValidator(new RecordFieldValidator(
        edit.get(), [this](const QString& raison) { raisons.append(raison); }, std::move(options)));
    edit->show();
    edit->setFocus();
  }

  // Puts a text from a record in the box, the cursor at its end.
  void montre(const QString& text) {
    RecordFieldValidator::montre(edit.get(), text);
    edit->end(false);
  }

  std::unique_ptr<QLineEdit> edit;
  QStringList raisons;
};

// Types one character as a keyboard does; a character beyond 16 bits is one key press.
void tape(QLineEdit* edit, const QString& c) {
  if (c.size() == 2) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, c, Qt::NoModifier);
  else type(edit, c);
}

}  // namespace

TEST(RecordFieldValidator, CharactersTheRecordFilesCannotStore) {
  // Each case: a text, and the character of it refused ("" when none).
  const struct {
    QString texte;
    QString refuse;
  } cases[] = {
      {QStringLiteral("Les saisons d'été, œuvre à 12 € — « bis »"), QString()},
      {QStringLiteral("a|b"), QStringLiteral("|")},
      {QStringLiteral("deux\nlignes"), QStringLiteral("\n")},
      {QStringLiteral("fin\r"), QStringLiteral("\r")},
      {QStringLiteral("tab\t"), QStringLiteral("\t")},
      {QStringLiteral("x\u0085"), QStringLiteral("\u0085")},
      // A control character even though the code page has a byte for it.
      {QStringLiteral("x\u0081"), QStringLiteral("\u0081")},
      {QStringLiteral("x\u007F"), QStringLiteral("\u007F")},
      {QStringLiteral("x\u2028y"), QStringLiteral("\u2028")},
      {QStringLiteral("Ωmega"), QStringLiteral("Ω")},
      {kEmoji + QStringLiteral(" sapin"), kEmoji},
      {QStringLiteral("a") + QChar(0xDC00), QString(QChar(0xDC00))},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RecordFieldValidator::caractere_refuse(c.texte), c.refuse) << c.texte.toStdString();
  EXPECT_EQ(RecordFieldValidator::conseil_refus(QStringLiteral("\n")),
            QStringLiteral("Un retour à la ligne ne peut pas être enregistré dans la présentation."));
  EXPECT_EQ(RecordFieldValidator::conseil_refus(QStringLiteral("|")),
            QStringLiteral("Le caractère « | » ne peut pas être enregistré dans la présentation."));
  EXPECT_EQ(RecordFieldValidator::conseil_refus(kEmoji),
            QStringLiteral("Le caractère « %1 » ne peut pas être enregistré dans la présentation.").arg(kEmoji));
  EXPECT_EQ(RecordFieldValidator::nom_caractere(QStringLiteral("\t")), QStringLiteral("la tabulation"));
  EXPECT_EQ(RecordFieldValidator::nom_caractere(QStringLiteral("Ω")), QStringLiteral("« Ω »"));
}

TEST(RecordFieldValidator, TypedOrPastedCharactersARecordCannotStoreAreRefusedWithTheirReason) {
  const struct {
    const char* name;
    QString saisie;
    bool colle;  // pasted whole rather than typed
    QString raison;
  } cases[] = {
      {"bar", QStringLiteral("|"), false,
       QStringLiteral("Le caractère « | » ne peut pas être enregistré dans la présentation.")},
      {"beyond the code page", QStringLiteral("Ω"), false,
       QStringLiteral("Le caractère « Ω » ne peut pas être enregistré dans la présentation.")},
      {"beyond 16 bits, as one key", kEmoji, false,
       QStringLiteral("Le caractère « %1 » ne peut pas être enregistré dans la présentation.").arg(kEmoji)},
      {"pasted line break", QStringLiteral("deux\nlignes"), true,
       QStringLiteral("Un retour à la ligne ne peut pas être enregistré dans la présentation.")},
      {"pasted tab", QStringLiteral("a\tb"), true,
       QStringLiteral("Une tabulation ne peut pas être enregistrée dans la présentation.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Boite boite;
    boite.montre(QStringLiteral("Titre"));
    if (c.colle) boite.edit->insert(c.saisie);
    else tape(boite.edit.get(), c.saisie);
    EXPECT_EQ(boite.edit->text(), QStringLiteral("Titre"));
    EXPECT_EQ(boite.raisons, QStringList{c.raison});
  }
  // What a record can store goes in, without a word.
  Boite boite;
  type(boite.edit.get(), QStringLiteral("été 5 € [x]"));
  EXPECT_EQ(boite.edit->text(), QStringLiteral("été 5 € [x]"));
  EXPECT_TRUE(boite.raisons.isEmpty());
}

TEST(RecordFieldValidator, ATextFromARecordIsKeptWholeAndStaysEditable) {
  Boite boite({.longueurMax = 10});
  const QString record = QStringLiteral("a|bΩ tout ce qui dépasse");
  boite.montre(record);
  EXPECT_EQ(boite.edit->text(), record);
  EXPECT_TRUE(boite.raisons.isEmpty());

  // Deleting is free; typing a storable character where the text is past the limit is not.
  QTest::keyClick(boite.edit.get(), Qt::Key_Backspace);
  EXPECT_EQ(boite.edit->text(), record.chopped(1));
  type(boite.edit.get(), QStringLiteral("e"));
  EXPECT_EQ(boite.edit->text(), record.chopped(1));
  EXPECT_EQ(boite.raisons, QStringList{QStringLiteral("Ce champ accepte 10 caractères au plus.")});

  // Typing a refused character next to one that came with the record: the reason names the
  // character typed, and the text stays open to what a record can store.
  boite.raisons.clear();
  boite.montre(QStringLiteral("xΩ"));
  EXPECT_TRUE(boite.raisons.isEmpty());
  boite.edit->setCursorPosition(0);
  tape(boite.edit.get(), QStringLiteral("|"));
  EXPECT_EQ(boite.edit->text(), QStringLiteral("xΩ"));
  EXPECT_EQ(boite.raisons, QStringList{QStringLiteral("Le caractère « | » ne peut pas être enregistré dans la présentation.")});
  tape(boite.edit.get(), QStringLiteral("é"));
  EXPECT_EQ(boite.edit->text(), QStringLiteral("éxΩ"));
}

TEST(RecordFieldValidator, ABoxMayRefuseMoreCharactersAndWordItsOwnReasons) {
  RecordFieldValidator::Options options;
  options.interdits = QStringLiteral("/\\*");
  options.raison = [](const QString& c) { return QStringLiteral("Pas de « %1 » dans un nom.").arg(c); };
  options.longueurMax = 5;
  options.messageLongueur = QStringLiteral("%1 au plus.");
  Boite boite(options);
  type(boite.edit.get(), QStringLiteral("a/b*c|dΩ"));
  EXPECT_EQ(boite.edit->text(), QStringLiteral("abcd"));
  EXPECT_EQ(boite.raisons, (QStringList{QStringLiteral("Pas de « / » dans un nom."), QStringLiteral("Pas de « * » dans un nom."),
                                        QStringLiteral("Pas de « | » dans un nom."), QStringLiteral("Pas de « Ω » dans un nom.")}));
  boite.raisons.clear();
  type(boite.edit.get(), QStringLiteral("ef"));
  EXPECT_EQ(boite.edit->text(), QStringLiteral("abcde"));
  EXPECT_EQ(boite.raisons, QStringList{QStringLiteral("5 au plus.")});
}
