/*
 * Builds a short animation from the look of its kind and destroys the sprite when the animation
 * ends. Kinds that ignore the pause are played by an image inside a group, with its events
 * connected by hand; the others go through showAnimation. Smoke alone is varied by a hash of its
 * place and time. Hit adds following a target, and FallingRockBreak replaces the ending with a
 * fade of its own.
 */
#include "game/sprite/effects/Effect.h"

#include "game/Level.h"
#include "platform/Runtime.h"

#include <cmath>
#include <cstdint>

namespace dz {
namespace {

struct Look {
    const char* type;
    AtlasId atlas;
    const char* stem;
    std::vector<int> frames;
    double time;
    Size size{48, 48};
};

Look lookOf(EffectKind kind) {
    using enum EffectKind;
    using enum AtlasId;
    switch (kind) {
    case AcidSplash: return {"acidSplash", ObstaclesSheet, "SlimeSplash", {1, 2, 3, 4, 5}, 600};
    case WaterSplash: return {"waterSplash", ObstaclesSheet, "WaterSplash", {1, 2, 3, 4, 5}, 600};
    case LavaSplash: return {"waterSplash", MiscSheet, "LavaSplash", {1, 2, 3, 4}, 600};
    case SmallExplosion: return {"smallExplosion", EnemiesSheet, "DropBotBombExplosion", {2, 2, 3, 3}, 450};
    case Smoke: return {"smoke", MiscSheet, "Smoke", {1, 2, 3, 3, 3, 4, 5, 5}, 750, {24, 24}};
    case BigSmoke: return {"bigSmoke", MiscSheet, "BigSmoke", {1, 2, 3, 4, 4, 5, 5}, 1000, {36, 36}};
    case BigSmokeFast: return {"bigSmoke", MiscSheet, "BigSmoke", {1, 2, 3, 4, 4, 5, 5}, 500, {36, 36}};
    case SteamSplashLeft: return {"smoke", DuzizozaSheetTwo, "SteamBlastImpactLeft", {1, 2, 3}, 300};
    case SteamSplashRight: return {"smoke", DuzizozaSheetTwo, "SteamBlastImpactRight", {1, 2, 3}, 300};
    case Hit: return {"hit", MiscSheet, "HitEffect", {1, 2, 3, 4, 5, 5}, 350, {36, 24}};
    case ItemEffect: return {"itemEffect", MiscSheet, "ItemEffect", {1, 2, 3, 4}, 600, {24, 24}};
    // Leaves the switch for the return below. With no default case, a new kind that is not listed
    // would get the look of the rock too.
    case FallingRockBreak: break;
    }
    return {"smallExplosion", MiscSheet, "FallingRock", {1, 2, 3, 4}, 250};
}

// These drift on through a pause.
bool ignoresPause(EffectKind kind) {
    return kind == EffectKind::Smoke || kind == EffectKind::SteamSplashLeft || kind == EffectKind::SteamSplashRight;
}

// Smoke rises from every cell of a crumbling wall at once, and again and again from a dying boss. Each puff begins a
// little further into its billow, swells a little faster or slower, sits a little off its cell and may be turned the
// other way round, all chosen by its place and its moment, so that the cloud neither lines up into a grid nor repeats.
struct Billow {
    int firstFrame = 1;
    double pace = 1;
    Vec2 offset;
    double xScale = 1;
};

constexpr std::uint32_t kBillowPhases = 4;
constexpr double kBillowPaces[] = {0.85, 1, 1.15};
constexpr std::uint32_t kBillowReach = 4;

Billow billowAt(Vec2 centre, double now) {
    // Unsigned arithmetic wraps, so large products and negative coordinates are well defined. The
    // same rounded place and moment give the same puff.
    auto h = static_cast<std::uint32_t>(std::lround(centre.x)) * 73856093U ^
             static_cast<std::uint32_t>(std::lround(centre.y)) * 19349663U ^
             static_cast<std::uint32_t>(std::llround(now)) * 83492791U;
    // Multiplying carries differences only towards the higher bits. The shifts bring them back
    // down to the low bits, which the choices below depend on.
    h ^= h >> 13;
    h *= 0x5bd1e995U;
    h ^= h >> 15;
    const auto shift = [](std::uint32_t bits) {
        // Gives whole steps from -4 to 4: the remainder by 9 runs from 0 to 8, less 4. Both sides
        // become double first, as an unsigned subtraction would wrap below zero.
        return static_cast<double>(bits % (2 * kBillowReach + 1)) - static_cast<double>(kBillowReach);
    };
    // Different bits of h feed each choice. An h of 6 gives frame 3, the middle pace of 1, an
    // offset of -4 both ways and no turning. The first frame is at most 4, within the eight that
    // Smoke has.
    return {.firstFrame = static_cast<int>(1 + h % kBillowPhases),
            .pace = kBillowPaces[(h >> 2) % std::size(kBillowPaces)],
            .offset = {shift(h >> 8), shift(h >> 16)},
            .xScale = (h >> 24) % 2 == 0 ? 1.0 : -1.0};
}

constexpr double kSparkRise = 6;
constexpr double kRockSinkSpeed = 2;
constexpr double kRockFadeDepth = 8;
constexpr double kRockFadeSpeed = 0.03;

} // namespace

Effect::Effect(Level& level, EffectKind kind, Vec2 centre, std::optional<int> layer)
    : Sprite(level, lookOf(kind).type, {}) {
    isBoxEnabled = false;
    dontPauseOffscreen = true;

    const Look look = lookOf(kind);
    Sequences sequences{{"animate", {}, look.time, kOnce}};
    // Frames are fetched one by one because a look may repeat a number to hold a picture: {2, 2,
    // 3, 3} shows two pictures for two steps each.
    for (const int number : look.frames)
        sequences.front().frames.push_back(atlas(look.atlas).frames(look.stem, {number}).front());

    // The default Billow changes nothing, so the steam splashes can share the group path below and
    // still start at frame 1, at normal pace and in place.
    const Billow billow = kind == EffectKind::Smoke ? billowAt(centre, runtime().now()) : Billow{};
    const Placement placement{
        .size = look.size, .centre = centre + billow.offset, .layer = layer.value_or(layerOf(MapLayer::Items))};
    if (ignoresPause(kind)) {
        auto& body = showGroup(placement).add<AnimatedImage>(std::move(sequences));
        body.animated.connect(scope(), [this](const AnimationEvent& event) { onAnimation(event); });
        // Set before play, so the puff is never seen at the wrong frame, pace or facing.
        body.setFrame(billow.firstFrame);
        body.setTimeScale(billow.pace);
        body.xScale = billow.xScale;
        body.play();
    } else {
        showAnimation(std::move(sequences), placement).play();
    }
}

void Effect::onAnimation(const AnimationEvent& event) {
    if (event.phase == AnimationPhase::Ended) destroy();
}

Hit::Hit(Level& level, Sprite& target)
    : Effect(level, EffectKind::Hit, {target.levelPosX(), target.box().top() - kSparkRise}), target_(target) {
    alwaysUpdate = true;
}

void Hit::update() {
    // Once the target is gone the spark stays where it was last placed and plays to its end.
    if (target_) placeAt(target_->getHitPosition());
}

FallingRockBreak::FallingRockBreak(Level& level, Vec2 centre)
    : Effect(level, EffectKind::FallingRockBreak, centre), startY_(centre.y) {
    isBoxEnabled = true;
}

// At a dt of 1 the pieces sink 8 in four updates, then fade over about 34 more. The class ignores
// the end of its animation, which would otherwise destroy them before the fade is done, so removal
// rests on alpha reaching 0 here.
void FallingRockBreak::update() {
    if (levelPosY() > startY_ + kRockFadeDepth) view().setAlpha(view().alpha() - kRockFadeSpeed * dt());
    if (view().alpha() > 0) {
        level.moveSprite(*this, {levelPosX(), levelPosY() + kRockSinkSpeed * dt()});
        return;
    }
    switchOff(Hook::Update);
    removeSoon();
}

} // namespace dz
