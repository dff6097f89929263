/*
 * Converts between text and the Windows-1252 code page. Bytes below 0x80 and from 0xA0 up stand
 * for the same code point, and bytes 0x80–0x9F go through kHighTable. byteFor is the single lookup
 * that encode, canEncode, firstUnencodable and unencodable share, using the reverse of that table
 * for everything else.
 */
#include "Windows1252.h"

#include <array>
#include <unordered_map>

namespace {

// Bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Built once on first use as a function-local static, which C++ initialises thread-safely; entry i
// maps back to byte 0x80 + i.
const std::unordered_map<char16_t, unsigned char>& reverseTable() {
  static const auto table = [] {
    std::unordered_map<char16_t, unsigned char> map;
    for (int i = 0; i < 32; ++i) map.emplace(kHighTable[i], static_cast<unsigned char>(0x80 + i));
    return map;
  }();
  return table;
}

bool byteFor(QChar c, unsigned char* out) {
  const char16_t u = c.unicode();
  // Any other character, from 0x80 to 0x9F or above 0xFF, has a byte only if the table holds it.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
    *out = static_cast<unsigned char>(u);
    return true;
  }
  const auto& rev = reverseTable();
  const auto it = rev.find(u);
  if (it == rev.end()) return false;
  *out = it->second;
  return true;
}

}  // namespace

namespace Windows1252 {

QString decode(const QByteArray& bytes) {
  // One character per byte, so the string is sized up front and filled in place.
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHighTable[b - 0x80]) : QChar(b);
  }
  return text;
}

bool canEncode(const QString& text) { return firstUnencodable(text).isNull(); }

QChar firstUnencodable(const QString& text) {
  unsigned char b;
  for (const QChar c : text)
    if (!byteFor(c, &b)) return c;
  return QChar();
}

QStringList unencodable(const QString& text) {
  QStringList found;
  unsigned char b;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (byteFor(text.at(i), &b)) continue;
    // When a high half fails byteFor and a low half follows, both are taken together, so the entry
    // is the whole character rather than two halves.
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const QString c = text.mid(i, pair ? 2 : 1);
    if (pair) ++i;
    if (!found.contains(c)) found.append(c);
  }
  return found;
}

// One byte per character, so the buffer is sized to the text; the first character without a byte
// stops the work and leaves *bytes unchanged.
bool encode(const QString& text, QByteArray* bytes) {
  QByteArray result(text.size(), Qt::Uninitialized);
  char* out = result.data();
  unsigned char b;
  for (const QChar c : text) {
    if (!byteFor(c, &b)) return false;
    *out++ = static_cast<char>(b);
  }
  *bytes = std::move(result);
  return true;
}

}  // namespace Windows1252
