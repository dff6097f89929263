/*
 * Produces the demo's four WAV clips. Each clip mixes notes and noise into a `Synth` track and
 * then normalises it with `wav` to the given peak. A note is given as a MIDI number, converted by
 * `Synth::frequency`, and sounds with one of the timbres below: partials of (frequency ratio,
 * level, decay per second), then attack and release in seconds.
 */
#include "Sounds.h"

#include "Synth.h"

#include <vector>

namespace {

// The upper partials of the bell sit at non-integer ratios and fade faster than the fundamental.
const Timbre kBell{{{1.0, 1.0, 2.2}, {2.0, 0.45, 3.5}, {2.76, 0.3, 5.0}, {5.4, 0.12, 8.0}}, 0.004, 0.08};
const Timbre kFlute{{{1.0, 1.0, 0.35}, {2.0, 0.22, 0.6}, {3.0, 0.06, 1.0}}, 0.04, 0.12};
const Timbre kHarp{{{1.0, 1.0, 1.6}, {2.0, 0.35, 2.5}, {3.0, 0.12, 4.0}}, 0.006, 0.2};
const Timbre kBrass{{{1.0, 1.0, 0.8}, {2.0, 0.6, 1.0}, {3.0, 0.4, 1.4}, {4.0, 0.2, 2.0}, {5.0, 0.1, 3.0}},
                    0.02, 0.06};

struct Note {
  int midi;
  double beats;
};

}  // namespace

namespace Sounds {

QByteArray carillon() {
  Synth s(2.2);
  const int notes[] = {79, 76, 72};
  // Note i starts at 0.45·i seconds and lasts 2.2 − 0.45·i, so all three ring until the 2.2-second
  // track ends; for example, the third starts at 0.9 s and lasts 1.3 s.
  for (int i = 0; i < 3; ++i) s.note(0.45 * i, 2.2 - 0.45 * i, Synth::frequency(notes[i]), 1.0, kBell);
  return s.wav(0.8);
}

QByteArray musique() {
  constexpr double beat = 0.625;  // 96 beats a minute: 32 beats make 20 seconds
  // The track loops, so the last arpeggio notes, each 1.5 beats long, wrap past the end into the
  // start.
  Synth s(32 * beat, true);
  // Eight bars: C, Am, F, G, C, Am, F, G; the last chord leads back to the first.
  const std::vector<std::vector<int>> chords = {
      {48, 55, 60, 64}, {45, 52, 57, 60}, {41, 48, 53, 57}, {43, 50, 55, 59},
      {48, 55, 60, 64}, {45, 52, 57, 60}, {41, 48, 53, 57}, {43, 50, 55, 62}};
  // Indexes into the bar's chord: eight notes half a beat apart fill each four-beat bar.
  const int pattern[] = {0, 1, 2, 3, 2, 1, 2, 3};
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    for (int i = 0; i < 8; ++i) {
      const double start = (bar * 4 + i * 0.5) * beat;
      s.note(start, 1.5 * beat, Synth::frequency(chords[bar][pattern[i]]), 0.22, kHarp);
    }
  }
  // The note lengths add up to 32 beats, exactly the track's length.
  const std::vector<Note> melody = {
      {72, 1}, {76, 1}, {79, 2}, {81, 1}, {79, 1}, {76, 2}, {77, 1}, {76, 1}, {74, 1}, {72, 1},
      {74, 3}, {67, 1}, {72, 1}, {76, 1}, {79, 1}, {84, 1}, {81, 2}, {76, 2}, {77, 1}, {81, 1},
      {79, 1}, {77, 1}, {76, 2}, {74, 2}};
  double at = 0;
  for (const Note& n : melody) {
    s.note(at * beat, n.beats * beat, Synth::frequency(n.midi), 0.3, kFlute);
    at += n.beats;
  }
  return s.wav(0.45);
}

QByteArray clic() {
  Synth s(0.09);
  // A fading noise burst with a 2400 Hz tone that dies away within the 0.06 s note.
  s.noise(0.0, 0.09, 0.6, 90.0);
  s.note(0.0, 0.06, 2400.0, 0.5, Timbre{{{1.0, 1.0, 70.0}}, 0.001, 0.01});
  return s.wav(0.7);
}

QByteArray fanfare() {
  Synth s(1.6);
  const int notes[] = {60, 64, 67, 72};
  // Four notes 0.14 s apart, then a three-note chord at 0.56 s (4 × 0.14) that lasts 1.0 s and
  // ends at 1.56 s, inside the 1.6-second track.
  for (int i = 0; i < 4; ++i) s.note(0.14 * i, 0.16, Synth::frequency(notes[i]), 0.5, kBrass);
  for (int n : {72, 76, 79}) s.note(0.56, 1.0, Synth::frequency(n), 0.4, kBrass);
  return s.wav(0.75);
}

}  // namespace Sounds
