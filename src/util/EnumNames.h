#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace dz {

// For a table that lists one row for each value of an enumeration, in its order.
template <class Row, std::size_t Count, class Enum>
constexpr const Row& rowOf(const Row (&table)[Count], Enum value) {
    return table[static_cast<std::size_t>(value)];
}

// The value whose row is that name, or has it as its `name`.
template <class Enum, class Row, std::size_t Count>
constexpr std::optional<Enum> valueNamed(const Row (&table)[Count], std::string_view name) {
    for (std::size_t i = 0; i < Count; ++i) {
        if constexpr (requires { table[i].name; }) {
            if (table[i].name == name) return static_cast<Enum>(i);
        } else {
            if (table[i] == name) return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

} // namespace dz
