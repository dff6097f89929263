#pragma once

#include <QByteArray>

// The sounds of the demo presentation, as WAV files.
namespace Sounds {

// A three-note bell chime of about two seconds (the sound of a page).
QByteArray carillon();

// A soft melody over arpeggiated chords, 20 seconds, that loops without a seam (background music).
QByteArray musique();

// A short click.
QByteArray clic();

// A bright rising arpeggio of about 1.6 seconds.
QByteArray fanfare();

}  // namespace Sounds
