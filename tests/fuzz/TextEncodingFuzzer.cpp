// Text decoding and encoding, and splitting text into lines.
#include "platform/TextEncoding.h"
#include "platform/Windows1252.h"

#include <QStringDecoder>

#include "FuzzInput.h"

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

bool isValidUtf8WithHighBytes(const QByteArray& bytes) {
  bool high = false;
  for (char c : bytes) high = high || static_cast<unsigned char>(c) >= 0x80;
  if (!high) return false;
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  (void)decoder.decode(bytes);
  return !decoder.hasError();
}

// Written text reads back unchanged, except where the Windows-1252 bytes of a text happen to
// read as UTF-8 or start with a byte-order mark: the reader then takes them for UTF-8.
void checkRoundTrip(const QString& text) {
  const QByteArray bytes = TextEncoding::encode(text);
  if (Windows1252::canEncode(text)) {
    FUZZ_CHECK(!bytes.startsWith(kBom) || text.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")));
    if (bytes.startsWith(kBom) || isValidUtf8WithHighBytes(bytes)) return;
  } else {
    FUZZ_CHECK(bytes.startsWith(kBom));
    // A leading U+FEFF reads as a second byte-order mark and is dropped.
    if (text.startsWith(QChar(0xFEFF))) return;
  }
  FUZZ_CHECK(TextEncoding::decode(bytes) == text);
}

void checkLines(const QString& text) {
  const QStringList lines = TextEncoding::splitLines(text);
  for (const QString& line : lines) FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
  QString normalised = text;
  normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  if (normalised.endsWith(u'\n')) normalised.chop(1);
  FUZZ_CHECK(lines.join(u'\n') == normalised);
  FUZZ_CHECK(lines.isEmpty() == text.isEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);
  const QString decoded = TextEncoding::decode(bytes);
  // Plain ASCII reads as itself.
  bool ascii = true;
  for (char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) FUZZ_CHECK(decoded == QString::fromLatin1(bytes));
  checkRoundTrip(decoded);
  checkRoundTrip(QString::fromUtf8(bytes));
  checkLines(decoded);
  return 0;
}
