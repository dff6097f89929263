/*
 * Turns file bytes into text and back. Decoding trusts a UTF-8 byte-order mark first, then valid
 * UTF-8 among bytes of 0x80 and up, and otherwise falls back to Windows-1252. Encoding prefers
 * Windows-1252 and marks UTF-8 with the byte-order mark, so decode reads it back as UTF-8.
 */
#include "TextEncoding.h"

#include "Windows1252.h"

#include <QStringDecoder>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool hasHighBytes(const QByteArray& bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// Strict UTF-8 decoding; false when the bytes are not valid UTF-8.
bool decodeUtf8(const QByteArray& bytes, QString* text) {
  // Stateless, so nothing carries over from earlier bytes; on any invalid sequence hasError is set
  // and *text is left untouched.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString result = decoder.decode(bytes);
  if (decoder.hasError()) return false;
  *text = std::move(result);
  return true;
}

}  // namespace

namespace TextEncoding {

QString decode(const QByteArray& bytes) {
  if (bytes.startsWith(kUtf8Bom)) {
    QString text;
    const QByteArray body = bytes.mid(kUtf8Bom.size());
    if (decodeUtf8(body, &text)) return text;
    return Windows1252::decode(body);
  }
  // Pure ASCII skips the UTF-8 check, since Windows-1252 maps every byte below 0x80 to the same
  // character.
  if (hasHighBytes(bytes)) {
    QString text;
    if (decodeUtf8(bytes, &text)) return text;
  }
  return Windows1252::decode(bytes);
}

QByteArray encode(const QString& text) {
  QByteArray bytes;
  if (Windows1252::encode(text, &bytes)) return bytes;
  return kUtf8Bom + text.toUtf8();
}

QStringList splitLines(const QString& text) {
  QStringList lines;
  const qsizetype n = text.size();
  qsizetype start = 0;
  // "a\r\nb\rc\n" gives "a", "b", "c"; a text of only "\n" gives one empty line, and an empty text
  // gives none.
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (c == u'\r' || c == u'\n') {
      lines.append(text.mid(start, i - start));
      if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) lines.append(text.mid(start));
  return lines;
}

}  // namespace TextEncoding
