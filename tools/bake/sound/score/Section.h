#pragma once

#include "score/Harmony.h"
#include "score/Score.h"

#include <map>
#include <set>

namespace dz::bake {

// Some bars of a score: their chords, and what each part plays over them.
class Section {
public:
    explicit Section(int stepsPerBar) : stepsPerBar_(stepsPerBar) {}

    // A section that sounds the same until its own lines replace chords or parts.
    Section variation() const;

    void readChords(const SourceLine& line);
    void readPart(const SourceLine& line);

    int steps() const { return static_cast<int>(chordAtStep_.size()); }
    // What the part plays, its bars repeated to fill the section.
    std::vector<Note> notesOf(const Part& part) const;

private:
    enum class Kind { Pitch, ChordTone, WholeChord, UnderPitch };

    struct Event {
        Kind kind = Kind::Pitch;
        Note note; // for a chord tone, the pitch is its degree
        SourceLine line;
    };

    struct Phrase {
        std::vector<Event> events;
        int steps = 0;
        int noteSteps = kStepsPerBeat; // the length last written, which holds until the next
    };

    void readBars(const SourceLine& line, Phrase& phrase) const;
    void repeatLastBar(const SourceLine& line, int times, Phrase& phrase) const;
    Phrase borrow(const SourceLine& line);
    static void readHits(const SourceLine& line, std::string_view word, Phrase& phrase);
    static void readNote(const SourceLine& line, std::string_view word, Phrase& phrase);
    static std::vector<int> pitchesOf(const Event& event, const Chord& chord, int lowest);

    int stepsPerBar_;
    std::vector<Chord> chordAtStep_;
    std::map<std::string, Phrase> phrases_;
    bool hasOwnChords_ = false;
    std::set<std::string> ownParts_;
};

} // namespace dz::bake
