#pragma once

#include <QByteArray>
#include <vector>

// One partial of a timbre: a multiple of the note's frequency, its level and how fast it fades.
struct Partial {
  double ratio;
  double level;
  double decayPerSecond;
};

// How a note sounds: its partials, its attack and the fade at its end, in seconds.
struct Timbre {
  std::vector<Partial> partials;
  double attack = 0.01;
  double release = 0.05;
};

// A mono sound track that notes and noise are mixed into, written as a 16-bit PCM WAV file.
class Synth {
 public:
  // An empty track of that length. A looping track wraps what is mixed past its end to its start.
  explicit Synth(double seconds, bool looping = false, int rate = 22050);

  // Mixes in a note of that frequency (Hz) from start for duration seconds.
  void note(double start, double duration, double frequency, double level, const Timbre& timbre);

  // Mixes in a burst of noise that fades at decayPerSecond.
  void noise(double start, double duration, double level, double decayPerSecond);

  // The frequency of a MIDI note number (69 is A at 440 Hz).
  static double frequency(int midiNote);

  // The WAV file, scaled so that its loudest sample reaches peak (0 to 1).
  QByteArray wav(double peak) const;

 private:
  void mix(long long index, double value);

  int rate_;
  bool looping_;
  std::vector<double> samples_;
};
