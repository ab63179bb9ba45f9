#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace dz {

// The number that the whole text spells in decimal, if it does and if that fits the type.
template <class Number>
std::optional<Number> parseExactly(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

} // namespace dz
