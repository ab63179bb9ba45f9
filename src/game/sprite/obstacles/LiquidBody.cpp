/*
 * Lays animated strips across a liquid and keeps pointers to them, so that a pause or its end
 * reaches each band. A separate function kills a victim with a splash.
 */
#include "game/sprite/obstacles/LiquidBody.h"

#include "game/Level.h"
#include "game/sprite/obstacles/AnimatedStrip.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double kSplashRise = 6;

} // namespace

void LiquidBody::addBand(Group& body, Sequence sequence, double y) {
    // A missing frame is blank and may have no size.
    const double pieceWidth = std::max(sequence.frames.front().size.width, kTileSize);
    // Rounding up leaves no gap at the side: a width of 100 in pieces of 48 takes 3.
    const int pieces = static_cast<int>(std::ceil(levelWidth() / pieceWidth));
    auto& band = body.add<AnimatedStrip>(Sequences{std::move(sequence)}, pieces, Vec2{pieceWidth, 0});
    band.y = y;
    band.play();
    bands_.push_back(&band);
}

void LiquidBody::onPause() {
    for (AnimatedStrip* band : bands_)
        band->pause();
}

void LiquidBody::onUnpause() {
    for (AnimatedStrip* band : bands_)
        band->play();
}

void drown(Sprite& victim, const Sprite& liquid, EffectKind splash) {
    // The splash sits at the surface, however deep the victim is.
    victim.level.spawn<Effect>(splash, Vec2{victim.levelPosX(), liquid.levelRect().top() - kSplashRise});
    victim.isGrounded = false;
    victim.onDeath();
}

} // namespace dz
