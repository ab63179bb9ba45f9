#pragma once

#include "ostrel/DrawnTile.h"

namespace dz::ostrel {

class TileSheets;

// Shows in every drawn animated tile the frame of its sync group, which advances by updates rather than by the clock.
class TileAnimator {
public:
    TileAnimator(const MapRecord& map, const TileSheets& sheets) : map_(map), sheets_(sheets) { addMissingGroups(); }

    // The first tile of a group sets the pace and the number of frames for all of it.
    void addMissingGroups();
    void add(std::shared_ptr<DrawnTile> tile);
    void update();

private:
    struct SyncGroup {
        int updatesPerFrame = 1;
        int countdown = 1;
        std::size_t frameCount = 1;
        std::size_t frame = 0;
    };
    struct Member {
        std::shared_ptr<DrawnTile> tile;
        const SyncGroup* group = nullptr;
        std::size_t frame = 0;
    };

    const MapRecord& map_;
    const TileSheets& sheets_;
    std::map<int, SyncGroup> groups_;
    std::vector<Member> members_;
};

} // namespace dz::ostrel
