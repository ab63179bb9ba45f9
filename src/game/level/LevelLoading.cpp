// From a map file to a level: the settings, the camera, every object through the kind table, and the background.

#include "app/App.h"
#include "game/Level.h"
#include "game/LevelDetails.h"
#include "game/level/KindTable.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/EffectFactory.h"
#include "game/sprite/util/Camera.h"
#include "ostrel/Ostrel.h"
#include "platform/core/Failure.h"

namespace dz {
namespace {

std::string fileNameOf(const std::string& asset, const std::string& sceneName) {
    if (sceneName.find_first_of("/\\") != std::string::npos || sceneName.find("..") != std::string::npos)
        throw Failure(fmt::format("map/{}.json: \"{}\" cannot be the name of a scene", asset, sceneName));
    return sceneName.empty() ? fmt::format("map/{}.json", asset) : fmt::format("map/{}-{}.json", asset, sceneName);
}

std::vector<ObjectRecord> objectsOf(const ostrel::Ostrel& ostrel) {
    std::vector<ObjectRecord> objects;
    for (const MapLayer kind : {MapLayer::Player, MapLayer::Items, MapLayer::Sprites, MapLayer::Extra}) {
        const std::optional<int> layer = ostrel.getSpriteLayer(levelOf(kind));
        if (!layer) continue;
        for (const auto& object : ostrel.getObject({.layer = layer}))
            objects.push_back(*object);
    }
    return objects;
}

// The last object of that subType that passes the test.
const ObjectRecord* lastOf(const std::vector<ObjectRecord>& objects, std::string_view subType,
                           FunctionRef<bool(const ObjectRecord&)> test = {}) {
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        const bool isOfKind = object->type == "sprite" && object->properties.text("subType") == subType;
        if (isOfKind && (!test || test(*object))) return &*object;
    }
    return nullptr;
}

} // namespace

void Level::loadMap(const Properties& sceneProperties, Group& parent) {
    backgroundGroup_ = parent.add<Group>();
    ostrel.toggleWorldWrapX(false);
    ostrel.toggleWorldWrapY(false);
    mapFileName_ =
        fileNameOf(LevelDetails(app).getLevelAsset(worldNumber, levelNumber), sceneProperties.text("sceneName", ""));
    app.log().print("Level: Loading {}", mapFileName_);
    ostrel.loadMap(mapFileName_);
    ostrel.setParentGroup(parent);

    effectFactory_ = std::make_unique<EffectFactory>(*this);
    initializeSprites(sceneProperties);
    buildBackground();
    player().updateSequence();
    if (carryOver_) dt = carryOver_->dt;
}

void Level::initializeSprites(const Properties& sceneProperties) {
    app.log().print("Level: Initializing sprites");
    buildList_ = objectsOf(ostrel);
    if (lastOf(buildList_, "player") == nullptr) throw Failure(mapFileName_ + ": the map has no hero");

    const ObjectRecord* settings = lastOf(buildList_, "levelSettings");
    if (settings != nullptr) levelSettings = LevelSettings(settings->properties);
    if (const ObjectRecord* object = lastOf(buildList_, "camera")) camera.emplace(*this, *object);
    // Two absent names are equal, so a start position without a name serves wherever none is asked for.
    const ObjectRecord* startPosition = lastOf(buildList_, "startPosition", [&](const ObjectRecord& object) {
        const auto name = object.properties.text("positionName");
        return name == sceneProperties.text("startPositionName") ||
               (settings != nullptr && name == levelSettings.startPosition);
    });

    for (const ObjectRecord& object : buildList_) {
        ostrel.removeObject(object.name, object.layer);
        if (object.type != "sprite") continue;
        if (object.properties.text("subType") != "player") {
            buildObject(*this, object);
        } else if (hasPlayer()) {
            report(object, "is a second hero");
        } else {
            spawn<Player>(object, sceneProperties, startPosition);
        }
    }
    buildList_.clear();

    sprites.forEach([](Sprite& sprite) { sprite.onSpriteInitialization(); });
    if (camera) camera->initialize();
    for (const auto& [chain, switches] : switchChains)
        activeSwitchChains[chain] = 0;
}

void Level::buildBackground() {
    const LevelEntry* entry = LevelDetails(app).getLevel(worldNumber, levelNumber);
    std::optional<BackgroundKind> kind =
        entry != nullptr && entry->background ? entry->background : BackgroundKind::Junkyard;
    // A name that is none of the four is how a map asks for no background.
    if (levelSettings.background) kind = backgroundNamed(*levelSettings.background);
    if (!kind) return;

    BackgroundOptions options{.yOffset = levelSettings.backgroundYOffset};
    if (carryOver_) {
        options.directionX = carryOver_->directionX;
        options.details = carryOver_->backgroundDetails;
    }
    background = makeBackground(*kind, *backgroundGroup_, *this, options);
}

} // namespace dz
