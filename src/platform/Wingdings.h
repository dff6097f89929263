#pragma once

#include <QString>

// The Windows symbol font "Wingdings" stood in for by a table of Unicode signs drawn with a
// font that has them all (Symbola): each code from 33 to 255 maps to the sign that looks like
// the Windows glyph (arrows to arrows, smileys to smileys, 0x78 to the boxed x, ...).

// The sign shown for a code outside the font (below 32 or above 255).
inline constexpr char32_t kWingdingsUnknown = U'\uFFFD';

// The Unicode character drawn for a Wingdings code; 32 is a blank, codes outside 32-255 give
// kWingdingsUnknown.
char32_t wingdingsToUnicode(int code);

// The same character as a string (one or two UTF-16 units).
QString wingdingsText(int code);

// The font family that holds every sign of the table.
QString wingdingsFamily();
