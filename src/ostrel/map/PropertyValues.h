#pragma once

#include "ostrel/MapRecord.h"

#include <string_view>

// Property values that are more than one word or number. A value that does not read as asked counts as absent.
namespace dz::ostrel {

// A JSON list of numbers.
std::optional<std::vector<double>> numberList(const Properties& properties, std::string_view name);
std::optional<Rgb> rgbValue(const Properties& properties, std::string_view name);
// Red, green, blue and an optional alpha.
std::optional<Color> colorValue(const Properties& properties, std::string_view name);
// A flat list x1, y1, x2, y2 ...
std::optional<std::vector<Vec2>> pointList(const Properties& properties, std::string_view name);
std::vector<Vec2> pairUp(const std::vector<double>& coordinates);
// Only the texts "true" and "false" count.
std::optional<bool> switchValue(const Properties& properties, std::string_view name);
// `wrap`, then `wrapX` and `wrapY`, over the given flags.
Wrap wrapValue(const Properties& properties, Wrap wrap);

void addMissing(Properties& target, const Properties& source);
void overwrite(Properties& target, const Properties& source);

} // namespace dz::ostrel
