/*
 * Turns a parsed level source into a plan of plots, marks, paintings and objects. Planner applies
 * what is stamped on the grid, reads from the neighbours what the letters hide, and only then adds
 * the things listed by place, so that these neither feed that inference nor are overwritten by it.
 * Secrets, walls and names follow, each building on what was laid before. The steps share one plan
 * by reference, and a mistake is reported through the line that caused it.
 */
#include "maps/LevelPlan.h"

#include "kinds/Placement.h"

namespace dz::bake {
namespace {

using Sort = Thing::Sort;

// Walls beside the map reach this far above it, out of any jump's or flight's way.
constexpr int kFenceOverhang = 20;

// Works on a copy of the settings and takes out each one it knows, so that whatever is left at the
// end is refused as unknown.
TrackCell readTrack(const Thing& thing) {
    Settings settings = thing.settings;
    const auto runs = readChoice<std::pair<bool, bool>>(
        thing.line, take(settings, "runs").value_or("both"),
        {{"across", {true, false}}, {"upDown", {false, true}}, {"both", {true, true}}});
    // The mere presence of "open" counts, whatever its value.
    TrackCell track{.runsAcross = runs.first,
                    .runsUpDown = runs.second,
                    .isOpen = take(settings, "open").has_value(),
                    .look = take(settings, "look").value_or("track")};
    // The values are only gathered here; shape() has them checked against the declared tile
    // properties.
    for (const char* key : {"track", "stopAndWait", "isMineWater", "script"}) {
        if (const auto value = take(settings, key)) track.marks[key] = *value;
    }
    expectAllTaken(thing.line, settings);
    return track;
}

class Planner {
public:
    Planner(const LevelSource& source, LevelPlan& plan) : source_(source), plan_(plan) {}

    void run() {
        for (const Stamped& stamped : source_.stamped)
            stamp(stamped);
        inferWhatStampsHide();
        for (const Listed& listed : source_.listed)
            list(listed);
        // Both stamped and listed secrets must be in secretStamps_ by now.
        addSecrets(plan_, secretStamps_);
        addWalls();
        // Names come after the walls, so that "floor" is among the names already taken, and before
        // the sorting, so that numbers follow the order in which objects were added.
        nameObjects();
        // The hero moves to the front, while all others keep their order.
        std::stable_partition(plan_.objects.begin(), plan_.objects.end(),
                              [](const MapObject& object) { return object.is("player"); });
    }

private:
    void stamp(const Stamped& stamped) {
        const Thing& thing = stamped.thing;
        if (thing.sort == Sort::Object) return stampObjects(thing, stamped.cells);
        for (const Cell cell : stamped.cells) {
            apply(thing, thing.sort == Sort::Prop ? standingOn(cell, thing) : CellRect{cell.x, cell.y});
        }
    }

    // The thing is taken by value because its size is rewritten for each merged rectangle.
    void stampObjects(Thing thing, const CellSet& cells) {
        // A size of its own keeps even a Fill kind from growing together: each cell then gets a
        // separate object.
        if (thing.size || plan_.kinds.kind(thing.line, thing.name).anchor != Anchor::Fill) {
            for (const Cell cell : cells) {
                addObject(plan_, thing, cell.x * kTileSize, cell.y * kTileSize, false);
                // This relies on addObject leaving the new object last. The row lets failInPlace()
                // blame the line of the grid where the letter stands.
                plan_.objects.back().row = source_.rowAt(cell);
                objectCells_.insert(cell);
            }
            return;
        }
        // Neighbouring cells become one object: three in a row make a box of 72x24 pixels.
        for (const CellRect& rect : mergeIntoRects(cells)) {
            const Box box = Box::of(rect);
            thing.size = {box.width, box.height};
            addObject(plan_, thing, box.x, box.y, true);
        }
    }

    void list(const Listed& listed) {
        Thing thing = listed.thing;
        const bool isObject = thing.sort == Sort::Object;
        if (!listed.corner && !(isObject && plan_.kinds.kind(thing.line, thing.name).anchor == Anchor::Nowhere)) {
            thing.line.fail(fmt::format("{} needs a place, like 12,7 or @288,168", thing.name));
        }
        const auto [x, y] = listed.corner.value_or(std::pair(0.0, 0.0));
        if (isObject) {
            // Merging adds only the keys that are not there yet, so the object's own settings win.
            thing.settings.merge(fallbacksFromMap(thing.name));
            return addObject(plan_, thing, x, y, listed.isExact);
        }
        // Without a size, one pixel is enough to pick out the single cell under the corner.
        const auto [width, height] = thing.size.value_or(std::pair(1.0, 1.0));
        const CellRect area = Box{x, y, width, height}.coveredCells();
        // The original is passed, not the local copy, because shape() keeps the address of a
        // secret's or breakable's thing until addSecrets() runs.
        apply(listed.thing, thing.sort == Sort::Prop && !thing.size ? standingOn({area.x, area.y}, thing) : area);
    }

