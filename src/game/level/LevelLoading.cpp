// From a map file to a level: the settings, the camera, every object through the kind table, and the background.

#include "app/App.h"
#include "game/Level.h"
#include "game/LevelDetails.h"
#include "game/Track.h"
#include "game/level/KindTable.h"
#include "game/level/MapEssentials.h"
#include "game/level/MapPlacement.h"
#include "game/level/MapShapes.h"
#include "game/level/ObjectChecks.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/EffectFactory.h"
#include "game/sprite/util/Camera.h"
#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"
#include "platform/core/Failure.h"

#include <map>

namespace dz {
namespace {

std::string fileNameOf(const std::string& asset, const std::string& sceneName) {
    if (sceneName.find_first_of("/\\") != std::string::npos || sceneName.find("..") != std::string::npos)
        throw Failure(fmt::format("map/{}.json: \"{}\" cannot be the name of a scene", asset, sceneName));
    return sceneName.empty() ? fmt::format("map/{}.json", asset) : fmt::format("map/{}-{}.json", asset, sceneName);
}

// "the heart "h1" at (120, 48)": what the editor shows of it.
std::string described(const ObjectRecord& object, std::string_view what) {
    return fmt::format("the {}{} at ({}, {})", what, object.name.empty() ? "" : fmt::format(" \"{}\"", object.name),
                       object.x, object.y);
}

constexpr MapLayer kObjectLayers[] = {MapLayer::Player, MapLayer::Items, MapLayer::Sprites, MapLayer::Extra};

// What the level reads of a layer of a map, shown or read ahead.
struct LayerOutline {
    std::string name;
    int level = 1;
    bool isSpriteLayer = false;
    const ObjectRecord* first = nullptr; // of its objects
};

std::vector<LayerOutline> layersOf(const ostrel::Ostrel& ostrel) {
    std::vector<LayerOutline> layers;
    for (const ostrel::LayerRecord* layer : ostrel.getLayers()) {
        layers.push_back({.name = layer->name,
                          .level = layer->level,
                          .isSpriteLayer = layer->isSpriteLayer(),
                          .first = layer->objects.empty() ? nullptr : layer->objects.front().get()});
    }
    return layers;
}

// By level, the layer from which the level reads the objects of that level, as the tile map finds it.
std::map<int, int> readLayersOf(const std::vector<LayerOutline>& layers) {
    std::map<int, int> read;
    for (const MapLayer kind : kObjectLayers) {
        for (std::size_t number = 1; number <= layers.size(); ++number) {
            const LayerOutline& layer = layers[number - 1];
            if (layer.level != levelOf(kind) || !layer.isSpriteLayer) continue;
            read[levelOf(kind)] = static_cast<int>(number);
            break;
        }
    }
    return read;
}

// The level reads its objects from the first layer of each of its levels that is a sprite layer. Objects on any other
// layer, such as a new one of the editor's or a copy of one that is read, would be missing from play.
void refuseUnreadLayers(const std::vector<LayerOutline>& layers, const std::string& mapFile) {
    const std::map<int, int> readLayers = readLayersOf(layers);
    std::vector<std::string> choices;
    for (const auto& [level, layer] : readLayers)
        choices.push_back(fmt::format("\"{}\" (level={})", layers.at(layer - 1).name, level));
    std::string remedy = choices.empty() ? "give the layer the properties level=1 and spriteLayer" : "move it to ";
    for (std::size_t choice = 0; choice < choices.size(); ++choice)
        remedy += (choice == 0 ? "" : choice + 1 == choices.size() ? " or " : ", ") + choices[choice];
    for (std::size_t number = 1; number <= layers.size(); ++number) {
        const LayerOutline& layer = layers[number - 1];
        const auto read = readLayers.find(layer.level);
        const bool isRead = read != readLayers.end() && read->second == static_cast<int>(number);
        if (layer.first == nullptr || isRead) continue;
        const ObjectRecord& first = *layer.first;
        const std::string where = fmt::format("{}: {} is on the layer \"{}\"", mapFile,
                                              described(first, first.properties.text("subType", "object")), layer.name);
        if (layer.isSpriteLayer && read != readLayers.end()) {
            throw Failure(fmt::format("{}, a second layer of level={}, which the level never reads; move it to \"{}\"",
                                      where, layer.level, layers.at(read->second - 1).name));
        }
        throw Failure(fmt::format("{}, which the level never reads; {}", where, remedy));
    }
}

// An object that would be dropped, or become an invisible wall, for a slip of the pen. One of the type "sprite"
// without a subType is a wall; one of any other type, such as the empty one of a box new in the editor, is left out.
void refuseSlips(const std::vector<ObjectRecord>& objects, const std::string& mapFile) {
    for (const ObjectRecord& object : objects) {
        if (object.type != "sprite") {
            throw Failure(
                fmt::format("{}: {} has the type \"{}\", so the level leaves it out; give it the type \"sprite\"",
                            mapFile, described(object, object.properties.text("subType", "object")), object.type));
        }
        if (!object.properties.has("subType")) continue;
        const std::string kind = object.properties.text("subType", "");
        if (kind.empty()) {
            throw Failure(fmt::format("{}: {} has an empty subType; a new object needs the subType of its kind, such "
                                      "as heart or patrolBot, or no subType at all to be an invisible wall",
                                      mapFile, described(object, "object")));
        }
        if (!isKind(kind)) {
            throw Failure(
                fmt::format("{}: {} has the subType \"{}\", which names no kind; write \"{}\" if that is meant",
                            mapFile, described(object, "object"), kind, nearestKind(kind)));
        }
    }
}

// A camera of no mode would stay where the map was first shown, with the hero off the screen.
void checkCamera(const ObjectRecord& camera, const std::string& mapFile) {
    const std::string mode = camera.properties.text("cameraType", "");
    if (mode == "followPlayer" || mode == "movingCamera" || mode == "custom") return;
    const std::string has =
        camera.properties.has("cameraType") ? fmt::format("the cameraType \"{}\"", mode) : "no cameraType";
    throw Failure(fmt::format("{}: {} has {}; give it the cameraType followPlayer, movingCamera or custom", mapFile,
                              described(camera, "camera"), has));
}

std::vector<ObjectRecord> objectsOf(const ostrel::Ostrel& ostrel) {
    std::vector<ObjectRecord> objects;
    for (const MapLayer kind : kObjectLayers) {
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
    // Counted once the map is found sound: a level refused for a slip in it leaves the save as it was.
    LevelDetails(app).incrementNumberOfAttempts(worldNumber, levelNumber);
}

const ObjectRecord* Level::builtObjectNamed(std::string_view name) const {
    if (buildListByName_.empty()) {
        for (const ObjectRecord& object : buildList_)
            buildListByName_[object.name] = &object;
    }
    const auto found = buildListByName_.find(name);
    return found != buildListByName_.end() ? found->second : nullptr;
}

namespace {

// A sub-map is held to what its own load will hold it to.
void checkSubMap(const Level& level, SubMapRead& map, FunctionRef<void()> checkObjects) {
    std::vector<LayerOutline> layers;
    for (const ostrel::LayerRecord& layer : map.map.layers)
        layers.push_back({.name = layer.name,
                          // A layer's level is derived from its properties as the map is shown.
                          .level = layer.properties.integer("level", 1),
                          .isSpriteLayer = layer.isSpriteLayer(),
                          .first = layer.objects.empty() ? nullptr : layer.objects.front().get()});
    refuseUnreadLayers(layers, map.file);
    // In the order in which the level builds them.
    const std::map<int, int> readLayers = readLayersOf(layers);
    std::vector<ObjectRecord> objects;
    for (const auto& [objectLevel, layer] : readLayers) {
        for (ObjectRecord& object : map.objects) {
            if (object.layer == layer) objects.push_back(std::move(object));
        }
    }
    map.objects = std::move(objects);
    refuseSlips(map.objects, map.file);
    refuseUnplayedShapes(map.map, map.objects, map.file);
    checkObjects();
    const auto layerOf = [&](MapLayer kind) {
        const auto found = readLayers.find(levelOf(kind));
        return found != readLayers.end() ? found->second : 1;
    };
    MapOutline outline{.file = map.file,
                       .area = map.map.area(map.map.extent()),
                       .columns = map.map.width,
                       .rows = map.map.height,
                       .playerLayer = layerOf(MapLayer::Player),
                       .extraLayer = layerOf(MapLayer::Extra)};
    for (const LayerOutline& layer : layers)
        outline.layerNames.push_back(layer.name);
    refuseWithoutEssentials(level, outline, map.objects);
    refuseMisplaced({.file = map.file,
                     .area = outline.area,
                     .columns = outline.columns,
                     .rows = outline.rows,
                     .hasTrack = [&map](Vec2 point, int layer) { return trackAt(map.map, point, layer).has_value(); },
                     .isSketch = level.app.isSketch},
                    map.objects);
    if (const ObjectRecord* camera = lastOf(map.objects, "camera")) checkCamera(*camera, map.file);
}

} // namespace

void Level::initializeSprites(const Properties& sceneProperties) {
    app.log().print("Level: Initializing sprites");
    refuseUnreadLayers(layersOf(ostrel), mapFileName_);
    buildList_ = objectsOf(ostrel);
    refuseSlips(buildList_, mapFileName_);
    refuseUnplayedShapes(*ostrel.getMap(), buildList_, mapFileName_);
    const std::string scene = sceneProperties.text("sceneName", "");
    // The gears of the level's other maps, which its main map's check reads.
    std::map<std::string, std::vector<ObjectRecord>> otherGears;
    checkLevelObjects(
        *this, buildList_, scene,
        [&](SubMapRead& map, FunctionRef<void()> checkObjects) { checkSubMap(*this, map, checkObjects); },
        [&](const std::string& file, const std::vector<ObjectRecord>& objects) {
            auto& gears = otherGears[file];
            std::copy_if(objects.begin(), objects.end(), std::back_inserter(gears), [](const ObjectRecord& object) {
                return object.type == "sprite" && object.properties.text("subType") == "gear";
            });
        });
    refuseWithoutEssentials(*this, buildList_);
    // The intro has no entry of its own in the list of levels, and shows one gear of the first level's count.
    const bool countsGears = LevelDetails(app).getLevel(worldNumber, levelNumber) != nullptr;
    if (scene.empty() && countsGears && !app.isSketch)
        refuseGearGaps(mapFileName_, static_cast<int>(haul.gearStatus.size()), buildList_, otherGears);

    const ObjectRecord* settings = lastOf(buildList_, "levelSettings");
    if (settings != nullptr) levelSettings = LevelSettings(settings->properties);
    if (const ObjectRecord* object = lastOf(buildList_, "camera")) {
        checkCamera(*object, mapFileName_);
        camera.emplace(*this, *object);
    }
    // Two absent names are equal, so a start position without a name serves wherever none is asked for.
    const ObjectRecord* startPosition = lastOf(buildList_, "startPosition", [&](const ObjectRecord& object) {
        const auto name = object.properties.text("positionName");
        return name == sceneProperties.text("startPositionName") ||
               (settings != nullptr && name == levelSettings.startPosition);
    });

    // The map keeps none of them: each lives on as its sprite. Nothing that is built reads the map's objects.
    std::vector<ostrel::ObjectName> names;
    names.reserve(buildList_.size());
    for (const ObjectRecord& object : buildList_)
        names.push_back({.name = object.name, .layer = object.layer});
    ostrel.removeObjects(names);
    for (const ObjectRecord& object : buildList_) {
        if (object.type != "sprite") continue;
        if (object.properties.text("subType") != "player") {
            buildObject(*this, object);
        } else {
            spawn<Player>(object, sceneProperties, startPosition);
        }
    }
    buildList_.clear();
    buildListByName_.clear();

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
