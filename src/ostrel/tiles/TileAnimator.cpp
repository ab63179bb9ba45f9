/*
 * Keeps one frame counter for each sync number and gives the drawn tiles that follow it a new
 * picture when it moves on. A tile joins through add and drops out once its image is gone, so
 * nobody has to sign it off.
 */
#include "ostrel/tiles/TileAnimator.h"

#include "ostrel/tiles/TileSheets.h"

namespace dz::ostrel {

void TileAnimator::addMissingGroups() {
    for (const TilesetRecord& tileset : map_.tilesets) {
        for (const auto& [id, animation] : tileset.animations) {
            const std::size_t count = animation.frames.size();
            const int updates = updatesFor(animation.time / static_cast<double>(count));
            groups_.try_emplace(animation.sync, SyncGroup{updates, updates, count});
        }
    }
}

void TileAnimator::add(std::shared_ptr<DrawnTile> tile) {
    // While animation is frozen no update drops the tiles that have gone.
    if (members_.size() == members_.capacity())
        std::erase_if(members_, [](const Member& one) { return !one.tile->image; });
    // A tile whose sync number has no group is not kept. The pointer stays good because map
    // entries do not move when others are added.
    const auto group = groups_.find(tile->animation->sync);
    if (group != groups_.end()) members_.push_back({std::move(tile), &group->second});
}

void TileAnimator::update() {
    for (auto& [number, group] : groups_) {
        if (--group.countdown > 0) continue;
        group.countdown = group.updatesPerFrame;
        group.frame = (group.frame + 1) % group.frameCount;
    }
    std::erase_if(members_, [](const Member& member) { return !member.tile->image; });
    for (Member& member : members_) {
        if (std::exchange(member.frame, member.group->frame) == member.group->frame) continue;
        const DrawnTile& tile = *member.tile;
        // A sequence shorter than its group's starts over.
        const std::vector<int>& frames = tile.animation->frames;
        // At group frame 5, a sequence of four shows its entry 1. Entries count from 1, sheet
        // pictures from 0.
        if (const auto picture = sheets_.frame({tile.tile.tileset, frames[member.frame % frames.size()] - 1})) {
            tile.image->setPicture(*picture);
        }
    }
}

} // namespace dz::ostrel
