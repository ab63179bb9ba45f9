#pragma once

#include "platform/core/Utf8.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace dz::kinds {

// "write "name"", to offer the nearest name for one written: quoted as a written value is, so that a blank in it shows,
// and told apart where the two differ only by white space, which would read the same.
inline std::string writeNearest(std::string_view written, std::string_view nearest) {
    std::string quoted = fmt::format("write \"{}\"", excerptOf(nearest));
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const auto bare = [&](std::string_view text) {
        std::string kept;
        for (const char c : text) {
            if (!isBlank(c)) kept += c;
        }
        return kept;
    };
    if (written == nearest || bare(written) != bare(nearest)) return quoted;
    // Of the white space at either end that one has and the other lacks, what to say of it.
    const auto blanksAt = [&](std::string_view text, bool atEnd) {
        std::size_t count = 0;
        while (count < text.size() && isBlank(atEnd ? text[text.size() - 1 - count] : text[count]))
            ++count;
        return atEnd ? text.substr(text.size() - count) : text.substr(0, count);
    };
    for (const bool atEnd : {true, false}) {
        const std::string_view had = blanksAt(written, atEnd);
        const std::string_view wanted = blanksAt(nearest, atEnd);
        if (had == wanted) continue;
        const char* where = atEnd ? "end" : "start";
        const bool isSpace = (had.empty() ? wanted : had) == " ";
        if (had.empty())
            return fmt::format("{}, which has {} at its {}", quoted, isSpace ? "a space" : "white space", where);
        if (wanted.empty())
            return fmt::format("{}, without the {} at its {}", quoted, isSpace ? "space" : "white space", where);
    }
    return quoted + ", which differs from what is written only by white space";
}

} // namespace dz::kinds
