#pragma once

#include "game/backgrounds/WorldMap.h"
#include "levelSelect/LevelMapPlayer.h"
#include "levelSelect/LevelNodes.h"
#include "ostrel/Ostrel.h"

namespace dz {

// The scrolling part of the world map: the land, the nodes, the marker who walks between them, and the camera that
// goes with him.
class MapView {
public:
    // The marker starts on the App's current level.
    MapView(App& app, Group& parent, const CompletionSummary* result);

    // Its map, the pictures of the map's tilesets and those of the land: one that is missing or faulty, or refused from
    // its header, is a Failure that names it.
    static void checkFiles(const App& app);

    LevelNodes& nodes() { return nodes_; }
    LevelMapPlayer& marker() { return marker_; }
    // The level that the marker stands on, or is walking to.
    Stop selected() const { return selected_; }
    bool isWalking() const { return walk_.has_value(); }
    Vec2 screenPositionOf(Stop stop) const { return ostrel_.levelToScreenPos(nodes_.find(stop)->centre); }

    void setDraggable(bool isDraggable);
    void walkTo(const LevelNode& target);
    // One frame. Answers whether the marker has just arrived.
    bool update();

private:
    void constrainCamera();
    void sendPlayerTo(const LevelNode& node);
    void aimCamera(const LevelNode& target, const Rect& screen);
    const LevelNode& hiddenNodeNearest(const LevelNode& target, const Rect& screen) const;
    bool stepWalk();

    App& app_;
    Scope scope_;
    Group& land_;
    ostrel::Ostrel ostrel_;
    Group& map_;
    LevelMapPlayer marker_;
    LevelNodes nodes_;
    Owned<WorldMap> background_;
    Stop selected_;
    std::optional<Walk> walk_;
    int walkSpeed_ = 1;
    bool isDraggable_ = false;
    bool wasTouched_ = false;
};

} // namespace dz
