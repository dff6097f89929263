// Record fields and record numbers: reading what was written gives it back, and number text
// reads back as the number it was written from.
#include "core/Record.h"

#include <cmath>

#include "FuzzInput.h"

namespace {

// Keys the records use, so that most inputs touch real fields.
const char* const kKeys[] = {"[TYPE]", "[X]", "[Y]", "[BTN_X]", "[LARGEUR]", "[FICHIER_PAGE]", "[INFO_BULLE]", "[COULEUR_FOND]"};

void checkField(const QString& key, const QString& record, const QString& value) {
  if (key.isEmpty() || key.contains(u'|') || value.contains(u'|')) return;
  const QString written = ecrit_champ(key, record, value);
  FUZZ_CHECK(written.endsWith(u'|'));
  FUZZ_CHECK(lit_champ(key, written) == value);
  // Writing the same value again changes nothing.
  FUZZ_CHECK(ecrit_champ(key, written, value) == written);
  // Every other field reads as before (a key that begins with the other may rightly see it).
  for (const char* other : kKeys) {
    const QString k = QString::fromLatin1(other);
    if (k.startsWith(key) || key.startsWith(k)) continue;
    FUZZ_CHECK(lit_champ(k, written) == lit_champ(k, record));
  }
  (void)lit_entier_champ(key, written);
}

void checkNumber(const QString& text) {
  const double value = lit_nombre(text);
  (void)arrondi(value);
  // The strict reading agrees with the lenient one on a whole number (the strict one also drops
  // line ends around it, which the lenient one does not take for blanks).
  double strict = 0;
  if (nombre_strict(text, &strict)) FUZZ_CHECK(strict == lit_nombre(text.trimmed()));
  if (!std::isfinite(value)) return;
  for (int digits : {15, 7}) {
    const QString written = texte_nombre(value, digits);
    FUZZ_CHECK(written.startsWith(u' ') || written.startsWith(u'-'));
    FUZZ_CHECK(!written.contains(u'e') && !written.contains(u'E'));
    double back = 0;
    FUZZ_CHECK(nombre_strict(written, &back));
    FUZZ_CHECK(back == lit_nombre(written));
    // Digits beyond `digits` significant ones are rounded away; below 1e-4 the text is 0.
    const double tolerance = std::max(std::fabs(value) * std::pow(10.0, 1 - digits), 1e-4);
    FUZZ_CHECK(std::fabs(back - value) <= tolerance);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [record, value] = fuzzTwoTexts(data, size);
  for (const char* key : kKeys) {
    const QString k = QString::fromLatin1(key);
    checkField(k, record, value);
    checkNumber(lit_champ(k, record));
  }
  // A key taken from the input itself: the text up to its first "]".
  const qsizetype close = value.indexOf(u']');
  if (close > 0) checkField(value.left(close + 1), record, value.mid(close + 1));
  checkNumber(record);
  checkNumber(value);
  return 0;
}
