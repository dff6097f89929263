#pragma once

#include <QImage>

// Pictures the editor paints itself rather than reads from a file, each painted once.

// The stand-in of a video on the editor's page: a strip of film with a play sign (160 × 120).
QImage image_zone_video();
// The icon of a page's sound on the editor's page: a loudspeaker and two waves (32 × 32).
QImage image_zone_son();
