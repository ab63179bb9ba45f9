/*
 * Reads .tileset files and translates between pieces, tile numbers and pixels on a sheet.
 * Tileset::read numbers the pieces one after another, and Tilesets loads the two shared sets and
 * the place's own and finds pieces by name. TerrainShape reduces a cell's neighbours to a mask,
 * whose position in a sorted list is the picture number of a terrain piece. Tiles are chosen and
 * sheets are drawn through the same Piece::gid, so a change of numbering affects both.
 */
#include "maps/Tileset.h"

namespace dz::bake {
namespace {

constexpr unsigned bitOf(Cell step) {
    // The nine steps from -1,-1 to 1,1 take bits 0 to 8; the cell itself is bit 4.
    return 1U << static_cast<unsigned>((step.y + 1) * 3 + step.x + 1);
}

unsigned maskOf(const std::function<bool(Cell)>& joins) {
    unsigned mask = 0;
    for (const Cell step : CellRect{-1, -1, 3, 3}.cells()) {
        const auto open = [&](Cell side) { return side != Cell{} && !joins(side); };
        // With just up and left joined, the mask is 27 if the corner between them joins too and 26
        // if not. The centre is never open, so a lone cell has mask 16.
        if (!open({step.x, 0}) && !open({0, step.y}) && !open(step)) mask |= bitOf(step);
    }
    return mask;
}

int takeInt(const SourceLine& line, Settings& settings, std::string_view key, int fallback) {
    const auto value = take(settings, key);
    return value ? line.toInt(*value) : fallback;
}

Piece readPiece(const SourceLine& line, const std::vector<std::string>& words) {
    using enum Piece::Form;
    using enum Piece::Scatter;
    if (words.size() < 3) line.fail("expected: FORM NAME WIDTHxHEIGHT [SETTINGS]");
    Settings settings = readSettings(line, std::span(words).subspan(3));
    Piece piece{
        .line = line,
        .name = words[1],
        .form = readChoice<Piece::Form>(line, words[0], {{"plain", Plain}, {"joined", Joined}, {"terrain", Terrain}}),
        .size = readWholePair(line, words[2], 'x'),
        .frames = takeInt(line, settings, "frames", 1),
        .cycleMs = takeInt(line, settings, "cycle", 0),
        .layer = readTileLayer(line, take(settings, "layer").value_or("fixtures")),
        .holds = take(settings, "holds").value_or(""),
        .scatterOn = take(settings, "on").value_or(""),
        .percent = takeInt(line, settings, "percent", 0)};
    if (const auto scatter = take(settings, "scatter")) {
        piece.scatter = readChoice<Piece::Scatter>(
            line, *scatter, {{"floor", Floor}, {"ceiling", Ceiling}, {"wall", Wall}, {"inside", Inside}});
    }
    // Piece::gid takes remainders by the size, so neither side may be zero.
    if (piece.size.x < 1 || piece.size.y < 1 || piece.frames < 1) line.fail("a piece needs at least one tile");
    expectAllTaken(line, settings);
    return piece;
}

} // namespace

const std::vector<unsigned>& TerrainShape::allMasks() {
    static const std::vector<unsigned> masks = [] {
        std::set<unsigned> distinct;
        // All 512 patterns are reduced and many fall together. The set sorts what is left, from 16
        // for a lone cell to 511 for an enclosed one, and index needs that order for its binary
        // search.
        for (unsigned raw = 0; raw < 2 * bitOf({1, 1}); ++raw) {
            distinct.insert(maskOf([raw](Cell step) { return (raw & bitOf(step)) != 0; }));
        }
        return std::vector(distinct.begin(), distinct.end());
    }();
    return masks;
}

TerrainShape TerrainShape::of(const std::function<bool(Cell)>& joins) {
    return TerrainShape(maskOf(joins));
}

TerrainShape TerrainShape::numbered(int index) {
    return TerrainShape(allMasks().at(static_cast<std::size_t>(index)));
}

int TerrainShape::index() const {
    return static_cast<int>(std::lower_bound(allMasks().begin(), allMasks().end(), mask_) - allMasks().begin());
}

bool TerrainShape::joins(Cell step) const {
    return (mask_ & bitOf(step)) != 0;
}

int Piece::gid(Cell within, int picture) const {
    // With size 3x2 and firstGid 10, the cell 4,1 of picture 1 is 10 + 6 + 3 + 1 = 20.
    return firstGid + picture * tilesPerPicture() + within.y % size.y * size.x + within.x % size.x;
}

Tileset Tileset::read(const std::filesystem::path& file) {
    Tileset tileset{.name = file.stem().string()};
    for (const SourceLine& line : readSource(file)) {
        const auto words = line.words();
        if (words.empty()) continue;
        if (words[0] == "sheet" && words.size() > 1) {
            Settings settings = readSettings(line, std::span(words).subspan(2));
            tileset.image = words[1];
            tileset.firstGid = takeInt(line, settings, "first", 1);
            tileset.columns = takeInt(line, settings, "columns", 1);
            tileset.margin = takeInt(line, settings, "margin", 0);
            tileset.spacing = takeInt(line, settings, "spacing", 0);
            expectAllTaken(line, settings);
            continue;
        }
        Piece& piece = tileset.pieces.emplace_back(readPiece(line, words));
        // With first=100, a 3x1 piece of two frames takes 100 to 105 and the next starts at 106.
        // The sheet line therefore has to come before the pieces.
        piece.firstGid = tileset.firstGid + tileset.tileCount;
        tileset.tileCount += piece.tilesPerPicture() * piece.pictureCount();
    }
    return tileset;
}

Cell Tileset::imageSize() const {
    const int pitch = kTileSize + spacing;
    // Spacing lies between tiles, so eight columns have seven gaps.
    return {columns * pitch - spacing + 2 * margin, rows() * pitch - spacing + 2 * margin};
}

Cell Tileset::pixelOf(int gid) const {
    const int id = gid - firstGid;
    // In a sheet of eight columns, id 13 is column 5 of row 1.
    return {margin + id % columns * (kTileSize + spacing), margin + id / columns * (kTileSize + spacing)};
}

Tilesets::Tilesets(const std::filesystem::path& folder, std::string_view place) {
    for (const std::string_view name : {std::string_view("obstacles"), std::string_view("common"), place}) {
        const auto file = folder / fmt::format("{}.tileset", name);
        Tileset next = Tileset::read(file);
        // Whole rows are reserved: ten tiles in eight columns, numbered from 1, take up 1 to 16,
        // so the next set starts at 17 or later. This also keeps the sets in the ascending order
        // that owning needs.
        if (!all_.empty() && all_.back().firstGid + all_.back().rows() * all_.back().columns > next.firstGid) {
            throw SourceError(fmt::format("{}: its tile numbers overlap those of {}", file.string(), all_.back().name));
        }
        all_.push_back(std::move(next));
    }
}

const Tileset& Tilesets::owning(int gid) const {
    // The gid must not lie below the first set's firstGid; drawTiles skips the 0 of an empty cell
    // before it asks.
    return *std::find_if(all_.rbegin(), all_.rend(), [gid](const Tileset& tileset) { return tileset.firstGid <= gid; });
}

const Piece& Tilesets::piece(const SourceLine& blame, std::string_view name) const {
    for (auto tileset = all_.rbegin(); tileset != all_.rend(); ++tileset) {
        for (const Piece& piece : tileset->pieces) {
            if (piece.name == name) return piece;
        }
    }
    blame.fail(fmt::format("the {} tileset has no \"{}\"", all_.back().name, name));
}

} // namespace dz::bake
