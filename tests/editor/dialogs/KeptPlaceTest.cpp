#include "editor/dialogs/KeptPlace.h"

#include <gtest/gtest.h>

namespace {

// The place is kept in twips, 15 to a pixel, under the two keys the dialog names.
TEST(KeptPlace, ReadsTwipsAsPixelsAndAbsurdValuesAsZero) {
  const struct {
    const char* gauche;
    const char* haut;
    QPoint place;
  } cases[] = {
      {"1500", "750", {100, 50}},   {" 1507", "-22", {100, -1}}, {"", "", {0, 0}},
      {"abc", "300", {0, 20}},      {"1e9", "-1e9", {0, 0}},     {"7", "8", {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gauche);
    const QString parametres =
        QStringLiteral("[TYPE]défaut|[G]") + QString::fromUtf8(c.gauche) + QStringLiteral("|[H]") +
        QString::fromUtf8(c.haut) + QStringLiteral("|");
    EXPECT_EQ(keptPlace(parametres, QStringLiteral("[G]"), QStringLiteral("[H]")), c.place);
  }
}

// Written back, the place reads the same, under the right key each, and the rest of the record
// stays; missing keys are added, the top first.
TEST(KeptPlace, WritesThePlaceUnderItsKeys) {
  const QString avant = QStringLiteral("[TYPE]défaut|[H]0|[AUTRE]x|[G]0|");
  const QString apres = withKeptPlace(avant, QStringLiteral("[G]"), QStringLiteral("[H]"), QPoint(12, 34));
  EXPECT_EQ(apres, QStringLiteral("[TYPE]défaut|[H] 510|[AUTRE]x|[G] 180|"));
  EXPECT_EQ(keptPlace(apres, QStringLiteral("[G]"), QStringLiteral("[H]")), QPoint(12, 34));
  EXPECT_EQ(withKeptPlace(QStringLiteral("[TYPE]défaut|"), QStringLiteral("[G]"), QStringLiteral("[H]"), QPoint(1, 2)),
            QStringLiteral("[TYPE]défaut|[H] 30|[G] 15|"));
}

}  // namespace
