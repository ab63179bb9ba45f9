/*
 * Builds a score from its lines in one pass, so order matters: a part must be declared before a
 * section gives it notes, and a section must be written before it is played. Notes and chords go
 * to the section opened last, and stay there until a "play" line copies them into the parts, one
 * section after another. The finished score holds only parts with absolute steps and knows nothing
 * of sections.
 */
#include "score/ScoreReader.h"

#include "score/Section.h"
#include "score/Setting.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace dz::bake {
namespace {

using Words = std::span<const std::string>;

// Applies one setting from the end of a "part" or "effect" line.
void setUp(Part& part, const Setting& setting) {
    if (setting.name == "level") {
        part.level = setting.number(-40, 12);
    } else if (setting.name == "pan") {
        part.pan = setting.number(-1, 1);
    } else if (setting.name == "echo") {
        part.echo = setting.number(0, 1);
    } else if (setting.name == "reverb") {
        part.reverb = setting.number(0, 1);
    } else if (setting.name == "gate") {
        // Above 1, a note is held past its written end and overlaps what follows.
        part.gate = setting.number(0.05, 2);
    } else if (setting.name == "lowest") {
        part.lowest = readPitch(setting.line, setting.value);
    } else {
        setting.failAsUnknown();
    }
}

// Builds a score line by line.
class ScoreReader {
public:
    explicit ScoreReader(const Patches& instruments) : instruments_(instruments) {}

    // The order of the tests settles clashes of names: keywords win over parts, parts over waves,
    // and waves over settings. A part named "play" could be declared, but its lines would be read
    // as an order.
    void read(const SourceLine& line) {
        const auto words = line.words();
        if (words.empty()) return;
        const std::string& keyword = words[0];
        // A view into `words`, valid only during this call.
        const Words rest = Words(words).subspan(1);
        if (keyword == "part") return readPart(line, rest);
        // An effect is a nameless part with a single note at step 0 on middle C. Its patch starts
        // empty and is filled by the layer lines under it.
        if (keyword == "effect") return addPart(line, {.notes = {Note{}}}, rest);
        if (keyword == "section") return readSection(line, rest);
        if (keyword == "play") return readOrder(line, rest);
        if (keyword == "chords") return currentSection(line).readChords(line);
        if (hasPart(keyword)) return currentSection(line).readPart(line);
        if (const auto layer = readLayer(line)) return addLayer(line, *layer);
        // What is left must be a setting of the whole score, written as two words without an
        // equals sign, such as "tempo 120".
        if (rest.size() != 1) line.fail(fmt::format("unknown part or keyword \"{}\"", keyword));
        readSetting({line, keyword, rest[0]});
    }

    // Call once all lines are read, since a part gets its notes only from "play" lines and an
    // effect its layers from later lines. A part that no played section uses fails here, on the
    // line that declared it.
    Score finish() {
        for (std::size_t i = 0; i < score_.parts.size(); ++i) {
            const Part& part = score_.parts[i];
            if (part.patch.empty() || part.notes.empty()) partLines_[i].fail("this never sounds");
        }
        return score_;
    }

private:
    void readSetting(const Setting& setting) {
        if (setting.name == "tempo") {
            score_.tempo = setting.number(30, 600);
        } else if (setting.name == "beats") {
            // Affects only sections begun afterwards, as each takes its bar length when it is
            // made. A fraction is dropped: 3.5 beats give 3 * 4 = 12 steps.
            stepsPerBar_ = kStepsPerBeat * static_cast<int>(setting.number(1, 16));
        } else if (setting.name == "swing") {
            score_.swing = setting.number(0, 0.5);
        } else if (setting.name == "room") {
            score_.roomSeconds = setting.number(0.1, 10);
        } else if (setting.name == "loudness") {
            score_.loudness = setting.number(-50, -6);
        } else {
            setting.failAsUnknown();
        }
    }

    void readPart(const SourceLine& line, Words words) {
        if (words.size() < 2) line.fail("expected \"part <name> <instrument>\"");
        if (hasPart(words[0])) line.fail(fmt::format("there is already a part \"{}\"", words[0]));
        if (!instruments_.contains(words[1])) line.fail(fmt::format("unknown instrument \"{}\"", words[1]));
        // The part gets its own copy of the patch, so layers added to it later do not change the
        // instrument for other parts.
        addPart(line, {.name = words[0], .patch = instruments_.at(words[1])}, words.subspan(2));
    }

    void addPart(const SourceLine& line, Part part, Words settings) {
        for (const std::string& word : settings)
            setUp(part, Setting::of(line, word));
        score_.parts.push_back(std::move(part));
        // Kept in step with the parts, so that finish() can find a part's line by its index.
        partLines_.push_back(line);
    }

    void addLayer(const SourceLine& line, const Layer& layer) {
        if (score_.parts.empty()) line.fail("a layer belongs under \"effect\"");
        // Goes to the part declared last, whichever line that was.
        score_.parts.back().patch.push_back(layer);
    }

    // A variation is a copy of the other section as it stands now, and keeps that section's bar
    // length even if "beats" has changed since.
    void readSection(const SourceLine& line, Words words) {
        const bool isVariation = words.size() == 3 && words[1] == "from";
        if (words.size() != 1 && !isVariation) line.fail("expected \"section <name> [from <section>]\"");
        const auto [place, isNew] =
            sections_.emplace(words[0], isVariation ? section(line, words[2]).variation() : Section(stepsPerBar_));
        if (!isNew) line.fail(fmt::format("there is already a section \"{}\"", words[0]));
        // Stays valid as sections are added, because a std::map does not move its elements.
        current_ = &place->second;
    }

    // Notes are copied as the sections stand at this line, so anything written into a section
    // later is heard only where it is played again. Names may repeat: a section of 64 steps played
    // twice puts its second notes from step 64 on.
    void readOrder(const SourceLine& line, Words names) {
        for (const std::string& name : names) {
            const Section& played = section(line, name);
            for (Part& part : score_.parts) {
                for (Note note : played.notesOf(part)) {
                    note.step += score_.steps;
                    part.notes.push_back(note);
                }
            }
            // Moved on only after all parts are done, so that they share one starting step.
            score_.steps += played.steps();
        }
    }

    const Section& section(const SourceLine& line, const std::string& name) const {
        if (!sections_.contains(name)) line.fail(fmt::format("unknown section \"{}\"", name));
        return sections_.at(name);
    }

    Section& currentSection(const SourceLine& line) const {
        if (current_ == nullptr) line.fail("chords and notes belong in a section");
        return *current_;
    }

    bool hasPart(const std::string& name) const {
        return std::any_of(score_.parts.begin(), score_.parts.end(),
                           [&](const Part& part) { return part.name == name; });
    }

    // Held by reference, so the instruments must outlive the reader.
    const Patches& instruments_;
    Score score_;
    std::vector<SourceLine> partLines_;
    // Four beats to a bar until a "beats" line says otherwise.
    int stepsPerBar_ = 4 * kStepsPerBeat;
    std::map<std::string, Section> sections_;
    Section* current_ = nullptr;
};

} // namespace

Score readScore(const std::vector<SourceLine>& lines, const Patches& instruments) {
    ScoreReader reader(instruments);
    for (const SourceLine& line : lines)
        reader.read(line);
    return reader.finish();
}

} // namespace dz::bake
