#pragma once

#include "common/SourceFile.h"

namespace dz::bake {

// The pitch of a note name such as c4, f#5 or bb2.
int readPitch(const SourceLine& line, std::string_view word);

// A chord, from which accompaniments take their notes.
class Chord {
public:
    // From a symbol such as C, F#m or Bbmaj7.
    Chord(const SourceLine& line, std::string_view symbol);

    // All its tones, each within the octave from `lowest` up.
    std::vector<int> voicing(int lowest) const;
    // Tone 1, 3, 5 or 7 (8, 10, 12 and 14 an octave higher), over a root within the octave from `lowest` up.
    int tone(const SourceLine& line, int degree, int lowest) const;
    // The nearest tone that is at least a third under the pitch.
    int toneUnder(int pitch) const;

private:
    int root_ = 0;
    std::vector<int> intervals_;
};

} // namespace dz::bake
