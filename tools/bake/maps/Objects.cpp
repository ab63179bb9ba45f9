/*
 * Turns one Thing and a corner into a MapObject of the plan, with the painting that its placement
 * asks for. The box is worked out in a fixed order: seated in its cell, drawn back by its lead,
 * painted, nudged and sunk. An exact corner skips the first two.
 */
#include "maps/LevelPlan.h"

namespace dz::bake {
namespace {

// Centres the box across its cell, so one two tiles wide moves left by half a tile. Stand puts its
// bottom on the cell's bottom; an anchor not named here leaves the top where it was.
void seat(Box& box, Anchor anchor) {
    if (anchor == Anchor::Corner || anchor == Anchor::Fill || anchor == Anchor::Nowhere) return;
    box.x += (kTileSize - box.width) / 2;
    if (anchor == Anchor::Stand) box.y += kTileSize - box.height;
    if (anchor == Anchor::Centre || anchor == Anchor::Track) box.y += (kTileSize - box.height) / 2;
}

// A mover's first stop lies a tile and a lead away, and every later stop is counted from it. Upward, too, the lead
// points down.
void drawBack(MapObject& mover, std::string_view leads) {
    auto [across, upDown] = readPair(mover.line, leads, ',');
    // With leads of 8,4 a mover going right starts 8 to the left, and one going up or down starts
    // 4 higher. Its own startOffset replaces both numbers.
    if (const std::string own = mover.property("startOffset"); !own.empty()) across = upDown = mover.line.toNumber(own);
    const std::string direction = mover.property("direction");
    if (direction == "up" || direction == "down") {
        mover.box.y -= upDown;
    } else {
        mover.box.x += direction == "left" ? across : -across;
    }
}

// In the name of a piece, "{direction}" stands for the value of that property.
std::string pieceFor(const MapObject& object, std::string name) {
    const std::size_t open = name.find('{');
    if (open == std::string::npos) return name;
    // "door-{direction}" has its braces at 5 and 15: length is 10, the key is the 9 letters
    // between, and 11 are replaced.
    const std::size_t length = name.find('}') - open;
    return name.replace(open, length + 1, object.property(name.substr(open + 1, length - 1)));
}

} // namespace

void addObject(LevelPlan& plan, const Thing& thing, double x, double y, bool isExact) {
    const SourceLine& line = thing.line;
    const Kind& kind = plan.kinds.kind(line, thing.name);
    Settings given = thing.settings;
    Settings placement = kind.placement;
    for (const char* key : {"name", "layer", "nudge", "paint"}) {
        if (const auto value = take(given, key)) placement[key] = *value;
    }
    const Cell ownSize = kind.sizeFor(given);
    const auto [width, height] = thing.size.value_or(std::pair<double, double>(ownSize.x, ownSize.y));
    const auto layer = take(placement, "layer");
    MapObject object{.line = line,
                     .kind = &kind,
                     .name = take(placement, "name").value_or(""),
                     .box = {x, y, width, height},
                     .layer = layer ? readObjectLayer(line, *layer) : kind.layer,
                     .properties = plan.kinds.complete(line, kind, given)};

    const auto leads = take(placement, "lead");
    if (!isExact) seat(object.box, kind.anchor);
    if (!isExact && leads) drawBack(object, *leads);
    // Painted before nudge and sink, so the picture covers the cells of the unshifted box. A paint
    // of "none" on the line turns off that of the kind.
    if (const auto paint = take(placement, "paint"); paint && *paint != "none") {
        const Piece& piece = plan.tilesets.piece(line, pieceFor(object, *paint));
        const auto paintLayer = take(placement, "paintLayer");
        plan.paintings.push_back(
            {&piece, object.box.coveredCells(), paintLayer ? readTileLayer(line, *paintLayer) : piece.layer});
    }
    // An exact corner ignores the nudge of its kind, unless the anchor is Fill or the line gave a
    // nudge itself.
    const bool takesNudge = !isExact || kind.anchor == Anchor::Fill || thing.settings.contains("nudge");
    if (const auto nudge = take(placement, "nudge"); nudge && takesNudge) {
        const auto [right, down] = readPair(line, *nudge, ',');
        object.box.x += right;
        object.box.y += down;
    }
    if (const auto sink = take(placement, "sink")) {
        // Lowers the top and keeps the bottom: y 16 and height 16 with a sink of 6 become 22 and
        // 10.
        object.box.y += line.toNumber(*sink);
        object.box.height -= line.toNumber(*sink);
    }
    plan.objects.push_back(std::move(object));
}

} // namespace dz::bake
