#pragma once

#include "pictures/Canvas.h"

#include <map>
#include <string>

namespace dz::bake {

// The tones of a five-colour ramp.
enum Tone { kOutline, kShadow, kBase, kLight, kHighlight };

// Named ramps of colours, each running from dark to light.
class Palette {
public:
    void define(const std::string& name, const std::vector<Pixel>& colours);
    // A ramp's base tone, or the colour "#rrggbb".
    Pixel find(const std::string& name);
    // The pixel in another tone of its ramp; tones beyond either end give that end.
    Pixel withTone(Pixel pixel, int tone) const;
    Pixel shifted(Pixel pixel, int steps) const { return steps == 0 ? pixel : withTone(pixel, pixel.tone + steps); }
    int toneCount(Pixel pixel) const { return int(ramps_[pixel.ramp].size()); }

private:
    std::vector<std::vector<Pixel>> ramps_;
    std::map<std::string, std::uint16_t> names_;
};

// The colour "#rrggbb", in no ramp.
Pixel hexColour(const std::string& text);

} // namespace dz::bake
