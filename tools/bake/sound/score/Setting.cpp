/*
 * Splits words such as name=value into their pieces and reads the values as bounded numbers, short
 * lists or curves. Each reader checks as it goes and blames the setting's line. Setting refers to
 * that line without owning it, so it must not outlive it.
 */
#include "score/Setting.h"

#include <fmt/core.h>

namespace dz::bake {

std::vector<std::string> splitAt(std::string_view text, char separator) {
    // Even an empty text gives one piece, so callers may use the first without checking.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

Setting Setting::of(const SourceLine& line, std::string_view word) {
    const auto pieces = splitAt(word, '=');
    if (pieces.size() != 2) line.fail(fmt::format("expected name=value, found \"{}\"", word));
    return {line, pieces[0], pieces[1]};
}

double Setting::number(double least, double most) const {
    const double found = line.toNumber(value);
    // Written as a negation so that a NaN, which compares false with everything, fails as well.
    if (!(found >= least && found <= most)) line.fail(fmt::format("{} must be from {} to {}", name, least, most));
    return found;
}

std::vector<double> Setting::numbers(std::size_t count) const {
    std::vector<double> found;
    for (const std::string& piece : splitAt(value, ','))
        found.push_back(line.toNumber(piece));
    if (found.size() < 2 || found.size() > count) line.fail(fmt::format("{} takes 2 to {} numbers", name, count));
    // Fills the numbers left out with 0.
    found.resize(count);
    return found;
}

Curve Setting::curve() const {
    Curve curve;
    for (const std::string& piece : splitAt(value, '>')) {
        const bool isFirst = curve.points.empty();
        const auto halves = splitAt(piece, '@');
        // Only the first point goes without a time, as it stands at 0.
        if (halves.size() != (isFirst ? 1U : 2U)) line.fail(fmt::format("{} must read like 200>800@0.1", name));
        const Curve::Point point{line.toNumber(halves[0]), isFirst ? 0 : line.toNumber(halves[1])};
        if (point.value <= 0) line.fail(fmt::format("{} must stay above 0", name));
        // Times must strictly rise, so the second point has to come after 0.
        if (!isFirst && point.seconds <= curve.points.back().seconds) {
            line.fail(fmt::format("the times of {} must rise", name));
        }
        curve.points.push_back(point);
    }
    return curve;
}

void Setting::failAsUnknown() const {
    line.fail(fmt::format("unknown setting \"{}\"", name));
}

} // namespace dz::bake
