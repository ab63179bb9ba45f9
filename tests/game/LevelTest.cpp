/*
 * Plays small maps, baked from rows of text, through the real game and checks outcomes, refusals
 * and messages. Most tests use a LevelFixture; those that edit a map's JSON write it to a
 * temporary folder and start a Driver on it. The program's own operator new and delete are
 * replaced here, so that a test can make memory run out at a chosen size or after a chosen total.
 * Those limits are global: a test builds its fixture first, sets the limit, and has it lifted
 * before going on.
 */
#include "app/App.h"
#include "app/SceneNames.h"
#include "game/CountDownTimer.h"
#include "game/LevelDetails.h"
#include "game/sprite/effects/EffectFactory.h"
#include "game/sprite/enemies/PatrolBot.h"
#include "game/sprite/util/CollisionBox.h"
#include "maps/MapBaker.h"
#include "ostrel/DrawnTile.h"
#include "ostrel/Ostrel.h"
#include "ostrel/map/JsonMap.h"
#include "platform/boxes/BoxWorld.h"
#include "platform/core/Failure.h"
#include "platform/files/Files.h"
#include "platform/files/JsonText.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Services.h"
#include "scenes/Game.h"
#include "support/LevelFixture.h"
#include "support/TestRuntime.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <new>
#include <set>

namespace {

// No request can be larger than this, so it stands for no limit.
constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();
// The first allocation larger than this fails, as when memory runs out, and the rest go on as before.
std::atomic<std::size_t> largestAllocation{kAnySize};
// Every allocation larger than this fails, as when memory stays short.
std::atomic<std::size_t> largestAllocations{kAnySize};
// While set, memory runs out once the blocks allocated take this many bytes more than those freed, as under a limit on
// the memory of the process; the lowest it has come to tells how much a step took.
std::atomic<bool> isRationed{false};
// Signed, as a request that goes too far takes it below zero for a moment.
std::atomic<std::int64_t> bytesLeft{0};
// It starts at the whole ration and only goes down while that ration lasts.
std::atomic<std::int64_t> fewestBytesLeft{0};

// Checks the lasting limit, then the one that works once, then the ration. Null means refused; the
// forms of operator new turn that into an exception where they have to.
void* allocate(std::size_t size) noexcept {
    if (size > largestAllocations.load(std::memory_order_relaxed)) return nullptr;
    std::size_t largest = largestAllocation.load(std::memory_order_relaxed);
    // The exchange lifts the limit in the same step, so among several threads exactly one request
    // fails; a thread that loses the race goes on to allocate.
    if (size > largest && largestAllocation.compare_exchange_strong(largest, kAnySize)) return nullptr;
    // malloc(0) may give null, which would look like a failure, while operator new must give a
    // real block even for size 0.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr || !isRationed.load(std::memory_order_relaxed)) return block;
    // Counts the block's real size, not the size asked for, because release() has nothing but the
    // pointer and can ask for the real size alone. Both sides must use the same measure, or the
    // balance would drift.
    const auto taken = static_cast<std::int64_t>(malloc_usable_size(block));
    // fetch_sub gives the value before the subtraction, so taken is subtracted once more to get
    // what is left: 100 before and 30 taken leaves 70.
    const std::int64_t left = bytesLeft.fetch_sub(taken) - taken;
    if (left < 0) {
        // Put back before fewestBytesLeft is looked at, so a refused request does not count as
        // memory that was used.
        bytesLeft += taken;
        std::free(block);
        return nullptr;
    }
    std::int64_t fewest = fewestBytesLeft.load();
    // Lowers the minimum without a lock. A failed exchange loads the newest value into fewest, and
    // the loop ends when that is no higher than left.
    while (left < fewest && !fewestBytesLeft.compare_exchange_weak(fewest, left)) {
    }
    return block;
}

void release(void* block) noexcept {
    // The size has to be read before the block is freed. A block from before the ration also adds
    // to bytesLeft when freed, so the balance can rise above what the ration began with.
    if (block != nullptr && isRationed.load(std::memory_order_relaxed))
        bytesLeft += static_cast<std::int64_t>(malloc_usable_size(block));
    std::free(block);
}

// Rations the memory for as long as it lives.
class Ration {
public:
    // Sets both counters before switching the ration on, so no allocation is counted against old
    // numbers. The counters are global, so two rations must not overlap.
    explicit Ration(std::int64_t bytes) {
        bytesLeft = fewestBytesLeft = bytes;
        isRationed = true;
    }
    Ration(const Ration&) = delete;
    Ration& operator=(const Ration&) = delete;
    // Leaves the counters as they are: fewestBytesLeft can still be read after the ration has
    // ended.
    ~Ration() { isRationed = false; }
};

} // namespace

