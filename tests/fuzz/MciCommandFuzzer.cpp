// The media command reader: any text splits without fault, and the reading functions agree
// with each other on every word.
#include "platform/MciCommand.h"

#include "FuzzInput.h"

namespace {

const char* const kKeywords[] = {"from", "to", "time", "format", "alias", "type", "all", "left", "right"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = fuzzText(data, size);
  MciCommand command;
  if (!command.parse(text)) {
    // Only an open double quote makes a command unreadable.
    FUZZ_CHECK(text.contains(u'"'));
    return 0;
  }
  qsizetype words = 0;
  while (!command.atEnd()) {
    FUZZ_CHECK(++words <= text.size());
    const QString word = command.peek();
    FUZZ_CHECK(command.nextIs(word));
    for (const char* keyword : kKeywords)
      FUZZ_CHECK(command.nextIs(QLatin1String(keyword)) == (word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0));
    bool ok = false;
    const qint64 expected = word.toLongLong(&ok, 10);
    qint64 value = 0;
    if (command.takeInteger(&value)) {
      FUZZ_CHECK(ok && value == expected);
      continue;
    }
    FUZZ_CHECK(!ok);
    // A pair of keywords is read only when two words are left and both match; then both are read.
    MciCommand rest = command;
    const QString first = rest.next();
    const bool twoLeft = !rest.atEnd();
    const QString second = rest.next();
    MciCommand pair = command;
    FUZZ_CHECK(pair.take(QStringList{first, second}) == twoLeft);
    FUZZ_CHECK(pair.peek() == (twoLeft ? rest.peek() : word));
    FUZZ_CHECK(command.take(word));
  }
  FUZZ_CHECK(command.next().isEmpty() && command.peek().isEmpty());
  qint64 none = 0;
  FUZZ_CHECK(!command.takeInteger(&none));
  return 0;
}
