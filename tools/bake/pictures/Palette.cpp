/*
 * Keeps ramps in a list and names as indices into it. A pixel carries its ramp's index and its
 * tone, so it can be relit later without knowing the name.
 */
#include "pictures/Palette.h"

#include <algorithm>
#include <stdexcept>

namespace dz::bake {

Pixel hexColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        throw std::runtime_error("expected a colour like #a84a2c, found \"" + text + '"');
    }
    const auto rgb = std::stoul(text.substr(1), nullptr, 16);
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
}

void Palette::define(const std::string& name, const std::vector<Pixel>& colours) {
    // A name defined again points to a new ramp, while pixels of the old one keep a valid index.
    names_[name] = std::uint16_t(ramps_.size());
    ramps_.push_back(colours);
}

Pixel Palette::find(const std::string& name) {
    if (!names_.contains(name)) {
        if (!name.starts_with('#')) throw std::runtime_error("unknown ramp \"" + name + '"');
        // A literal colour becomes a ramp of one tone, so every shift of it clamps to that same
        // colour.
        define(name, {hexColour(name)});
    }
    return withTone({.alpha = 255, .ramp = names_.at(name)}, kBase);
}

Pixel Palette::withTone(Pixel pixel, int tone) const {
    if (!pixel) return pixel;
    tone = std::clamp(tone, 0, toneCount(pixel) - 1);
    const Pixel colour = ramps_[pixel.ramp][tone];
    return {colour.red, colour.green, colour.blue, pixel.alpha, pixel.ramp, std::int16_t(tone)};
}

} // namespace dz::bake
