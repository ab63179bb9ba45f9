/*
 * Keeps one Atlas for each stem, loading it when it is first asked for. An atlas that get cannot
 * read is replaced by an empty one, with the reason kept in failures_ so that it can be told
 * again. forgotten_ marks the atlases whose pixels have still to be decoded, and get clears the
 * mark as it asks for the decoding. The map never drops or moves an entry, which is what lets
 * callers and forgotten_ hold on to addresses.
 */
#include "spritesheets/Atlases.h"

#include "platform/Runtime.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"

namespace dz {
namespace {

// The pixels and the damage are looked up under this name, so the sheet row of "<stem>.atlas" has
// to name the same picture.
std::string sheetOf(std::string_view stem) {
    return std::string(stem) + ".png";
}

} // namespace

std::string_view stemOf(AtlasId id) {
    switch (id) {
    case AtlasId::BackgroundBuildings: return "images/backgrounds/backgroundbuildings";
    case AtlasId::BossSpritesheet: return "images/boss-spritesheet";
    case AtlasId::ConsoleSpritesheet0: return "images/console-spritesheet0";
    case AtlasId::ConsoleSpritesheet1: return "images/console-spritesheet1";
    case AtlasId::DuzizozaSheet: return "images/duzizoza-sheet";
    case AtlasId::DuzizozaSheetTwo: return "images/duzizoza-sheettwo";
    case AtlasId::EnemiesSheet: return "images/enemies-sheet";
    case AtlasId::EnemiesTwoSheet: return "images/enemiestwo-sheet";
    case AtlasId::FactorySprites: return "images/factorysprites";
    case AtlasId::FactoryTileSheet: return "map/tilesets/factorytile-sheet";
    case AtlasId::ItemSheet: return "images/item-sheet";
    case AtlasId::JunkyardSprites: return "images/junkyard-sprites";
    case AtlasId::JunkyardTileSheet: return "map/tilesets/junkyardtile-sheet";
    case AtlasId::LavaSprites: return "images/lavasprites";
    case AtlasId::MapIcons: return "images/map-icons";
    case AtlasId::MenuTitle: return "images/menu-title";
    case AtlasId::MineSprites: return "images/minesprites";
    case AtlasId::MineTileSheet: return "map/tilesets/minetile-sheet";
    case AtlasId::MiscSheet: return "images/misc-sheet";
    case AtlasId::NPCSheet: return "images/npc-sheet";
    case AtlasId::Obstacles2Sheet: return "images/obstacles2-sheet";
    case AtlasId::ObstaclesSheet: return "images/obstacles-sheet";
    case AtlasId::ObstaclesTileSheet: return "map/tilesets/obstaclestile-sheet";
    case AtlasId::TrainSprites: return "images/train-sprites";
    case AtlasId::TrainSteamSprites: return "images/train-steam-sprites";
    case AtlasId::TrainTileSheet: return "map/tilesets/traintile-sheet";
    case AtlasId::Tutorial: return "images/tutorial-sheet";
    case AtlasId::UISprites: return "images/ui-sprites";
    }
    // Reached only by a value outside the enumeration, which gets an empty stem.
    return {};
}

// Whoever asks for an atlas that cannot serve is told, as of a damaged picture, however long ago it was loaded.
const Atlas& Atlases::get(std::string_view stem) {
    Textures& textures = runtime_.display().textures();
    if (const auto found = loaded_.find(stem); found != loaded_.end()) {
        // erase returns 1 only if the mark was there, so the decoding is asked for once and not on
        // each call.
        if (forgotten_.erase(&found->second) > 0) textures.decodeAhead(sheetOf(stem));
        if (const auto failure = failures_.find(stem); failure != failures_.end()) {
            textures.noteDamage(failure->second);
        } else {
            textures.tellDamage(sheetOf(stem));
        }
        return found->second;
    }
    const std::string key(stem);
    try {
        // The atlas is built inside the map. If its constructor throws, no entry is left behind,
        // and the handler can store the empty atlas under the same key.
        return loaded_.try_emplace(key, runtime_, key).first->second;
    } catch (const Failure& failure) {
        runtime_.log.report("{}", failure.what());
        textures.noteDamage(failures_.try_emplace(key, failure.what()).first->second);
        // With the empty atlas stored, later calls take the branch above and do not read the file
        // again.
        return loaded_.try_emplace(key, runtime_.log, key).first->second;
    }
}

// Its picture is decoded when the atlas is first asked for, as a forgotten one is.
const Atlas& Atlases::require(std::string_view stem) {
    if (loaded_.contains(stem)) return get(stem);
    const std::string key(stem);
    // Nothing is caught here: a Failure goes on to the caller and leaves no entry.
    const Atlas& atlas = loaded_.try_emplace(key, runtime_, key, false).first->second;
    // The picture was loaded undecoded, so the atlas is marked as if its pixels had been
    // forgotten, and the next get decodes it ahead.
    forgotten_.insert(&atlas);
    return atlas;
}

void Atlases::forgetPixels() {
    for (const auto& [stem, atlas] : loaded_) {
        runtime_.display().textures().forgetPixels(sheetOf(stem));
        // The set takes a repeated address once, so calling this twice in a row is harmless to the
        // marks.
        forgotten_.insert(&atlas);
    }
}

} // namespace dz
