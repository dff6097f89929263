#pragma once

#include <QString>
#include <QStringList>

// A media command string split into words and read from left to right. Words are separated by
// blanks; a word in double quotes may hold blanks. Keywords compare without regard to case.
class MciCommand {
 public:
  // Splits the text; false when a double quote is left open.
  bool parse(const QString& text);

  // True when every word has been read.
  bool atEnd() const;

  // The next word without reading it ("" at the end).
  QString peek() const;

  // Reads and returns the next word ("" at the end).
  QString next();

  // Reads the next word when it is the keyword; true when it was.
  bool take(const QString& keyword);

  // Reads the next words when they are the keywords, in order; true when they were.
  bool take(const QStringList& keywords);

  // True when the next word is the keyword (nothing is read).
  bool nextIs(const QString& keyword) const;

  // Reads the next word as a decimal integer; false (nothing read) when it is not one.
  bool takeInteger(qint64* value);

 private:
  QStringList words_;
  qsizetype pos_ = 0;
};
