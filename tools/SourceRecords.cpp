/*
 * Turns readable source text into full records. `records` joins continuation lines into one string
 * per record, and `fields` splits a record into "[KEY]" and value pairs. `expand` starts from
 * `enreg_defaut` of the source's kind and sets each given field with `ecrit_champ`, so the result
 * keeps the default's field order.
 */
#include "SourceRecords.h"

#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "platform/TextEncoding.h"

namespace {

// True when the record has a field of that key (at its start or right after a "|").
bool hasField(const QString& record, const QString& key) {
  return record.startsWith(key) || record.contains(u'|' + key);
}

// Only trailing blanks are removed; a leading blank is kept because it marks a continuation line.
QString trimmedEnd(const QString& line) {
  qsizetype end = line.size();
  while (end > 0 && line[end - 1].isSpace()) --end;
  return line.left(end);
}

}  // namespace

namespace SourceRecords {

QStringList records(const QString& text) {
  QStringList out;
  for (const QString& raw : TextEncoding::splitLines(text)) {
    const QString line = trimmedEnd(raw);
    if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
    // A continuation is appended with its blanks stripped and no separator. One that comes before
    // any record starts a record of its own.
    if (line[0].isSpace() && !out.isEmpty()) {
      out.last() += line.trimmed();
    } else {
      out << line;
    }
  }
  return out;
}

QList<std::pair<QString, QString>> fields(const QString& record) {
  QList<std::pair<QString, QString>> out;
  qsizetype at = 0;
  // Parsing stops at the first field that does not begin with "[". A value runs from "]" to the
  // next "|", so "[A]1|[B]2" gives ([A], "1") and ([B], "2").
  while (at < record.size() && record[at] == u'[') {
    const qsizetype close = record.indexOf(u']', at);
    if (close < 0) break;
    qsizetype bar = record.indexOf(u'|', close);
    if (bar < 0) bar = record.size();
    out.append({record.mid(at, close - at + 1), record.mid(close + 1, bar - close - 1)});
    at = bar + 1;
  }
  return out;
}

QString expand(const QString& source, QString* error) {
  const QString type = lit_champ(QStringLiteral("[TYPE]"), source);
  const QString kind = type.isEmpty() ? QStringLiteral("projet") : type;
  QString record = enreg_defaut(kind);
  // "défaut" is refused even when `enreg_defaut` returns a record for it.
  if (record.isEmpty() || kind == QStringLiteral("défaut")) {
    *error = QStringLiteral("unknown record kind \"%1\"").arg(kind);
    return {};
  }
  const auto given = fields(source);
  QString rebuilt;
  for (const auto& [key, value] : given) rebuilt += key + value + u'|';
  // The source must rebuild exactly from its parsed fields, with the final "|" optional; "[A]1|x"
  // parses only as [A]1| and is refused.
  if (rebuilt != source && rebuilt != source + u'|') {
    *error = QStringLiteral("malformed record: %1").arg(source);
    return {};
  }
  for (const auto& [key, value] : given) {
    if (!hasField(record, key)) {
      *error = QStringLiteral("a \"%1\" record has no field %2").arg(kind, key);
      return {};
    }
    record = ecrit_champ(key, record, value);
  }
  return record;
}

}  // namespace SourceRecords
