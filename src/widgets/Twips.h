#pragma once

// Windows and dialogs were laid out in twips, 1/1440 inch: 15 twips to a pixel on a 96-dpi screen.

// The pixels of a length in twips, rounded.
constexpr int pixels(int twips) { return (twips + 7) / 15; }
