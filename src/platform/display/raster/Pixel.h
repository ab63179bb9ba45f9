#pragma once

#include <cstdint>

namespace dz::raster {

// 0xAARRGGBB with the colour already multiplied by the alpha, which makes blending one multiplication.
using Pixel = std::uint32_t;

inline constexpr Pixel kOpaqueBlack = 0xFF000000U;
inline constexpr Pixel kOpaqueWhite = 0xFFFFFFFFU;
inline constexpr unsigned kFull = 255;

constexpr unsigned alphaOf(Pixel pixel) {
    return pixel >> 24U;
}
constexpr unsigned redOf(Pixel pixel) {
    return (pixel >> 16U) & kFull;
}
constexpr unsigned greenOf(Pixel pixel) {
    return (pixel >> 8U) & kFull;
}
constexpr unsigned blueOf(Pixel pixel) {
    return pixel & kFull;
}
constexpr Pixel packPixel(unsigned alpha, unsigned red, unsigned green, unsigned blue) {
    return alpha << 24U | red << 16U | green << 8U | blue;
}

// From a fraction, which is clamped.
constexpr unsigned toChannel(double fraction) {
    if (fraction >= 1) return kFull;
    return fraction > 0 ? static_cast<unsigned>(fraction * kFull + 0.5) : 0;
}

// From a Bitmap's straight alpha.
constexpr Pixel premultiplied(std::uint32_t straight) {
    const unsigned alpha = alphaOf(straight);
    if (alpha == kFull) return straight;
    if (alpha == 0) return 0;
    const auto scaled = [alpha](unsigned part) { return (part * alpha + kFull / 2) / kFull; };
    return packPixel(alpha, scaled(redOf(straight)), scaled(greenOf(straight)), scaled(blueOf(straight)));
}

// Back to a Bitmap's straight alpha.
constexpr std::uint32_t straightened(Pixel pixel) {
    const unsigned alpha = alphaOf(pixel);
    if (alpha == kFull || alpha == 0) return pixel;
    const auto scaled = [alpha](unsigned part) { return (part * kFull + alpha / 2) / alpha; };
    return packPixel(alpha, scaled(redOf(pixel)), scaled(greenOf(pixel)), scaled(blueOf(pixel)));
}

} // namespace dz::raster
