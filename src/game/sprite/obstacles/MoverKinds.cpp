/*
 * Turns a platform's kind and its map properties into the MoverModel that MovingPlatform is built
 * from. moverModel picks a builder; the builder takes its track rules from openRules, where the
 * map decides, or from fixedRules, which puts the kind's own speed and offsets over them. A
 * builder may then overwrite single rules, so the last assignment wins over the map.
 */
#include "game/sprite/obstacles/MoverKinds.h"

#include "platform/core/Properties.h"

namespace dz {
namespace {

constexpr double kMineOffset = 10;
constexpr double kCartRise = -12;

// endOffset is not read from the map here, so it keeps the default of TrackRules unless fixedRules
// sets it.
TrackRules openRules(const Properties& properties) {
    return {.speed = properties.number("speed", 1),
            .startOffset = properties.number("startOffset"),
            .upEndOffset = properties.number("upEndOffset", 0),
            .downEndOffset = properties.number("downEndOffset", 0),
            .turnWaitTime = properties.number("turnWaitTime", 1000)};
}

// One offset serves both ends of the track, whatever startOffset the map gives. The up and down
// end offsets and the turn wait still come from the map.
TrackRules fixedRules(const Properties& properties, double speed, double offset) {
    TrackRules rules = openRules(properties);
    rules.speed = speed;
    rules.startOffset = rules.endOffset = offset;
    return rules;
}

MoverModel minePlatform(const Properties& properties, std::string_view frame, double width, double speed) {
    // Only the text "0" takes the offset away; with "5" it is still kMineOffset.
    const double offset = properties.text("startOffset") == "0" ? 0 : kMineOffset;
    return {.frame = frame,
            .size = {width, 24},
            .solidSideWalls = true,
            .rules = fixedRules(properties, properties.number("speed", speed), offset)};
}

MoverModel mineSingle(const Properties& properties) {
    MoverModel model = minePlatform(properties, "121_MineSingle", 24, 3);
    // Building the rules again drops the map's speed, which minePlatform lets through, and
    // replaces its offset of 0 or 10 with 21.
    model.rules = fixedRules(properties, 3, 21);
    model.rules.upEndOffset = -2;
    return model;
}

MoverModel mineLong(const Properties& properties) {
    MoverModel model = minePlatform(properties, "MineMovingPlatformLong", 288, 1.5);
    // openRules has already put 1000 here if the map is silent, so the property is read again with
    // this kind's own fallback.
    model.rules.turnWaitTime = properties.number("turnWaitTime", 1500);
    model.rules.stopWaitTime = properties.number("stopWaitTime", 0);
    return model;
}

MoverModel factory(const Properties& properties, std::string_view frame, double height) {
    MoverModel model{.atlas = AtlasId::FactorySprites,
                     .frame = frame,
                     .size = {48, height},
                     .box = Rect{0, 0, 48, 24},
                     .solidSideWalls = true,
                     .rules = fixedRules(properties, 3, 0)};
    model.rules.turnWaitTime = 500;
    return model;
}

MoverModel mineCart(const Properties& properties) {
    // No frame is set, so MovingPlatform's constructor shows nothing and leaves the call of setOut
    // to the kind itself.
    MoverModel model{.size = {48, 48},
                     .box = Rect{9, 39, 30, 9}, // the floor
                     .yOffset = kCartRise,
                     .isTouchActivated = true,
                     .rules = openRules(properties)};
    model.rules.speed = 4;
    return model;
}

} // namespace

std::string_view factoryPlatformFrame(const Properties& properties) {
    // Only the presence of "design" counts, not its value.
    return properties.has("design") ? "FactoryMovingPlatform2" : "FactoryMovingPlatform";
}

MoverModel moverModel(MoverKind kind, const Properties& properties) {
    switch (kind) {
    case MoverKind::Plain: break;
    case MoverKind::Factory: return factory(properties, factoryPlatformFrame(properties), 24);
    case MoverKind::Floating: return factory(properties, "FactoryFloatingPlatform", 48);
    case MoverKind::Mine: return minePlatform(properties, "MineMovingPlatform", 48, 3);
    case MoverKind::MineGrapple: return minePlatform(properties, "MineMovingPlatformGrapple01", 48, 3);
    case MoverKind::MineSingle: return mineSingle(properties);
    case MoverKind::MineLong: return mineLong(properties);
    case MoverKind::MineCart: return mineCart(properties);
    case MoverKind::PushCart:
        return {.size = {72, 48}, .box = Rect{0, 0, 58, 16}, .yOffset = kCartRise, .rules = openRules(properties)};
    }
    return {.atlas = AtlasId::ObstaclesSheet,
            .frame = "MovingPlatform",
            .runningFrame = "MovingPlatformOn",
            .size = {58, 16},
            .rules = openRules(properties)};
}

} // namespace dz
