/*
 * Maps the subType text of a map object to a function that spawns the matching sprite, through one
 * table searched from the top. buildObject does the building, while isKind and nearestKind read
 * the same table, so the loader can refuse an unknown name and suggest a known one. Kinds drawn in
 * pieces pass two more gates, which throw a Failure: checkReach looks at the object's place and
 * size before it is built, and countPieces adds its nodes to level.piecesMade afterwards. The hero
 * has no row and must be handled by the caller.
 */
#include "game/level/KindTable.h"

#include "game/Level.h"
#include "game/sprite/collectibles/Gear.h"
#include "game/sprite/collectibles/Heart.h"
#include "game/sprite/collectibles/ScrapMetal.h"
#include "game/sprite/collectibles/WaterDrop.h"
#include "game/sprite/enemies/AcidBot.h"
#include "game/sprite/enemies/AlarmBot.h"
#include "game/sprite/enemies/ClimbBot.h"
#include "game/sprite/enemies/DropBot.h"
#include "game/sprite/enemies/FlyBot.h"
#include "game/sprite/enemies/GrowBot.h"
#include "game/sprite/enemies/GuardBot.h"
#include "game/sprite/enemies/MagnetMan.h"
#include "game/sprite/enemies/PatrolBot.h"
#include "game/sprite/enemies/PatrolBotGunner.h"
#include "game/sprite/enemies/PatrolBotRunner.h"
#include "game/sprite/enemies/PickBot.h"
#include "game/sprite/enemies/PropellerBot.h"
#include "game/sprite/enemies/WheelBot.h"
#include "game/sprite/enemies/bosses/BodyguardBoss.h"
#include "game/sprite/enemies/bosses/JunkyardBoss.h"
#include "game/sprite/enemies/bosses/KidScientistBoss.h"
#include "game/sprite/misc/FinishLine.h"
#include "game/sprite/misc/Flag.h"
#include "game/sprite/misc/Props.h"
#include "game/sprite/misc/TreasureChest.h"
#include "game/sprite/misc/WoodenSign.h"
#include "game/sprite/npc/Bodyguard.h"
#include "game/sprite/npc/KidScientist.h"
#include "game/sprite/npc/StoryActors.h"
#include "game/sprite/obstacles/AcidBlob.h"
#include "game/sprite/obstacles/Blocks.h"
#include "game/sprite/obstacles/BreakableBox.h"
#include "game/sprite/obstacles/BreakableWall.h"
#include "game/sprite/obstacles/Button.h"
#include "game/sprite/obstacles/Cannon.h"
#include "game/sprite/obstacles/Carts.h"
#include "game/sprite/obstacles/Conveyor.h"
#include "game/sprite/obstacles/Crusher.h"
#include "game/sprite/obstacles/DrippingAcid.h"
#include "game/sprite/obstacles/FallingPlatform.h"
#include "game/sprite/obstacles/FallingRocks.h"
#include "game/sprite/obstacles/FireBarrel.h"
#include "game/sprite/obstacles/FlashLightsOnOff.h"
#include "game/sprite/obstacles/FloatingPlatform.h"
#include "game/sprite/obstacles/GrapplePlatform.h"
#include "game/sprite/obstacles/KillVolume.h"
#include "game/sprite/obstacles/Ladder.h"
#include "game/sprite/obstacles/Laser.h"
#include "game/sprite/obstacles/Magnet.h"
#include "game/sprite/obstacles/MeshMovingPlatform.h"
#include "game/sprite/obstacles/MovingPlatformSpawner.h"
#include "game/sprite/obstacles/Platform.h"
#include "game/sprite/obstacles/Retractable.h"
#include "game/sprite/obstacles/RisingLava.h"
#include "game/sprite/obstacles/RisingLiquid.h"
#include "game/sprite/obstacles/Rotating.h"
#include "game/sprite/obstacles/ShootingPit.h"
#include "game/sprite/obstacles/Spikes.h"
#include "game/sprite/obstacles/Springs.h"
#include "game/sprite/util/CameraChange.h"
#include "game/sprite/util/CollisionBox.h"
#include "game/sprite/util/Grapple.h"
#include "game/sprite/util/Groups.h"
#include "game/sprite/util/Markers.h"
#include "game/sprite/util/SceneExit.h"
#include "game/sprite/util/ScriptZones.h"
#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"
#include "platform/core/Failure.h"
#include "platform/core/Nearest.h"
#include "platform/display/Group.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace dz {
namespace {

// One row of the table. The names are views of string literals and the builders plain function
// pointers, so the table can be constexpr and needs no set-up at run time.
struct Kind {
    std::string_view subType;
    // Returns the spawned sprite, or null when the kind builds nothing, so a caller must test the
    // result before using it.
    Sprite* (*build)(Level& level, const ObjectRecord& object);
    // Drawn in pieces along its length, so that it costs as much as it is long.
    bool isDrawnInPieces = false;
};

constexpr bool kInPieces = true;

// Kinds that share a class pass what tells them apart: `make<Prop, PropKind::Desk>`.
template <class T, auto... Variant>
Sprite* make(Level& level, const ObjectRecord& object) {
    // Each set of Variant values yields a function of its own with the same signature, which is
    // what lets it stand in a row. For the desk row, the call spawns a Prop from the object and
    // PropKind::Desk. The result is the address of a reference, so it is not null.
    return &level.spawn<T>(object, Variant...);
}

// Gives a subType a row without a sprite. The row matters: with none, buildObject would fall
// through to its CollisionBox.
Sprite* nothing(Level& /*level*/, const ObjectRecord& /*object*/) {
    return nullptr;
}

// Names are compared exactly, capitals included, and buildObject takes the first match, so a
// second row of the same name would not be reached. A new row is at once known to isKind and
// nearestKind. Names may share a builder, as crusher and horizontalCrusher do. A kind whose
// picture grows with its length needs kInPieces, or neither its reach nor its pieces are checked.
constexpr Kind kKinds[] = {
    // The loader reads these three itself; the other two are reserved, and must not become walls.
    {"levelSettings", nothing},
    {"camera", nothing},
    {"startPosition", nothing},
    {"hand", nothing},
    {"bgBomb", nothing},

    // Map logic and goals.
    {"cameraChange", make<CameraChange>},
    {"sceneExit", make<SceneExit>},
    {"scriptExecutor", make<ScriptExecutor>},
    {"trigger", make<Trigger>},
    {"predictiveBox", make<PredictiveBox>},
    {"secretAreaSmoke", make<SecretAreaSmoke>},
    {"groupUpdater", make<GroupUpdater>},
    {"cannonGroupUpdater", make<CannonGroupUpdater>},
    {"groupButton", make<GroupButton>},
    {"grappleAnchor", make<GrappleAnchor>},
    {"grappleTrigger", make<GrappleTrigger>},
    {"finishLine", make<FinishLine>},
    {"tube", make<Tube>},
    {"flag", make<Flag>},
    {"woodenSign", make<WoodenSign>},
    {"treasureChest", make<TreasureChest>},

    // Pick-ups.
    {"gear", make<Gear>},
    {"heart", make<Heart>},
    {"waterDrop", make<WaterDrop>},
    {"scrapMetal", make<ScrapMetal>},

    // Things to ride, climb and stand on.
    {"movingPlatform", make<MovingPlatform, MoverKind::Plain>},
    {"factoryMovingPlatform", make<MovingPlatform, MoverKind::Factory>},
    {"mineMovingPlatform", make<MovingPlatform, MoverKind::Mine>},
    {"mineMovingPlatform2", make<MovingPlatform, MoverKind::MineSingle>},
    {"mineMovingPlatformLong", make<MovingPlatform, MoverKind::MineLong>},
    {"mineMovingPlatformGrappleAnchor", make<GrapplePlatform>},
    {"mpSpawn", make<MovingPlatformSpawner>},
    {"mineCart", make<MineCart>},
    {"pushCart", make<PushCart>},
    {"floatingPlatform", make<FloatingPlatform>},
    {"ladder", make<Ladder>},
    {"mesh", make<Mesh>},
    {"meshMovingPlatform", make<MeshMovingPlatform>},
    {"platform", make<Platform>},
    {"disappearingPlatform", make<DisappearingPlatform>},
    {"fallingPlatform", make<FallingPlatform>},
    {"conveyor", make<Conveyor>, kInPieces},
    {"spring", make<Spring>},
    {"longSpring", make<LongSpring>, kInPieces},
    {"invisibleSolidRectangle", make<InvisibleSolidRectangle>},
    {"metalBox", make<MetalBox>},
    {"wind", make<Wind>},

    // Hazards.
    {"crusher", make<Crusher>},
    {"horizontalCrusher", make<Crusher>},
    {"fireBarrel", make<FireBarrel>},
    {"laser", make<Laser>, kInPieces},
    {"cannon", make<Cannon>},
    {"drippingAcid", make<DrippingAcid>},
    {"fallingRocks", make<FallingRocks>},
    {"fallingRock", make<FallingDrop, DropKind::Rock>},
    {"acidBlob", make<AcidBlob, BlobKind::Ground>},
    {"acidBlobCeiling", make<AcidBlob, BlobKind::Ceiling>},
    {"acidBlobFactory", make<AcidBlobFactory>},
    {"shootingAcid", make<ShootingPit, ShootingKind::Acid>},
    {"shootingLava", make<ShootingPit, ShootingKind::Lava>},
    {"shootingWater", make<ShootingPit, ShootingKind::Water>},
    {"spikes", make<Spikes>},
    {"retractingSpikes", make<RetractingSpikes>, kInPieces},
    {"runSpikes", make<RunSpikes>},
    {"risingAcid", make<RisingLiquid, FloodKind::Acid>, kInPieces},
    {"risingWater", make<RisingLiquid, FloodKind::Water>, kInPieces},
    {"risingLava", make<RisingLava>},
    {"damagingRectangle", make<KillVolume, VolumeKind::DamagingRectangle>},
    {"deathRectangle", make<KillVolume, VolumeKind::DeathRectangle>},
    {"acidPit", make<KillVolume, VolumeKind::AcidPit>},
    {"water", make<KillVolume, VolumeKind::Water>},
    {"lava", make<KillVolume, VolumeKind::Lava>},
    {"trainGround", make<KillVolume, VolumeKind::TrainGround>},

    // Breakables, contraptions and props.
    {"breakableBox", make<BreakableBox>},
    {"breakableWall", make<BreakableWall>},
    {"retractableGround", make<RetractableGround>},
    {"retractableRoof", make<RetractableRoof>},
    {"retractableWall", make<RetractableWall>},
    {"rectangle", make<InvisibleSolidRectangle>},
    {"climbingWall", make<ClimbingWall>},
    {"enemyWall", make<EnemyWall>},
    {"enemyMesh", make<EnemyMesh>},
    {"flashLightsOnOff", make<FlashLightsOnOff>},
    {"button", make<Button>},
    {"magnet", make<MagnetFactory>},
    {"magnetBeam", make<MagnetBeam>},
    {"rotatingSaw", make<RotatingSaw>},
    {"rotatingEnemy", make<RotatingEnemyColBox>},
    {"desk", make<Prop, PropKind::Desk>},
    {"factoryCrusherTop", make<Prop, PropKind::FactoryCrusherTop>},
    {"mineDoor", make<Prop, PropKind::MineDoor>},
    {"rebelBuilding", make<Prop, PropKind::RebelBuilding>},
    {"shovel", make<Prop, PropKind::Shovel>},
    {"dirtPile", make<Prop, PropKind::DirtPile>},
    {"robotPile", make<Prop, PropKind::RobotPile>},
    {"vat", make<Vat>},
    {"torch", make<Torch>},
    {"trainSmoke", make<TrainSmoke>},
    {"switch", make<Switch>},

    // Enemies.
    {"patrolBot", make<PatrolBot>},
    {"patrolBotRunner", make<PatrolBotRunner>},
    {"patrolBotGunner", make<PatrolBotGunner>},
    {"acidBot", make<AcidBot>},
    {"guardBot", make<GuardBot>},
    {"growBot", make<GrowBot>},
    {"pickBot", make<PickBot>},
    {"wheelBot", make<WheelBot>},
    {"walkingWheelBot", make<WalkingWheelBot>},
    {"alarmBot", make<AlarmBot>},
    {"climbBot", make<ClimbBot>},
    {"dropBot", make<DropBot>},
    {"flyBot", make<FlyBot>},
    {"flyBot2", make<FlyBot2>},
    {"propellerBot", make<PropellerBot>},
    {"magnetMan", make<MagnetMan>},

    // Bosses.
    {"ksBoss", make<KidScientistBoss>},
    {"jyBoss", make<JunkyardBoss>},
    {"bgBoss", make<BodyguardBoss>},

    // Story actors.
    {"bodyguard", make<Bodyguard>},
    {"kidScientist", make<KidScientist>},
    {"brokenRobot", make<BrokenRobot>},
    {"playerNPC", make<PlayerNPC>},
    {"programmerDovrin", make<ProgrammerDovrin>},
    {"programmerMaelis", make<ProgrammerMaelis>},
    {"programmerTorvek", make<ProgrammerTorvek>},
    {"programmerQuillon", make<ProgrammerQuillon>},
    {"console", make<Console>},
    {"helicopter", make<Helicopter>},
};

// The loader builds the hero itself.
constexpr std::string_view kHero = "player";

// An object drawn in pieces may reach beyond its map by the map's own width and height, and a few screens more: the
// level is refused before a mistyped size can cost more than the map itself.
void checkReach(const Level& level, const ObjectRecord& object) {
    constexpr double kFewScreens = 4096; // pixels
    const ostrel::MapRecord& map = *level.ostrel.getMap();
    const Rect area = map.area(map.extent());
    // With a map area of 1000 by 600 at (0, 0), beyond is (5096, 4696). The reach then runs from
    // -5096 to 6096 across and from -4696 to 5296 down, so an object at x = 0 may be up to 6096
    // pixels wide.
    const Vec2 beyond{area.width + kFewScreens, area.height + kFewScreens};
    const Rect reach{area.x - beyond.x, area.y - beyond.y, area.width + 2 * beyond.x, area.height + 2 * beyond.y};
    // All four edges must lie within the reach, its limits included. The test asks for what is
    // allowed rather than for what is not, so a size that is NaN fails it and is refused as well.
    if (object.x >= reach.x && object.y >= reach.y && object.x + object.width <= reach.right() &&
        object.y + object.height <= reach.bottom())
        return;
    throw Failure(
        fmt::format("{}: the {} \"{}\" at ({}, {}) is {} by {} pixels, far beyond the map of {} by {}; give it "
                    "a size that fits the map",
                    level.mapFileName(), object.properties.text("subType", ""), object.name, object.x, object.y,
                    object.width, object.height, area.width, area.height));
}

// Counts a node and everything beneath it, depth first. A group counts as one itself: a group that
// holds one plain node and a group of two gives 1 + 1 + 3 = 5.
std::int64_t nodesOf(Node& node) {
    Group* group = node.asGroup();
    if (group == nullptr) return 1;
    std::int64_t count = 1;
    for (std::size_t i = 0; i < group->childCount(); ++i)
        count += nodesOf(group->child(i));
    return count;
}

// The objects drawn in pieces share one bound on the pieces of their pictures, as the layers share one on their cells,
// so that many long ones refuse the level before they cost more than a few of the game's levels together: each piece
// takes memory and steps its animation every frame, on the screen or not. The game's own maps make at most 832.
void countPieces(Level& level, const ObjectRecord& object, const Sprite& sprite) {
    // This is 16384. A total of exactly that passes, and 16385 is refused.
    constexpr std::int64_t kMostPieces = 1 << 14;
    // The total is kept in the level and grows from one object to the next, so the message names
    // the object that crosses the bound, even if that one is short. A sprite without a view adds
    // nothing.
    if (sprite.hasView()) level.piecesMade += nodesOf(sprite.view());
    if (level.piecesMade <= kMostPieces) return;
    throw Failure(
        fmt::format("{}: the {} \"{}\" at ({}, {}) brings the pieces that the map's lasers, spikes, conveyors, "
                    "springs and floods are drawn in to {}, more than the {} that a map may have; make them "
                    "shorter or fewer",
                    level.mapFileName(), object.properties.text("subType", ""), object.name, object.x, object.y,
                    level.piecesMade, kMostPieces));
}

} // namespace

