#pragma once

#include "synth/Patch.h"

#include <string>

namespace dz::bake {

constexpr int kStepsPerBeat = 4;
constexpr int kMiddleC = 60;

struct Note {
    int step = 0;
    int steps = 1;
    int pitch = kMiddleC;
    float strength = 1;
};

// One player: an instrument, its place in the mix and all that it plays.
struct Part {
    std::string name;
    Patch patch;
    double level = 0; // loudness against the other parts, in dB
    double pan = 0;
    double echo = 0;
    double reverb = 0;
    double gate = 0.9;     // the share of its written length for which a note is held
    int lowest = kMiddleC; // where chords and their tones are placed
    std::vector<Note> notes;
};

// A track, a jingle or an effect, ready to be played.
struct Score {
    double tempo = 120;
    double swing = 0;
    double roomSeconds = 1.2;
    double loudness = -17;
    int steps = 0;
    std::vector<Part> parts;
};

} // namespace dz::bake
