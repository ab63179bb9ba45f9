#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dz {

// A byte that is not valid UTF-8 becomes the replacement character.
std::u32string decodeUtf8(std::string_view utf8);
// A few dozen bytes of the text around the byte `at`, cut between characters and marked "..." where cut, to quote in a
// message: a long text is never quoted whole. What would not print is named, as printable() does.
std::string excerptOf(std::string_view utf8, std::size_t at = 0);
// The text with each character that does not print or shows only as a blank (a tab, a line break, other controls, a
// no-break space, a byte-order mark ...), and each accent typed apart from its letter, named by its code, as <U+0009>,
// and each byte that is not UTF-8 as <byte E9>. A plain space stays as it is.
std::string printable(std::string_view utf8);

// What an editor wrote instead of UTF-8: UTF-16 as a whole (line 0), or else the first byte that UTF-8 does not read
// there, by its line and column from 1. `why` says what the byte seems to be and asks for UTF-8. A byte-order mark of
// UTF-8 is fine.
struct ForeignText {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string why;

    // "it is in UTF-16: ...", or "it is not UTF-8 at line L, column C: ...".
    std::string sentence() const;
};
std::optional<ForeignText> foreignEncodingOf(std::string_view text);

} // namespace dz
