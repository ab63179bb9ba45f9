/*
 * Holds one section's chords, spread out to one per step, and a phrase for each part. Lines are
 * parsed into events that may stand for a chord tone or a whole chord, and these become pitches
 * only in notesOf, against the chord at their step. That is why a variation can change the chords
 * and keep the parts. The chords set the length, so they must be read before any part.
 */
#include "score/Section.h"

#include "score/Setting.h"

#include <fmt/core.h>

#include <cctype>

namespace dz::bake {
namespace {

// The words after the line's first, bar by bar.
std::vector<std::vector<std::string>> barsOf(const SourceLine& line) {
    // There is at least one bar, empty if nothing follows the first word. A "|" at the end of a
    // line adds an empty bar, which both chords and notes refuse.
    const auto words = line.words();
    std::vector<std::vector<std::string>> bars(1);
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(words[i]);
        }
    }
    return bars;
}

// Players lean on the beat, and a line of equally loud notes sounds like a machine.
float accentAt(int step) {
    // The four steps of a beat get 1, 0.82, 0.9 and 0.82.
    return step % kStepsPerBeat == 0 ? 1.0F : step % 2 == 0 ? 0.9F : 0.82F;
}

} // namespace

// Chords and phrases are kept, but marked as inherited, so the first line that touches them
// replaces them instead of adding to them.
Section Section::variation() const {
    Section copy = *this;
    copy.hasOwnChords_ = false;
    copy.ownParts_.clear();
    return copy;
}

void Section::readChords(const SourceLine& line) {
    if (!hasOwnChords_) chordAtStep_.clear();
    hasOwnChords_ = true;
    for (const auto& bar : barsOf(line)) {
        const int count = static_cast<int>(bar.size());
        // With 16 steps, four chords get 4 steps each, while three are refused.
        if (count == 0 || stepsPerBar_ % count != 0) line.fail("the chords of a bar must share it evenly");
        for (const std::string& symbol : bar) {
            chordAtStep_.insert(chordAtStep_.end(), stepsPerBar_ / count, Chord(line, symbol));
        }
    }
}

void Section::readPart(const SourceLine& line) {
    const auto words = line.words();
    const std::string& name = words[0];
    const std::string verb = words.size() > 1 ? words[1] : "";
    if (steps() == 0) line.fail("a section's chords come before its notes");
    // The insertion comes first in the test, so the part is marked as the section's own even by
    // "off". A part's first line drops what it inherited, and later lines add to it. A part
    // therefore cannot borrow from its own inherited phrase on that first line.
    if (ownParts_.insert(name).second || verb == "off") phrases_.erase(name);
    if (verb == "doubles" || verb == "takes" || verb == "under") {
        phrases_[name] = borrow(line);
    } else if (verb != "off") {
        readBars(line, phrases_[name]);
        // A shorter phrase is fine, as notesOf repeats it to fill the section.
        if (phrases_[name].steps > steps()) line.fail(fmt::format("{} has more bars than the chords", name));
    }
}

void Section::readBars(const SourceLine& line, Phrase& phrase) const {
    int number = 0;
    for (const auto& bar : barsOf(line)) {
        ++number;
        // "%3" plays the previous bar three more times, and may reach back to a bar from an
        // earlier line of the same part.
        if (bar.size() == 1 && bar[0].starts_with('%')) {
            repeatLastBar(line, line.toInt(bar[0].substr(1)), phrase);
            continue;
        }
        const int start = phrase.steps;
        for (const std::string& word : bar) {
            // A word made up only of these letters is a row of hits, one step each. Anything else
            // is a single note, rest, tie or chord.
            if (word.find_first_not_of("Xxo.") == word.npos) {
                readHits(line, word, phrase);
            } else {
                readNote(line, word, phrase);
            }
        }
        // No note may cross a bar line in the text. One that sounds across it is written up to the
        // line and tied in the next bar.
        if (phrase.steps - start != stepsPerBar_) {
            line.fail(fmt::format("bar {} has {} steps, not {}", number, phrase.steps - start, stepsPerBar_));
        }
    }
}

void Section::repeatLastBar(const SourceLine& line, int times, Phrase& phrase) const {
    if (phrase.steps == 0) line.fail("there is no bar to repeat");
    for (int i = 0; i < times; ++i) {
        // Loops over a copy, because the loop body adds to the events. Of the shifted events only
        // those from the last bar land past the end: with 16-step bars and a phrase of 32, step 20
        // becomes 36 and is kept, while step 4 becomes 20 and is dropped.
        for (Event event : std::vector(phrase.events)) {
            event.note.step += stepsPerBar_;
            if (event.note.step >= phrase.steps) phrase.events.push_back(event);
        }
        phrase.steps += stepsPerBar_;
    }
}

