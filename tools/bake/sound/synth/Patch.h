#pragma once

#include <optional>
#include <vector>

namespace dz::bake {

// A positive value that glides by equal ratios from point to point, and then stays.
struct Curve {
    struct Point {
        double value = 1;
        double seconds = 0;
    };
    std::vector<Point> points;

    double at(double seconds) const;
};

enum class Wave { Sine, Triangle, Saw, Pulse, Noise, Grit };

// Loudness over a note. Without sustain the sound runs its course however short the note is.
struct Envelope {
    double attack = 0.002;
    double hold = 0;
    double decay = 0.3; // seconds to come within 60 dB of the sustain level
    double sustain = 0;
    double release = 0.08;
};

// A slow sine wobble that fades in over `onset` seconds.
struct Wobble {
    double hertz = 0;
    double depth = 0;
    double onset = 0;
};

// Strikes a layer several times, each time changed by the same step.
struct Repeat {
    int count = 1;
    double seconds = 0;
    double semitones = 0;
    double decibels = 0;
};

// One oscillator with its drive, filters and envelope.
struct Layer {
    Wave wave = Wave::Sine;
    std::optional<Curve> hertz; // takes the place of the note's pitch
    Curve ratio{{{1}}};
    Curve width{{{0.5}}};
    double fmRatio = 0;
    Curve fmDepth{{{1}}};
    double drive = 0;
    std::optional<Curve> lowpass;
    std::optional<Curve> bandpass;
    std::optional<Curve> highpass;
    double resonance = 0.707;
    Envelope envelope;
    Wobble vibrato; // depth in semitones
    Wobble tremolo; // depth from 0 to 1
    Repeat repeat;
    double start = 0;
    double decibels = 0;
    double pan = 0;
};

// An instrument or a sound effect: layers that sound together.
using Patch = std::vector<Layer>;

} // namespace dz::bake