    // The camera's limits are counted in cells from 1, so a map 40 cells wide gives 1 and 41,
    // while the deathLine is in pixels, a number of rows below the map.
    Settings fallbacksFromMap(std::string_view subType) const {
        if (subType == "camera") {
            return {{"constraintLeft", "1"},
                    {"constraintTop", "1"},
                    {"constraintRight", std::to_string(source_.size.x + 1)},
                    {"constraintBottom", std::to_string(source_.size.y + 1)}};
        }
        if (subType == "levelSettings") {
            return {{"background", source_.place},
                    {"deathLine", std::to_string((source_.size.y + kinds::kDeathLineRows) * kTileSize)}};
        }
        return {};
    }

    // A prop's bottom left cell is the one it is put in.
    CellRect standingOn(Cell cell, const Thing& prop) const {
        const Piece& piece = plan_.tilesets.piece(prop.line, prop.name);
        const Cell size = piece.form == Piece::Form::Plain ? piece.size : Cell{1, 1};
        // The piece grows upward from its cell: one of 2x3 put at 5,10 covers columns 5 and 6 and
        // rows 8 to 10. Forms other than Plain count as a single cell.
        return {cell.x, cell.y - size.y + 1, size.x, size.y};
    }

    void apply(const Thing& thing, const CellRect& area) {
        Settings settings = thing.settings;
        if (thing.sort == Sort::Prop) {
            const Piece& piece = plan_.tilesets.piece(thing.line, thing.name);
            const auto layer = take(settings, "layer");
            // Props are only recorded as paintings. They leave the plots alone and, unlike the
            // rest, are not held to the bounds of the map.
            plan_.paintings.push_back({&piece, area, layer ? readTileLayer(thing.line, *layer) : piece.layer});
            return expectAllTaken(thing.line, settings);
        }
        // The layer is taken out first, or it would be checked as if it were a property of the
        // tile.
        const Layer markLayer = readTileLayer(thing.line, take(settings, "layer").value_or("walls"));
        for (const Cell cell : area.cells()) {
            if (!plan_.plots.bounds().contains(cell)) thing.line.fail("this lies outside the map");
            if (thing.sort == Sort::Mark) {
                plan_.kinds.checkTileMarks(thing.line, settings, source_.isChart);
                plan_.marks.push_back({cell, markLayer, settings});
            } else {
                shape(thing, cell);
            }
        }
    }

    void shape(const Thing& thing, Cell cell) {
        Plot& plot = plan_.plots[cell];
        if (thing.sort == Sort::Track) {
            // A track is laid over the plot and leaves its wall or back as it was.
            plot.track = readTrack(thing);
            plan_.kinds.checkTileMarks(thing.line, plot.track->marks, source_.isChart);
            return;
        }
        if (thing.sort == Sort::Breakable || thing.sort == Sort::Secret) {
            // The plot starts afresh, which clears a wall stamped there before, but a track
            // already laid is carried over.
            plot = {.isBreakable = thing.sort == Sort::Breakable,
                    .isSecret = thing.sort == Sort::Secret,
                    .showsItsBack = thing.sort == Sort::Secret,
                    .track = plot.track};
            if (plot.isSecret) plot.back = &plan_.tilesets.piece(thing.line, "wall");
            // The settings are not checked here, since the thing itself is handed on to
            // addSecrets(). A later stamp on the same cell replaces the earlier one.
            secretStamps_[cell] = &thing;
            return;
        }
        expectAllTaken(thing.line, thing.settings);
        // "none" and sky have no piece. A solid "none" is therefore a wall that draws nothing, and
        // a back without a piece still counts as known.
        const bool isDrawn = thing.sort != Sort::Sky && thing.name != "none";
        const Piece* piece = isDrawn ? &plan_.tilesets.piece(thing.line, thing.name) : nullptr;
        if (thing.sort == Sort::Solid) {
            plot.isWall = true;
            plot.solid = piece;
        } else {
            plot.back = piece;
            plot.showsItsBack = true;
        }
    }

    // A letter in the grid takes the place of whatever would be drawn there, so read that off its neighbours.
    void inferWhatStampsHide() {
        for (const Cell cell : plan_.plots.bounds().cells()) {
            Plot& plot = plan_.plots[cell];
            // An inferred cell does not get showsItsBack, so it never serves as a model for
            // another and the order of the scan does not matter.
            if (plot.showsItsBack || plot.solid != nullptr || !isInAGrid(cell)) continue;
            // The row is asked first; the column counts only if neither side has an answer.
            const Plot* model = plainerOf(nearestPlain(cell, kLeft), nearestPlain(cell, kRight));
            if (model == nullptr) model = plainerOf(nearestPlain(cell, kUp), nearestPlain(cell, kDown));
            if (model == nullptr) continue;
            plot.back = model->back;
            plot.isSecret = model->isSecret && plot.isOpen();
        }
        for (const Cell cell : objectCells_)
            bridgeTrack(cell);
    }

    bool isInAGrid(Cell cell) const {
        return std::any_of(source_.grids.begin(), source_.grids.end(),
                           [cell](const CellRect& grid) { return grid.contains(cell); });
    }

