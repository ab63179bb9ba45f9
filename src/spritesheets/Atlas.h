#pragma once

#include "platform/display/ImageFrame.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

class Log;
class Runtime;
class Textures;

// clang-format off
enum class AtlasId {
    BackgroundBuildings, BossSpritesheet, ConsoleSpritesheet0, ConsoleSpritesheet1, DuzizozaSheet, DuzizozaSheetTwo,
    EnemiesSheet, EnemiesTwoSheet, FactorySprites, FactoryTileSheet, ItemSheet, JunkyardSprites, JunkyardTileSheet,
    LavaSprites, MapIcons, MenuTitle, MineSprites, MineTileSheet, MiscSheet, NPCSheet, Obstacles2Sheet, ObstaclesSheet,
    ObstaclesTileSheet, TrainSprites, TrainSteamSprites, TrainTileSheet, Tutorial, UISprites,
};
// clang-format on

// The named frames of one packed picture. Asking for a name it lacks is reported, once, and gives a blank frame; each
// time, it is also the pictures' latest damage.
class Atlas {
public:
    // Reads "<stem>.atlas" from the resources, and the picture it names. A damaged or missing file is a Failure. Unless
    // `decodesNow`, the picture waits to be decoded until it is drawn or decoded ahead (see Textures::loadUndecoded).
    Atlas(Runtime& runtime, std::string stem, bool decodesNow = true);
    // An atlas without frames, in place of one that could not be read.
    Atlas(const Log& log, std::string stem);

    const ImageFrame& frame(std::string_view name) const;
    // For a name built from a map property: an unknown one is reported and the fallback taken.
    const ImageFrame& frameOr(std::string_view name, std::string_view fallback) const;
    // "Stem01" to "Stem08", counting up or down.
    std::vector<ImageFrame> frames(std::string_view stem, int first, int last) const;
    // "Stem01", "Stem02", "Stem03", "Stem02".
    std::vector<ImageFrame> frames(std::string_view stem, std::initializer_list<int> numbers) const;
    // By their whole names.
    std::vector<ImageFrame> frames(std::initializer_list<std::string_view> names) const;

    bool has(std::string_view name) const { return find(name) != nullptr; }
    // So is one that could not be read, which has been reported.
    bool isEmpty() const { return frames_.empty(); }
    // Null, without a report, for an unknown name.
    const ImageFrame* find(std::string_view name) const;
    // The 1-based place in the byte order of the names.
    std::optional<int> getFrameIndex(std::string_view name) const;

private:
    void reportMissing(std::string_view name) const;

    const Log& log_;
    Textures* textures_ = nullptr;
    std::string stem_;
    std::map<std::string, ImageFrame, std::less<>> frames_;
    ImageFrame blank_;
    mutable std::set<std::string, std::less<>> reported_;
};

} // namespace dz
