/*
 * Turns the words of a level's lines into a LevelSource, without yet putting the level together.
 * One Reader takes the lines in order: a legend line binds a letter, the rows of a grid collect
 * cells under their letters, and the rest set a fact of the map or become listed things. Order
 * matters, because a letter must be in the legend before a row uses it, and a place given in cells
 * counts from the corner of the latest grid.
 */
#include "maps/LevelSource.h"

#include <cctype>
#include <cmath>

namespace dz::bake {
namespace {

using Words = std::span<const std::string>;

// A minus sign counts too, so "-2,3" is read as a place. The cast is needed because isdigit is
// undefined for a negative char.
bool startsWithNumber(std::string_view word) {
    return !word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) != 0 || word[0] == '-');
}

// The sign of more than one byte that starts at `at`, as typed and by its code: "é" (U+00E9).
std::string quoteSign(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string_view sign = text.substr(at, length);
    // The shift leaves the payload of the lead byte: for C3 A9 the length is 2, so C3 & 1F gives
    // 3, and the loop makes (3 << 6) | 29, which is E9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < sign.size(); ++i) {
        const auto next = static_cast<unsigned char>(sign[i]);
        if ((next & 0xC0) != 0x80) return fmt::format("the byte {:02X}", lead);
        code = (code << 6) | (next & 0x3F);
    }
    if (sign.size() < length || length == 1) return fmt::format("the byte {:02X}", lead);
    return fmt::format("\"{}\" (U+{:04X})", sign, static_cast<std::uint32_t>(code));
}

Thing::Sort sortOf(std::string_view word) {
    using enum Thing::Sort;
    static const std::map<std::string_view, Thing::Sort> sorts{
        {"sky", Sky},       {"solid", Solid}, {"back", Back}, {"breakable", Breakable},
        {"secret", Secret}, {"track", Track}, {"prop", Prop}, {"mark", Mark}};
    const auto found = sorts.find(word);
    return found == sorts.end() ? Object : found->second;
}

// Holds what has to last from one line to the next: the legend, the grid being read and the cells
// of its letters. The results go straight into the LevelSource it was given, which must outlive
// it.
class Reader {
public:
    explicit Reader(LevelSource& source) : source_(source) {}

    void read(const SourceLine& line) {
        const auto words = line.words();
        if (words.empty()) return;
        // An open grid claims the line before any keyword is looked at, so a row may spell "place"
        // or "legend". Only a first word of "end" closes it.
        if (grid_) return words[0] == "end" ? endGrid() : readRow(line, words);
        if (words[0] == "grid") return beginGrid(line, words);
        if (words[0] == "legend") return readLegend(line, words);
        if (words[0] == "place" && words.size() == 2) {
            source_.place = words[1];
        } else if (words[0] == "fence" && words.size() == 1) {
            source_.isFenced = true;
        } else if (words[0] == "chart" && words.size() == 1) {
            source_.isChart = true;
        } else {
            source_.listed.push_back(readListed(line, words));
            makeRoomForFoundation(source_.listed.back());
        }
    }

    void finish() const {
        if (grid_) grid_->fail("this grid has no \"end\"");
        if (source_.size.x == 0) source_.start.fail("a level needs a grid");
    }

private:
    // Ground listed under the grids deepens the map, which spares them their rows of nothing but ground.
    void makeRoomForFoundation(const Listed& listed) {
        // Only a listed solid with both a place and a size counts, and only the height grows.
        // Under a grid of ten rows at 0,0, a solid at 0,10 of size 20x3 makes the map 13 high;
        // part of a tile counts as a whole one.
        if (listed.thing.sort != Thing::Sort::Solid || !listed.corner || !listed.thing.size) return;
        const double bottom = listed.corner->second + listed.thing.size->second;
        source_.size.y = std::max(source_.size.y, static_cast<int>(std::ceil(bottom / kTileSize)));
    }

    // WHAT [NAME] [PLACE] [SIZE] [SETTINGS]
    Listed readListed(const SourceLine& line, Words words) const {
        Listed listed{.thing = {.line = line, .sort = sortOf(words[0]), .name = words[0]}};
        Thing& thing = listed.thing;
        std::size_t next = 1;
        if (thing.sort == Thing::Sort::Solid || thing.sort == Thing::Sort::Back || thing.sort == Thing::Sort::Prop) {
            if (words.size() < 2) line.fail(fmt::format("{} needs the name of a piece", words[0]));
            thing.name = words[next++];
        }
        // "@" gives pixels of the whole map; without it, a pair with a comma gives cells from the
        // latest grid's corner. With that grid at 20,0, "3,4" is column 23, row 4.
        if (next < words.size() && words[next].starts_with('@')) {
            listed.corner = readPair(line, words[next++].substr(1), ',');
            listed.isExact = true;
        } else if (next < words.size() && startsWithNumber(words[next]) && words[next].find(',') != std::string::npos) {
            const auto [x, y] = readPair(line, words[next++], ',');
            listed.corner = {(area_.x + x) * kTileSize, (area_.y + y) * kTileSize};
        }
        if (next < words.size() && startsWithNumber(words[next])) thing.size = readSize(line, words[next++]);
        listed.isExact = listed.isExact || thing.size;
        thing.settings = readSettings(line, words.subspan(next));
        return listed;
    }

    static std::pair<double, double> readSize(const SourceLine& line, std::string_view word) {
        const bool inPixels = word.ends_with("px");
        const auto [width, height] = readPair(line, inPixels ? word.substr(0, word.size() - 2) : word, 'x');
        if (width <= 0 || height <= 0) line.fail("a size must be more than nothing");
        const int unit = inPixels ? 1 : kTileSize;
        return {width * unit, height * unit};
    }

