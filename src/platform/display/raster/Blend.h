#pragma once

#include "platform/display/raster/Pixel.h"

#include <bit>
#include <cstring>

// Pixel arithmetic, four pixels at a time. The compiler's vector types become the machine's own instructions, and being
// integer arithmetic they give the same picture everywhere.
namespace dz::raster {

using FourPixels = Pixel __attribute__((vector_size(16)));

namespace detail {

using EightChannels = std::uint16_t __attribute__((vector_size(16)));

inline EightChannels multiply(EightChannels a, EightChannels b) {
    const EightChannels product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

// Multiplies every channel by its factor, 255 standing for one.
inline FourPixels multiply(FourPixels pixels, FourPixels redAndBlue, FourPixels alphaAndGreen) {
    const auto channels = std::bit_cast<EightChannels>(pixels);
    return std::bit_cast<FourPixels>(multiply(channels & 255, std::bit_cast<EightChannels>(redAndBlue)) |
                                     multiply(channels >> 8, std::bit_cast<EightChannels>(alphaAndGreen)) << 8);
}

} // namespace detail

inline FourPixels tinted(FourPixels pixels, Pixel tint) {
    constexpr Pixel kEveryOtherChannel = 0x00FF00FFU;
    return detail::multiply(pixels, FourPixels{} + (tint & kEveryOtherChannel),
                            FourPixels{} + ((tint >> 8U) & kEveryOtherChannel));
}

inline FourPixels over(FourPixels front, FourPixels back) {
    FourPixels showing = ~front >> 24;
    showing |= showing << 16;
    return front + detail::multiply(back, showing, showing);
}

// Sets each target pixel to `combine(source, target)`.
template <class Combine>
void combineRow(Pixel* target, const Pixel* source, int count, Combine combine) {
    for (; count >= 4; count -= 4, target += 4, source += 4) {
        FourPixels front;
        FourPixels back;
        std::memcpy(&front, source, sizeof front);
        std::memcpy(&back, target, sizeof back);
        back = combine(front, back);
        std::memcpy(target, &back, sizeof back);
    }
    for (; count > 0; --count, ++target, ++source)
        *target = combine(FourPixels{*source}, FourPixels{*target})[0];
}

} // namespace dz::raster
