#pragma once

#include <QString>
#include <QVarLengthArray>

// Tagged records: fields "[KEY]value|", one record per line of a record file.

// The value of the first field with that key, or the empty string. A key only matches where a
// field begins (at the start of the record or right after a "|"), never inside a value.
QString lit_champ(const QString& key, const QString& record);

// The record with the first field of that key set to value, or with the field appended.
// The result always ends with "|".
QString ecrit_champ(const QString& key, const QString& record, const QString& value);

// Lenient number reading: leading blanks skipped, optional sign, digits, optional period and
// digits; stops at the first other character; no number reads as 0.
double lit_nombre(const QString& text);

// lit_nombre of a record's field.
double lit_nombre_champ(const QString& key, const QString& record);

// lit_nombre_champ rounded to the nearest integer, halves to even.
int lit_entier_champ(const QString& key, const QString& record);

// Rounds to the nearest integer, halves to even.
int arrondi(double value);

// The fields of one record, found in one pass: a reader that takes many fields of the same
// record (the look of a link button) goes through it once, not once per field. The record must
// outlive this object. Each reader answers as its free function does.
class ChampsEnregistrement {
 public:
  explicit ChampsEnregistrement(const QString& record);

  QString champ(const QString& key) const;
  double nombre(const QString& key) const { return lit_nombre(champ(key)); }
  int entier(const QString& key) const { return arrondi(nombre(key)); }

 private:
  const QString& record_;
  // Where each field begins: at 0 and after each "|".
  QVarLengthArray<qsizetype, 32> debuts_;
};

// The same readers, for either a record or its fields found once.
inline QString lit_champ(const QString& key, const ChampsEnregistrement& champs) { return champs.champ(key); }
inline double lit_nombre_champ(const QString& key, const ChampsEnregistrement& champs) { return champs.nombre(key); }
inline int lit_entier_champ(const QString& key, const ChampsEnregistrement& champs) { return champs.entier(key); }

// Strict number conversion: the whole text (outer blanks aside) must be a number.
bool nombre_strict(const QString& text, double* value);

// Number text as records store it: a blank before a non-negative number, "-" before a negative
// one, "." as decimal separator, no zero before the point, at most `digits` significant digits.
QString texte_nombre(double value, int digits = 15);
