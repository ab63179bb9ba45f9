#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace dz {

// "1 cell", "3 cells": a count and the word for what it counts, which takes an "s" unless the count is one.
template <class Count>
std::string counted(Count count, std::string_view word) {
    return fmt::format("{} {}{}", count, word, count == 1 ? "" : "s");
}

} // namespace dz
