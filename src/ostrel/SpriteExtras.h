#pragma once

#include "ostrel/LightRecord.h"
#include "ostrel/MapSprite.h"
#include "platform/time/Tweens.h"

#include <map>

namespace dz::ostrel {

// The state of a sprite that only the optional features need. A sprite without any skips them all at once.
struct SpriteExtras {
    struct LightListeners {
        Signal<const LightEvent&> signal;
        bool isLit = false;
    };
    struct RegionCell {
        int layer = 1;
        Cell cell;

        friend bool operator==(const RegionCell&, const RegionCell&) = default;
    };

    // For the owner's use: a tween tied to the sprite, let go once it has ended; else a count that every update lowers.
    std::optional<Tween> transition;
    std::optional<int> transitionDelta;

    // Depth order: the row group on an isometric map, the depth group under sprite sorting.
    int row = 0;
    int depth = 0;
    bool sortSprite = false;
    bool sortSpriteOnce = false;

    std::optional<CornerHeights> heightMap;
    bool followHeightMap = false;
    std::optional<Size> nativeSize;

    std::shared_ptr<LightRecord> light;
    // Drops the light at the next refresh.
    bool toggleRemoveLight = false;
    std::vector<int> litBy;
    std::map<int, LightListeners> lightingListeners;
    PointLight pointLight;

    bool hasBody = false;
    bool offscreenPhysics = false;
    bool managePhysicsStates = true;
    // The tiles made out of view for this body to rest on.
    std::vector<RegionCell> physicsRegion;
    std::optional<CellRect> physicsBounds;

    // Of a sprite that was drawn from a map object.
    std::shared_ptr<ObjectRecord> object;
    int objectLayer = 0;
};

} // namespace dz::ostrel
