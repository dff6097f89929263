/*
 * Checks that couleur_champ reads a record's number as a colour with red in the low byte and blue
 * in the high byte: 16711680 is 0xFF0000, hence blue. The value -1 gives white, while text or
 * out-of-range numbers give black.
 */
#include "core/Couleur.h"

#include <gtest/gtest.h>

namespace {

TEST(CouleurChamp, ColoursAsRecordsHoldThem) {
  const struct {
    const char* record;
    QColor colour;
  } cases[] = {
      {"[COULEUR]16711680|", QColor(0, 0, 255)},
      {"[COULEUR] 16761024|", QColor(192, 192, 255)},
      {"[COULEUR]255|", QColor(255, 0, 0)},
      {"[COULEUR]-1|", QColor(255, 255, 255)},
      {"[COULEUR]rouge|", QColor(0, 0, 0)},
      // Numbers no 64-bit integer holds come from damaged records: black, never undefined.
      {"[COULEUR]99999999999999999999999|", QColor(0, 0, 0)},
      {"[COULEUR]-99999999999999999999999|", QColor(0, 0, 0)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(couleur_champ(QStringLiteral("[COULEUR]"), QString::fromUtf8(c.record)), c.colour) << c.record;
}

}  // namespace
