/*
 * A mono sample buffer of doubles that `note` and `noise` add into through `mix`. `mix` wraps
 * indices on a looping track and drops those outside the buffer. `wav` scales the whole buffer so
 * its loudest sample reaches the requested peak, then writes a 44-byte RIFF header and 16-bit
 * little-endian samples.
 */
#include "Synth.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

void put16(QByteArray& out, quint16 v) {
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}

void put32(QByteArray& out, quint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}

// Level of a note's envelope at t seconds into a note of that duration.
double envelope(double t, double duration, const Timbre& timbre) {
  double level = 1.0;
  if (t < timbre.attack) level = t / timbre.attack;
  const double untilEnd = duration - t;
  if (untilEnd < timbre.release) level *= 0.5 - 0.5 * std::cos(kPi * untilEnd / timbre.release);
  return level;
}

}  // namespace

Synth::Synth(double seconds, bool looping, int rate)
    : rate_(rate), looping_(looping), samples_(size_t(seconds * rate), 0.0) {}

void Synth::mix(long long index, double value) {
  const auto n = (long long)samples_.size();
  // An index past the end wraps to the start. A negative index stays negative after `%` and is
  // dropped below.
  if (looping_) index %= n;
  if (index >= 0 && index < n) samples_[size_t(index)] += value;
}

void Synth::note(double start, double duration, double frequency, double level,
                 const Timbre& timbre) {
  const auto first = (long long)std::llround(start * rate_);
  const auto count = (long long)std::llround(duration * rate_);
  for (long long i = 0; i < count; ++i) {
    const double t = double(i) / rate_;
    double value = 0.0;
    for (const Partial& p : timbre.partials) {
      // Each partial fades at its own exponential rate, so high partials can die out before the
      // fundamental.
      value += p.level * std::exp(-p.decayPerSecond * t) * std::sin(2 * kPi * frequency * p.ratio * t);
    }
    mix(first + i, level * envelope(t, duration, timbre) * value);
  }
}

void Synth::noise(double start, double duration, double level, double decayPerSecond) {
  // The state is reset on every call, so each burst of the same length is identical.
  quint32 state = 12345;
  const auto first = (long long)std::llround(start * rate_);
  const auto count = (long long)std::llround(duration * rate_);
  for (long long i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits of the state are mapped into the range [-1, 1).
    const double white = double(state >> 8) / double(1u << 24) * 2.0 - 1.0;
    mix(first + i, level * white * std::exp(-decayPerSecond * double(i) / rate_));
  }
}

// Twelve notes per octave around A: 81 gives 880 Hz and 57 gives 220 Hz.
double Synth::frequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

QByteArray Synth::wav(double peak) const {
  // Starting from 1e-9 keeps a silent track from dividing by zero.
  double loudest = 1e-9;
  for (double s : samples_) loudest = std::max(loudest, std::abs(s));
  const double scale = peak * 32767.0 / loudest;
  const auto dataSize = quint32(samples_.size() * 2);

  QByteArray out("RIFF");
  // The RIFF size counts everything after its own 8 bytes: 44 − 8 + `dataSize`.
  put32(out, 36 + dataSize);
  out.append("WAVEfmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, quint32(rate_));
  put32(out, quint32(rate_ * 2));
  put16(out, 2);  // bytes per frame
  put16(out, 16);
  out.append("data");
  put32(out, dataSize);
  // Each sample is clamped to ±32767 and stored as the two's-complement bit pattern of a `qint16`.
  for (double s : samples_) put16(out, quint16(qint16(std::lround(std::clamp(s * scale, -32767.0, 32767.0)))));
  return out;
}
