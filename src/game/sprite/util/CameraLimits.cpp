#include "game/sprite/util/CameraLimits.h"

#include "app/ScreenEdges.h"
#include "game/sprite/Sprite.h"

namespace dz {
namespace {

using Limit = std::optional<double>;

Limit firstDigitsOf(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    const std::size_t start = text.find_first_of(kDigits);
    if (start == std::string_view::npos) return {};
    return parseNumber(text.substr(start, text.find_first_not_of(kDigits, start) - start));
}

Limit startOfTile(Limit tile, double shift = 0) {
    return tile ? Limit((*tile - 1) * kTileSize + shift) : Limit();
}

Limit verticalLimit(const std::string& text) {
    return text.find("yPos_") != std::string::npos ? firstDigitsOf(text) : startOfTile(parseNumber(text));
}

Limit topLimit(const Properties& properties, const ScreenEdges& screen) {
    const std::string text = properties.text("constraintTop", "");
    const double oneScreenUp = -screen.bottomY - screen.topY;
    if (text == "dynamic") {
        return startOfTile(properties.number("constraintBottom"),
                           oneScreenUp + properties.number("constraintTopOffset", 0) * kTileSize);
    }
    if (text.find("dynamic_") != std::string::npos) return startOfTile(firstDigitsOf(text), oneScreenUp);
    return verticalLimit(text);
}

} // namespace

std::optional<ostrel::Sides> cameraLimitsOf(const Properties& properties, const ScreenEdges& screen) {
    ostrel::Sides limits{.left = properties.number("constraintLeftPos"),
                         .top = topLimit(properties, screen),
                         .right = startOfTile(properties.number("constraintRight")),
                         .bottom = verticalLimit(properties.text("constraintBottom", ""))};
    if (!limits.left) limits.left = startOfTile(properties.number("constraintLeft"));
    if (limits == ostrel::Sides{}) return {};
    return limits;
}

} // namespace dz
