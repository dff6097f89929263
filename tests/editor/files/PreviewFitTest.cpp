#include "core/Record.h"
#include "editor/files/PreviewFit.h"

#include <gtest/gtest.h>

namespace {

TEST(PreviewFitTest, PicturesFitTheirBoxByTheThreshold) {
  const QRect box(0, 0, 204, 153);
  const struct {
    double w, h;
    float seuil;
    QRect expected;
  } cases[] = {
      // 800 x 600 is 1.3333334 in single precision, above both thresholds: full width.
      {800, 600, kSeuilImage, {0, 0, 204, 153}},
      {1600, 1200, kSeuilPage, {0, 0, 204, 153}},
      // 600 x 800: full height, three quarters of it wide, centred.
      {600, 800, kSeuilImage, {45, 0, 114, 153}},
      // 640 x 500 (1.28): full height, int(153 x 1.28) = 195 wide.
      {640, 500, kSeuilImage, {4, 0, 195, 153}},
      // 2 x 1: full width, half as high, centred vertically.
      {400, 200, kSeuilImage, {0, 25, 204, 102}},
      // A square takes the height.
      {300, 300, kSeuilImage, {25, 0, 153, 153}},
      // 1.3332 lies between the two thresholds.
      {13332, 10000, kSeuilImage, {0, 0, 203, 153}},
      {13332, 10000, kSeuilPage, {0, 0, 204, 153}},
      // Nothing measured: the whole box.
      {0, 0, kSeuilImage, {0, 0, 204, 153}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ajuste_image(box, c.w, c.h, c.seuil), c.expected) << c.w << " x " << c.h << " threshold " << c.seuil;
}

TEST(PreviewFitTest, VideosFillTheWidthWhenLandscape) {
  const QRect box(0, 0, 165, 121);
  EXPECT_EQ(ajuste_video(box, 200, 100), QRect(0, 19, 165, 82));
  EXPECT_EQ(ajuste_video(box, 120, 160), QRect(37, 0, 90, 121));
  EXPECT_EQ(ajuste_video(box, 100, 100), QRect(22, 0, 121, 121));
  EXPECT_EQ(ajuste_video(box, 0, 0), box);
}

TEST(PreviewFitTest, PictureRatioIsCutToThreeDecimals) {
  const struct {
    double w, h;
    const char* text;
  } cases[] = {
      {800, 600, " 1.333"}, {1000, 3000, " .333"}, {640, 480, " 1.333"}, {2, 3, " .666"},
      {1024, 768, " 1.333"}, {100, 100, " 1"},     {80, 0, " 1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(texte_nombre(rapport_image(c.w, c.h)), QString::fromLatin1(c.text)) << c.w << " x " << c.h;
}

}  // namespace
