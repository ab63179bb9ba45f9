#pragma once

#include "model/Language.h"
#include "platform/files/JsonFile.h"
#include "ui/Font.h"

#include <string>
#include <string_view>
#include <vector>

namespace dz {

// The room that a screen gives a translated label: a screen declares its labels' places beside the code that draws
// them, and the start refuses a translation that would run out of one.
struct LabelPlace {
    std::string key; // in English
    // Where the text is written when it is not among the translations, as a world's name: the file and the setting.
    std::string_view file;
    JsonPath setting;
    // A name of the settings that the translations give in every language too, as a language's own name.
    bool isTranslated = false;
    Font font = Font::Px16;
    double width = 0;
    int lines = 1;
    // Where the font, or the width, follows the language.
    Font (*fontIn)(Language) = nullptr;
    double (*widthIn)(Language) = nullptr;

    Font fontFor(Language language) const { return fontIn ? fontIn(language) : font; }
    double widthFor(Language language) const { return widthIn ? widthIn(language) : width; }
};

using LabelPlaces = std::vector<LabelPlace>;

} // namespace dz
