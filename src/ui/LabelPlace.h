#pragma once

#include "model/Language.h"
#include "ui/Font.h"

#include <string>
#include <vector>

namespace dz {

// The room that a screen gives a translated label: a screen declares its labels' places beside the code that draws
// them, and the start refuses a translation that would run out of one.
struct LabelPlace {
    std::string key; // in English
    Font font = Font::Px16;
    double width = 0;
    int lines = 1;
    // Where the font follows the language.
    Font (*fontIn)(Language) = nullptr;

    Font fontFor(Language language) const { return fontIn ? fontIn(language) : font; }
};

using LabelPlaces = std::vector<LabelPlace>;

} // namespace dz
