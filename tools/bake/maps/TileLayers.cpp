/*
 * Turns a LevelPlan into a grid of tile numbers and marks for every layer whose objectLevel is 0.
 * TileChooser lays walls, ground and the cover over secrets, then paintings and tracks, then
 * scattered decoration, and adds the plan's marks last. Pieces that depend on their surroundings
 * get their tile from gidAmongNeighbours, to which the caller passes a test of what counts as
 * joined. The order matters, because scattering looks at the tiles already laid and later steps
 * can write over earlier ones.
 */
#include "maps/TileLayers.h"

namespace dz::bake {
namespace {

using Joins = std::function<bool(Cell)>;

// Which cell of a joined piece to show along one axis.
int slice(int length, int position, bool joinsBefore, bool joinsAfter) {
    // Of three cells, 0 is the start, 1 the middle and 2 the end: joined just before gives 2, just
    // after gives 0, both or neither gives 1. Other lengths keep the position, which Piece::gid
    // wraps round.
    if (length != 3) return position;
    if (joinsBefore == joinsAfter) return 1;
    return joinsBefore ? 2 : 0;
}

int gidAmongNeighbours(const Piece& piece, Cell cell, const Joins& joins) {
    const auto joinsToward = [&](Cell step) { return joins(cell + step); };
    if (piece.form == Piece::Form::Terrain) return piece.gid(cell, TerrainShape::of(joinsToward).index());
    if (piece.form == Piece::Form::Plain) return piece.gid(cell);
    // A pool has no end at its bottom: row 0 is the surface, and row 1 is used wherever something
    // joins from above.
    const int row =
        piece.isPool() ? (joinsToward(kUp) ? 1 : 0) : slice(piece.size.y, cell.y, joinsToward(kUp), joinsToward(kDown));
    return piece.gid({slice(piece.size.x, cell.x, joinsToward(kLeft), joinsToward(kRight)), row});
}

// The value of the "track" tile property for a cell that is joined on the given sides.
std::string trackShape(const TrackCell& track, bool left, bool right, bool up, bool down) {
    const bool across = left || right;
    // A bend or branch names its joined sides in a fixed order: left and down give "leftDown",
    // right and up give "rightUp".
    if (across && (up || down)) {
        return fmt::format("{}{}{}{}", left ? "left" : "", right ? (left ? "Right" : "right") : "", up ? "Up" : "",
                           down ? "Down" : "");
    }
    // An end is named after the side where the track stops, so a cell joined on the left alone is
    // a "rightEnd".
    if (across) return (left && right) || track.isOpen ? "horizontal" : left ? "rightEnd" : "leftEnd";
    // A cell joined on no side comes here too and counts as "vertical".
    return up == down || track.isOpen ? "vertical" : up ? "downEnd" : "upEnd";
}

class TileChooser {
public:
    explicit TileChooser(const LevelPlan& plan) : plan_(plan), plots_(plan.plots), bounds_(plan.plots.bounds()) {
        for (const LayerFacts& facts : kLayers) {
            if (facts.objectLevel == 0) layers_.emplace(facts.layer, Grid<Tile>(bounds_.width, bounds_.height));
        }
        for (const Painting& painting : paintings_) {
            if (!painting.piece->isPool()) continue;
            for (const Cell cell : painting.area.cells())
                pools_.insert(cell);
        }
    }

    TileLayers run() {
        for (const Cell cell : bounds_.cells()) {
            layBack(cell);
            laySolid(cell);
        }
        for (const Cell cell : plan_.covered)
            layCover(cell);
        raisePosts();
        for (const Painting& painting : paintings_)
            layPainting(painting);
        for (const Cell cell : bounds_.cells())
            layTrack(cell);
        for (const Piece& piece : plan_.tilesets.all().back().pieces)
            scatter(piece);
        // layTrack replaces the marks of a cell, so these are added after it. insert keeps a value
        // that is already set.
        for (const Mark& mark : plan_.marks)
            tile(mark.layer, mark.cell).marks.insert(mark.properties.begin(), mark.properties.end());
        // The grids are moved out, so a chooser can run once.
        return std::move(layers_);
    }

private:
    Tile& tile(Layer layer, Cell cell) { return layers_.at(layer)[cell]; }

