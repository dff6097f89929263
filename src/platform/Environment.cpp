/*
 * Expands "%NAME%" references in a text from the process environment. It falls back to the system
 * folders for TEMP, TMP, SystemRoot and windir.
 */
#include "Environment.h"

#include "SystemFolders.h"

#include <QDir>
#include <QProcessEnvironment>

namespace {

// Keeps a lone "/" while dropping trailing separators, so "%TEMP%\x" gives no doubled separator.
QString withoutTrailingSeparator(QString folder) {
  while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\'))) folder.chop(1);
  return folder;
}

// The value of a variable, or a null string when it is unknown.
QString variable(const QString& name) {
  if (name.isEmpty()) return {};
  const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (env.contains(name)) return env.value(name);
  // Windows variable names ignore case, so a differently cased key still matches.
  for (const QString& key : env.keys())
    if (key.compare(name, Qt::CaseInsensitive) == 0) return env.value(key);
  if (name.compare(u"TEMP", Qt::CaseInsensitive) == 0 || name.compare(u"TMP", Qt::CaseInsensitive) == 0)
    return withoutTrailingSeparator(rep_temporaire());
  if (name.compare(u"SystemRoot", Qt::CaseInsensitive) == 0 || name.compare(u"windir", Qt::CaseInsensitive) == 0)
    return withoutTrailingSeparator(rep_windows());
  return {};
}

}  // namespace

QString ExpandEnvironmentStrings(const QString& text) {
  QString result;
  qsizetype i = 0;
  while (i < text.size()) {
    if (text.at(i) != u'%') {
      result += text.at(i++);
      continue;
    }
    const qsizetype close = text.indexOf(u'%', i + 1);
    // Example: with FOO unknown and BAR known, "%FOO%BAR%" keeps "%FOO", then expands "%BAR%" from
    // the second "%".
    if (close > i) {
      const QString value = variable(text.mid(i + 1, close - i - 1));
      if (!value.isNull()) {
        result += value;
        i = close + 1;
        continue;
      }
    }
    result += u'%';  // unknown name or lone "%": keep it and go on after it
    ++i;
  }
  return result;
}
