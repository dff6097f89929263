/*
 * Reads and writes the fields of a "[KEY]value|" record, and turns numbers into and out of their
 * record text. The free readers and ChampsEnregistrement both take a key only where a field
 * begins, and a value up to the next "|". The number readers accept ASCII digits with an optional
 * sign and period, and texte_nombre writes the same form back.
 */
#include "Record.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Position of the first field that starts with key, or -1.
qsizetype fieldStart(const QString& key, const QString& record) {
  if (key.isEmpty()) return -1;
  qsizetype p = record.indexOf(key);
  while (p > 0 && record.at(p - 1) != u'|') p = record.indexOf(key, p + 1);
  return p;
}

// Length of the number that starts at `from` (sign, digits, period, digits), 0 when none.
qsizetype numberLength(const QString& text, qsizetype from) {
  qsizetype i = from;
  const qsizetype n = text.size();
  if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) ++i;
  qsizetype digits = 0;
  while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) ++i, ++digits;
  if (i < n && text.at(i) == u'.') {
    qsizetype j = i + 1;
    qsizetype fraction = 0;
    while (j < n && text.at(j).isDigit() && text.at(j).unicode() < 128) ++j, ++fraction;
    // A period with no digit after it is left out: "5." is one character long.
    if (fraction > 0) {
      i = j;
      digits += fraction;
    }
  }
  // A sign alone, or a lone ".", is no number.
  return digits > 0 ? i - from : 0;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

}  // namespace

namespace {

// The value of the field found at p.
QString valeur(const QString& key, const QString& record, qsizetype p) {
  if (p < 0) return {};
  const qsizetype from = p + key.size();
  const qsizetype bar = record.indexOf(u'|', from);
  return bar < 0 ? record.mid(from) : record.mid(from, bar - from);
}

}  // namespace

QString lit_champ(const QString& key, const QString& record) { return valeur(key, record, fieldStart(key, record)); }

ChampsEnregistrement::ChampsEnregistrement(const QString& record) : record_(record) {
  debuts_.append(0);
  // The record "[A]1|[B]2|" gives starts 0, 5 and 10; the last one is past the end and matches no
  // key.
  for (qsizetype bar = record.indexOf(u'|'); bar >= 0; bar = record.indexOf(u'|', bar + 1)) debuts_.append(bar + 1);
}

QString ChampsEnregistrement::champ(const QString& key) const {
  if (key.isEmpty()) return {};
  const QStringView record(record_);
  for (const qsizetype debut : debuts_)
    if (record.mid(debut).startsWith(key)) return valeur(key, record_, debut);
  return {};
}

QString ecrit_champ(const QString& key, const QString& record, const QString& value) {
  QString s = record;
  // The final "|" lets an appended field follow on, and it means the search below for the value's
  // end always finds a bar: "[A]1" with key "[B]" and value "2" gives "[A]1|[B]2|".
  if (!s.endsWith(u'|')) s += u'|';
  const qsizetype p = fieldStart(key, s);
  if (p < 0) return s + key + value + u'|';
  const qsizetype from = p + key.size();
  const qsizetype bar = s.indexOf(u'|', from);
  return s.left(from) + value + s.mid(bar);
}

double lit_nombre(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && isBlank(text.at(i))) ++i;
  const qsizetype len = numberLength(text, i);
  if (len == 0) return 0.0;
  const QByteArray ascii = text.mid(i, len).toLatin1();
  return std::strtod(ascii.constData(), nullptr);
}

double lit_nombre_champ(const QString& key, const QString& record) {
  return lit_nombre(lit_champ(key, record));
}

int arrondi(double value) {
  if (!std::isfinite(value)) return 0;
  // In the default rounding mode, halves go to even: 2.5 gives 2 and 3.5 gives 4.
  const double r = std::nearbyint(value);
  if (r >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (r <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

int lit_entier_champ(const QString& key, const QString& record) {
  return arrondi(lit_nombre_champ(key, record));
}

bool nombre_strict(const QString& text, double* value) {
  const QString t = text.trimmed();
  // *value is left untouched when false; "5." and "1e3" are refused, while " -3.5 " is read.
  if (t.isEmpty() || numberLength(t, 0) != t.size()) return false;
  *value = std::strtod(t.toLatin1().constData(), nullptr);
  return true;
}

QString texte_nombre(double value, int digits) {
  if (!std::isfinite(value)) value = 0.0;
  QString body = QString::number(std::fabs(value), 'g', digits);
  // Huge numbers lose their exponent: 1e20 is written "100000000000000000000". Tiny ones become
  // "0", and so " 0".
  if (body.contains(u'e')) body = QString::number(std::fabs(value), 'f', 0);
  if (body.startsWith(QStringLiteral("0."))) body.remove(0, 1);
  // Tested before the sign, so -0.0 and -1e-7 both give " 0"; -0.25 gives "-.25".
  if (body == u"0") return QStringLiteral(" 0");
  return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + body;
}