    void layBack(Cell cell) {
        const Piece* back = plots_(cell).back;
        // A wall runs on behind the ground beside it, to show through its chipped corners.
        for (const Cell step : {kLeft, kRight, kUp, kDown}) {
            // The first terrain found wins, in the order left, right, up, down, because back is
            // then no longer null.
            const Piece* beside = plots_(cell + step).back;
            if (back == nullptr && plots_(cell).solid != nullptr && beside != nullptr &&
                beside->form == Piece::Form::Terrain)
                back = beside;
        }
        if (back == nullptr) return;
        tile(Layer::Walls, cell).gid = gidAmongNeighbours(
            *back, cell, [&](Cell near) { return plots_(near).back == back || plots_(near).solid != nullptr; });
    }

    void laySolid(Cell cell) {
        const Plot& plot = plots_(cell);
        if (plot.isBreakable) tile(Layer::Breakable, cell).gid = plan_.tilesets.piece(plan_.start, "cracked").gid(cell);
        if (plot.solid == nullptr) return;
        tile(Layer::Ground, cell).gid = gidAmongNeighbours(*plot.solid, cell, [&](Cell near) {
            // No light reaches the bed of a pool.
            return plots_(near).solid == plot.solid || (near.y < cell.y && pools_.contains(near));
        });
    }

    // What a cell seems to be made of while the secrets are shut: a hidden room looks like the floor beneath it.
    const Piece* seeming(Cell cell) const {
        // A hidden column takes the material of the first solid cell below it: with rows 3 to 5
        // hidden and row 6 solid, all three look like row 6. If an uncovered open cell comes
        // first, they look like "ground". The result is null only for an open cell that is not
        // covered, so layCover can dereference it.
        if (plots_(cell).solid != nullptr || !plan_.covered.contains(cell)) return plots_(cell).solid;
        const Piece* below = seeming(cell + kDown);
        return below != nullptr ? below : &plan_.tilesets.piece(plan_.start, "ground");
    }

    void layCover(Cell cell) {
        if (plots_(cell).isBreakable) return;
        const Piece* material = seeming(cell);
        tile(Layer::Breakable, cell).gid =
            gidAmongNeighbours(*material, cell, [&](Cell near) { return seeming(near) == material; });
    }

    void layPainting(const Painting& painting) {
        const Piece& piece = *painting.piece;
        if (piece.form == Piece::Form::Plain) return layPlain(piece, painting.area, painting.layer);
        const auto joins = [&](Cell near) {
            // A pool has no surface under an overhang.
            return isPainted(piece, near) || (piece.isPool() && plots_(near).solid != nullptr);
        };
        for (const Cell cell : painting.area.cells()) {
            // Cells beyond the map are not drawn but still count as joined, so a painting that
            // runs off the edge shows no end there.
            if (bounds_.contains(cell)) tile(painting.layer, cell).gid = gidAmongNeighbours(piece, cell, joins);
        }
    }

    bool isPainted(const Piece& piece, Cell cell) const {
        return std::any_of(paintings_.begin(), paintings_.end(), [&](const Painting& painting) {
            // Pieces are compared by address, so touching paintings of one piece run together.
            return painting.piece == &piece && painting.area.contains(cell);
        });
    }

    void raisePosts() {
        for (Painting& post : paintings_) {
            if (post.piece->holds.empty()) continue;
            // A post at row 6 with height 3, under its ledge in row 5, becomes row 5 with height
            // 4.
            if (isPainted(plan_.tilesets.piece(post.piece->line, post.piece->holds), {post.area.x, post.area.y - 1})) {
                --post.area.y;
                ++post.area.height;
            }
        }
    }

