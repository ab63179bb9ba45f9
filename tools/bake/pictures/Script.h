#pragma once

#include "common/SourceFile.h"

namespace dz::bake {

// One command of an art source, with everything up to its `end` if it opens a block.
struct Statement {
    SourceLine line;
    std::string command;
    std::vector<std::string> words;
    std::vector<Statement> body;
    std::vector<Statement> otherwise;
    std::vector<SourceLine> rows; // of a grid
};

std::vector<Statement> parseScript(const std::vector<SourceLine>& lines);

// Splits at every separator that stands outside brackets and quotes, leaving out empty pieces.
std::vector<std::string> splitOutsideBrackets(std::string_view text, char separator);

} // namespace dz::bake