// The hero is tested apart because his name has no row. The comparison is exact, so "heart" is a
// kind while "Heart" is not.
bool isKind(std::string_view subType) {
    return subType == kHero ||
           std::any_of(std::begin(kKinds), std::end(kKinds), [&](const Kind& kind) { return kind.subType == subType; });
}

std::string_view nearestKind(std::string_view subType) {
    std::vector<std::string> names{std::string(kHero)};
    for (const Kind& kind : kKinds)
        names.emplace_back(kind.subType);
    // The nearest name is held in a string that dies with this function. It is therefore looked up
    // again in the table, so that the view returned points at text that lives as long as the
    // program.
    const std::string nearest = nearestOf(subType, names);
    const auto* found =
        std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind& kind) { return kind.subType == nearest; });
    // The hero is the one candidate without a row, so the search ends without a match when his
    // name is the nearest.
    return found == std::end(kKinds) ? kHero : found->subType;
}

// Expects the caller to deal with the hero and with objects of another type than "sprite", as the
// loader does: "player" has no row and would end as a wall here.
void buildObject(Level& level, const ObjectRecord& object) {
    const std::string subType = object.properties.text("subType", "");
    for (const Kind& kind : kKinds) {
        if (kind.subType != subType) continue;
        // A kind not drawn in pieces leaves here, with neither its size nor its nodes checked. The
        // cast drops the sprite pointer, which lets the call stand in the return of a void
        // function.
        if (!kind.isDrawnInPieces) return static_cast<void>(kind.build(level, object));
        // The order matters: building makes the pieces, so an outsized object has to be refused
        // first, while its pieces can be counted only once its view exists.
        checkReach(level, object);
        if (Sprite* sprite = kind.build(level, object)) countPieces(level, object, *sprite);
        // Ends the search here, as falling out of the loop would add a wall on top of the sprite.
        return;
    }
    // refuseSlips has already turned back empty and unknown subTypes, so what the loader lets
    // through to this point has no subType at all.
    level.spawn<CollisionBox>(object);
}

} // namespace dz