    const Plot* nearestPlain(Cell cell, Cell step) const {
        // A breakable cell looks through other breakables, so the inner cells of a thick breakable
        // wall still find the back beyond it. Any other cell stops at them.
        const bool passesBreakables = plan_.plots(cell).isBreakable;
        for (cell = cell + step; plan_.plots.bounds().contains(cell); cell = cell + step) {
            const Plot& plot = plan_.plots(cell);
            if (plot.showsItsBack) return &plot;
            if (plot.isWall || (plot.isBreakable && !passesBreakables)) break;
        }
        return nullptr;
    }

    static const Plot* plainerOf(const Plot* a, const Plot* b) {
        if (a == nullptr || b == nullptr) return a != nullptr ? a : b;
        // When both sides answer, one without a piece wins over one with a piece, unless it is
        // secret and the other is not. Between a wall piece and sky the sky is taken, and between
        // a secret and an ordinary wall the ordinary one.
        return b->back == nullptr || a->isSecret ? b : a;
    }

    void bridgeTrack(Cell cell) {
        std::vector<const TrackCell*> arriving;
        for (const Cell step : {kLeft, kRight, kUp, kDown}) {
            // A neighbour counts only if its track runs toward this cell: across for left and
            // right, up and down for the other two.
            const auto& track = plan_.plots(cell + step).track;
            if (track && (step.y == 0 ? track->runsAcross : track->runsUpDown)) arriving.push_back(&*track);
        }
        // One arriving track merely ends here; it takes two to carry the line on under the object.
        if (arriving.size() >= 2) plan_.plots[cell].track = TrackCell{.look = arriving[0]->look};
    }

    void addWalls() {
        std::vector<CellRect> rects = mergeIntoRects(plan_.cellsWhere(&Plot::isWall));
        if (source_.isFenced) {
            // The fence goes in after the merging, one column beyond each side. With 30 rows it
            // starts at row -20 and is 50 high, so it ends with the map's last row.
            for (const int x : {-1, source_.size.x})
                rects.push_back({x, -kFenceOverhang, 1, source_.size.y + kFenceOverhang});
        }
        // The game tells by name whether the hero still stands on something, so one name makes all ground one floor.
        for (const CellRect& rect : rects)
            plan_.objects.push_back({source_.start, nullptr, "floor", Box::of(rect)});
    }

    void nameObjects() {
        std::set<std::string> taken;
        std::vector<kinds::NamedObject> named;
        for (const MapObject& object : plan_.objects) {
            taken.insert(object.name);
            const bool isStart = object.kind != nullptr && object.kind->name == "startPosition";
            // The list must keep the order of plan_.objects, because a clash is reported by its
            // index.
            named.push_back({.isWall = object.kind == nullptr,
                             .sharesName = object.kind != nullptr && object.kind->placement.contains("sharesName"),
                             .name = object.name,
                             .positionName = isStart ? std::optional(object.property("positionName")) : std::nullopt});
        }
        if (const auto clash = kinds::nameClash(named))
            plan_.objects[clash->object].fail(fmt::format("{} is taken; {}", clash->taken, clash->remedy));
        std::map<const Kind*, int> counts;
        for (MapObject& object : plan_.objects) {
            // The count goes up until a free name turns up: if "heart-1" is taken by hand, the
            // first unnamed heart becomes "heart-2". Walls are named already, so their missing
            // kind is not read.
            while (object.name.empty()) {
                const std::string name = fmt::format("{}-{}", object.kind->name, ++counts[object.kind]);
                if (!taken.contains(name)) object.name = name;
            }
        }
    }

    const LevelSource& source_;
    LevelPlan& plan_;
    CellSet objectCells_;
    // These point into the things of source_, which must stay in place while the planner runs.
    std::map<Cell, const Thing*> secretStamps_;
};

} // namespace

// A missing property and an empty one look the same to the caller.
std::string MapObject::property(std::string_view key) const {
    const auto found = properties.find(key);
    return found == properties.end() ? std::string() : found->second;
}

// The message begins with the kind's name, so this must not be called on a wall, which has no
// kind.
void MapObject::fail(std::string_view message) const {
    const CellRect cells = box.coveredCells();
    line.fail(fmt::format("{} at {},{}: {}", kind->name, cells.x, cells.y, message));
}

// Blames the grid row that holds the letter, if the object was stamped by one, and otherwise the
// line that describes it.
void MapObject::failInPlace(std::string_view message) const {
    const CellRect cells = box.coveredCells();
    (row != nullptr ? *row : line).fail(fmt::format("{} at {},{}: {}", kind->name, cells.x, cells.y, message));
}

CellSet LevelPlan::cellsWhere(bool Plot::*flag) const {
    CellSet found;
    for (const Cell cell : plots.bounds().cells()) {
        if (plots(cell).*flag) found.insert(cell);
    }
    return found;
}

LevelPlan planLevel(const LevelSource& source, const Kinds& kinds, const Tilesets& tilesets) {
    LevelPlan plan{kinds, tilesets, source.start, Grid<Plot>(source.size.x, source.size.y)};
    // The planner lives only for this call; its notes on stamps go with it, and the results stay
    // in the plan.
    Planner(source, plan).run();
    return plan;
}

} // namespace dz::bake
