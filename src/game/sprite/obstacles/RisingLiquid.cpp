/*
 * Builds a tall body of acid or water and raises it a step at each update, drowning the hero and
 * other mortal sprites it meets. Its art is one surface band over four deep bands, both taken from
 * the flood table. The climb is slow until `repositionWater` sets a height to reach; until the
 * surface gets there, `speed` follows the gap to the hero.
 */
#include "game/sprite/obstacles/RisingLiquid.h"

#include "game/Level.h"
#include "game/sprite/Player.h"

namespace dz {
namespace {

struct Flood {
    double width;
    AtlasId atlas;
    const char* stem;
    EffectKind splash;
};

constexpr Flood kAcid{888, AtlasId::JunkyardSprites, "RisingAcid", EffectKind::AcidSplash};
constexpr Flood kWater{720, AtlasId::MineSprites, "RisingWater", EffectKind::WaterSplash};

constexpr double kHeight = 504;
constexpr double kSurfaceBandY = -240;
constexpr double kDeepBandYs[] = {-168, -48, 72, 192};
constexpr double kFlowTime = 1000;

// While it catches up, the further below the hero's feet the faster.
constexpr double kSteadySpeed = 0.5;
constexpr double kNearGap = 240;
constexpr double kNearSpeed = 1;
constexpr double kMiddleGap = 288;
constexpr double kMiddleSpeed = 3;
constexpr double kFarSpeed = 6;

} // namespace

RisingLiquid::RisingLiquid(Level& level, const ObjectRecord& object, FloodKind kind)
    : LiquidBody(level, "risingWater", object), stopRow_(properties.number("stopPosY")) {
    isNonSolidCollidable = isDeathRectangle = isRisingWater = alwaysUpdate = true;

    const Flood& flood = kind == FloodKind::Acid ? kAcid : kWater;
    const std::string stem = flood.stem;
    splash_ = flood.splash;
    Group& body = showGroup({.size = {flood.width, kHeight}});
    allowOutsideMap();
    addBand(body, {"top", atlas(flood.atlas).frames(stem, 1, 4), kFlowTime}, kSurfaceBandY);
    for (const double y : kDeepBandYs)
        addBand(body, {"bottom", atlas(flood.atlas).frames(stem + "Bottom", 1, 4), kFlowTime}, y);
    // The box starts below the drawn surface and loses the same amount in height, so its lower
    // edge stays at `kHeight`.
    setBoundingBox({0, kSafeDepth, flood.width, kHeight - kSafeDepth});
}

void RisingLiquid::update() {
    const double top = levelRect().top();
    // Cleared before `speed` is asked, so the steady pace returns in the very update that finds
    // the target reached.
    if (catchUpY_ && top <= *catchUpY_) catchUpY_.reset();
    if (stopRow_ && top <= *stopRow_ * kTileSize) return switchOff(Hook::Update);
    level.moveSprite(*this, {levelPosX(), levelPosY() - speed()});
}

double RisingLiquid::speed() const {
    if (!catchUpY_) return kSteadySpeed;
    // Positive while the surface is below his feet. With the surface at 1000 and his feet at 740
    // the gap is 260, which gives 3; at 700 it is 300, which gives 6.
    const double gap = levelRect().top() - hero().levelRect().bottom();
    if (gap < kNearGap) return kNearSpeed;
    return gap < kMiddleGap ? kMiddleSpeed : kFarSpeed;
}

void RisingLiquid::onCollision(Player& hero, const Contact& /*contact*/) {
    onVictim(hero);
}

void RisingLiquid::onVictim(Sprite& victim) {
    if (victim.has(Hook::OnDeath) && !victim.isItem) drown(victim, *this, splash_);
}

} // namespace dz
