/*
 * Reads lists, colors, points and switches out of text properties, and merges property tables.
 * Colors and point lists build on numberList, so they share its strictness: a single bad entry
 * makes the whole value absent, and callers then use their own default.
 */
#include "ostrel/map/PropertyValues.h"

#include "platform/core/TextRows.h"

namespace dz::ostrel {

std::optional<std::vector<double>> numberList(const Properties& properties, std::string_view name) {
    // A missing property and one that is not text both end as a null pointer here, as std::get_if
    // accepts null.
    const auto* text = std::get_if<std::string>(properties.find(name));
    if (!text) return {};
    const std::string_view list = trimmed(*text);
    if (list.size() < 2 || list.front() != '[' || list.back() != ']') return {};

    std::vector<double> numbers;
    std::string_view rest = list.substr(1, list.size() - 2);
    // "[]" is an empty list, which callers can tell from an absent one.
    if (trimmed(rest).empty()) return numbers;
    while (true) {
        const std::size_t comma = rest.find(',');
        // After the last comma `comma` is npos, and substr then takes all that is left.
        const std::optional<double> number = parseNumber(rest.substr(0, comma));
        if (!number) return {};
        numbers.push_back(*number);
        if (comma == std::string_view::npos) return numbers;
        rest.remove_prefix(comma + 1);
    }
}

std::optional<Rgb> rgbValue(const Properties& properties, std::string_view name) {
    const std::optional<Color> color = colorValue(properties, name);
    if (!color) return {};
    return rgbOf(*color);
}

std::optional<Color> colorValue(const Properties& properties, std::string_view name) {
    const auto list = numberList(properties, name);
    if (!list || list->size() < 3) return {};
    // Alpha is 1 when only three numbers are given; numbers past the fourth are ignored.
    return Color{(*list)[0], (*list)[1], (*list)[2], list->size() > 3 ? (*list)[3] : 1};
}

std::optional<std::vector<Vec2>> pointList(const Properties& properties, std::string_view name) {
    const auto list = numberList(properties, name);
    if (!list) return {};
    return pairUp(*list);
}

std::vector<Vec2> pairUp(const std::vector<double>& coordinates) {
    std::vector<Vec2> points;
    // A last number without a partner is dropped, so five numbers give two points.
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2)
        points.push_back({coordinates[i], coordinates[i + 1]});
    return points;
}

std::optional<bool> switchValue(const Properties& properties, std::string_view name) {
    const auto* text = std::get_if<std::string>(properties.find(name));
    if (!text || (*text != "true" && *text != "false")) return {};
    return *text == "true";
}

Wrap wrapValue(const Properties& properties, Wrap wrap) {
    if (const std::optional<bool> both = switchValue(properties, "wrap")) wrap = {*both, *both};
    // The single axes have the last word: `wrap` "true" with `wrapY` "false" wraps x only. A flag
    // that no property sets keeps the value passed in.
    return {switchValue(properties, "wrapX").value_or(wrap.x), switchValue(properties, "wrapY").value_or(wrap.y)};
}

void addMissing(Properties& target, const Properties& source) {
    for (const auto& [name, value] : source.all()) {
        // What the target already has stays, whereas overwrite lets the source win.
        if (!target.find(name)) target.set(name, value);
    }
}

void overwrite(Properties& target, const Properties& source) {
    for (const auto& [name, value] : source.all())
        target.set(name, value);
}

} // namespace dz::ostrel
