#pragma once

#include "common/SourceFile.h"
#include "synth/Patch.h"

namespace dz::bake {

// The pieces of the text between separators, empty ones included.
std::vector<std::string> splitAt(std::string_view text, char separator);

// A named value in a source, whose mistakes are blamed on its line.
struct Setting {
    const SourceLine& line;
    std::string name;
    std::string value;

    // From a word of the form name=value.
    static Setting of(const SourceLine& line, std::string_view word);

    double number(double least, double most) const;
    // Numbers between commas, of which those after the second may be left out and are then 0.
    std::vector<double> numbers(std::size_t count) const;
    // A curve is written "200>800@0.1>400@0.3": the first value, then each value reached and when.
    Curve curve() const;
    [[noreturn]] void failAsUnknown() const;
};

} // namespace dz::bake
