/*
 * Checks the record helpers: a record is a run of "[KEY]value|" fields, read with lit_champ and
 * rewritten with ecrit_champ, while lit_nombre, nombre_strict, arrondi and texte_nombre turn field
 * text into numbers and back. Table-driven cases pin down the edge behaviour: missing keys, a key
 * nested in an earlier value, an unclosed last field and numbers out of range. The last test
 * compares the one-pass ChampsEnregistrement index with the whole-record readers on the same
 * inputs, so the two must stay in step.
 */
#include "core/Record.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One lookup: the key with its brackets, the record searched, and the exact text expected, spaces
// included.
struct ReadCase {
  const char* key;
  const char* record;
  const char* value;
};

TEST(LitChamp, ReadsValuesAsStored) {
  // The value runs from just after the key to the next bar or the end of the record, and it is not
  // trimmed. "[BTN_X]" does not count as "[X]". An empty or absent field gives an empty string,
  // and when a key is repeated the first one wins ("vidéo" over "son").
  const ReadCase cases[] = {
      {"[Y]", "[TYPE]lien texte|[Y]100 |", "100 "},
      {"[COULEUR_FOND]", "[COULEUR_FOND] 16761024|", " 16761024"},
      {"[Y]", "[X]10|[Y]20", "20"},
      {"[X]", "[BTN_X]20|", ""},
      {"[INFO_BULLE]", "[INFO_BULLE]|", ""},
      {"[ABSENT]", "[X]1|", ""},
      {"[TYPE]", "[TYPE]vidéo|[TYPE]son|", "vidéo"},
      {"[X]", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(lit_champ(QString::fromUtf8(c.key), QString::fromUtf8(c.record)), QString::fromUtf8(c.value))
        << c.key << " in " << c.record;
}

TEST(LitChamp, KeyInsideAnEarlierValueIsNotAField) {
  // "[X]12" sits inside the LIGNE_TITRE value, so the lookup for [X] must skip it and find the
  // real field [X]10 further on; the title value keeps its nested brackets.
  const QString title = QStringLiteral("[TYPE]titre|[LIGNE_TITRE]Voir [X]12 ici|[X]10|[Y]10|");
  EXPECT_EQ(lit_champ(QStringLiteral("[X]"), title), QStringLiteral("10"));
  EXPECT_EQ(lit_champ(QStringLiteral("[LIGNE_TITRE]"), title), QStringLiteral("Voir [X]12 ici"));
}

TEST(EcritChamp, ReplacesOrAppends) {
  // An existing field keeps its place and only its value changes. A new key is appended with a
  // closing bar, and an empty record gets a leading bar ("|[X]5|"). An unclosed last field gains
  // its bar, and only the first of two duplicate keys is rewritten.
  const struct {
    const char* key;
    const char* record;
    const char* value;
    const char* result;
  } cases[] = {
      {"[Y]", "[X]10|[Y]20|[GRAS]0|", "30", "[X]10|[Y]30|[GRAS]0|"},
      {"[ITALIQUE]", "[X]10|[Y]20|[GRAS]0|", "1", "[X]10|[Y]20|[GRAS]0|[ITALIQUE]1|"},
      {"[X]", "", "5", "|[X]5|"},
      {"[X]", "[X]10", "5", "[X]5|"},
      {"[X]", "[BTN_X]20|", "5", "[BTN_X]20|[X]5|"},
      {"[X]", "[X]1|[X]2|", "3", "[X]3|[X]2|"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ecrit_champ(QString::fromUtf8(c.key), QString::fromUtf8(c.record), QString::fromUtf8(c.value)),
              QString::fromUtf8(c.result))
        << c.key << " in " << c.record;
}

TEST(EcritChamp, KeyInsideAnEarlierValueLeavesTheTitleAlone) {
  // The write must reach the field [X]10, not the "[X]12" text inside the title line, and the
  // value " 40" is stored with its leading space.
  const QString title = QStringLiteral("[TYPE]titre|[LIGNE_TITRE]a[X]12|[X]10|");
  EXPECT_EQ(ecrit_champ(QStringLiteral("[X]"), title, QStringLiteral(" 40")),
            QStringLiteral("[TYPE]titre|[LIGNE_TITRE]a[X]12|[X] 40|"));
}

TEST(LitNombre, IsLenient) {
  // The number is the numeric prefix after any spaces, so "12abc" gives 12 and "1,5" gives 1
  // because the comma is not a decimal point. Text with no such prefix, including "--1", gives 0.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {" 100", 100}, {"100 ", 100}, {"100", 100}, {"", 0},     {"abc", 0},   {"1.333", 1.333},
      {"-12", -12},  {"+7", 7},     {"12abc", 12}, {".5", 0.5}, {"-.5", -0.5}, {"3.", 3},
      {" 16761024", 16761024},      {"1,5", 1},   {"--1", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(lit_nombre(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(NombreStrict, AcceptsOnlyWholeNumbers) {
  double v = 0;
  // Surrounding spaces are allowed, but the call fails unless everything left is a single number;
  // an empty text, a blank text, a lone sign or trailing letters all return false.
  EXPECT_TRUE(nombre_strict(QStringLiteral(" 240 "), &v));
  EXPECT_DOUBLE_EQ(v, 240);
  EXPECT_TRUE(nombre_strict(QStringLiteral("-1.5"), &v));
  EXPECT_DOUBLE_EQ(v, -1.5);
  for (const char* bad : {"", "  ", "12a", "abc", "1.2.3", "-"})
    EXPECT_FALSE(nombre_strict(QString::fromUtf8(bad), &v)) << bad;
}

TEST(Arrondi, HalvesGoToEvenAndClamps) {
  // Halves round to even (2.5 → 2, 3.5 → 4, -2.5 → -2). Finite values beyond the int range clamp
  // to its limits, while infinity and NaN both give 0.
  const struct {
    double value;
    int rounded;
  } cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {2.6, 3},
      {1e30, std::numeric_limits<int>::max()},
      {-1e30, std::numeric_limits<int>::min()},
      {99999999999.0, std::numeric_limits<int>::max()},
      {std::numeric_limits<double>::infinity(), 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(arrondi(c.value), c.rounded) << c.value;
}

TEST(TexteNombre, WritesTheRecordForm) {
  // A space takes the place of the minus sign for non-negative values, and the zero before the
  // point is dropped (0.5 → " .5"). digits caps the significant digits: 1/3 with 7 gives
  // ".3333333", and 2/3 with 15 ends rounded up in 7.
  const struct {
    double value;
    int digits;
    const char* text;
  } cases[] = {
      {0, 15, " 0"},         {100, 15, " 100"},      {-5, 15, "-5"},          {0.5, 15, " .5"},
      {-0.25, 15, "-.25"},   {1.333, 15, " 1.333"},  {16761024, 15, " 16761024"},
      {1.0 / 3.0, 7, " .3333333"}, {2.0 / 3.0, 15, " .666666666666667"},
  };
  for (const auto& c : cases) EXPECT_EQ(texte_nombre(c.value, c.digits), QString::fromUtf8(c.text));
}

}  // namespace

// The fields found once answer every key exactly as the readers of the whole record do.
TEST(ChampsEnregistrement, AnswersAsTheRecordReaders) {
  // The records cover an unclosed field, empty fields between bars, an empty value, a key nested
  // in the first value, a null string and bars alone; the keys include an empty one.
  const QString records[] = {
      QStringLiteral("[TYPE]lien page|[BTN_X] 12.5|[BTN_Y]-3|[INFO_BULLE]a [BTN_X]9 b|[BTN_X]7|"),
      QStringLiteral("[BTN_X]1"),                       // no closing bar
      QStringLiteral("|[BTN_X]2||[BTN_OMBRE]|[BTN_OMBRE_COULEUR]255"),
      QStringLiteral("x[BTN_X]3|[BTN_Y]"),              // a key inside the first value is not a field
      QString(),
      QStringLiteral("|||"),
  };
  const QString keys[] = {QStringLiteral("[TYPE]"), QStringLiteral("[BTN_X]"), QStringLiteral("[BTN_Y]"),
                          QStringLiteral("[BTN_OMBRE]"), QStringLiteral("[BTN_OMBRE_COULEUR]"),
                          QStringLiteral("[INFO_BULLE]"), QStringLiteral("[ABSENT]"), QString()};
  for (const QString& r : records) {
    // The index is built once per record and then asked for every key; its text and integer
    // answers must both equal the answers of lit_champ and lit_entier_champ.
    const ChampsEnregistrement champs(r);
    for (const QString& k : keys) {
      EXPECT_EQ(champs.champ(k), lit_champ(k, r)) << r.toStdString() << " " << k.toStdString();
      EXPECT_EQ(champs.entier(k), lit_entier_champ(k, r)) << r.toStdString() << " " << k.toStdString();
    }
  }
}
