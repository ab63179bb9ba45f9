/*
 * Reads the track mark from the tile under a point and works out where a mover goes on it. One
 * table ties each property name to its shape and to the sides by which it can be left, so reading
 * and turning rest on the same rows.
 */
#include "game/Track.h"

#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"

#include <string_view>

namespace dz {
namespace {

using namespace heading;

constexpr int kLastFallbackLayer = 4;

// `across` and `upDown` are the sides by which a turning piece can be left.
struct Piece {
    std::string_view name;
    Track shape;
    std::optional<Vec2> across;
    std::optional<Vec2> upDown;
};

// Straights and three-way junctions have no sides here, so both `turnAt` and `cornerExit` answer
// nothing for them.
constexpr Piece kPieces[] = {
    {"horizontal", Track::Horizontal, {}, {}}, {"vertical", Track::Vertical, {}, {}},
    {"leftEnd", Track::LeftEnd, kRight, {}},   {"rightEnd", Track::RightEnd, kLeft, {}},
    {"upEnd", Track::UpEnd, {}, kDown},        {"downEnd", Track::DownEnd, {}, kUp},
    {"leftUp", Track::LeftUp, kLeft, kUp},     {"leftDown", Track::LeftDown, kLeft, kDown},
    {"rightUp", Track::RightUp, kRight, kUp},  {"rightDown", Track::RightDown, kRight, kDown},
    {"start", Track::Start, kRight, {}},       {"leftRightUp", Track::LeftRightUp, {}, {}},
    {"leftUpDown", Track::LeftUpDown, {}, {}}, {"leftRightDown", Track::LeftRightDown, {}, {}},
};

Track shapeNamed(std::string_view name) {
    for (const Piece& piece : kPieces) {
        if (piece.name == name) return piece.shape;
    }
    return Track::Other;
}

Piece pieceOf(Track shape) {
    for (const Piece& piece : kPieces) {
        if (piece.shape == shape) return piece;
    }
    return {};
}

} // namespace

std::optional<TrackTile> trackAt(const ostrel::Ostrel& ostrel, Vec2 point, int layer) {
    const ostrel::MapRecord* map = ostrel.getMap();
    return map != nullptr ? trackAt(*map, point, layer) : std::nullopt;
}

std::optional<TrackTile> trackAt(const ostrel::MapRecord& map, Vec2 point, int layer) {
    const ostrel::Cell cell = map.cellAt(point);
    std::optional<ostrel::Gid> tile = map.tileAt(cell, layer);
    // Only an empty cell leads on to the next layer. A tile without a track mark ends the search,
    // and the answer is nothing.
    for (int fallback = 2; !tile && fallback <= kLastFallbackLayer; ++fallback)
        tile = map.tileAt(cell, fallback);

    const std::shared_ptr<Properties> marks = tile ? map.propertiesOf(*tile) : nullptr;
    if (marks == nullptr || !marks->has("track")) return {};
    return TrackTile{.shape = shapeNamed(marks->text("track", "")),
                     .stopAndWait = marks->has("stopAndWait"),
                     .isMineWater = marks->has("isMineWater"),
                     .script = marks->integer("script", 0)};
}

Vec2 startHeading(const Properties& properties) {
    const std::string direction = properties.text("direction", "");
    if (direction == "left") return kLeft;
    if (direction == "up") return kUp;
    return direction == "down" ? kDown : kRight;
}

// A corner swaps the axis: on `LeftUp`, a mover going across gets up, any other gets left. An end
// has one side, which is returned whatever the axis.
std::optional<Vec2> turnAt(Track shape, bool isMovingAcross) {
    const Piece piece = pieceOf(shape);
    return piece.upDown && (isMovingAcross || !piece.across) ? piece.upDown : piece.across;
}

// A mover enters by the side opposite its heading. Heading right into `LeftUp`, it enters by the
// left and leaves up; heading left, its entrance would be the right, which matches neither side.
std::optional<Vec2> cornerExit(Track shape, Vec2 heading) {
    const Piece piece = pieceOf(shape);
    const Vec2 entrance = heading * -1;
    if (piece.across == entrance) return piece.upDown;
    return piece.upDown == entrance ? piece.across : std::nullopt;
}

Track endFacing(Vec2 heading) {
    if (heading.x != 0) return heading.x > 0 ? Track::RightEnd : Track::LeftEnd;
    return heading.y > 0 ? Track::DownEnd : Track::UpEnd;
}

// The next position is tested, so the stop is noticed before it is overshot: at x 100 with speed 3
// and a stop at 102, 103 is past it and the answer is right. Zero velocity gives nothing.
std::optional<Vec2> headingOnArrival(Vec2 centre, Vec2 velocity, Vec2 stop) {
    const Vec2 next = centre + velocity;
    if (velocity.x > 0 && next.x >= stop.x) return kRight;
    if (velocity.x < 0 && next.x <= stop.x) return kLeft;
    if (velocity.y > 0 && next.y >= stop.y) return kDown;
    if (velocity.y < 0 && next.y <= stop.y) return kUp;
    return {};
}

} // namespace dz