    void layPlain(const Piece& piece, const CellRect& area, Layer layer) {
        for (const Cell cell : area.cells()) {
            if (bounds_.contains(cell)) tile(layer, cell).gid = piece.gid({cell.x - area.x, cell.y - area.y});
        }
    }

    void layTrack(Cell cell) {
        const auto& track = plots_(cell).track;
        if (!track) return;
        const auto joins = [&](Cell step) {
            const auto& other = plots_(cell + step).track;
            if (!other || !bounds_.contains(cell + step)) return false;
            // Both cells must run in the direction of the step, so tracks that merely touch stay
            // apart.
            return step.y == 0 ? track->runsAcross && other->runsAcross : track->runsUpDown && other->runsUpDown;
        };
        std::string shape = trackShape(*track, joins(kLeft), joins(kRight), joins(kUp), joins(kDown));
        Settings marks = track->marks;
        marks.emplace("track", shape);
        tile(Layer::Walls, cell).marks = marks;
        if (track->look == "none") return;
        // The picture is marked too, because spawned platforms look for their track on its layer.
        SourceLine blame = plan_.start;
        blame.file += fmt::format(" (track at {},{})", cell.x, cell.y);
        tile(Layer::Fixtures, cell) = {plan_.tilesets.piece(blame, track->look + "-" + shape).gid({}), marks};
    }

    void scatter(const Piece& piece) {
        if (piece.scatter == Piece::Scatter::Never) return;
        const Piece& material = plan_.tilesets.piece(piece.line, piece.scatterOn);
        // The salt varies with the name, to spread pieces over different cells: "moss" gives 4 *
        // 109 + 115 = 551.
        const int salt = static_cast<int>(piece.name.size()) * piece.name.front() + piece.name.back();
        for (const Cell corner : bounds_.cells()) {
            if (static_cast<int>(hashOf(corner, salt) % 100) >= piece.percent) continue;
            const CellRect area{corner.x, corner.y, piece.size.x, piece.size.y};
            const auto cells = area.cells();
            // The whole area must suit before a tile is laid, so no picture is cut off. Tiles laid
            // from earlier corners make suits refuse an overlap on the same layer.
            if (std::all_of(cells.begin(), cells.end(),
                            [&](Cell cell) { return suits(piece, material, area, cell); })) {
                layPlain(piece, area, piece.layer);
            }
        }
    }

    bool suits(const Piece& piece, const Piece& material, const CellRect& area, Cell cell) {
        if (!bounds_.contains(cell) || tile(piece.layer, cell).gid != 0) return false;
        const auto around = CellRect{cell.x - 1, cell.y - 1, 3, 3}.cells();
        const auto surroundedBy = [&](const Piece* Plot::*part) {
            return std::all_of(around.begin(), around.end(),
                               [&](Cell near) { return plots_(near).*part == &material; });
        };
        if (piece.scatter == Piece::Scatter::Inside) return surroundedBy(&Plot::solid);
        if (!plots_(cell).isOpen() || tile(Layer::Ground, cell).gid != 0) return false;
        // A hidden room may be decorated beneath its cover.
        if (tile(Layer::Breakable, cell).gid != 0 && !plots_(cell).isSecret) return false;
        if (piece.scatter == Piece::Scatter::Wall) return surroundedBy(&Plot::back);
        // An area of height 2 at row 7 stands on row 9 or hangs from row 6. Each cell tests its
        // own column, so the full width is supported.
        const int support = piece.scatter == Piece::Scatter::Floor ? area.y + area.height : area.y - 1;
        return plots_({cell.x, support}).solid == &material;
    }

    const LevelPlan& plan_;
    const Grid<Plot>& plots_;
    CellRect bounds_;
    // This is a copy because raisePosts changes areas while the plan is const. It is initialised
    // from plan_, which must stay declared above it.
    std::vector<Painting> paintings_ = plan_.paintings;
    CellSet pools_;
    TileLayers layers_;
};

} // namespace

TileLayers chooseTiles(const LevelPlan& plan) {
    return TileChooser(plan).run();
}

} // namespace dz::bake
