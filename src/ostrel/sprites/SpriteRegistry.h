#pragma once

#include "ostrel/MapSprite.h"

#include <map>
#include <string>

namespace dz::ostrel {

class MapView;
class SpriteLights;
struct LayerView;

// Puts nodes on the map and takes them off, and knows them by name meanwhile.
class SpriteRegistry {
public:
    SpriteRegistry(MapView& view, SpriteLights& lights, Handle<MapSprite>& pointLightSource)
        : view_(view), lights_(lights), pointLightSource_(pointLightSource) {}

    // The node's record, made if it has none.
    static MapSprite& recordOf(Node& node);

    MapSprite& add(Node& node, const SpriteSetup& setup);
    // For a node that was put straight into a layer's group. It is named, but neither lit nor kept inside the map.
    MapSprite& adopt(Node& node, int layer);
    static void remove(MapSprite& sprite, bool destroy);
    // Unregisters the sprite and leaves its node alone.
    void forget(MapSprite& sprite);
    void destroyAll();

    MapSprite* find(std::string_view name) const;
    void changeLayer(MapSprite& sprite, int layer);

    // Keeps the level position inside a layer that wraps, and shows the sprite on the copy nearest to the camera.
    void wrapAround(MapSprite& sprite, const LayerView& layer) const;
    // On an isometric map, puts a sprite that stands still into the row group of its cell.
    void enterRow(MapSprite& sprite, bool isForced) const;

private:
    int chooseLayer(const Node& node, const SpriteSetup& setup) const;
    void enrol(MapSprite& sprite);
    void release(const std::string& name);
    void resize(MapSprite& sprite, const SpriteSetup& setup) const;
    void place(MapSprite& sprite, const SpriteSetup& setup) const;

    MapView& view_;
    SpriteLights& lights_;
    Handle<MapSprite>& pointLightSource_;
    std::map<std::string, MapSprite*, std::less<>> byName_;
    // For a name that was taken, the number from which to look for a free one after it: those below are all taken.
    std::map<std::string, int, std::less<>> firstUntaken_;
};

// The name of something that has none.
std::string nameByPlace(Vec2 position, int layer);

} // namespace dz::ostrel