// Every form that a sanitizer would otherwise take for its own, so that each block is freed as it was allocated.
void* operator new(std::size_t size) {
    // A refusal becomes std::bad_alloc, as callers of this form do not test for null.
    if (void* block = allocate(size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
// This form hands the null on and must not throw.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return allocate(size);
}
// All the forms of delete end in release(), just as those of new end in allocate(), so every block
// goes from malloc to free and is counted both ways.
void operator delete(void* block) noexcept {
    release(block);
}
void operator delete[](void* block) noexcept {
    release(block);
}
void operator delete(void* block, std::size_t /*size*/) noexcept {
    release(block);
}
void operator delete[](void* block, std::size_t /*size*/) noexcept {
    release(block);
}
void operator delete(void* block, const std::nothrow_t& /*tag*/) noexcept {
    release(block);
}
void operator delete[](void* block, const std::nothrow_t& /*tag*/) noexcept {
    release(block);
}

namespace dz {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// Ten columns by four rows of 24 pixels make a map of 240 by 96. The floor is four cells wide with
// its top at y 72, and beyond it the hero falls.
constexpr std::string_view kLedge = R"(
levelSettings deathLine=200
grid
..........
..........
.P........
####......
end)";

TEST(Level, TheHeroStandsOnTheFloorAndDiesPastTheDeathLine) {
    LevelFixture f(kLedge);
    EXPECT_TRUE(f.hero().isGrounded);
    // Three open rows of 24 pixels lie above the floor: 3 * 24 = 72.
    EXPECT_EQ(f.hero().box().bottom(), 72);

    f.hero().right();
    // One call of right() keeps him running off the ledge; 90 frames is the limit for the run and
    // the fall.
    ASSERT_TRUE(f.stepUntil([&] { return f.level().outcome().has_value(); }, 90));
    EXPECT_EQ(f.level().outcome(), LevelOutcome::Death);
    // At or beyond the line, as a falling hero passes it by part of a frame's movement.
    EXPECT_GE(f.hero().levelPosY(), 200);
    EXPECT_FALSE(f.game().isPlaying());
}

TEST(Level, OnlyTheFirstOutcomeCounts) {
    LevelFixture f(kLedge);
    // The first claim is granted and fixes the outcome. The death and the lost time after it must
    // leave no trace: no dead hero, no sound and no changed outcome.
    ASSERT_TRUE(f.level().claimCompletion());
    f.hero().onDeath();
    f.level().onLevelFailed(LevelOutcome::OutOfTime);

    EXPECT_EQ(f.level().outcome(), LevelOutcome::Completed);
    EXPECT_FALSE(f.hero().isDead);
    EXPECT_FALSE(f.hasPlayed("death_short"));
    // Once the outcome is fixed, scripts are no longer started either.
    EXPECT_EQ(f.level().loadScript("LevelStartAnimation"), nullptr);
}

TEST(Level, HooksAreThoseThatTheClassOverrides) {
    LevelFixture f("grid\n..............\n..............\n.P..........e.\n##############\nend");
    EXPECT_TRUE(f.first<CollisionBox>().has(Hook::OnCollision));
    EXPECT_FALSE(f.first<CollisionBox>().has(Hook::Update));
    EXPECT_FALSE(f.first<CollisionBox>().has(Hook::OnTakeDamage));
    EXPECT_TRUE(f.first<PatrolBot>().has(Hook::OnTakeDamage));
    EXPECT_FALSE(f.first<PatrolBot>().has(Hook::OnCollision));
}

TEST(Level, AnObjectWithoutSizeIsReportedAndSkipped) {
    LevelFixture f(kLedge);
    // The width is left at its default of 0. The object is still returned, already destroyed, so
    // that the caller has something to look at.
    EXPECT_TRUE(f.level().spawn<CollisionBox>(ObjectRecord{.name = "sliver", .height = 24}).isDestroyed());
    EXPECT_THAT(f.reported(),
                Contains(HasSubstr("\"sliver\" at (0, 0) has no width or no height (0 x 24); give it both "
                                   "in the editor, such as 24 x 24")));
    // A line break in a name is written out as a code, so the message stays on one line.
    f.level().spawn<CollisionBox>(ObjectRecord{.name = "two\nlines", .height = 24});
    EXPECT_THAT(f.reported(), Contains(HasSubstr("\"two<U+000A>lines\" at (0, 0) has no width")));
}

TEST(Level, ASlipThatTheLevelPlaysOnWithIsShownOverItOneAtATime) {
    LevelFixture f(kLedge);
    // Three reports, the first two with the same words; "flat" has height 0 and so reads
    // differently.
    for (const char* name : {"sliver", "sliver", "flat"})
        f.level().spawn<CollisionBox>(ObjectRecord{.name = name, .height = name[0] == 's' ? 24.0 : 0.0});
    ASSERT_EQ(f.reported().size(), 3U);
    EXPECT_EQ(f.game().noticeShown(), f.reported()[0]);
    // A notice stays for 240 frames. The second report repeats the first and gets no turn of its
    // own, so the third follows at once and the line is empty after 480.
    f.step(239);
    EXPECT_EQ(f.game().noticeShown(), f.reported()[0]);
    f.step(1);
    EXPECT_EQ(f.game().noticeShown(), f.reported()[2]);
    f.step(240);
    EXPECT_EQ(f.game().noticeShown(), "");
    EXPECT_TRUE(f.game().isPlaying());
}

TEST(Level, ABadSceneNameIsRefusedWithAMessage) {
    // One name that would climb out of the map folder and one that no map has.
    for (const std::string name : {"../w1-l1", "nowhere"}) {
        LevelFixture f(kLedge);
        f.level().onSceneChange({{"sceneName", name}});
        EXPECT_EQ(f.game().level(), nullptr);
        EXPECT_THAT(f.reported(), Contains(HasSubstr(name)));
        EXPECT_NE(f.runtime().services().alert(), nullptr);
        // The game has to go on running without a level.
        f.step(60);
    }
}

// An edit of the baked map, as a level maker makes it in the editor, and what the refusal must say.
struct MapSlip {
    // Changes the parsed map in place before it is written out.
    std::function<void(nlohmann::json& map)> edit;
    // Parts of one message; the single report has to contain all of them.
    std::vector<std::string> said;
    // Played as a test's few rows, which need neither fill the screen nor hold the level's gears.
    bool isSketch = true;
};

// The objects of a layer, and an object's subType, looked at without adding a key (a null) to either.
nlohmann::json& objectsOf(nlohmann::json& layer) {
    // Handed out for a layer without objects. It is emptied on each call, so nothing added to it
    // through an earlier reference stays, and such a reference is good just until the next call.
    static nlohmann::json none;
    none = nlohmann::json::array();
    const auto found = layer.find("objects");
    return found == layer.end() ? none : *found;
}

// An object without properties gives an empty string, which matches no kind that is looked for
// here.
std::string subTypeOf(const nlohmann::json& object) {
    const auto properties = object.find("properties");
    return properties == object.end() ? "" : properties->value("subType", "");
}

nlohmann::json& layerNamed(nlohmann::json& map, std::string_view name) {
    for (nlohmann::json& layer : map["layers"]) {
        if (layer["name"] == name) return layer;
    }
    // Throwing ends the test, so a misspelt layer name cannot pass for an edit that changed
    // nothing.
    throw std::runtime_error("no layer " + std::string(name));
}

// Gives the first match in the order of the layers, as a reference into the map, so edits through
// it change the map itself.
nlohmann::json& objectOf(nlohmann::json& map, std::string_view subType) {
    for (nlohmann::json& layer : map["layers"]) {
        for (nlohmann::json& object : objectsOf(layer)) {
            if (subTypeOf(object) == subType) return object;
        }
    }
    throw std::runtime_error("no " + std::string(subType));
}

// What the editor's Map > Resize Map does with an offset: the tiles and the objects move, the numbers in the
// properties stay.
void resize(nlohmann::json& map, int columns, int rows) {
    const int width = map["width"].get<int>() + columns;
    const int height = map["height"].get<int>() + rows;
    for (nlohmann::json& layer : map["layers"]) {
        if (layer.contains("data")) {
            // Starts with zeros, which are empty cells, so the rows and columns gained stay open.
            std::vector<int> data(static_cast<std::size_t>(width * height));
            // Needed to take the old cells apart, and read here because the layer's width is
            // overwritten further down.
            const int oldWidth = layer["width"];
            for (std::size_t cell = 0; cell < layer["data"].size(); ++cell) {
                // With 5 columns added to a map of 10, cell 12 was column 2 of row 1; it goes to
                // column 7 of row 1, which is index 1 * 15 + 7 = 22.
                const int x = static_cast<int>(cell) % oldWidth + columns;
                const int y = static_cast<int>(cell) / oldWidth + rows;
                data[static_cast<std::size_t>(y * width + x)] = layer["data"][cell];
            }
            layer["data"] = data;
        }
        for (nlohmann::json& object : objectsOf(layer)) {
            // Objects are placed in pixels and a tile is 24 of them, so they move along with the
            // tiles under them.
            object["x"] = object["x"].get<double>() + columns * 24;
            object["y"] = object["y"].get<double>() + rows * 24;
        }
        layer["width"] = width;
        layer["height"] = height;
    }
    map["width"] = width;
    map["height"] = height;
}

nlohmann::json& addCopy(nlohmann::json& map, std::string_view subType, std::string_view name) {
    for (nlohmann::json& layer : map["layers"]) {
        for (nlohmann::json& object : objectsOf(layer)) {
            if (subTypeOf(object) != subType) continue;
            // A real copy, taken before push_back, which may move the list's elements and leave
            // the reference object pointing nowhere.
            nlohmann::json copy = object;
            copy["name"] = name;
            // One tile to the right, so that messages can tell the copy from its model by its
            // place.
            copy["x"] = object["x"].get<double>() + 24;
            layer["objects"].push_back(copy);
            // Valid until the layer's list changes again.
            return layer["objects"].back();
        }
    }
    throw std::runtime_error("no " + std::string(subType));
}

// A new object of the editor's, of the type "sprite", at the end of the layer.
void addObject(nlohmann::json& map, std::string_view layer, std::string_view name, nlohmann::json properties,
               std::array<double, 4> box) {
    // The box holds x, y, width and height in pixels, with x and y at the top left corner.
    layerNamed(map, layer)["objects"].push_back({{"name", name},
                                                 {"type", "sprite"},
                                                 {"x", box[0]},
                                                 {"y", box[1]},
                                                 {"width", box[2]},
                                                 {"height", box[3]},
                                                 {"properties", std::move(properties)}});
}

// A level as a player gets it: as high as the screen, with a floor beyond its finish line and the three gears of its
// entry among the levels.
constexpr std::string_view kWholeLevel = "camera\nlevelSettings\ngrid 0,13\n"
                                         ".P..1.2.3.F....T....\n####################\nend";

void eraseAll(nlohmann::json& map, std::string_view subType) {
    for (nlohmann::json& layer : map["layers"]) {
        auto& objects = objectsOf(layer);
        // Runs from the end, so an erased object does not shift those still to be looked at. The
        // test of i comes before the decrement, which keeps the unsigned index from wrapping on an
        // empty list.
        for (std::size_t i = objects.size(); i-- > 0;) {
            if (subTypeOf(objects[i]) == subType) objects.erase(i);
        }
    }
}

// Each slip edits a fresh map of 10 by 3 cells, 240 by 72 pixels, and must be refused with one
// message. The numbers expected follow from that map: its deathLine 120 is two rows below y 72,
// and constraints count from 1, so the constraintRight 11 is x (11 - 1) * 24 = 240. Five rows
// added on top put the hero at y 120 with his feet at 144, past a deathLine that stayed at 120.
TEST(Level, ASlipInAnObjectRefusesTheLevelByName) {
    // Makes a new layer and moves the first object of "items" onto it. The object has to leave its
    // old layer, or the map would hold it twice and might be refused for that instead.
    const auto newLayer = [](nlohmann::json& map, std::string_view name, nlohmann::json properties) {
        nlohmann::json& items = layerNamed(map, "items");
        nlohmann::json layer = {{"name", name}, {"type", "objectgroup"}, {"objects", {items["objects"].at(0)}}};
        if (!properties.is_null()) layer["properties"] = std::move(properties);
        items["objects"].erase(0);
        map["layers"].push_back(std::move(layer));
    };
    const std::vector<MapSlip> slips{
        {[](auto& map) { objectOf(map, "patrolBot")["properties"]["subType"] = "patrolbot"; },
         {"the object \"patrolBot-1\" at (", "\"patrolbot\", which names no kind; write \"patrolBot\""}},
        {[](auto& map) { objectOf(map, "heart")["properties"]["subType"] = "Heart"; }, {"write \"heart\""}},
        {[](auto& map) { objectOf(map, "heart")["properties"]["subType"] = ""; },
         {"the object \"heart-1\" at (", "has an empty subType; a new object needs the subType of its kind"}},
        {[](auto& map) { objectOf(map, "gear")["type"] = ""; },
         {"the gear \"gear-1\" at (", "the type \"\"", "give it the type \"sprite\""}},
        {[](auto& map) { objectOf(map, "player")["type"] = "Sprite"; }, {"the player", "the type \"Sprite\""}},
        // A wall box drawn anew, which the editor gives no type.
        {[](auto& map) {
             layerNamed(map, "extra")["objects"].push_back(
                 {{"name", "floor"}, {"x", 24}, {"y", 48}, {"width", 48}, {"height", 24}});
         },
         {"the object \"floor\" at (24, 48) has the type \"\"", "give it the type \"sprite\""}},
        {[&](auto& map) { newLayer(map, "Object Layer 1", nullptr); },
         {"on the layer \"Object Layer 1\", which the level never reads; move it to \"player\" (level=1), "
          "\"items\" (level=2), \"sprites\" (level=3) or \"extra\" (level=4)"}},
        {[&](auto& map) {
             newLayer(map, "items copy", {{"level", "2"}, {"spriteLayer", "true"}});
         },
         {"on the layer \"items copy\", a second layer of level=2", "move it to \"items\""}},
        {[](auto& map) { objectOf(map, "camera")["properties"]["cameraType"] = "follow"; },
         {"the camera \"camera-1\"", "cameraType: \"follow\" is none of its choices"}},
        // What the editor draws otherwise than the level plays it.
        {[](auto& map) {
             // Three points make a triangle, and no width or height is given. The refusal has to
             // be about the shape and not about a missing size.
             layerNamed(map, "extra")["objects"].push_back(
                 {{"name", "floor"},
                  {"type", "sprite"},
                  {"x", 24},
                  {"y", 48},
                  {"polygon", {{{"x", 0}, {"y", 0}}, {{"x", 48}, {"y", 0}}, {{"x", 48}, {"y", 24}}}}});
         },
         {"the object \"floor\" at (24, 48) is drawn as a polygon; the level's objects are rectangles: draw it anew "
          "with Insert Rectangle (R)"}},
        {[](auto& map) {
             objectOf(map, "heart")["polyline"] = {{{"x", 0}, {"y", 0}}, {{"x", 24}, {"y", 0}}};
         },
         {"the heart \"heart-1\" at (", "is drawn as a polyline"}},
        {[](auto& map) { objectOf(map, "heart")["ellipse"] = true; },
         {"the heart \"heart-1\"", "is drawn as an ellipse"}},
        {[](auto& map) { objectOf(map, "heart")["point"] = true; }, {"the heart \"heart-1\"", "is drawn as a point"}},
        {[](auto& map) { objectOf(map, "gear")["rotation"] = 30; },
         {"the gear \"gear-1\" at (", "is turned by 30 degrees; the level's objects stand upright: set its Rotation "
                                      "to 0"}},
        {[](auto& map) { objectOf(map, "heart")["gid"] = 3U | 1U << 31; },
         {"the heart \"heart-1\"", "is a tile object (of the tile 3); the level draws an object by its kind"}},
        {[](auto& map) { map["orientation"] = "isometric"; },
         {"orientation is isometric; choose Orthogonal in Map > Map Properties..."}},
        {[](auto& map) { map["orientation"] = "staggered"; }, {"orientation is staggered; choose Orthogonal"}},
        {[](auto& map) {
             map["layers"].push_back({{"name", "backdrop"}, {"type", "imagelayer"}, {"image", "sky.png"}});
         },
         {"the layer \"backdrop\" is an image layer, which the level does not draw; lay the picture in tiles of a "
          "tileset instead, or delete the layer"}},
        // What every level needs, once.
        {[](auto& map) { eraseAll(map, "player"); },
         {"the map has no hero; give an object of the type \"sprite\" on the layer \"player\" the name \"player\""}},
        {[](auto& map) { addCopy(map, "player", "hero2"); },
         {"the hero \"hero2\" at (36, 0) is a second hero, beside the hero \"player\" at (12, 0)",
          "delete one of the two"}},
        {[](auto& map) { objectOf(map, "player")["name"] = "Kelvo"; }, {"the hero keeps the name \"player\""}},
        {[](auto& map) {
             // Moves the hero instead of copying him: two heroes would be refused for their
             // number, not for the layer.
             nlohmann::json& heroes = layerNamed(map, "player")["objects"];
             layerNamed(map, "items")["objects"].push_back(heroes.at(0));
             heroes.erase(0);
         },
         {"the hero \"player\" at (12, 0) is on the layer \"items\"; move him to \"player\""}},
        {[](auto& map) { eraseAll(map, "camera"); },
         {"the map has no camera", "the cameraType followPlayer and the constraintBottom 4"}},
        {[](auto& map) { addCopy(map, "camera", "camera-2"); }, {"the camera \"camera-2\" at (24, 0) is a second"}},
        {[](auto& map) { objectOf(map, "camera")["properties"].erase("constraintBottom"); },
         {"has no constraintBottom", "give it the constraintBottom 4, the map's bottom edge"}},
        {[](auto& map) { objectOf(map, "camera")["properties"]["constraintBottom"] = "low"; },
         {"the camera \"camera-1\" at (0, 0): constraintBottom: \"low\" is none of its choices",
          "write a number, or yPos_ and a number, such as yPos_300"}},
        {[](auto& map) { objectOf(map, "camera")["properties"]["constraintTop"] = "dynamik"; },
         {"constraintTop: \"dynamik\" is none of its choices",
          "write a number or dynamic, or yPos_ or dynamic_ and a number, such as yPos_300"}},
        {[](auto& map) { eraseAll(map, "levelSettings"); }, {"the map has no levelSettings", "the deathLine 120"}},
        {[](auto& map) { objectOf(map, "levelSettings")["properties"].erase("deathLine"); },
         {"has no deathLine, and the map no deathRectangle", "give it the deathLine 120"}},
        {[](auto& map) { addCopy(map, "gear", "gear-9"); },
         {"the gear \"gear-9\" at (", "has the id 1, as has the gear \"gear-1\" at (", "an id of its own"}},
        // Places that do not fit the map, as a resize with an offset leaves them.
        {[](auto& map) { resize(map, 0, 5); },
         {"the hero \"player\" at (12, 120) starts at y 144, at or below the deathLine 120 of the levelSettings",
          "give the levelSettings the deathLine 240, below the map of 240 by 192"}},
        {[](auto& map) { objectOf(map, "levelSettings")["properties"]["deathLine"] = "60"; },
         {"the levelSettings \"levelSettings-1\" at (0, 0) has the deathLine 60, inside the map of 240 by 72",
          "give it the deathLine 120, below the map"}},
        {[](auto& map) { resize(map, 5, 0); },
         {"at (2", "lies beyond the constraintRight 11 (x 240) of the camera \"camera-1\"",
          "give the camera the constraintRight 16, the map's edge"}},
        // A map made narrower keeps the camera's limits where they were.
        {[](auto& map) { objectOf(map, "camera")["properties"]["constraintRight"] = "14"; },
         {"the camera \"camera-1\" at (0, 0) has the constraintRight 14 (x 312), beyond the map of 240 by 72",
          "give it the constraintRight 11, the map's edge"}},
        {[](auto& map) { objectOf(map, "camera")["properties"]["constraintLeftPos"] = "-48"; },
         {"has the constraintLeftPos -48 (x -48), beyond the map", "give it the constraintLeftPos 0"}},
        {[](auto& map) { objectOf(map, "camera")["properties"]["constraintLeft"] = "5"; },
         {"the hero \"player\" at (12, 0) starts beyond the camera's constraintLeft 5 (x 96)",
          "give the camera the constraintLeft 1"}},
        {[](auto& map) { objectOf(map, "player")["y"] = 48; },
         {"the hero \"player\" at (12, 48) stands in the wall \"floor\" at (0, 48), 240 by 24"}},
        {[](auto& map) { objectOf(map, "heart")["x"] = -500; },
         {"the heart \"heart-1\" at (-500, ", "lies outside the map of 240 by 72; move it into the map"}},
        {[](auto& map) { objectOf(map, "player")["y"] = 100; },
         {"the hero \"player\" at (12, 100) starts at y 124", "below the map of 240 by 72; move the start up into "
                                                              "the map, above y 72"}},
        // Where the objects stand, as the baker holds a level to it.
        {[](auto& map) { objectOf(map, "gear")["y"] = 48; },
         {"the gear \"gear-1\" at (120, 48): it is inside a wall, as its centre (132, 60) lies in the ground; move it "
          "out into the open"}},
        {[](auto& map) {
             // The centre is (24 + 58 / 2, 4 + 16 / 2) = (53, 12), the point that the message
             // names. The map has no track at all.
             addObject(map, "sprites", "lift", {{"subType", "movingPlatform"}}, {24, 4, 58, 16});
         },
         {"the movingPlatform \"lift\" at (24, 4): it is not on a track, as its centre (53, 12) lies off one; move "
          "it onto its track"}},
        {[](auto& map) {
             // The line's foot is at -168 + 216 = 48, the top of the floor. From its right edge at
             // 216 just 24 pixels of floor remain before the map ends at 240.
             addObject(map, "sprites", "finish", {{"subType", "finishLine"}}, {192, -168, 24, 216});
         },
         {"the finishLine \"finish\" at (192, -168): it needs 100 pixels of clear floor beyond it, ground with two "
          "open cells above, and at x 240 there is none"}},
        {[](auto& map) {
             // The same line at the left edge has more than 100 pixels of floor beyond it, so it
             // passes that check and fails at the next one, the tube.
             addObject(map, "sprites", "finish", {{"subType", "finishLine"}}, {0, -168, 24, 216});
         },
         {"the finishLine \"finish\" at (0, -168): it needs a tube beyond its clear floor, with its centre more than "
          "100 pixels right of the line's; stand a tube there"}},
        {[](auto& map) { addCopy(map, "heart", "heart-1"); },
         {"the heart \"heart-1\" at (96, 24): the name \"heart-1\" is taken by the heart \"heart-1\" at (72, 24); "
          "give it a name of its own"}},
        {[](auto& map) {
             // The objects have names of their own, mouth120 and mouth168, so what clashes is
             // their positionName alone. The later one is blamed.
             for (const double x : {120, 168})
                 addObject(map, "extra", fmt::format("mouth{}", x),
                           {{"subType", "startPosition"}, {"positionName", "a"}}, {x, 0, 48, 48});
         },
         {"the startPosition \"mouth168\" at (168, 0): the positionName \"a\" is taken by the startPosition "
          "\"mouth120\" at (120, 0); give it one of its own"}},
        {[](auto& /*map*/) {},
         {"the map is 240 by 72 pixels, of 3 rows: a level needs 15 rows to fill the screen, and "
          "this has 3; give it 12 more, in Map > Resize Map"},
         false},
        // One gear of each id, from 1 to the count of the level's entry.
        {[](auto& map) {
             // Swaps in a map that meets the needs of a whole level, since this slip is not played
             // as a sketch; otherwise the missing rows would be reported first.
             map = nlohmann::json::parse(bake::bakeMap(kWholeLevel));
             eraseAll(map, "gear");
         },
         {"the level has 3 gears, and none of its maps holds a gear of the id 1; give a gear the id 1"},
         false},
        {[](auto& map) {
             map = nlohmann::json::parse(bake::bakeMap(kWholeLevel));
             // The level's entry has 3 gears, so 4 is the first id out of range. It is text, like
             // the other numbers in the properties here.
             objectOf(map, "gear")["properties"]["id"] = "4";
         },
         {"the gear \"gear-1\" at (", "it has the id 4, and the level has 3 gears, with the ids 1 to 3"},
         false},
        // A resize with an offset of a row or two, or of columns on a map without a fence, cuts the view.
        {[](auto& map) { resize(map, 0, 1); },
         {"the levelSettings \"levelSettings-1\" at (0, 24): it has the deathLine 120, less than 2 rows below the "
          "map of 240 by 96",
          "give it the deathLine 144, the camera the constraintBottom 5, the map's bottom edge,"}},
        {[](auto& map) { resize(map, 1, 1); },
         {"less than 2 rows below the map of 264 by 96",
          "give it the deathLine 144, the camera the constraintBottom 5"}},
        {[](auto& map) { resize(map, 2, 0); },
         {"the wall \"floor\" at (48, 48), 240 by 24, reaches past the camera's constraintRight 11 (x 240) to x 288",
          "give the camera the constraintRight 13, the map's edge"}},
    };
    for (const MapSlip& slip : slips) {
        nlohmann::json map = nlohmann::json::parse(bake::bakeMap("camera\nlevelSettings\ngrid\n..........\n.P.h.1.e..\n"
                                                                 "##########\nend"));
        slip.edit(map);
        const TemporaryFolder resources;
        // Written under the name of the map of level 1-2, which the driver then starts.
        Files({.resources = {resources.path()}}).write(Folder::Resource, "map/w1-l2.json", map.dump());
        drive::Driver player({.launch = {.resources = resources.path().string()},
                              .level = drive::LevelId{1, 2},
                              .isSketch = slip.isSketch});
        // The alert is the sign of a refusal. A slip that brings none within 60 frames is noted as
        // a failure and the loop goes on, so that one run shows all of them.
        if (!player.stepUntil([&] { return player.runtime().services().alert() != nullptr; }, 60)) {
            ADD_FAILURE() << "played on instead of saying " << slip.said.front();
            continue;
        }
        EXPECT_EQ(Game::of(player.app())->level(), nullptr);
        // Exactly one report: a single slip must not set off a row of messages.
        ASSERT_EQ(player.reported().size(), 1U);
        // The player is shown the same words that are reported.
        EXPECT_EQ(player.runtime().services().alert()->message, player.reported().front());
        EXPECT_THAT(player.reported().front(), HasSubstr("map/w1-l2.json: "));
        for (const std::string& said : slip.said)
            EXPECT_THAT(player.reported().front(), HasSubstr(said));
    }
}

// The opening drops the hero onto his start and sends him off forwards, and a start with his feet in the ground is
// lifted onto it by backing him out along that first step, over some pixels behind him. Either side of the line, as
// played.
TEST(Level, AHeroWhoseFeetStartInTheGroundPlaysWhereTheLevelCanLiftHimOut) {
    // The starts come in pairs one pixel apart, the deepest that still plays and the first that
    // does not. More room behind him lets a deeper start be saved: 24 pixels allow a depth of 6,
    // and 120 allow 32.
    const struct {
        int column; // his back is 24 * (column - 1) pixels from the wall behind him
        // How many pixels his feet start below the top of the floor.
        int depth;
        bool plays;
    } starts[] = {
        {10, 47, true}, {10, 48, false}, // wholly in the ground
        {2, 6, true},   {2, 7, false},   // a tile of room behind him
        {6, 32, true},  {6, 33, false},  // five tiles
        {1, 0, true},   {1, 1, false},   // his back to the wall
    };
    for (const auto& start : starts) {
        // A closed room of 40 columns: one row of ceiling, five open rows between side walls, then
        // the floor.
        std::string source = "levelSettings\ngrid\n" + std::string(40, '#') + "\n";
        for (int row = 0; row < 5; ++row)
            source += "#" + std::string(38, '.') + "#\n";
        // Two rows of floor are 48 pixels, the hero's whole height, so even the deepest start has
        // ground all around it.
        source += std::string(40, '#') + "\n" + std::string(40, '#') + "\nend\n";
        // Row 5 is the lowest open row, counting the ceiling as row 0, and the nudge pushes him
        // down from there.
        source += fmt::format("player {},5 nudge=0,{}", start.column, start.depth);
        const std::string row = fmt::format("{} {}", start.column, start.depth);
        // The fixture must not wait for play, because a refused level does not come to it.
        LevelFixture f(source, {.waitsForPlay = false});
        // Ends either way, when play begins or when the level is gone. What happened is looked at
        // below, so true here does not yet mean that he plays.
        const bool starts = f.stepUntil(
            [&] {
                const Game* game = Game::of(f.app());
                return game == nullptr || game->level() == nullptr || game->isPlaying();
            },
            600);
        ASSERT_TRUE(starts) << row;
        if (!start.plays) {
            EXPECT_EQ(Game::of(f.app())->level(), nullptr) << row;
            EXPECT_THAT(f.reported(),
                        Contains(AllOf(HasSubstr("map/w1-l2.json: the hero \"player\" at ("),
                                       HasSubstr(start.depth == 48 ? "stands in the wall" : "would back him"))))
                << row;
            continue;
        }
        ASSERT_NE(Game::of(f.app())->level(), nullptr) << row;
        // Time to land and come to rest after the opening.
        f.step(30);
        EXPECT_TRUE(f.hero().isStanding()) << row;
        // The floor's top is at 6 * 24 = 144, and his position is his middle, half of 48 above his
        // feet: 144 - 24 = 120.
        EXPECT_EQ(f.hero().levelPosY(), 120) << row;
        // Right of the side wall, which ends at x 24.
        EXPECT_GT(f.hero().box().x, 24) << row;
        EXPECT_THAT(f.reported(), testing::IsEmpty()) << row;
    }
}

// The gears are numbered across the maps of a level, which its main map's load counts together.
TEST(Level, TheGearsOfASubMapCountWithThoseOfTheMainMap) {
    // Plays a level whose main map holds the gears 1 and 2, with the given cell in the sub-map
    // "cave", and gives back what was reported. The level's entry asks for three gears, so the
    // cave decides whether the count comes out right.
    const auto play = [](std::string_view caveRow) {
        const TemporaryFolder resources;
        const Files files({.resources = {resources.path()}});
        files.write(
            Folder::Resource, "map/w1-l2.json",
            bake::bakeMap("camera\nlevelSettings\nlegend c sceneExit sceneName=cave "
                          "startPositionName=mouth\ngrid 0,13\n.P..1.2...F....T...c\n####################\nend"));
        files.write(Folder::Resource, "map/w1-l2-cave.json",
                    bake::bakeMap(fmt::format("camera\nlevelSettings\ngrid 0,13\n.P..{}.....\n"
                                              "##########\nend\nstartPosition 2,0 positionName=mouth",
                                              caveRow)));
        // Not a sketch, so all that a level needs is checked, the gears among them.
        drive::Driver player({.launch = {.resources = resources.path().string()}, .level = drive::LevelId{1, 2}});
        player.step(30);
        return player.reported();
    };
    EXPECT_THAT(play("3"), testing::IsEmpty());
    // The grid starts 13 rows down, hence y 13 * 24 = 312. The cave's gear is in column 4, at x
    // 96, and the main map's second gear in column 6, at 144.
    EXPECT_THAT(play("2"), testing::ElementsAre(HasSubstr(
                               "map/w1-l2-cave.json: the gear \"gear-1\" at (96, 312): it has the id 2, as has the "
                               "gear \"gear-2\" at (144, 312) in map/w1-l2.json")));
    // With no gear in the cave the ids 1 and 2 are there and 3 is the one missing.
    EXPECT_THAT(play("."), testing::ElementsAre(HasSubstr("none of its maps holds a gear of the id 3")));
}

TEST(Level, ARestartReadsTheSubMapsAgain) {
    const TemporaryFolder resources;
    const Files files({.resources = {resources.path()}});
    files.write(Folder::Resource, "map/w1-l2.json",
                bake::bakeMap("camera\nlevelSettings\nlegend c sceneExit sceneName=cave "
                              "startPositionName=mouth\ngrid 0,13\n.P..1.2...F....T...c\n####################\nend"));
    // Can be called again to overwrite the cave while the game runs.
    const auto writeCave = [&](std::string_view gear) {
        files.write(Folder::Resource, "map/w1-l2-cave.json",
                    bake::bakeMap(fmt::format("camera\nlevelSettings\ngrid 0,13\n.P..{}.....\n"
                                              "##########\nend\nstartPosition 2,0 positionName=mouth",
                                              gear)));
    };
    writeCave("3");
    drive::Driver player({.launch = {.resources = resources.path().string()}, .level = drive::LevelId{1, 2}});
    player.step(30);
    // Makes sure that the first load took the cave as it was, so the report further down can come
    // just from the restart.
    ASSERT_THAT(player.reported(), testing::IsEmpty());
    // The file changes after it was read once. A restart that kept the cave from the first load
    // would find nothing wrong.
    writeCave("2");
    Game::of(player.app())->restart();
    player.step(240);
    EXPECT_THAT(player.reported(), testing::ElementsAre(HasSubstr("map/w1-l2-cave.json: the gear \"gear-1\"")));
}

// The editor keeps a flip in the top bits of a tile's number: H across, V up and down, D over the diagonal.
TEST(Level, ATileFlippedInTheEditorIsDrawnFlipped) {
    nlohmann::json map =
        nlohmann::json::parse(bake::bakeMap("camera\nlevelSettings\ngrid\n..........\n.P........\n##########\nend"));
    nlohmann::json& ground = layerNamed(map, "ground");
    const int width = map["width"];
    // The fourth cell of the bottom row: whole rows above it, then 3 columns. The engine counts
    // columns and rows from 1, so the same tile is column 4 of row height below.
    const std::size_t cell = static_cast<std::size_t>(width) * (map["height"].get<int>() - 1) + 3;
    // A flip on an empty cell would draw nothing and prove nothing.
    ASSERT_NE(ground["data"][cell], 0);
    // Read as unsigned, because bit 31 does not fit a signed 32-bit number. This one is flipped
    // across alone.
    ground["data"][cell] = ground["data"][cell].get<std::uint32_t>() | 1U << 31;
    // Across and over the diagonal together make a quarter turn to the right, so a rotation of 90
    // with no mirrored scale is expected.
    ground["data"][cell + 1] = ground["data"][cell + 1].get<std::uint32_t>() | 1U << 31 | 1U << 29;
    const TemporaryFolder resources;
    Files({.resources = {resources.path()}}).write(Folder::Resource, "map/w1-l2.json", map.dump());
    drive::Driver player(
        {.launch = {.resources = resources.path().string()}, .level = drive::LevelId{1, 2}, .isSketch = true});
    player.stepUntil([&] { return Game::of(player.app())->level() != nullptr; }, 60);
    ASSERT_NE(Game::of(player.app())->level(), nullptr);
    const ostrel::Ostrel& engine = Game::of(player.app())->level()->ostrel;
    const int row = map["height"];
    // The layer's place in the list, taken from its address, plus 1 as layers count from 1. This
    // holds because no layer was added since ground was taken.
    const int layer = 1 + static_cast<int>(&ground - &map["layers"][0]);
    const ostrel::DrawnTile* across = engine.getTileObj({4, row}, layer);
    const ostrel::DrawnTile* turned = engine.getTileObj({5, row}, layer);
    ASSERT_TRUE(across && across->image && turned && turned->image);
    // Flipped across shows as a negative xScale, with no turn.
    EXPECT_EQ(std::tuple(across->image->xScale, across->image->yScale, across->image->rotation), std::tuple(-1, 1, 0));
    EXPECT_EQ(std::tuple(turned->image->xScale, turned->image->yScale, turned->image->rotation), std::tuple(1, 1, 90));
    EXPECT_TRUE(player.reported().empty());
}

// Each level from its start, and each of its sub-scenes through an exit, as a player comes to them.
TEST(Level, EveryShippedMapHasWhatALevelNeeds) {
    // The intro has no entry among the worlds, so it is put in by hand.
    std::vector<drive::LevelId> levels{{1, 0}};
    {
        drive::Driver lister(drive::DriverOptions{});
        // getWorld gives null after the last world, which ends the loop.
        for (int world = 1; const WorldEntry* entry = LevelDetails(lister.app()).getWorld(world); ++world) {
            for (const LevelEntry& level : entry->levels)
                levels.push_back({world, level.levelNumber});
        }
    }
    // Guards against a list that came out short, with which the loop below would pass without
    // testing much.
    ASSERT_GT(levels.size(), 28U);
    for (const drive::LevelId id : levels) {
        drive::Driver player({.level = id});
        // An empty name asks for any map at all, and a name for that one. It is safe to ask
        // between levels, as both pointers are looked at first.
        const auto hasMap = [&](std::string_view file) {
            const Game* game = Game::of(player.app());
            return game != nullptr && game->level() != nullptr &&
                   (file.empty() || game->level()->mapFileName() == file);
        };
        ASSERT_TRUE(player.stepUntil([&] { return hasMap(""); }, 300)) << id.world << "-" << id.level;
        // A copy, since the level that gives it is replaced by the scene changes below.
        const std::string mapFile = Game::of(player.app())->level()->mapFileName();
        const nlohmann::json map = nlohmann::json::parse(player.runtime().files().read(Folder::Resource, mapFile));
        // A set, so a scene with several exits is entered once.
        std::set<std::string> scenes;
        for (const nlohmann::json& layer : map["layers"]) {
            for (const nlohmann::json& object : layer.value("objects", nlohmann::json::array())) {
                const nlohmann::json properties = object.value("properties", nlohmann::json::object());
                // An exit without a sceneName leads back to the main map and is no sub-scene of
                // its own.
                if (properties.value("subType", "") == "sceneExit" && properties.value("sceneName", "") != "")
                    scenes.insert(properties["sceneName"].get<std::string>());
            }
        }
        for (const std::string& scene : scenes) {
            // Goes straight from one sub-scene to the next, without passing through the main map
            // again.
            Game::of(player.app())->level()->onSceneChange({{"sceneName", scene}});
            // Cuts off the 5 letters of ".json": "map/w1-l2.json" and "cave" give
            // "map/w1-l2-cave.json".
            const std::string wanted = mapFile.substr(0, mapFile.size() - 5) + "-" + scene + ".json";
            EXPECT_TRUE(player.stepUntil([&] { return hasMap(wanted); }, 300)) << wanted;
        }
        EXPECT_THAT(player.reported(), testing::IsEmpty()) << mapFile;
    }
}

TEST(Level, AnObjectDrawnInPiecesThatReachesFarBeyondTheMapIsRefusedByName) {
    for (const std::string kind :
         {"laser", "retractingSpikes", "conveyor", "longSpring", "risingAcid", "risingWater"}) {
        // Ten million pixels wide on a map of 240. The size has to be refused before it is cut
        // into pieces.
        LevelFixture f(kLedge, {.subScenes = {{"far", std::string(kLedge) + "\n" + kind + " @0,0 10000000x24px"}}});
        f.level().onSceneChange({{"sceneName", "far"}});
        EXPECT_EQ(f.game().level(), nullptr) << kind;
        EXPECT_THAT(f.reported(), Contains(AllOf(HasSubstr("map/w1-l2-far.json: the " + kind), HasSubstr("10000000"),
                                                 HasSubstr("the map of 240 by 96"))));
        EXPECT_NE(f.runtime().services().alert(), nullptr);
    }
}

// Each of them fits the map, but not all of them together.
TEST(Level, ObjectsDrawnInPiecesShareOneBoundOnTheirPieces) {
    // Writes count lines for each kind, all in the same place, as their number is what matters.
    const auto many = [](int count, std::initializer_list<std::string_view> kinds) {
        std::string lines;
        for (int i = 0; i < count; ++i) {
            for (const std::string_view kind : kinds) {
                // A kind may bring settings after a space: "conveyor blockSize=24" becomes
                // "conveyor @0,0 4500x24px blockSize=24". Without a space find gives npos, min
                // makes that the whole length, and the second part is empty.
                const std::size_t space = std::min(kind.find(' '), kind.size());
                lines += fmt::format("\n{} @0,0 4500x24px{}", kind.substr(0, space), kind.substr(space));
            }
        }
        return lines;
    };
    // Eighty lasers pass and a hundred do not, so with a bound of 16384 one laser counts for 164
    // to 204 pieces. The last case has just 22 of each kind, which shows that the kinds are added
    // up together.
    const struct {
        std::string objects;
        bool isRefused;
    } cases[] = {
        {many(80, {"laser"}), false},
        {many(100, {"laser"}), true},
        {many(100, {"retractingSpikes"}), true},
        {many(100, {"conveyor blockSize=24"}), true},
        {many(100, {"longSpring"}), true},
        {many(22, {"laser", "retractingSpikes", "conveyor blockSize=24", "longSpring"}), true},
    };
    for (const auto& each : cases) {
        LevelFixture f(kLedge, {.subScenes = {{"many", std::string(kLedge) + each.objects}}});
        f.level().onSceneChange({{"sceneName", "many"}});
        // The text begins with a line break, so the kind starts at index 1 and runs up to the
        // first space.
        const std::string first = each.objects.substr(1, each.objects.find(' ') - 1);
        EXPECT_EQ(f.game().level() == nullptr, each.isRefused) << first;
        if (!each.isRefused) continue;
        EXPECT_THAT(f.reported(), Contains(AllOf(HasSubstr("map/w1-l2-many.json: the "),
                                                 HasSubstr("more than the 16384 that a map may have"))))
            << first;
        EXPECT_NE(f.runtime().services().alert(), nullptr);
    }
}

TEST(Level, AMapThatMemoryRunsOutForIsRefusedByName) {
    // Sixteen thousand columns in three rows, so that the map's text is far larger than other
    // blocks.
    const std::string wide = "grid\n" + std::string(16000, '.') + "\n.P" + std::string(15998, '.') + "\n" +
                             std::string(16000, '#') + "\nend\nlevelSettings deathLine=200";
    LevelFixture f(kLedge, {.subScenes = {{"wide", wide}}});
    // Reading it takes its whole text at once.
    largestAllocation = bake::bakeMap("camera\n" + wide).size() - 1;
    // The limit is one byte less than the baked text, so the first request for a block that holds
    // all of it is refused.
    f.level().onSceneChange({{"sceneName", "wide"}});
    // A failed request lifts the limit by itself. Were it still set, no request had been large
    // enough and the test would have shown nothing.
    ASSERT_EQ(largestAllocation, kAnySize) << "the map was small enough";
    EXPECT_EQ(f.game().level(), nullptr);
    EXPECT_THAT(f.reported(), Contains(HasSubstr("map/w1-l2-wide.json: there is not enough memory")));
    EXPECT_NE(f.runtime().services().alert(), nullptr);
}

// Memory runs out at one step after another of building a level of many pieces, boxes and tiles: each time the level
// says so, what it had built is torn down on what memory is left, and the world map follows.
TEST(Level, ALevelThatMemoryRunsOutForWhileItIsBuiltGoesBackToTheWorldMap) {
    // Thirty lasers, thirty conveyors and thirty boxes on top of the ledge.
    std::string crowded(kLedge);
    for (int i = 0; i < 30; ++i)
        crowded += "\nlaser @0,0 4500x24px\nconveyor @0,48 4500x24px blockSize=24\nmetalBox @48,0";
    const Properties exit{{"sceneName", "crowded"}};
    // Enters the scene under a ration and gives the most memory that was in use at one time,
    // counted from the start: the ration less the lowest balance. The ration covers the first
    // frame as well and ends on return.
    const auto enter = [&](LevelFixture& f, std::int64_t bytes) {
        const Ration ration(bytes);
        f.level().onSceneChange(exit);
        f.step();
        return bytes - fewestBytesLeft;
    };
    std::int64_t needed = 0;
    {
        LevelFixture f(kLedge, {.subScenes = {{"crowded", crowded}}});
        // A first run with 2 to the power of 40 bytes, more than it can use up, measures what the
        // level needs.
        needed = enter(f, std::int64_t{1} << 40);
        ASSERT_NE(f.game().level(), nullptr);
    }
    constexpr int kSteps = 16;
    // From one sixteenth to fifteen sixteenths of the need, so each run falls short at a different
    // point of the building. Each has a new fixture, as the one before has lost its level.
    for (int step = 1; step < kSteps; ++step) {
        LevelFixture f(kLedge, {.subScenes = {{"crowded", crowded}}});
        enter(f, needed * step / kSteps);
        EXPECT_EQ(f.game().level(), nullptr) << step;
        EXPECT_THAT(f.reported(), Contains(HasSubstr(": there is not enough memory to "))) << step;
        EXPECT_NE(f.runtime().services().alert(), nullptr) << step;
        // The ration is over by now; closing the alert is what lets the game go on to the world
        // map.
        f.pressAlertButton("1");
        EXPECT_TRUE(f.stepUntil([&] { return f.app().scenes().currentName() == scene::kLevelSelect; }, 120)) << step;
    }
}

// Here, where memory can be made to run out: a box that it runs out for is in no cell of the world, and the world goes
// on.
TEST(Level, ABoxThatMemoryRunsOutForAsItIsAddedIsLeftOut) {
    struct Thing : BoxItem {};
    BoxWorld world(24);
    // The boxes of one cell fill its list to the brim, 128 entries of 8 bytes.
    std::vector<Thing> crowd(128);
    // These boxes run from x 30 to 42 and so lie in the second cell alone, which spans 24 to 48.
    for (Thing& each : crowd)
        world.add(each, {30, 6, 12, 12});
    Thing across;
    // The full list of 128 * 8 = 1024 bytes is just within the limit, and any larger list is
    // refused.
    largestAllocations = 1024;
    // This box runs from x 6 to 42 and belongs in both cells. The first has room and the second
    // must grow its list, so the failure comes with the work half done.
    EXPECT_THROW(world.add(across, {6, 6, 36, 12}), std::bad_alloc);
    largestAllocations = kAnySize;
    EXPECT_FALSE(world.has(across));
    // What was entered in the first cell has been taken out again.
    EXPECT_TRUE(world.queryRect({0, 0, 24, 24}).empty());
    // The same box can be added once memory is back, which shows that the failed try left no mark
    // on it.
    world.add(across, {6, 6, 36, 12});
    EXPECT_EQ(world.queryRect({0, 0, 24, 24}).size(), 1U);
    // The 128 of the crowd and the one across.
    EXPECT_EQ(world.queryRect({24, 0, 24, 24}).size(), 129U);
    // Taking all of them out must leave both cells empty, with nothing over from the failed try.
    for (Thing& each : crowd)
        world.remove(each);
    world.remove(across);
    EXPECT_TRUE(world.queryRect({0, 0, 48, 24}).empty());
}

// Wherever memory runs out, while the map is read, its objects are made or its first frame is drawn, which for a map
// shown at a tenth of its size takes many times what reading it took, the level is refused by name and the game goes
// back to the world map.
TEST(Level, AMapThatMemoryRunsOutForAnywhereInItsLoadIsRefusedByName) {
    // 200 columns by 62 rows, nearly all ground, so that a reduced view has very many tiles to
    // draw.
    std::string rows = "grid\n" + std::string(200, '.') + "\n.P" + std::string(198, '.') + "\n";
    for (int row = 0; row < 60; ++row)
        rows += std::string(200, '#') + "\n";
    const std::string tall = rows + "end\nlevelSettings deathLine=20000";
    nlohmann::json map = nlohmann::json::parse(bake::bakeMap("camera\n" + tall));
    for (nlohmann::json& layer : map["layers"]) {
        // Changes the tile layers alone; the fixture's own map is overwritten with this one below.
        if (layer["type"] == "tilelayer") layer["properties"]["scale"] = "0.1";
    }
    int refused = 0;
    // Halves the ration from 16 MiB down to 16 KiB, eleven sizes in all, so memory runs out at
    // different points of the load.
    for (std::int64_t budget = 1 << 24; budget >= 1 << 14; budget /= 2) {
        LevelFixture f(kLedge, {.subScenes = {{"tall", tall}}});
        f.runtime().files().write(Folder::Resource, "map/w1-l2-tall.json", map.dump());
        {
            const Ration ration(budget);
            f.level().onSceneChange({{"sceneName", "tall"}});
            // Memory was enough this time: the balance stayed above zero and the level stands.
            // Such a round has nothing to check and is left out of the count.
            if (fewestBytesLeft > 0 && f.game().level() != nullptr) continue;
        }
        ++refused;
        EXPECT_EQ(f.game().level(), nullptr) << budget;
        EXPECT_THAT(f.reported(), Contains(HasSubstr(": there is not enough memory to "))) << budget;
        EXPECT_NE(f.runtime().services().alert(), nullptr) << budget;
        // Outside the ration's block, so the way back to the world map has the usual memory.
        f.step(120);
        EXPECT_EQ(f.app().scenes().currentName(), scene::kLevelSelect) << budget;
    }
    // At least four of the sizes must have been too small, or the loop would have checked little.
    EXPECT_GT(refused, 3);
}

// Every file read as JSON, the settings and the translations at start among them, says so in words that its reader
// puts after the file's name.
TEST(Level, AJsonTextThatMemoryRunsOutForSaysSoInWords) {
    // The string of 100000 letters is twice the limit below, so it cannot be held in one block.
    const std::string text = "[" + std::string(100000, ' ') + "\"" + std::string(100000, 'A') + "\"]";
    largestAllocation = 50000;
    try {
        parseJson(text);
        ADD_FAILURE() << "read";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "there is not enough memory to read it; close other programs and try again");
    }
    // Lifted here in case nothing was refused, so that it cannot strike in a later test.
    largestAllocation = kAnySize;
}

// What a text had built while memory ran out is freed before the sentence is written, without taking more.
TEST(Level, AJsonTextThatMemoryStaysShortForSaysSoInWords) {
    // A hundred thousand members come before the long string, so there is much to free when that
    // string fails.
    std::string members;
    for (int i = 0; i < 100000; ++i)
        members += fmt::format("\"k{}\":0,", i);
    const std::string text = "{" + members + "\"last\":\"" + std::string(2 * 1024 * 1024, 'A') + "\"}";
    // The lasting limit of 1 MiB, half of the string at the end. A second try fails like the
    // first, unlike with the limit that works once.
    largestAllocations = 1024 * 1024;
    std::string said;
    try {
        parseJson(text);
    } catch (const Failure& failure) {
        // Kept for later, because the comparison may need memory itself and has to wait until the
        // limit is lifted.
        said = failure.what();
    }
    largestAllocations = kAnySize;
    EXPECT_EQ(said, "there is not enough memory to read it; close other programs and try again");
}

// The library's own freeing of a document takes memory for each list and object, and a map read to the last of it
// would end the game on the words std::bad_alloc as its text went.
TEST(Level, AMapReadToTheLastOfTheMemoryIsFreedWithoutTakingMore) {
    std::string members;
    for (int i = 0; i < 100000; ++i)
        members += fmt::format("{}\"k{}\":0", i == 0 ? "" : ",", i);
    std::string text = bake::bakeMap("camera\n" + std::string(kLedge));
    // Put in right after the opening brace, as a key of the editor's that comes before the map's
    // own.
    text.insert(1, "\"editorsettings\":{" + members + "},");
    // Set after the text is built, so it covers the reading and the freeing alone. A list of
    // 100000 values at 16 bytes each would be 1.6 million bytes, above this limit.
    largestAllocation = 1024 * 1024;
    const ostrel::MapFile file = ostrel::readJsonMap(text, "map");
    largestAllocation = kAnySize;
    EXPECT_TRUE(file.map.hasLayer(1));
}

TEST(Level, ASubSceneKeepsTheHaulTheSpeedAndTheTimeRoundedUp) {
    LevelFixture f(kLedge, {.subScenes = {{"cave", std::string(kLedge)}}});
    // Leaves something to carry over: scrap, a lost hit point and a collected item.
    f.hero().onCollectScrap(25);
    f.hero().onTakeDamage(1, nullptr);
    f.level().onCollectItem("gear");
    // Taken before the change of scene, which replaces the clock.
    const double timeLeft = *f.game().timeRemaining();

    f.level().onSceneChange({{"sceneName", "cave"}});
    EXPECT_EQ(f.level().mapFileName(), "map/w1-l2-cave.json");
    EXPECT_EQ(f.level().dt, 2);
    EXPECT_EQ(f.level().haul.scrapFound, 25);
    EXPECT_EQ(f.hero().hp, 2);
    // Rounded up, so a part of a second is not lost at a door: 87.3 left becomes 88.
    EXPECT_EQ(f.game().timeRemaining(), std::ceil(timeLeft));
    // Collected items are remembered for each map, so a "gear" in the cave is another one. Back on
    // the main map, which an empty sceneName leads to, it is collected again.
    EXPECT_FALSE(f.level().isItemCollected("gear"));

    f.step();
    f.level().onSceneChange({{"sceneName", ""}});
    EXPECT_TRUE(f.level().isItemCollected("gear"));
    EXPECT_TRUE(f.game().isPlaying());
}

TEST(Level, APauseDoesNotRestartAClockThatAFightHasStopped) {
    LevelFixture f(kLedge);
    // Stops the clock as a fight does, before the pause; letting go of the pause must tell this
    // stop from its own.
    f.level().host.stopCountDownTimer();
    const auto timeLeft = f.game().timeRemaining();
    f.game().holdPause(PauseHolder::Tip);
    f.game().releasePause(PauseHolder::Tip);
    f.step(10);
    EXPECT_EQ(f.game().timeRemaining(), timeLeft);
}

TEST(Level, TheSplashPoolKeepsFiveAndGivesTheKindAskedFor) {
    // Six splashes are asked for, one more than the pool keeps, so the sixth has to reuse one of
    // the others.
    LevelFixture f(kLedge);
    for (int i = 0; i < 6; ++i)
        f.level().effectFactory().getAcidSplash({48, 24});
    f.step(30);
    EXPECT_EQ(f.count<Effect>(), 5U);

    // Finished splashes have to show again when they are reused, and the count stays at five.
    EXPECT_TRUE(f.level().effectFactory().getAcidSplash({60, 24}).view().isVisible);
    EXPECT_EQ(f.count<Effect>(), 5U);
    EXPECT_EQ(f.level().effectFactory().getWaterSplash({60, 24}).type, "waterSplash");
}

// A crumbling wall puffs from every cell at once; the puffs must not line up into a grid of one picture.
TEST(Level, PuffsOfSmokeFromNeighbouringCellsDiffer) {
    LevelFixture f(kLedge);
    std::set<std::pair<int, double>> looks;
    std::set<std::pair<double, double>> offsets;
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 5; ++row) {
            const Vec2 cell{column * 24.0 + 12, row * 24.0 + 12};
            Effect& puff = f.level().spawn<Effect>(EffectKind::Smoke, cell);
            // Frame and mirroring together make the look of a puff.
            const auto& body = static_cast<const AnimatedImage&>(puff.view().asGroup()->child(0));
            looks.emplace(body.frame(), body.xScale);
            const Vec2 offset = puff.levelPos() - cell;
            // A puff may stray by up to 4 pixels from the middle of its cell.
            EXPECT_LE(std::abs(offset.x), 4);
            EXPECT_LE(std::abs(offset.y), 4);
            offsets.emplace(offset.x, offset.y);
        }
    }
    // Out of ten puffs a few may look alike by chance, so fewer than ten different ones are
    // enough.
    EXPECT_GE(looks.size(), 4U);
    EXPECT_GE(offsets.size(), 8U);
}

TEST(CountDownTimer, EndsOnceAtZeroHoweverOftenItIsPaused) {
    TestRuntime t;
    int ends = 0;
    CountDownTimer countDown(t.runtime, 2, [&] { ++ends; });
    // Sixty rounds let the clock run for 120 frames in all, well after its end. Enabling it again
    // when it has reached zero must not call the callback a second time, and the time must not go
    // below zero.
    for (int i = 0; i < 60; ++i) {
        countDown.enable();
        t.step(2);
        countDown.disable();
        t.step(1);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(countDown.getTimeRemaining(), 0);
}

} // namespace
} // namespace dz
