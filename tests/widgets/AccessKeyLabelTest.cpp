/*
 * Tests AccessKeyLabel, a label that draws its text over what lies behind it, with & marking an
 * underlined access-key letter and && a literal ampersand. Each test sets text, font, wrapping or
 * size, then checks the displayed text, underlined positions, line count and size. Rendered images
 * are compared pixel by pixel through the WidgetTesting helpers render, countNot and inkBox.
 * Without word wrap the label sizes itself to its text. With it, the label keeps its size, wraps
 * its lines and cuts those below its height.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetTesting.h"
#include "widgets/AccessKeyLabel.h"
#include "widgets/Fonts.h"

#include <QFontMetrics>

using namespace WidgetTesting;

namespace {

class AccessKeyLabelTest : public WidgetTest {
 protected:
  // Each test starts from a 12-point font, so QFontMetrics of label.font() measures the same text
  // the label lays out.
  void SetUp() override { label.setFont(police("Arial", 12)); }

  AccessKeyLabel label;
};

struct MarkerCase {
  const char* stored;
  const char* shown;
  QList<int> underlined;
};

TEST_F(AccessKeyLabelTest, AmpersandsMarkAccessKeys) {
  // Positions index the displayed text. In "a&&&b", && becomes one & and &b underlines b at index
  // 2. A trailing & is dropped, and CRLF shows as one U+2028 line separator, the & before it
  // marking nothing.
  const MarkerCase cases[] = {
      {"R&D", "RD", {1}},
      {"R&&D", "R&D", {}},
      {"&Oui", "Oui", {0}},
      {"fin&", "fin", {}},
      {"a&&&b", "a&b", {2}},
      {"&&&&", "&&", {}},
      {"x&\r\ny", "x\u2028y", {}},
  };
  for (const MarkerCase& c : cases) {
    label.setText(QString::fromUtf8(c.stored));
    EXPECT_EQ(label.displayedText(), QString::fromUtf8(c.shown)) << c.stored;
    // Compared as std::vector: Qt 6.4 compares two empty QLists with a null memcmp argument.
    const QList<int> underlined = label.underlinedPositions();
    EXPECT_EQ(std::vector<int>(underlined.begin(), underlined.end()),
              std::vector<int>(c.underlined.begin(), c.underlined.end()))
        << c.stored;
  }
}

TEST_F(AccessKeyLabelTest, AmpersandsShownAsTypedWhenAccessKeysAreOff) {
  // With access keys off, both & and && are shown unchanged and nothing is underlined.
  label.setAccessKeys(false);
  label.setText("R&D && co");
  EXPECT_EQ(label.displayedText(), "R&D && co");
  EXPECT_TRUE(label.underlinedPositions().isEmpty());
}

TEST_F(AccessKeyLabelTest, UnderlineIsDrawnUnderTheMarkedLetter) {
  label.setFont(police("Arial", 30));
  label.setText("RD");
  const QImage plain = render(label);
  label.setText("R&D");
  const QImage marked = render(label);
  ASSERT_EQ(plain.size(), marked.size());
  const int rWidth = QFontMetrics(label.font()).horizontalAdvance("R");
  // underR stops one pixel short of where D starts and underD begins one pixel after it, so edge
  // pixels count in neither; the underline must add ink only under D.
  const QRect underR(0, 0, rWidth - 1, plain.height());
  const QRect underD(rWidth + 1, 0, plain.width() - rWidth - 1, plain.height());
  EXPECT_EQ(countNot(plain, Qt::white, underR), countNot(marked, Qt::white, underR));
  EXPECT_GT(countNot(marked, Qt::white, underD), countNot(plain, Qt::white, underD));
}

TEST_F(AccessKeyLabelTest, AutoSizeTakesTheSizeOfTheText) {
  const QFontMetrics metrics(label.font());
  label.setText("Bonjour");
  // One line is as tall as ascent plus descent, within a pixel; two CRLF lines make exactly twice
  // that, and the width follows the widest line.
  const int lineHeight = label.height();
  EXPECT_NEAR(label.width(), metrics.horizontalAdvance("Bonjour"), 2);
  EXPECT_NEAR(lineHeight, metrics.ascent() + metrics.descent(), 1);
  label.setText("Un\r\nTexte plus long");
  EXPECT_EQ(label.lineCount(), 2);
  EXPECT_NEAR(label.width(), metrics.horizontalAdvance("Texte plus long"), 2);
  EXPECT_EQ(label.height(), 2 * lineHeight);
  EXPECT_EQ(label.sizeHint(), label.size());
}

TEST_F(AccessKeyLabelTest, AutoSizeFollowsTheFont) {
  label.setText("Titre");
  const QSize small = label.size();
  label.setFont(police("Arial", 24));
  EXPECT_GT(label.width(), small.width());
  EXPECT_GT(label.height(), small.height());
}

// A font that differs from the current one in a single attribute is taken and drawn; handing
// the same shared text again leaves the label as it is.
TEST_F(AccessKeyLabelTest, EveryFontAttributeIsTakenAndTheSameTextKeepsTheLabel) {
  label.setText("Titre");
  const QImage plain = render(label);
  const struct {
    const char* what;
    QFont font;
  } cases[] = {
      {"bold", police("Arial", 12, true)},
      {"italic", police("Arial", 12, false, true)},
      {"underline", police("Arial", 12, false, false, true)},
      {"size", police("Arial", 13)},
  };
  for (const auto& c : cases) {
    // Resetting to the base font first makes each case differ from the current font in a single
    // attribute.
    label.setFont(police("Arial", 12));
    label.setFont(c.font);
    EXPECT_EQ(label.font(), c.font) << c.what;
    EXPECT_NE(render(label), plain) << c.what;
  }
  // Back on the base font, the label must draw exactly as plain again.
  label.setFont(police("Arial", 12));
  const QString shared = label.text();
  label.setText(shared);
  EXPECT_EQ(render(label), plain);
}

TEST_F(AccessKeyLabelTest, DrawsOnlyTheTextOverWhatIsBehind) {
  label.setColor(Qt::blue);
  label.setText("Texte");
  const QImage image = render(label, Qt::green);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::green));  // no background of its own
  EXPECT_GT(countNot(image, Qt::green), 0);
  EXPECT_TRUE(label.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(AccessKeyLabelTest, WrapsAtWordBoundariesWithinTheWidth) {
  const QFontMetrics metrics(label.font());
  label.setWordWrap(true);
  // Two words plus two pixels fit "mot mot" on a line, so five words wrap as 2 + 2 + 1 = 3 lines.
  label.resize(metrics.horizontalAdvance("mot mot") + 2, 400);
  label.setText("mot mot mot mot mot");
  EXPECT_EQ(label.lineCount(), 3);
  EXPECT_EQ(label.size(), QSize(metrics.horizontalAdvance("mot mot") + 2, 400));  // keeps its size
  // Both \n and \r\n end a line, giving three lines.
  label.setText("un\nmot\r\ntrois");
  EXPECT_EQ(label.lineCount(), 3);
  label.setText("mot mot mot mot mot");
  // Three words now fit per line, so five words make 3 + 2, two lines; the count follows the new
  // width.
  label.resize(metrics.horizontalAdvance("mot mot mot") + 2, 400);  // hidden: no resize event
  EXPECT_EQ(label.lineCount(), 2);
}

TEST_F(AccessKeyLabelTest, BreaksAWordWiderThanTheWidth) {
  const QFontMetrics metrics(label.font());
  label.setWordWrap(true);
  // With room for about five letters, the 20-letter word is broken inside itself into at least
  // four pieces, none wider than the label.
  label.resize(metrics.horizontalAdvance("abcde"), 400);
  label.setText("abcdefghijklmnopqrst");
  EXPECT_GE(label.lineCount(), 4);
  EXPECT_LE(label.textSize().width(), label.width());
}

TEST_F(AccessKeyLabelTest, LinesBelowTheHeightAreCut) {
  const QFontMetrics metrics(label.font());
  const int lineHeight = metrics.ascent() + metrics.descent();
  label.setWordWrap(true);
  label.setColor(Qt::black);
  label.resize(200, 2 * lineHeight);
  label.setText("Ligne 1\nLigne 2\nLigne 3\nLigne 4");
  EXPECT_EQ(label.lineCount(), 4);
  label.resize(200, 5 * lineHeight);
  const QImage tall = render(label);
  label.resize(200, 2 * lineHeight);
  const QImage cut = render(label);
  EXPECT_EQ(cut.height(), 2 * lineHeight);
  EXPECT_GT(countNot(tall, Qt::white, QRect(0, 2 * lineHeight, 200, 2 * lineHeight)), 0);
  // All four lines are counted though only two fit. The tall render gives the reference for the
  // top two lines, and the cut render must match its ink exactly.
  EXPECT_EQ(countNot(tall, Qt::white, QRect(0, 0, 200, 2 * lineHeight)), countNot(cut, Qt::white));
}

TEST_F(AccessKeyLabelTest, AlignmentPlacesTheLine) {
  label.setWordWrap(true);
  label.resize(300, 40);
  label.setText("Court");
  const struct {
    Qt::Alignment alignment;
    int expectedCentre;
  } cases[] = {{Qt::AlignLeft, 0}, {Qt::AlignHCenter, 150}, {Qt::AlignRight, 300}};
  const int textWidth = QFontMetrics(label.font()).horizontalAdvance("Court");
  for (const auto& c : cases) {
    label.setAlignment(c.alignment);
    const QRect ink = inkBox(render(label), Qt::white);
    ASSERT_FALSE(ink.isNull());
    const int centre = (ink.left() + ink.right()) / 2;
    // Expected ink centres are textWidth / 2 for left, 150 for centred and 300 − textWidth / 2 for
    // right, with 4 pixels of tolerance.
    const int expected = c.expectedCentre == 0 ? textWidth / 2 : c.expectedCentre == 300 ? 300 - textWidth / 2 : 150;
    EXPECT_NEAR(centre, expected, 4) << int(c.alignment);
  }
}

TEST_F(AccessKeyLabelTest, AutoSizedLinesAreAlignedAcrossTheWidestOne) {
  label.setAlignment(Qt::AlignRight);
  // Auto-sized to "WWWWW", right alignment pushes the narrow "i" toward the right edge, so its ink
  // starts past the middle.
  label.setText("i\nWWWWW");
  const QImage image = render(label);
  const int lineHeight = label.height() / 2;
  const QRect firstLine = inkBox(image.copy(0, 0, image.width(), lineHeight), Qt::white);
  EXPECT_GT(firstLine.left(), image.width() / 2);
}

TEST_F(AccessKeyLabelTest, LaysOutALongTextCutAtTheHeight) {
  QString text;
  // 3200 pieces, every twelfth ending a line with "fin.\r\n", give 266 hard line breaks; the label
  // must still render at exactly its 400×300 size.
  for (int i = 0; i < 3200; ++i) text += (i % 12 == 11) ? QStringLiteral("fin.\r\n") : QStringLiteral("mot ");
  label.setWordWrap(true);
  label.resize(400, 300);
  label.setText(text);
  EXPECT_GT(label.lineCount(), 100);
  EXPECT_EQ(render(label).size(), QSize(400, 300));
}

// A painting lays out the lines it shows: the same label made taller draws its lower lines, and
// its line count and size still cover the whole text.
TEST_F(AccessKeyLabelTest, LongTextPaintedThenMadeTallerDrawsItsLowerLinesAndCountsThemAll) {
  QString text;
  for (int i = 0; i < 3200; ++i) text += (i % 12 == 11) ? QStringLiteral("fin.\r\n") : QStringLiteral("mot ");
  label.setWordWrap(true);
  label.resize(400, 100);
  label.setText(text);
  render(label);
  // The first render at height 100 lays out only what shows. After growing to 300, the band from
  // 200 to 300 must hold ink.
  label.resize(400, 300);
  const QImage taller = render(label);
  EXPECT_TRUE(inkBox(taller.copy(0, 200, 400, 100), Qt::white).isValid());
  EXPECT_GT(label.lineCount(), 100);
  // textSize covers the whole text, well over 1000 pixels, and a further paint does not lower the
  // line count.
  EXPECT_GT(label.textSize().height(), 1000);
  render(label);
  EXPECT_GT(label.lineCount(), 100);
}

}  // namespace
