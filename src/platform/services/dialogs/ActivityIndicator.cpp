/*
 * Draws eight lamps on a dark disc and moves their light on by one lamp every 100 ms, a full turn
 * in 800 ms. The constructor places the lamps once; after that `advance` changes nothing but their
 * alpha.
 */
#include "platform/services/dialogs/ActivityIndicator.h"

#include "platform/display/Image.h"
#include "platform/display/Textures.h"
#include "platform/services/dialogs/Canvas.h"

#include <cmath>
#include <numbers>

namespace dz {
namespace {

constexpr double kDimming = 0.5;
constexpr std::size_t kLampCount = 8;
constexpr int kLampSize = 8;
constexpr int kDiscSize = 64;
constexpr double kRingRadius = 17;
constexpr double kStepMilliseconds = 100;

ImageFrame roundedSquare(int size, int corner, Canvas::Ink ink) {
    Canvas canvas(size, size);
    canvas.fillRounded({0, 0, size, size}, corner, ink);
    return frameOf(canvas.bitmap());
}

} // namespace

ActivityIndicator::ActivityIndicator(Runtime& runtime) : Dialog(runtime, kDimming) {
    add<Image>(roundedSquare(kDiscSize, 4, 0xE015101F));
    const ImageFrame lamp = roundedSquare(kLampSize, 2, 0xFFFFE08A);
    for (std::size_t i = 0; i < kLampCount; ++i) {
        // Lamp 0 sits at (0, -17) and lamp 1 at (12, -12), rounded to whole pixels.
        const double angle = 2 * std::numbers::pi * static_cast<double>(i) / kLampCount;
        lamps_.push_back(&add<Image>(lamp));
        lamps_.back()->setPosition(
            {std::round(kRingRadius * std::sin(angle)), -std::round(kRingRadius * std::cos(angle))});
    }
    // Sets the first pattern at once, since the timer's first step comes later.
    advance();
    every(kStepMilliseconds, [this] { advance(); });
}

// With `brightest_` at 1, lamp 1 gets alpha 1, lamp 0 gets 7/8 and so on back to lamp 2 with 1/8,
// which is the next to light up.
void ActivityIndicator::advance() {
    ++brightest_;
    for (std::size_t i = 1; i <= kLampCount; ++i)
        lamps_[(brightest_ + i) % kLampCount]->setAlpha(static_cast<double>(i) / kLampCount);
}

} // namespace dz
