/*
 * Turns the breakable and secret cells of a plan into zone objects. addSecrets joins both kinds of
 * cell, splits them into regions and hands each to addSecret, which adds walls that break, a cover
 * over hidden cells and smoke. A group name links the walls of a region to its cover. The covered
 * cells end up in plan.covered, which chooseTiles reads, so secrets have to be added before tiles
 * are chosen.
 */
#include "maps/LevelPlan.h"

namespace dz::bake {
namespace {

void addZone(LevelPlan& plan, const SourceLine& line, const char* subType, const CellRect& area, Settings settings) {
    const Box box = Box::of(area);
    const Thing thing{
        .line = line, .name = subType, .size = {{box.width, box.height}}, .settings = std::move(settings)};
    addObject(plan, thing, box.x, box.y, true);
}

// A hidden room is covered together with the ground around it, whose edges would give it away.
CellSet coverOf(const LevelPlan& plan, const CellSet& region) {
    // The loop walks region and not the growing cover, so the ring of ground stays one cell thick.
    CellSet cover = region;
    for (const Cell cell : region) {
        for (const Cell near : CellRect{cell.x - 1, cell.y - 1, 3, 3}.cells()) {
            if (plan.plots.bounds().contains(near) && plan.plots(near).solid != nullptr) cover.insert(near);
        }
    }
    return cover;
}

// A breaking wall erases its whole rectangle of the breakable layer, so nothing else may lie there.
void expectNothingElseToErase(const LevelPlan& plan, const SourceLine& line, const CellSet& region,
                              const CellRect& area) {
    for (const Cell cell : area.cells()) {
        const Plot& plot = plan.plots(cell);
        const bool isPainted = std::any_of(plan.paintings.begin(), plan.paintings.end(), [&](const Painting& painting) {
            return painting.layer == Layer::Breakable && painting.area.contains(cell);
        });
        // The region's own cells may lie in the rectangle, but those of another secret may not. A
        // painting on the layer is refused even inside the region.
        if (isPainted || ((plot.isBreakable || plot.isSecret) && !region.contains(cell))) {
            line.fail(fmt::format("opening the secret room around {},{} would erase what lies there", cell.x, cell.y));
        }
    }
}

void addSecret(LevelPlan& plan, const CellSet& region, const std::map<Cell, const Thing*>& stamps, std::string group) {
    std::map<int, std::pair<const Thing*, CellSet>> doors; // by the line that describes them
    bool hidesRoom = false;
    for (const Cell cell : region) {
        hidesRoom = hidesRoom || plan.plots(cell).isSecret;
        if (!plan.plots(cell).isBreakable) continue;
        const Thing* thing = stamps.at(cell);
        doors[thing->line.number].first = thing;
        doors[thing->line.number].second.insert(cell);
        // This loop ends before any zone is added, so a name found at one door also reaches the
        // cover and the doors that give none.
        if (const auto own = thing->settings.find("secretAreaGroupName"); own != thing->settings.end())
            group = own->second;
    }
    if (doors.empty()) {
        plan.start.fail(
            fmt::format("the secret room at {},{} has no breakable way in", region.begin()->x, region.begin()->y));
    }
    for (const auto& [number, door] : doors) {
        Settings settings = door.first->settings;
        // emplace leaves a door's own group name as it is.
        settings.emplace("secretAreaGroupName", group);
        for (const CellRect& rect : mergeIntoRects(door.second))
            addZone(plan, door.first->line, "breakableWall", rect, settings);
    }
    if (hidesRoom) {
        CellSet cover = coverOf(plan, region);
        expectNothingElseToErase(plan, plan.start, region, boundsOf(cover));
        addZone(plan, plan.start, "breakableWall", boundsOf(cover),
                {{"secretAreaGroupName", group}, {"noCollision", "true"}, {"notBreakable", "true"}});
        // merge moves cells out of cover, so the bounds are taken before it.
        plan.covered.merge(cover);
    }
    for (const CellRect& rect : mergeIntoRects(region))
        addZone(plan, plan.start, "secretAreaSmoke", rect, {});
}

} // namespace

void addSecrets(LevelPlan& plan, const std::map<Cell, const Thing*>& stamps) {
    CellSet cells = plan.cellsWhere(&Plot::isBreakable);
    cells.merge(plan.cellsWhere(&Plot::isSecret));
    int count = 0;
    for (const CellSet& region : splitIntoRegions(cells))
        addSecret(plan, region, stamps, fmt::format("secret-{}", ++count));
}

} // namespace dz::bake
