/*
 * Builds the scenery of the levels from their object records. Plain props find their picture in a
 * table by kind and variant, while vats, torches, smoke and switches put theirs together in their
 * own constructors. Nearly all the work is done at construction; what follows is the pausing of a
 * vat's animations and the resetting of a torch.
 */
#include "game/sprite/misc/Props.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/Sheets.h"
#include "platform/time/Random.h"

namespace dz {
namespace {

// A picture shows at its own size, whatever the prop's.
struct Look {
    PropKind kind;
    // Has to match what variantOf returns, which is empty for kinds without variants.
    std::string_view variant;
    AtlasId atlas;
    std::string_view frame;
    // The sprite's size, which need not be the picture's.
    Size size;
    // Shifts the picture against the sprite; negative is up.
    double offsetY = 0;
    // Lifts the sprite itself, picture included.
    double rise = 0;
};

using enum PropKind;
// The search takes the first row that fits, so a second row with the same kind and variant would
// have no effect. Rows that leave out the last numbers get 0 for them.
constexpr Look kLooks[] = {
    {Desk, "", AtlasId::JunkyardSprites, "TorvekTable", {72, 48}},
    {FactoryCrusherTop, "", AtlasId::FactorySprites, "FactoryCrusherTop", {168, 48}},
    {MineDoor, "", AtlasId::MineSprites, "MineDoor", {48, 72}, 13},
    {RebelBuilding, "", AtlasId::MiscSheet, "Building", {216, 144}},
    {Shovel, "left", AtlasId::MineSprites, "MineShovelLeft", {15, 24}},
    {Shovel, "right", AtlasId::MineSprites, "MineShovelRight", {15, 24}},
    {DirtPile, "1", AtlasId::MineSprites, "MineDirtPileSmall3", {40, 7}},
    {DirtPile, "2", AtlasId::MineSprites, "MineDirtPileSmall2", {40, 19}},
    {DirtPile, "3", AtlasId::MineSprites, "MineDirtPileSmall", {48, 48}, -14},
    {DirtPile, "4", AtlasId::MineSprites, "MineDirtPile4", {72, 25}},
    {DirtPile, "5", AtlasId::MineSprites, "MineDirtPile3", {72, 25}},
    {DirtPile, "6", AtlasId::MineSprites, "MineDirtPile", {96, 60}, -26},
    {RobotPile, "1", AtlasId::JunkyardSprites, "RobotPile01", {24, 24}, 0, 2},
    {RobotPile, "2", AtlasId::JunkyardSprites, "RobotPile02", {60, 48}, 0, 4},
    {RobotPile, "3", AtlasId::JunkyardSprites, "RobotPile03", {60, 60}},
    {RobotPile, "4", AtlasId::JunkyardSprites, "RobotPile04", {72, 60}},
    {RobotPile, "5", AtlasId::JunkyardSprites, "RobotPile05", {84, 60}, 0, 10},
};

constexpr Size kVatSize{54, 95};
constexpr double kVatWindowShift = 2;
constexpr double kStumpOffsetY = -8;
constexpr Vec2 kSteamFromCorner{21, 24};
constexpr Size kLeverSize{44, 80};

// The desk and the crusher's housing share the types of other props.
std::string typeOf(PropKind kind) {
    switch (kind) {
    case Desk:
    case Shovel: return "shovel";
    case FactoryCrusherTop: return "vat";
    case MineDoor: return "mineDoor";
    case RebelBuilding: return "rebelBuilding";
    case DirtPile: return "dirtPile";
    case RobotPile: return "robotPile";
    }
    return "prop";
}

std::string variantOf(PropKind kind, const Properties& properties) {
    switch (kind) {
    // Any text but left counts as right, so a shovel always finds its row. The piles below pass
    // their text on unchanged, and an unknown one finds none.
    case Shovel: return properties.text("shovelType", "left") == "left" ? "left" : "right";
    case DirtPile: return properties.text("pileType", "small");
    case RobotPile: return properties.text("pileSize", "1");
    default: return "";
    }
}

const Look* findLook(PropKind kind, std::string_view variant) {
    for (const Look& look : kLooks) {
        if (look.kind == kind && look.variant == variant) return &look;
    }
    return nullptr;
}

} // namespace

Prop::Prop(Level& level, const ObjectRecord& object, PropKind kind) : Sprite(level, typeOf(kind), object) {
    isBoxEnabled = false;
    const std::string variant = variantOf(kind, properties);
    const Look* look = findLook(kind, variant);
    if (look == nullptr) {
        if (kind == DirtPile) runtime().log.print("DirtPile: unknown pile type: {}", variant);
        report("is an unknown sort of pile");
        destroy();
        // Destroying the sprite does not end the constructor, and the lines below would read
        // through the null look.
        return;
    }

    // The building is placed by its corner and its own size: an object at (0, 0) gives the centre
    // (108, 72), however large the object is. The others sit on the object's centre, less their
    // rise: a fifth robot pile centred at y 200 goes to 190.
    const Vec2 centre = kind == RebelBuilding ? Vec2{object.x + look->size.width / 2, object.y + look->size.height / 2}
                                              : object.centre() - Vec2{0, look->rise};
    // The building and the robot piles keep the layer given in their record; the rest go to the
    // sprite layer.
    const int layer = kind == RebelBuilding || kind == RobotPile ? object.layer : layerOf(MapLayer::Sprites);
    const ImageFrame& frame = atlas(look->atlas).frame(look->frame);
    showImage(frame, {.size = look->size, .centre = centre, .layer = layer, .offset = {0, look->offsetY}})
        .setSize(frame.size);
}

Vat::Vat(Level& level, const ObjectRecord& object) : Sprite(level, "vat", object) {
    isBoxEnabled = false;
    const std::string vatType = properties.text("vatType", "1");
    // These two are still pictures. Any other text, known or not, gives a bubbling vat.
    if (vatType == "1" || vatType == "6") {
        const ImageFrame& frame = atlas(AtlasId::FactorySprites).frame("FactoryVat0" + vatType);
        showImage(frame, {.size = frame.size,
                          .layer = layerOf(MapLayer::Sprites),
                          .offset = {0, vatType == "6" ? kStumpOffsetY : 0}});
    } else {
        showBubbling(vatType);
    }
}

void Vat::showBubbling(const std::string& vatType) {
    const Atlas& art = atlas(AtlasId::FactorySprites);
    // Its presence alone counts, whatever its value.
    const bool isFlipped = properties.has("isFlipped");
    Group& group = showGroup({.size = kVatSize, .layer = layerOf(MapLayer::Sprites)});
    group.add<Image>(art.frame(isFlipped ? "FactoryVatFlipped" : "FactoryVat"));

    // Adds one running animation to the group and notes it in the list that pausing goes through.
    // It hands the animation back so that the caller can still set its frame.
    const auto addContent = [&](std::vector<ImageFrame> frames, double time, bool isShifted) -> AnimatedImage& {
        auto& content = group.add<AnimatedImage>(Sequences{{"animate", std::move(frames), time}});
        content.x = isShifted ? kVatWindowShift : 0;
        content.play();
        return *contents_.emplace_back(&content);
    };
    // The window is 2 to the right in the normal vat and centred in the flipped one.
    addContent(art.frames("FactoryVatBubbles", {1, 2, 3, 1, 2, 3}), 2000, !isFlipped);
    // These three types hold a crystal; a type 3, say, just bubbles.
    if (vatType != "2" && vatType != "4" && vatType != "5") return;
    // Only the crystal of type 2 is shifted. The property picks which of the two frames comes
    // first, so a vat with it and one without start on opposite frames.
    addContent(art.frames("FactoryVatCrystal" + vatType + "-", 1, 2), 1000, vatType == "2")
        .setFrame(properties.has("offsetCrystal") ? 1 : 2);
}

void Vat::onPause() {
    // The animations sit inside a group and are not registered as the sprite's own, so they are
    // paused one by one. For a still vat the list is empty.
    for (AnimatedImage* content : contents_)
        content->pause();
}

void Vat::onUnpause() {
    for (AnimatedImage* content : contents_)
        content->play();
}

Torch::Torch(Level& level, const ObjectRecord& object) : Sprite(level, "torch", object) {
    isBoxEnabled = false;
    dontHideOffscreen = true;
    const auto frames = atlas(AtlasId::MineTileSheet)
                            .frames({"086_TorchlightFlame02", "087_TorchlightFlame03", "088_TorchlightFlame04",
                                     "089_TorchlightFlame05"});
    auto& flame =
        showAnimation({{"animate", frames, 350}}, {.size = {kTileSize, kTileSize},
                                                   .centre = Vec2{object.x + kTileSize / 2, object.y + kTileSize / 2}});
    // A random first frame keeps neighbouring torches from flickering in step.
    flame.setFrame(app().random().between(1, flame.numFrames()));
    flame.play();
}

void Torch::onColor() {
    setVisible(true);
    // Leaves the flame on its first frame, in place of the random one it began with.
    animation().setFrame(1);
}

TrainSmoke::TrainSmoke(Level& level, const ObjectRecord& object) : Sprite(level, "trainSmoke", object) {
    isBoxEnabled = false;
    // The property is tested for presence and its value is not read.
    const std::string_view stem = properties.has("directionX") ? "TrainEngineSteamLeft" : "TrainEngineSteam";
    // The cycle begins with the second frame and closes with the first.
    auto& steam = showAnimation({{"animate", atlas(AtlasId::TrainSprites).frames(stem, {2, 3, 4, 1}), 400}},
                                {.size = {48, 48}, .centre = Vec2{object.x, object.y} + kSteamFromCorner});
    steam.setAlpha(0.4);
    steam.play();
}

Switch::Switch(Level& level, const ObjectRecord& object) : Sprite(level, "switch", object) {
    // The sheet holds two frames of 44 by 80, of which one is shown. The lever takes its size from
    // the object, so a record of other proportions stretches it.
    showImage(loadSheet(runtime(), "images/switch.png", kLeverSize, 2).at(1),
              {.size = {object.width, object.height}, .sourceSize = kLeverSize});
}

} // namespace dz
