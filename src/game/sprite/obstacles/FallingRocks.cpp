/*
 * Turns rows of text into falling drops: a repeating timer takes the next row of the chosen
 * pattern and spawns a FallingDrop for each 'o' that fits in the strip. After the eighth row the
 * pattern begins again. The drops then move on their own as projectiles, and leave an effect where
 * they break or hide once they are below the map.
 */
#include "game/sprite/obstacles/FallingRocks.h"

#include "game/Level.h"
#include "game/sprite/effects/Effect.h"
#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"

#include <array>

namespace dz {

// The rows are held by reference, so they must outlive the pattern; the ones used here are
// constants at namespace scope.
struct RockPattern {
    // One letter for each column.
    using Rows = std::array<std::string_view, 8>;

    int number;
    const Rows& rows;
    double interval;
    DropKind drop = DropKind::Rock;
};

namespace {

// clang-format off
constexpr RockPattern::Rows kScatter{
    ".....o.....o....",
    "...o............",
    ".......o.....o..",
    "..o.......o.....",
    "......o.........",
    ".o.........o....",
    "....o...........",
    "o........o....o.",
};
// The same as kScatter but for the sixth row, which loses its second rock.
constexpr RockPattern::Rows kLighterScatter{
    kScatter[0], kScatter[1], kScatter[2], kScatter[3], kScatter[4],
    ".o..............",
    kScatter[6], kScatter[7],
};
// clang-format on
constexpr RockPattern::Rows kCurtainFirst{"ooo", "ooo", "ooo", "ooo", "...", "...", "...", "..."};
// The reverse of kCurtainFirst. Two strips with these patterns, started together, take turns: four
// rows fall from one, then four from the other.
constexpr RockPattern::Rows kCurtainLast{"...", "...", "...", "...", "ooo", "ooo", "ooo", "ooo"};

constexpr RockPattern kPatterns[] = {
    {1, kScatter, 700}, {2, kLighterScatter, 700}, {6, kCurtainFirst, 500},
    {7, kScatter, 700}, {8, kCurtainLast, 500},    {9, kScatter, 700, DropKind::Acid},
};

constexpr double kColumnSpacing = 36;
// Also limits how far a pattern reaches. A curtain is 3 columns and a gap, so its last drop is at
// (10 * 4 + 3) * 36 = 1548 from the left edge, however wide the strip.
constexpr std::size_t kMostCopies = 11;

constexpr Size kDropSize{48, 48};
// Both boxes lie within the 48 by 48 picture. The rock's is centred; the acid's is centred across
// but sits lower, from 19 to 40.
constexpr Rect kRockBox{12, 12, 24, 24};
constexpr Rect kAcidBox{16, 19, 16, 21};
constexpr Vec2 kBreakOffset{0, 16};

// The numbers have gaps: 3, for instance, gives null.
const RockPattern* patternNumbered(double number) {
    for (const RockPattern& pattern : kPatterns) {
        if (pattern.number == number) return &pattern;
    }
    return nullptr;
}

} // namespace

FallingRocks::FallingRocks(Level& level, const ObjectRecord& object)
    : Sprite(level, "fallingRocks", object), pattern_(patternNumbered(properties.number("pattern", 1))) {
    isBoxEnabled = false;
    alwaysUpdate = true;
    // With no pattern the timer is not started, which keeps dropFallingRocks() from using a null
    // pattern_.
    if (pattern_ != nullptr) release_.startRepeating(pattern_->interval, [this] { dropFallingRocks(); });
}

void FallingRocks::update() {
    // Stopping freezes the timer and leaves row_ alone, so a later start goes on in the middle of
    // the pattern.
    if (isStarted_) release_.update();
}

// The pattern repeats across the strip, with an empty column before each copy.
void FallingRocks::dropFallingRocks() {
    const std::string_view row = pattern_->rows[row_];
    const Rect strip = levelRect();
    for (std::size_t copy = 0; copy < kMostCopies; ++copy) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            // For a row of 16, copy 0 covers 36 to 576, the column at 612 stays empty, and copy 1
            // begins at (17 + 0 + 1) * 36 = 648.
            const double x = strip.left() + static_cast<double>(copy * (row.size() + 1) + column + 1) * kColumnSpacing;
            if (row[column] == 'o' && x < strip.right())
                level.spawn<FallingDrop>(objectAt({x, strip.top()}, kDropSize, object.layer), pattern_->drop);
        }
    }
    row_ = (row_ + 1) % pattern_->rows.size();
}

FallingDrop::FallingDrop(Level& level, const ObjectRecord& object, DropKind kind)
    : Projectile(level, {.centre = object.centre(),
                         .size = kDropSize,
                         .layer = object.layer,
                         .velocity = {0, 0},
                         .hasGravity = true,
                         .gravity = 0.1,
                         .maxVelY = 1.5,
                         .hideFarOffScreen = false,
                         .isDestroyedByGround = true}),
      kind_(kind) {
    if (kind == DropKind::Rock) {
        const auto frames =
            atlas(AtlasId::MiscSheet)
                .frames({"FallingRock01", "FallingRockSpin02", "FallingRockSpin03", "FallingRockSpin04"});
        showShot({{"fall", frames, 600}}).play();
    } else {
        showShot({{"fall", {atlas(AtlasId::ObstaclesSheet).frame("AcidDrop01")}}});
    }
    setBoundingBox(kind == DropKind::Rock ? kRockBox : kAcidBox);
    allowOutsideMap();
    onShoot();
}

void FallingDrop::projectileUpdate() {
    // Drops may leave the map, so one that has met nothing is hidden here once its top is below
    // the last row.
    if (levelRect().top() > level.ostrel.getMap()->height * kTileSize) hide();
}

void FallingDrop::deathAnimation() {
    playSound(Sound::Drop);
    if (kind_ == DropKind::Rock) {
        level.spawn<FallingRockBreak>(levelPos() + kBreakOffset);
    } else {
        level.spawn<Effect>(EffectKind::AcidSplash, levelPos() + kBreakOffset);
    }
}

} // namespace dz
