/*
 * Splits a command into words once, then hands them out through a cursor. take, takeInteger and
 * next move it forward, and take and takeInteger only do so on a match, so callers can try one
 * keyword after another.
 */
#include "MciCommand.h"

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace

bool MciCommand::parse(const QString& text) {
  words_.clear();
  pos_ = 0;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n) {
    while (i < n && isBlank(text.at(i))) ++i;
    if (i >= n) break;
    QString word;
    // A quoted word ends at the next quote and has no escapes; `"a b"c` gives the words "a b" and
    // "c", and `""` gives an empty word.
    if (text.at(i) == u'"') {
      const qsizetype close = text.indexOf(u'"', i + 1);
      if (close < 0) return false;
      word = text.mid(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < n && !isBlank(text.at(i))) word += text.at(i++);
    }
    words_ << word;
  }
  return true;
}

bool MciCommand::atEnd() const { return pos_ >= words_.size(); }

QString MciCommand::peek() const { return atEnd() ? QString() : words_.at(pos_); }

QString MciCommand::next() { return atEnd() ? QString() : words_.at(pos_++); }

bool MciCommand::nextIs(const QString& keyword) const {
  return !atEnd() && words_.at(pos_).compare(keyword, Qt::CaseInsensitive) == 0;
}

bool MciCommand::take(const QString& keyword) {
  if (!nextIs(keyword)) return false;
  ++pos_;
  return true;
}

bool MciCommand::take(const QStringList& keywords) {
  // All or nothing: a partial match such as "time" followed by "x" leaves the cursor where it was.
  if (pos_ + keywords.size() > words_.size()) return false;
  for (qsizetype k = 0; k < keywords.size(); ++k)
    if (words_.at(pos_ + k).compare(keywords.at(k), Qt::CaseInsensitive) != 0) return false;
  pos_ += keywords.size();
  return true;
}

bool MciCommand::takeInteger(qint64* value) {
  bool ok = false;
  // At the end peek gives "", which fails to convert, so nothing is read and false comes back.
  const qint64 v = peek().toLongLong(&ok, 10);
  if (!ok) return false;
  *value = v;
  ++pos_;
  return true;
}
