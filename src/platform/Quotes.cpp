/*
 * Takes one pair of quotes off a text, or puts double quotes around a path that holds blanks.
 */
#include "Quotes.h"

QString unquoted(const QString& text, QStringView quoteChars) {
  const QString trimmed = text.trimmed();
  if (trimmed.size() >= 2 && trimmed.front() == trimmed.back() && quoteChars.contains(trimmed.front()))
    return trimmed.mid(1, trimmed.size() - 2);
  return trimmed;
}

QString quotedIfBlank(const QString& path) {
  return path.contains(u' ') || path.contains(u'\t') ? u'"' + path + u'"' : path;
}
