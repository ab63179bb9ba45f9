#pragma once

#include "ostrel/MapSprite.h"

namespace dz::ostrel {

class BodyStates;
class MapView;
class ObjectDrawer;
class SpriteLights;
struct LayerView;

// The sprite phase of an update: visits every node on every layer, takes its queued step, brings its record up to
// date, keeps it inside the map and paints it.
class SpriteWalk {
public:
    struct Helpers {
        SpriteRegistry& registry;
        SpriteLights& lights;
        BodyStates& bodyStates;
        ObjectDrawer& objects;
        Handle<MapSprite>& pointLightSource;
    };

    SpriteWalk(MapView& view, Helpers helpers) : view_(view), helpers_(helpers) {}

    void update();
    // In the order of the walk.
    std::vector<MapSprite*> find(const SpriteFilter& filter);

private:
    template <class Visit>
    void forEachSprite(Visit visit);
    void step(MapSprite& sprite);
    static void countDownTransition(SpriteExtras& extras);
    void keepInsideMap(MapSprite& sprite) const;
    void sortByDepth(MapSprite& sprite) const;
    void repaint(MapSprite& sprite, const LayerView& layer) const;

    MapView& view_;
    Helpers helpers_;
    unsigned walk_ = 0;
    // Looked up once for the whole walk.
    bool isLightingOn_ = false;
    Rect area_;
};

} // namespace dz::ostrel