// Only fixed pitches are shifted or put under the chord. Chord tones and whole chords stay as they
// are and follow the borrowing part's own lowest pitch.
Section::Phrase Section::borrow(const SourceLine& line) {
    const auto words = line.words();
    if (words.size() < 3 || words.size() > 4 || !phrases_.contains(words[2])) {
        line.fail(fmt::format("expected \"{} <a part that plays here> [semitones]\"", words[1]));
    }
    Phrase phrase = phrases_.at(words[2]);
    // The phrase was copied above, so the other part can now fall silent.
    if (words[1] == "takes") phrases_.erase(words[2]);
    for (Event& event : phrase.events) {
        if (event.kind != Kind::Pitch) continue;
        if (words.size() == 4) event.note.pitch += line.toInt(words[3]);
        if (words[1] == "under") event.kind = Kind::UnderPitch;
    }
    return phrase;
}

void Section::readHits(const SourceLine& line, std::string_view word, Phrase& phrase) {
    for (const char hit : word) {
        const float strength = hit == 'X' ? 1.0F : hit == 'x' ? 0.7F : 0.35F;
        if (hit != '.') phrase.events.push_back({Kind::Pitch, {.step = phrase.steps, .strength = strength}, line});
        ++phrase.steps;
    }
}

void Section::readNote(const SourceLine& line, std::string_view word, Phrase& phrase) {
    const auto halves = splitAt(word, ':');
    const std::string& name = halves[0];
    // The length sticks: in "c4:2 d4" both notes last two steps. Rests and ties use and change it
    // too.
    if (halves.size() > 1) phrase.noteSteps = line.toInt(word.substr(name.size() + 1));
    if (phrase.noteSteps < 1) line.fail("a note lasts at least one step");
    Event event{.note = {.step = phrase.steps, .steps = phrase.noteSteps, .strength = accentAt(phrase.steps)},
                .line = line};
    phrase.steps += phrase.noteSteps;
    if (name == "r") return;
    if (name == "-") {
        Note* last = phrase.events.empty() ? nullptr : &phrase.events.back().note;
        // The last event must end exactly where the tie starts, so a tie after a rest fails. Ties
        // add up: a note of 4 steps followed by "-:2" lasts 6.
        if (last == nullptr || last->step + last->steps != event.note.step) line.fail("a tie must follow a note");
        last->steps += phrase.noteSteps;
        return;
    }
    if (name == "*") {
        event.kind = Kind::WholeChord;
    } else if (std::isdigit(static_cast<unsigned char>(name[0])) != 0) {
        event.kind = Kind::ChordTone;
        // Holds the degree until pitchesOf meets the chord.
        event.note.pitch = line.toInt(name);
    } else {
        event.note.pitch = readPitch(line, name);
    }
    phrase.events.push_back(event);
}

std::vector<int> Section::pitchesOf(const Event& event, const Chord& chord, int lowest) {
    switch (event.kind) {
    case Kind::Pitch: break;
    case Kind::ChordTone: return {chord.tone(event.line, event.note.pitch, lowest)};
    case Kind::WholeChord: return chord.voicing(lowest);
    case Kind::UnderPitch: return {chord.toneUnder(event.note.pitch)};
    }
    return {event.note.pitch};
}

std::vector<Note> Section::notesOf(const Part& part) const {
    std::vector<Note> notes;
    const auto found = phrases_.find(part.name);
    if (found == phrases_.end()) return notes;
    const Phrase& phrase = found->second;
    // Each pass moves on, since a stored phrase has at least one full bar.
    for (int start = 0; start < steps(); start += phrase.steps) {
        for (const Event& event : phrase.events) {
            const int step = start + event.note.step;
            // Events are in order of their steps, so the rest lie past the end too. This also cuts
            // a phrase inherited from a longer section, and keeps the chord lookup below in range.
            if (step >= steps()) break;
            for (const int pitch : pitchesOf(event, chordAtStep_[step], part.lowest)) {
                notes.push_back({step, event.note.steps, pitch, event.note.strength});
            }
        }
    }
    return notes;
}

} // namespace dz::bake
