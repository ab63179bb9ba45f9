#pragma once

#include "maps/Layers.h"

namespace dz::bake {

// Which of its eight neighbours a cell of terrain joins. A corner counts only between two joined sides, which
// leaves 47.
class TerrainShape {
public:
    static constexpr int kCount = 47;

    static TerrainShape of(const std::function<bool(Cell step)>& joins);
    static TerrainShape numbered(int index);

    int index() const;
    bool joins(Cell step) const;

private:
    explicit TerrainShape(unsigned mask) : mask_(mask) {}
    static const std::vector<unsigned>& allMasks();

    unsigned mask_;
};

// A named run of tiles in a tileset: one picture, cut up in reading order.
struct Piece {
    enum class Form {
        Plain,  // shown whole, or repeated
        Joined, // ends where its neighbours do: three cells are start, middle and end, two rows are surface and depth
        Terrain // a pattern in every TerrainShape
    };
    enum class Scatter { Never, Floor, Ceiling, Wall, Inside };

    SourceLine line;
    std::string name;
    Form form = Form::Plain;
    Cell size{1, 1};
    int frames = 1;
    int cycleMs = 0;
    Layer layer = Layer::Fixtures;
    std::string holds; // a piece that this one reaches up behind, as a post does to a ledge
    Scatter scatter = Scatter::Never;
    std::string scatterOn; // the material it is found on
    int percent = 0;
    int firstGid = 0;

    bool isPool() const { return form == Form::Joined && size.y == 2; }
    int tilesPerPicture() const { return size.x * size.y; }
    int pictureCount() const { return form == Form::Terrain ? TerrainShape::kCount : frames; }

    // The tile for a cell of the picture, which repeats both ways. Pictures are frames or terrain shapes.
    int gid(Cell within, int picture = 0) const;
};

// The table of contents of one sheet of tiles, read from a .tileset file.
struct Tileset {
    static Tileset read(const std::filesystem::path& file);

    int rows() const { return (tileCount + columns - 1) / columns; }
    Cell imageSize() const;
    Cell pixelOf(int gid) const;

    std::string name;
    std::string image; // relative to the map
    int firstGid = 1;
    int columns = 1;
    int margin = 0;
    int spacing = 0;
    int tileCount = 0;
    std::vector<Piece> pieces;
};

// The three tilesets of a level: the two that all places share, and its own.
class Tilesets {
public:
    Tilesets(const std::filesystem::path& folder, std::string_view place);

    const std::vector<Tileset>& all() const { return all_; }
    const Tileset& owning(int gid) const;

    // A place's own piece is preferred to a shared one of the same name.
    const Piece& piece(const SourceLine& blame, std::string_view name) const;

private:
    std::vector<Tileset> all_;
};

} // namespace dz::bake
