/*
 * Reads a camera object's constraint texts and numbers and turns them into level coordinates.
 * cameraLimitsOf() fills the four sides; rows and columns go through startOfTile(), and the two
 * vertical limits may be texts, which topLimit() and verticalLimit() take apart.
 */
#include "game/sprite/util/CameraLimits.h"

#include "app/ScreenEdges.h"
#include "game/sprite/Sprite.h"

namespace dz {
namespace {

using Limit = std::optional<double>;

constexpr std::string_view kLevelY = "yPos_";
constexpr std::string_view kAboveRow = "dynamic_";

// The number that the whole rest of the text after its prefix reads as; none for another text.
Limit numberAfter(std::string_view prefix, std::string_view text) {
    return text.starts_with(prefix) ? parseNumber(text.substr(prefix.size())) : Limit();
}

Limit startOfTile(Limit tile, double shift = 0) {
    // Tile 1 starts at 0 and tile 5 at 4 * kTileSize.
    return tile ? Limit((*tile - 1) * kTileSize + shift) : Limit();
}

Limit verticalLimit(const std::string& text) {
    return text.starts_with(kLevelY) ? numberAfter(kLevelY, text) : startOfTile(parseNumber(text));
}

Limit topLimit(const Properties& properties, const ScreenEdges& screen) {
    const std::string text = properties.text("constraintTop", "");
    // With topY 0 and bottomY 180 the shift is -180, which is up.
    const double oneScreenUp = -screen.bottomY - screen.topY;
    if (text == "dynamic") {
        // A positive constraintTopOffset moves the limit down again by that many rows.
        return startOfTile(properties.number("constraintBottom"),
                           oneScreenUp + properties.number("constraintTopOffset", 0) * kTileSize);
    }
    if (text.starts_with(kAboveRow)) return startOfTile(numberAfter(kAboveRow, text), oneScreenUp);
    return verticalLimit(text);
}

} // namespace

std::optional<ostrel::Sides> cameraLimitsOf(const Properties& properties, const ScreenEdges& screen) {
    ostrel::Sides limits{.left = properties.number("constraintLeftPos"),
                         .top = topLimit(properties, screen),
                         .right = startOfTile(properties.number("constraintRight")),
                         .bottom = verticalLimit(properties.text("constraintBottom", ""))};
    // constraintLeftPos, already in level units, wins over the column in constraintLeft.
    if (!limits.left) limits.left = startOfTile(properties.number("constraintLeft"));
    if (limits == ostrel::Sides{}) return {};
    return limits;
}

} // namespace dz
