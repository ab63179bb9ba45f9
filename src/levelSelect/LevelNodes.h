#pragma once

#include "levelSelect/Routing.h"
#include "platform/core/Signal.h"
#include "util/FpsTimer.h"

#include <vector>

namespace dz {

namespace ostrel {
class Ostrel;
}

class App;
class Lock;
struct CompletionSummary;

struct LevelNode {
    Stop stop;
    ostrel::Cell cell;
    Vec2 centre;
};

// The road and the level, if any, in a cell of the loaded world map.
RoadCell roadCellAt(const ostrel::Ostrel& ostrel, ostrel::Cell cell);

// The levels on the world map: their icons, their tap areas, and the locks on those that have just opened.
class LevelNodes {
public:
    // `result` is null unless the player comes from a level's tally. A map without nodes is a Failure.
    LevelNodes(App& app, ostrel::Ostrel& ostrel, const CompletionSummary* result);

    Signal<const LevelNode&> tapped;

    // The first is level 1-1.
    const std::vector<LevelNode>& all() const { return nodes_; }
    // The node that stands for that level, or null.
    const LevelNode* find(Stop stop) const;

    // After a pause. Only the first call counts.
    void breakLocks();
    void update();

private:
    void place(const LevelNode& node, const CompletionSummary* result);

    App& app_;
    ostrel::Ostrel& ostrel_;
    Scope scope_;
    std::vector<LevelNode> nodes_;
    std::vector<Lock*> locks_;
    TimerSlot lockTimer_;
    bool areLocksBreaking_ = false;
};

} // namespace dz
