#pragma once

#include <QImage>

// Pictures the editor paints itself rather than reads from a file, each painted once.
// The icons of the file choosers' buttons are on a transparent background.

// The stand-in of a video on the editor's page: a strip of film with a play sign (160 × 120).
QImage image_zone_video();
// The icon of a page's sound on the editor's page: a loudspeaker and two waves (32 × 32).
QImage image_zone_son();
// The icons of the two folder buttons of the file choosers (24 × 24): a folder with a page (the
// presentation's folder) and a folder with an arrow coming back (the last source folder).
QImage image_dossier_presentation();
QImage image_dossier_source();
// The icon of the sound chooser's "Ecouter": a loudspeaker with its sound waves (28 × 28).
QImage image_ecouter();