    void readLegend(const SourceLine& line, Words words) {
        if (words.size() > 1 && !words[1].empty() && (words[1][0] & 0x80) != 0) {
            line.fail(fmt::format("{} cannot be a letter of the legend, as a grid holds signs of ASCII alone; choose "
                                  "one of those, such as Z",
                                  quoteSign(words[1], 0)));
        }
        if (words.size() < 3 || words[1].size() != 1) line.fail("expected: legend LETTER WHAT [SIZE] [SETTINGS]");
        const Listed listed = readListed(line, words.subspan(2));
        if (listed.corner) line.fail("a legend takes its places from the grid");
        // A later line for the same letter replaces the earlier one, which lets a level override
        // the standing legend.
        legend_[words[1][0]] = listed.thing;
    }

    void beginGrid(const SourceLine& line, Words words) {
        // Without a place of its own, a grid opens at the right edge of the last one, level with
        // its top; the first opens at 0,0.
        const Cell origin =
            words.size() > 1 ? readWholePair(line, words[1], ',') : Cell{area_.x + area_.width, area_.y};
        if (origin.x < 0 || origin.y < 0) line.fail("a grid cannot start left of or above the map");
        area_ = {origin.x, origin.y, 0, 0};
        grid_ = line;
    }

    void readRow(const SourceLine& line, Words words) {
        std::string row;
        // Gaps between groups of letters are dropped, so "ab cd" is a row of four cells.
        for (const std::string& word : words)
            row += word;
        // Such a sign takes several bytes, and would be counted as that many cells.
        const auto sign = std::find_if(row.begin(), row.end(), [](char letter) { return (letter & 0x80) != 0; });
        if (sign != row.end()) {
            const auto column = sign - row.begin();
            line.fail(fmt::format("{} at {},{} is no letter of the legend; a cell of a grid is one letter or sign of "
                                  "ASCII that the legend gives, such as \".\" for sky",
                                  quoteSign(row, static_cast<std::size_t>(column)), column, area_.height));
        }
        const int width = static_cast<int>(row.size());
        if (area_.height > 0 && width != area_.width) {
            line.fail(fmt::format("this row has {} cells, the one above has {}", width, area_.width));
        }
        area_.width = width;
        Cell cell{area_.x, area_.y + area_.height++};
        source_.rows.push_back(line);
        for (const char letter : row) {
            source_.rowOf[cell] = source_.rows.size() - 1;
            if (!legend_.contains(letter)) line.fail(fmt::format("'{}' is not in the legend", letter));
            letters_[letter].cells.insert(cell);
            ++cell.x;
        }
    }

    void endGrid() {
        for (auto& [letter, stamped] : letters_) {
            // at() cannot miss: readRow refused unknown letters, and no legend line can be read
            // while a grid is open.
            stamped.thing = legend_.at(letter);
            const auto& origin = stamped.thing.line;
            // A run that crosses from one grid into the next is still one object.
            const auto earlier =
                std::find_if(source_.stamped.begin(), source_.stamped.end(), [&](const Stamped& other) {
                    // The legend line is the identity and not the letter: a letter given anew
                    // between two grids starts a separate entry.
                    return other.thing.line.file == origin.file && other.thing.line.number == origin.number;
                });
            if (earlier == source_.stamped.end()) {
                source_.stamped.push_back(std::move(stamped));
            } else {
                earlier->cells.merge(stamped.cells);
            }
        }
        letters_.clear();
        grid_.reset();
        source_.grids.push_back(area_);
        source_.size = {std::max(source_.size.x, area_.x + area_.width),
                        std::max(source_.size.y, area_.y + area_.height)};
    }

    LevelSource& source_;
    std::map<char, Thing> legend_;
    std::optional<SourceLine> grid_; // the opening line, while its rows are being read
    CellRect area_{0, 0, 0, 0};      // of the latest grid
    // Cells of the open grid alone; the thing of each entry stays unset until endGrid fills it.
    std::map<char, Stamped> letters_;
};

} // namespace

Box Box::of(const CellRect& cells) {
    const double unit = kTileSize;
    return {cells.x * unit, cells.y * unit, cells.width * unit, cells.height * unit};
}

// Rounds outward: a box from 0.5 to 1.5 tiles touches cells 0 and 1, so the width is 2 - 0 = 2.
// With floor, a position left of or above the map also rounds away from the box.
CellRect Box::coveredCells() const {
    const auto down = [](double pixels) { return static_cast<int>(std::floor(pixels / kTileSize)); };
    const auto up = [](double pixels) { return static_cast<int>(std::ceil(pixels / kTileSize)); };
    return {down(x), down(y), up(right()) - down(x), up(bottom()) - down(y)};
}

// Null for a cell that no grid wrote. The pointer leads into rows, so it lasts no longer than this
// LevelSource.
const SourceLine* LevelSource::rowAt(Cell cell) const {
    const auto found = rowOf.find(cell);
    return found == rowOf.end() ? nullptr : &rows[found->second];
}

// The standing legend goes in first so that the level's own lines can replace its letters. at(0)
// throws if there are no lines at all.
LevelSource LevelSource::read(const std::vector<SourceLine>& lines, const std::vector<SourceLine>& standingLegend) {
    LevelSource source{.start = lines.at(0)};
    Reader reader(source);
    for (const SourceLine& line : standingLegend)
        reader.read(line);
    for (const SourceLine& line : lines)
        reader.read(line);
    reader.finish();
    return source;
}

} // namespace dz::bake
