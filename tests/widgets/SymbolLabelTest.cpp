/*
 * Checks the code-to-character table behind the symbol font, and the label that draws one such
 * character. The table tests walk the whole 33 to 255 range for unknown or repeated results, pin a
 * few known pairs, and check codes outside the font. The label tests render a SymbolLabel through
 * the shared helpers to check its ink, colour and size, and send raw mouse events to check when
 * clicked fires. Each TEST_F gets a fresh label, made after WidgetTest has created the
 * application.
 */
#include <gtest/gtest.h>

#include "WidgetTesting.h"
#include "platform/Wingdings.h"
#include "widgets/Fonts.h"
#include "widgets/SymbolLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QRawFont>
#include <QSet>

using namespace WidgetTesting;

namespace {

TEST(WingdingsTest, EveryCodeHasItsOwnKnownSign) {
  QSet<char32_t> signs;
  // Codes below 33 are left out here; 32 is checked elsewhere, where it maps to a plain space.
  for (int code = 33; code <= 255; ++code) {
    const char32_t sign = wingdingsToUnicode(code);
    EXPECT_NE(sign, kWingdingsUnknown) << code;
    // Every sign seen so far is kept in the set, so two codes that share a sign fail on the later
    // one.
    EXPECT_FALSE(signs.contains(sign)) << "code " << code << " repeats a sign";
    signs.insert(sign);
  }
}

TEST(WingdingsTest, SignsOfTheButtonsAndNavigation) {
  const struct {
    int code;
    char32_t sign;
  } cases[] = {{0xF0, U'\u21E8'}, {0xEF, U'\u21E6'}, {0xF3, U'\u2B04'}, {'x', U'\u2327'}, {0x4A, U'\u263A'},
               {0xFC, U'\u2714'}, {0x81, U'\u2460'}, {32, U' '}};
  for (const auto& c : cases) EXPECT_EQ(wingdingsToUnicode(c.code), c.sign) << c.code;
  EXPECT_EQ(wingdingsText(0xF0), QString(QChar(0x21E8)));
  // size() counts UTF-16 code units, so a sign outside the basic plane gives 2 where code 0xF0
  // above gives 1.
  EXPECT_EQ(wingdingsText(0x21).size(), 2);  // outside the basic plane: a surrogate pair
}

TEST(WingdingsTest, CodesOutsideTheFontGiveTheUnknownSign) {
  for (int code : {-1, 0, 31, 256, 1000}) EXPECT_EQ(wingdingsToUnicode(code), kWingdingsUnknown) << code;
}

class SymbolLabelTest : public WidgetTest {
 protected:
  SymbolLabel label;
};

TEST_F(SymbolLabelTest, TheSymbolFontHoldsEverySign) {
  // QRawFont reports the family the request actually resolved to, so a substituted fallback font
  // fails the family check.
  const QRawFont font = QRawFont::fromFont(police(wingdingsFamily(), 20));
  ASSERT_TRUE(font.isValid());
  EXPECT_EQ(font.familyName(), wingdingsFamily());
  for (int code = 33; code <= 255; ++code) {
    if (code == 0x5C) continue;  // the Devanagari om, which the symbol font lacks
    EXPECT_TRUE(font.supportsCharacter(wingdingsToUnicode(code))) << code;
  }
}

TEST_F(SymbolLabelTest, DrawsAVisibleGlyphForTheButtonSymbols) {
  for (int code : {240, 0xEF, 0xF3, int('x')}) {
    label.setSymbol(code, 40, Qt::blue);
    const QImage image = render(label);
    EXPECT_GT(countNot(image, Qt::white), 50) << code;
    // All pixels minus those not exactly blue gives the number that are exactly blue; antialiased
    // edges blended with white are not counted.
    const int pureBlue = image.width() * image.height() - countNot(image, Qt::blue);
    EXPECT_GT(pureBlue, 20) << code << ": too few pixels of the symbol's own colour";
  }
}

TEST_F(SymbolLabelTest, TakesTheSizeOfItsGlyph) {
  label.setSymbol(240, 40, Qt::blue);
  const QFontMetrics metrics(police(wingdingsFamily(), 40));
  // Expected width is the glyph's advance and expected height is ascent plus descent, both taken
  // from metrics of the same family and size.
  EXPECT_EQ(label.size(), QSize(metrics.horizontalAdvance(wingdingsText(240)), metrics.ascent() + metrics.descent()));
  const QSize big = label.size();
  label.setSymbol(240, 20, Qt::blue);
  EXPECT_LT(label.width(), big.width());
  EXPECT_LT(label.height(), big.height());
}

TEST_F(SymbolLabelTest, IsDrawnInItsColourOverTheBackground) {
  label.setSymbol(0x6E, 30, Qt::red);  // a black square: solid ink in its middle
  const QImage image = render(label, Qt::green);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::green));
  // The box of everything not green; its centre lies inside the solid square, so it must be
  // exactly the label's colour.
  const QRect ink = inkBox(image, Qt::green);
  EXPECT_EQ(image.pixelColor(ink.center()), QColor(Qt::red));
}

TEST_F(SymbolLabelTest, LeftClickEmitsClicked) {
  label.setSymbol(240, 40, Qt::blue);
  int clicks = 0;
  QObject::connect(&label, &SymbolLabel::clicked, [&clicks] { ++clicks; });
  const QPointF inside(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, inside, label.mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, inside, label.mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&label, &press);
  QApplication::sendEvent(&label, &release);
  EXPECT_EQ(clicks, 1);
  const QPointF outside(-5, 5);
  QMouseEvent releaseOutside(QEvent::MouseButtonRelease, outside, label.mapToGlobal(outside), Qt::LeftButton,
                             Qt::NoButton, Qt::NoModifier);
  // The same press event is sent again, but the release at x = -5 lies left of the label, so the
  // count must stay at one.
  QApplication::sendEvent(&label, &press);
  QApplication::sendEvent(&label, &releaseOutside);
  EXPECT_EQ(clicks, 1);  // released elsewhere: no click
}

}  // namespace
