/*
 * Checks the geometry behind dragging page objects. deplace_objet takes a control's geometry, the
 * current pointer shape, the mouse buttons and the pointer position within the control in twips,
 * and returns a new geometry and shape. A hover, buttons 0, only picks the shape from the zone
 * under the pointer. A drag, buttons 1, moves or resizes by that shape, and the returned shape
 * feeds the next call. arguments_deplacement derives the ratio and resize rules from a record, and
 * memorise_position and memorise_bouton write the final geometry back into its fields.
 */
#include "page/DeplaceObjet.h"

#include "core/Record.h"

#include <gtest/gtest.h>

namespace {

using namespace pointeur;

// Pixels to the twips the mouse handlers hand in.
constexpr double tw(double px) { return px * kTwipsPerPixel; }

// Arguments are positional: the first turns on keeping the ratio, the second is the ratio, the
// third forbids resizing.
const ArgumentsDeplacement kLibre{false, 1, false};
const ArgumentsDeplacement kSansRedim{false, 1, true};

TEST(DeplaceObjet, HoverChoosesThePointerFromTheZone) {
  // Borders are the strips closer than 10 pixels to an edge, so 10 and W - 10 are inside. Side
  // borders are tested first, so corners give the horizontal shape, and a point outside the
  // control counts as a side border.
  const Geometrie g{50, 60, 200, 100};
  const struct {
    double p, q;
    int avant;
    ArgumentsDeplacement args;
    int apres;
  } cases[] = {
      {5, 50, kDefaut, kLibre, kRedimHorizontal},     // left border
      {195, 50, kDefaut, kLibre, kRedimHorizontal},   // right border
      {10, 50, kRedimHorizontal, kLibre, kDefaut},    // exactly 10: inside
      {190, 50, kDefaut, kLibre, kDefaut},            // exactly W - 10: inside
      {100, 5, kDefaut, kLibre, kRedimVertical},      // top border
      {100, 95, kDefaut, kLibre, kRedimVertical},     // bottom border
      {3, 3, kDefaut, kLibre, kRedimHorizontal},      // a corner is a side border
      {198, 97, kDefaut, kLibre, kRedimHorizontal},
      {-4, 50, kDefaut, kLibre, kRedimHorizontal},    // outside the control
      {100, 50, kRedimVertical, kLibre, kDefaut},     // the middle resets the shape
      // An object that cannot be resized keeps its shape over a border, resets it in the middle.
      {5, 50, kDefaut, kSansRedim, kDefaut},
      {5, 50, kDeplace, kSansRedim, kDeplace},
      {100, 50, kDeplace, kSansRedim, kDefaut},
  };
  for (const auto& c : cases) {
    // Buttons 0 is a hover: the geometry comes back unchanged whatever the shape.
    const ResultatDeplacement r = deplace_objet(g, c.avant, 0, tw(c.p), tw(c.q), c.args, 0, 0);
    EXPECT_EQ(r.pointeur, c.apres) << c.p << "," << c.q << " from " << c.avant;
    EXPECT_EQ(r.geometrie, g);
  }
}

TEST(DeplaceObjet, DragMovesOrResizesByThePointerShape) {
  // With the press at (30, 40), a move shifts by the pointer's distance from it, so 35, 38 gives
  // 50 + 5 and 60 - 2. A resize ignores the press point: left of the middle (100) the left edge
  // follows, so 20 gives x 70 and width 180, while 240 sets the width. At 99 the left edge
  // follows, giving 149 and 101.
  const Geometrie g{50, 60, 200, 100};
  const struct {
    const char* what;
    int forme;
    double p, q;
    Geometrie expected;
    int formeApres;
  } cases[] = {
      // Pressed at (30, 40) within the control (souris_x/y below).
      {"move", kDeplace, 35, 38, {55, 58, 200, 100}, kDeplace},
      {"arrow starts a move", kDefaut, 30, 40, {50, 60, 200, 100}, kDeplace},
      {"move off the page", kDeplace, -40, -100, {-20, -80, 200, 100}, kDeplace},
      {"right edge follows", kRedimHorizontal, 240, 50, {50, 60, 240, 100}, kRedimHorizontal},
      {"left edge follows", kRedimHorizontal, 20, 50, {70, 60, 180, 100}, kRedimHorizontal},
      {"left edge out to the left", kRedimHorizontal, -30, 50, {20, 60, 230, 100}, kRedimHorizontal},
      // The right edge dragged left past the middle: the left edge now follows.
      {"half switch", kRedimHorizontal, 99, 50, {149, 60, 101, 100}, kRedimHorizontal},
      {"just right of the middle", kRedimHorizontal, 101, 50, {50, 60, 101, 100}, kRedimHorizontal},
      {"bottom edge follows", kRedimVertical, 80, 130, {50, 60, 200, 130}, kRedimVertical},
      {"top edge follows", kRedimVertical, 80, 30, {50, 90, 200, 70}, kRedimVertical},
      {"other shapes do nothing", 3, 80, 90, {50, 60, 200, 100}, 3},
  };
  for (const auto& c : cases) {
    const ResultatDeplacement r =
        deplace_objet(g, c.forme, 1, tw(c.p), tw(c.q), kLibre, tw(30), tw(40));
    EXPECT_EQ(r.geometrie, c.expected) << c.what;
    EXPECT_EQ(r.pointeur, c.formeApres) << c.what;
  }
}

TEST(DeplaceObjet, ResizeStopsAtTheMinimum) {
  // A small control: an edge pulled past the minimum leaves 26.666… pixels; when the left or top
  // edge follows, it has moved by the pointer all the same.
  const Geometrie g{100, 100, 40, 40};
  // With a 40-pixel control the middle is 20. 15 moves the left edge to 115 and would leave 25,
  // which is raised to the minimum, while 5 leaves 35, which stays.
  const double m = kTailleMinimum;
  const struct {
    int forme;
    double p, q;
    Geometrie expected;
  } cases[] = {
      {kRedimHorizontal, 22, 5, {100, 100, m, 40}},
      {kRedimHorizontal, 15, 5, {115, 100, m, 40}},
      {kRedimHorizontal, 5, 5, {105, 100, 35, 40}},
      {kRedimVertical, 5, 22, {100, 100, 40, m}},
      {kRedimVertical, 5, 18, {100, 118, 40, m}},
      {kRedimVertical, 5, 10, {100, 110, 40, 30}},
  };
  for (const auto& c : cases) {
    const ResultatDeplacement r = deplace_objet(g, c.forme, 1, tw(c.p), tw(c.q), kLibre, 0, 0);
    EXPECT_EQ(r.geometrie, c.expected) << c.forme << " " << c.p << "," << c.q;
  }
  EXPECT_EQ(m, 26.666666666666668);
}

TEST(DeplaceObjet, KeepingTheRatioTakesTheWholePart) {
  // The dragged side is set first and the other is the whole part of it divided or multiplied by
  // the ratio: 100 over 1.333 is 75.02, giving 75, and 99.9 times 1.333 is 133.17, giving 133. The
  // width is held to the minimum before the height is derived, so 26.67 over 1.333 gives 20.
  const struct {
    const char* what;
    Geometrie g;
    int forme;
    double p, q, rapport;
    Geometrie expected;
  } cases[] = {
      {"1.333 widened to 100", {0, 0, 160, 120}, kRedimHorizontal, 100, 50, 1.333, {0, 0, 100, 75}},
      {"shrunk below the minimum", {0, 0, 40, 30}, kRedimHorizontal, 21, 5, 1.333,
       {0, 0, kTailleMinimum, 20}},
      {"height drives the width", {0, 0, 160, 120}, kRedimVertical, 50, 100, 1.5, {0, 0, 150, 100}},
      {"whole part, not rounding", {0, 0, 160, 120}, kRedimVertical, 50, 99.9, 1.333,
       {0, 0, 133, 99.9}},
      {"circle keeps a square", {10, 10, 50, 50}, kRedimHorizontal, 70, 20, 1, {10, 10, 70, 70}},
      // A ratio of 0 (a record without [RAPPORT]) keeps no ratio rather than dividing by it.
      {"ratio 0", {0, 0, 160, 120}, kRedimHorizontal, 100, 50, 0, {0, 0, 100, 120}},
  };
  for (const auto& c : cases) {
    const ResultatDeplacement r =
        deplace_objet(c.g, c.forme, 1, tw(c.p), tw(c.q), {true, c.rapport, false}, 0, 0);
    EXPECT_EQ(r.geometrie, c.expected) << c.what;
  }
}

TEST(DeplaceObjet, OtherButtonStatesDoNothing) {
  const Geometrie g{50, 60, 200, 100};
  // Only 0 and 1 are acted on; the shape passed in is returned as it was.
  for (int boutons : {2, 3, 4}) {
    const ResultatDeplacement r = deplace_objet(g, kRedimHorizontal, boutons, tw(5), tw(5), kLibre, 0, 0);
    EXPECT_EQ(r.geometrie, g);
    EXPECT_EQ(r.pointeur, kRedimHorizontal);
  }
}

TEST(DeplaceObjet, ArgumentsByKind) {
  const Geometrie g{0, 0, 80, 40};
  // Link records take their rules from the aspect and, for a frame, its shape number.
  const auto lien = [](const char* aspect, int forme) {
    return QStringLiteral("[TYPE]lien page|[BTN_ASPECT]%1|[BTN_FORME_CADRE]%2|")
        .arg(QString::fromLatin1(aspect))
        .arg(forme);
  };
  // Thumbnails and videos keep the ratio from [RAPPORT], a leading blank allowed; titles, sounds
  // and symbol links cannot be resized; frames of shapes 1, 3 and 5 keep a ratio of 2. Other link
  // aspects and a page give nullopt, so they are not draggable.
  const struct {
    QString record;
    std::optional<ArgumentsDeplacement> expected;
  } cases[] = {
      {QStringLiteral("[TYPE]vignette|[RAPPORT]1.333|"), ArgumentsDeplacement{true, 1.333, false}},
      {QStringLiteral("[TYPE]vidéo|[RAPPORT] 1.5|"), ArgumentsDeplacement{true, 1.5, false}},
      {QStringLiteral("[TYPE]texte|"), ArgumentsDeplacement{false, 1, false}},
      {QStringLiteral("[TYPE]titre|"), ArgumentsDeplacement{false, 1, true}},
      {QStringLiteral("[TYPE]son|"), ArgumentsDeplacement{false, 1, true}},
      {lien("invisible", 1), ArgumentsDeplacement{false, 1, false}},
      {lien("symbole", 1), ArgumentsDeplacement{false, 1, true}},
      {lien("cadre", 1), ArgumentsDeplacement{true, 2, false}},
      {lien("cadre", 3), ArgumentsDeplacement{true, 2, false}},
      {lien("cadre", 5), ArgumentsDeplacement{true, 2, false}},
      {lien("cadre", 0), ArgumentsDeplacement{false, 1, false}},
      {lien("cadre", 4), ArgumentsDeplacement{false, 1, false}},
      {lien("autre", 1), std::nullopt},
      {QStringLiteral("[TYPE]page|"), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(arguments_deplacement(c.record, g), c.expected) << c.record.toStdString();
}

TEST(DeplaceObjet, ReadoutsInWholePixels) {
  // Values round to the nearest whole pixel with halves up, so 12.5 gives 13 and 99.5 gives 100,
  // and -0.3 shows as 0, not -0.
  const struct {
    Geometrie g;
    const char* position;
    const char* taille;
  } cases[] = {
      {{10, 20, 240, 320}, "10,20", "240x320"},
      {{-4, -0.3, kTailleMinimum, 20}, "-4,0", "27x20"},
      {{12.5, 0.49, 1000.5, 99.5}, "13,0", "1001x100"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(texte_position(c.g), QString::fromLatin1(c.position));
    EXPECT_EQ(texte_taille(c.g), QString::fromLatin1(c.taille));
  }
}

TEST(DeplaceObjet, MemorisedInRecordNumberText) {
  // Non-negative numbers are written with a leading blank and negative ones without, fractions to
  // seven significant digits; fields other than position and size stay in place.
  const Geometrie g{-4, 120, kTailleMinimum, 20};
  const struct {
    QString record;
    QString expected;
  } cases[] = {
      {QStringLiteral("[TYPE]vignette|[FICHIER_VIGNETTE]a.jpg|[X]0|[Y]0|[LARGEUR]160|[HAUTEUR]120|[RAPPORT]1.333|"),
       QStringLiteral("[TYPE]vignette|[FICHIER_VIGNETTE]a.jpg|[X]-4|[Y] 120|[LARGEUR] 26.66667|[HAUTEUR] 20|[RAPPORT]1.333|")},
      {QStringLiteral("[TYPE]texte|[X]10|[Y]100|[LARGEUR]240|[HAUTEUR]320|"),
       QStringLiteral("[TYPE]texte|[X]-4|[Y] 120|[LARGEUR] 26.66667|[HAUTEUR] 20|")},
      {QStringLiteral("[TYPE]vidéo|[X]0|[Y]0|[LARGEUR]320|[HAUTEUR]240|"),
       QStringLiteral("[TYPE]vidéo|[X]-4|[Y] 120|[LARGEUR] 26.66667|[HAUTEUR] 20|")},
      // The title and the sound keep their size fields as they are.
      {QStringLiteral("[TYPE]titre|[X]10|[Y]10|[LARGEUR]7|"), QStringLiteral("[TYPE]titre|[X]-4|[Y] 120|[LARGEUR]7|")},
      {QStringLiteral("[TYPE]son|[FICHIER_SON] |[X]10|[Y]10|"), QStringLiteral("[TYPE]son|[FICHIER_SON] |[X]-4|[Y] 120|")},
  };
  for (const auto& c : cases) EXPECT_EQ(memorise_position(c.record, g), c.expected);
  // memorise_bouton writes the BTN_ fields and leaves [X], the object's own position, as it was.
  EXPECT_EQ(memorise_bouton(QStringLiteral("[TYPE]lien son|[BTN_X]20|[BTN_Y]20|[BTN_LARGEUR]50|[BTN_HAUTEUR]50|[X]10|"), g),
            QStringLiteral("[TYPE]lien son|[BTN_X]-4|[BTN_Y] 120|[BTN_LARGEUR] 26.66667|[BTN_HAUTEUR] 20|[X]10|"));
}

TEST(DeplaceObjet, AWholeDragEndsInTheRecordWhereThePointerLeftIt) {
  // Press in the middle of a thumbnail, drag twice, release: the record holds the new place,
  // off the page to the left.
  Geometrie g{30, 30, 160, 120};
  // The hover at the middle leaves the arrow, and the first drag with the arrow moves the control.
  int forme = deplace_objet(g, kDefaut, 0, tw(80), tw(60), {true, 1.333, false}, 0, 0).pointeur;
  ASSERT_EQ(forme, kDefaut);
  // The pointer is measured within the control, which moves under it, so each step adds its own
  // offset from the press: 30, then -20, then -60, gives -50.
  for (const double p : {60.0, 20.0}) {
    const ResultatDeplacement r = deplace_objet(g, forme, 1, tw(p), tw(60), {true, 1.333, false}, tw(80), tw(60));
    g = r.geometrie;
    forme = r.pointeur;
  }
  EXPECT_EQ(forme, kDeplace);
  EXPECT_EQ(g, (Geometrie{-50, 30, 160, 120}));
  const QString r = memorise_position(QStringLiteral("[TYPE]vignette|[X]30|[Y]30|[LARGEUR]160|[HAUTEUR]120|"), g);
  EXPECT_EQ(lit_nombre_champ(QStringLiteral("[X]"), r), -50);
}

}  // namespace
