#include "ProfileIni.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "FileSystem.h"
#include "Quotes.h"
#include "TextEncoding.h"

namespace {

QStringList readLines(const QString& file) {
  QByteArray bytes;
  if (!FileSystem::readBytes(file, &bytes)) return {};
  return TextEncoding::splitLines(TextEncoding::decode(bytes));
}

// The section name of a "[name]" line, or a null string for any other line.
QString sectionName(const QString& line) {
  const QString trimmed = line.trimmed();
  if (!trimmed.startsWith(u'[')) return QString();
  const qsizetype close = trimmed.indexOf(u']');
  return close < 0 ? trimmed.mid(1).trimmed() : trimmed.mid(1, close - 1).trimmed();
}

bool sameName(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// True when the line sets that key; value receives what follows the "=".
bool isKey(const QString& line, const QString& key, QString* value = nullptr) {
  const qsizetype equal = line.indexOf(u'=');
  if (equal < 0 || !sameName(line.left(equal), key)) return false;
  if (value) *value = line.mid(equal + 1);
  return true;
}

// Index of the "[section]" line, or -1.
qsizetype findSection(const QStringList& lines, const QString& section) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString name = sectionName(lines.at(i));
    if (!name.isNull() && sameName(name, section)) return i;
  }
  return -1;
}

// Index of the line after the last line of the section that starts at `start`.
qsizetype sectionEnd(const QStringList& lines, qsizetype start) {
  qsizetype i = start + 1;
  while (i < lines.size() && sectionName(lines.at(i)).isNull()) ++i;
  return i;
}

}  // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file) {
  const QStringList lines = readLines(file);
  const qsizetype start = findSection(lines, section);
  if (start >= 0) {
    const qsizetype end = sectionEnd(lines, start);
    QString value;
    for (qsizetype i = start + 1; i < end; ++i)
      if (isKey(lines.at(i), key, &value)) return unquoted(value, u"\"'");
  }
  return defaultValue.trimmed();
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file) {
  QStringList lines = readLines(file);
  const QString entry = key.trimmed() + u'=' + value;
  qsizetype start = findSection(lines, section);
  if (start < 0) {
    lines << u'[' + section.trimmed() + u']';
    start = lines.size() - 1;
  }
  qsizetype end = sectionEnd(lines, start);
  qsizetype found = -1;
  for (qsizetype i = start + 1; i < end && found < 0; ++i)
    if (isKey(lines.at(i), key)) found = i;
  if (found >= 0) {
    lines[found] = entry;
  } else {
    while (end > start + 1 && lines.at(end - 1).trimmed().isEmpty()) --end;  // before the blank lines
    lines.insert(end, entry);
  }
  cree_arborescence(QFileInfo(FileSystem::nativePath(file)).absolutePath());  // a failure shows in the write
  return FileSystem::writeBytesSafely(file, TextEncoding::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}
