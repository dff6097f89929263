/*
 * Keeps record keys such as "[TYPE]" out of every source file but core/RecordKeys by scanning the
 * source tree for string literals that hold one. A small lexer pulls out the literals, and a
 * regular expression decides whether one holds a key. A table of snippets checks the two together
 * on comments, escapes, character literals and raw strings. Numbered keys built in RecordKeys are
 * compared with their stored spelling.
 */
#include "core/RecordKeys.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The string literals of a C++ source, in order, without their quotes; comments and character
// literals are skipped. Escapes are kept as written; a raw string is taken whole.
QStringList stringLiterals(const QString& source) {
  QStringList literals;
  const qsizetype n = source.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = source[i];
    const QChar next = i + 1 < n ? source[i + 1] : QChar();
    // A line comment is skipped up to its newline; the newline itself is then read as an ordinary
    // character.
    if (c == u'/' && next == u'/') {
      i = source.indexOf(u'\n', i);
      if (i < 0) break;
    } else if (c == u'/' && next == u'*') {
      i = source.indexOf(QStringLiteral("*/"), i + 2);
      if (i < 0) break;
      i += 2;
    } else if (c == u'"' && i > 0 && source[i - 1] == u'R') {
      const qsizetype open = source.indexOf(u'(', i);
      if (open < 0) break;
      const QString closing = u')' + source.mid(i + 1, open - i - 1) + u'"';
      const qsizetype end = source.indexOf(closing, open + 1);
      if (end < 0) break;
      literals << source.mid(open + 1, end - open - 1);
      i = end + closing.size();
    } else if (c == u'"' || c == u'\'') {
      qsizetype j = i + 1;
      while (j < n && source[j] != c && source[j] != u'\n') j += source[j] == u'\\' ? 2 : 1;
      // Character literals are consumed but not kept, so '"' does not open a string.
      if (c == u'"') literals << source.mid(i + 1, j - i - 1);
      i = j + 1;
    } else {
      ++i;
    }
  }
  return literals;
}

// True when a literal holds a record key ("[TYPE]"), or the start of one that is completed by a
// number ("[RECENT%1]", "[FICHIER_MUSIQUE_" + n + "]").
bool holdsKey(const QString& literal) {
  // A key is "[" then a capital, then capitals, digits or underscores, then "]", "%" or the
  // literal's end; "[x]", "[1]", "[Abc]", "[ TYPE]" and " - [" do not match.
  static const QRegularExpression key(QStringLiteral(R"(\[[A-Z][A-Z0-9_]*(\]|%|$))"));
  return key.match(literal).hasMatch();
}

TEST(RecordKeyLiterals, FoundOnlyInsideStringLiterals) {
  const struct {
    const char* source;
    bool key;
  } cases[] = {
      {R"(lit_champ(QStringLiteral("[TYPE]"), r);)", true},
      {R"(type == u"[BTN_X]";)", true},
      {R"(x = "[FILTRE]*.dat|[FICHIER]0|";)", true},
      {R"(QStringLiteral("[FICHIER_MUSIQUE_") + n + u']';)", true},
      {R"(QStringLiteral("[RECENT%1]").arg(n);)", true},
      {R"(msg = "a \"quoted\" [X] word";)", true},
      {R"(s = "(" "[Y]";)", true},
      {"// one record \"[RECENT1]…|[RECENT2]…|\"\nint a;", false},
      {"/* \"[TYPE]page|\" */ int a;", false},
      {R"(setWindowTitle(kCaption + QStringLiteral(" - [") + titre + u']');)", false},
      {R"(c == u'[' || c == '"';)", false},
      {R"(s = "[x] [1] [Abc] [ TYPE]";)", false},
      {R"src(s = R"(raw [TYPE] text)";)src", true},
      {R"src(s = R"x(raw ")" [Y] text)x";)src", true},
      {R"(lit_champ(cle::kType, r);)", false},
  };
  for (const auto& c : cases) {
    bool found = false;
    for (const QString& literal : stringLiterals(QString::fromUtf8(c.source))) found = found || holdsKey(literal);
    EXPECT_EQ(found, c.key) << c.source;
  }
}

// Every record key is spelt once, in core/RecordKeys.cpp (the numbered ones in core/RecordKeys.h):
// a key written as a literal elsewhere compiles even when it is mistyped.
TEST(RecordKeyLiterals, NoneOutsideTheKeyHeader) {
  // SCENOVA_SOURCE_TREE must be defined at build time as the source root.
  const QString root = QStringLiteral(SCENOVA_SOURCE_TREE);
  QStringList offenders;
  int files = 0;
  QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (path.endsWith(QStringLiteral("/core/RecordKeys.h")) || path.endsWith(QStringLiteral("/core/RecordKeys.cpp")))
      continue;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    ++files;
    const QString source = QString::fromUtf8(file.readAll());
    for (const QString& literal : stringLiterals(source))
      if (holdsKey(literal)) offenders << path.mid(root.size() + 1) + QStringLiteral(": \"") + literal + u'"';
  }
  // More than fifty files must have been read, so a wrong root cannot pass with nothing scanned.
  EXPECT_GT(files, 50) << "the source tree was not found at " << qPrintable(root);
  EXPECT_TRUE(offenders.isEmpty()) << offenders.size() << " key literals outside core/RecordKeys:\n"
                                   << qPrintable(offenders.join(u'\n'));
}

TEST(RecordKeys, NumberedKeysAsStored) {
  const struct {
    QString key;
    const char* spelling;
  } cases[] = {
      {cle::fichierMusique(0), "[FICHIER_MUSIQUE_0]"}, {cle::fichierMusique(3), "[FICHIER_MUSIQUE_3]"},
      {cle::volumeGMusique(0), "[VOLUME_G_0]"},        {cle::volumeGMusique(3), "[VOLUME_G_3]"},
      {cle::volumeDMusique(1), "[VOLUME_D_1]"},        {cle::volumeDMusique(2), "[VOLUME_D_2]"},
      {cle::recent(1), "[RECENT1]"},                   {cle::recent(4), "[RECENT4]"},
  };
  // Numbered keys take the index as written, with no padding.
  for (const auto& c : cases) EXPECT_EQ(c.key, QString::fromUtf8(c.spelling));
}

}  // namespace
