/*
 * Shows a cloth that switches between waving and hanging still. Each switch plays the other
 * sequence and sets a timer of random length for the next one, so the first call keeps the rest
 * going. The tube builds its own picture around the same cloth and joins in that cycle.
 */
#include "game/sprite/misc/Flag.h"

#include "app/App.h"
#include "platform/time/Random.h"

namespace dz {
namespace {

constexpr Size kFlagSize{24, 24};
constexpr Rect kFlagBox{4, 7, 16, 12};
constexpr Size kTubeSize{80, 96};
constexpr Rect kTubeBox{8, 40, 68, 56};
constexpr Vec2 kFlagOnTube{3, -36};

} // namespace

Flag::Flag(Level& level, std::string typeName, const ObjectRecord& object)
    : Sprite(level, std::move(typeName), object) {
    isBoxEnabled = false;
}

Flag::Flag(Level& level, const ObjectRecord& object) : Flag(level, "flag", object) {
    // Built from the corner, whatever the object's size: an object at (100, 50) puts the centre at
    // (112, 62).
    const Vec2 centre{object.x + kFlagSize.width / 2, object.y + kFlagSize.height / 2};
    showAnimation(clothSequences(), {.size = kFlagSize, .centre = centre});
    setBoundingBox(kFlagBox);
    onFlagTimer();
}

Sequences Flag::clothSequences() const {
    const Atlas& sheet = atlas(AtlasId::MiscSheet);
    return {{"animate", sheet.frames("FlagAnimation", 1, 9), 900}, {"stopped", sheet.frames("FlagAnimation", {4})}};
}

void Flag::onFlagTimer() {
    play(sequence() == "stopped" ? "animate" : "stopped");
    waveTimer_ = after(app().random().between(2, 3) * 1000, [this] { onFlagTimer(); });
}

// Goes through the protected constructor, which shows nothing, as the public one would put up a
// bare flag.
Tube::Tube(Level& level, const ObjectRecord& object) : Flag(level, "tube", object) {
    const bool opensLeft = properties.integer("directionX", -1) == -1;
    Group& group = showGroup({.size = kTubeSize, .layer = layerOf(MapLayer::Items)});
    group.add<Image>(atlas(AtlasId::MiscSheet).frame(opensLeft ? "TubeAnimation01" : "TubeAnimationRight01"));
    auto& cloth = group.add<AnimatedImage>(clothSequences());
    cloth.setPosition({opensLeft ? -kFlagOnTube.x : kFlagOnTube.x, kFlagOnTube.y});
    // Must come before the timer call, whose sequence changes are meant for the cloth inside the
    // group.
    useAnimation(cloth);
    setBoundingBox(kTubeBox);
    onFlagTimer();
}

} // namespace dz
