/*
 * Decodes UTF-8, shows texts in printable form and explains why a text is not UTF-8. The shared
 * step is `takeCharacter`, which shortens the view it is given and returns U+FFFD for bytes that
 * form no character. A text may also spell out U+FFFD itself, so `printable` and
 * `foreignEncodingOf` look at the bytes to tell the two apart.
 */
#include "platform/core/Utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>

namespace dz {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// Takes one character off the front.
char32_t takeCharacter(std::string_view& utf8) {
    // The view must not be empty. This byte is removed whatever follows, so each call shortens the
    // view and the callers' loops end.
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, one for a continuation byte, which
    // cannot begin a character, two to four for a longer sequence.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For E2 82 AC the length is 3 and the mask 0F, which leaves 2; the next bytes add six bits
    // each, making hex 82 and then 20AC.
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the view, as it may begin the next character.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return character;
}

// Windows-1252's characters for the bytes 80 to 9F, where Latin-1 has controls; the empty ones it leaves undefined.
constexpr std::array<std::string_view, 32> kWindows1252{
    "\u20AC", "",       "\u201A", "\u0192", "\u201E", "\u2026", "\u2020", "\u2021", "\u02C6", "\u2030", "\u0160",
    "\u2039", "\u0152", "",       "\u017D", "",       "",       "\u2018", "\u2019", "\u201C", "\u201D", "\u2022",
    "\u2013", "\u2014", "\u02DC", "\u2122", "\u0161", "\u203A", "\u0153", "",       "\u017E", "\u0178"};

// Controls, the characters that show as nothing or as a blank that could be taken for a space, and the accents typed
// apart from their letters, which show as the letter that has them.
bool isUnprintable(char32_t character) {
    const bool isLoneAccent =
        (character >= 0x300 && character <= 0x36F) || (character >= 0x1AB0 && character <= 0x1AFF) ||
        (character >= 0x1DC0 && character <= 0x1DFF) || (character >= 0x20D0 && character <= 0x20FF) ||
        (character >= 0xFE20 && character <= 0xFE2F);
    // Tabs and line ends fall below 0x20, so a text made printable stays on one line.
    return isLoneAccent || character < 0x20 || (character >= 0x7F && character <= 0xA0) || character == 0xAD ||
           (character >= 0x2000 && character <= 0x200F) || (character >= 0x2028 && character <= 0x202F) ||
           (character >= 0x205F && character <= 0x2064) || character == 0xFEFF;
}

} // namespace

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string characters;
    while (!utf8.empty())
        characters += takeCharacter(utf8);
    return characters;
}

std::string excerptOf(std::string_view utf8, std::size_t at) {
    constexpr std::size_t kReach = 24;
    const auto isInside = [&](std::size_t byte) { return byte < utf8.size() && (utf8[byte] & 0xC0) == 0x80; };
    at = std::min(at, utf8.size());
    std::size_t first = at > kReach ? at - kReach : 0;
    std::size_t last = std::min(at + kReach, utf8.size());
    // Both ends move outwards to whole characters, so the excerpt may reach slightly further than
    // `kReach`. `isInside` is false at the end of the text, which stops `last` there.
    while (first > 0 && isInside(first))
        --first;
    while (isInside(last))
        ++last;
    return std::string(first > 0 ? "..." : "") + printable(utf8.substr(first, last - first)) +
           (last < utf8.size() ? "..." : "");
}

std::string printable(std::string_view utf8) {
    std::string shown;
    while (!utf8.empty()) {
        const std::string_view rest = utf8;
        const char32_t character = takeCharacter(utf8);
        const std::string_view taken = rest.substr(0, rest.size() - utf8.size());
        // A stray byte E9 is shown by its hex value, while a U+FFFD that the text really contains
        // is kept.
        if (character == kReplacement && taken != "\uFFFD") {
            for (const char byte : taken)
                shown += fmt::format("<byte {:02X}>", static_cast<unsigned char>(byte));
        } else if (isUnprintable(character)) {
            shown += fmt::format("<U+{:04X}>", static_cast<unsigned>(character));
        } else {
            shown += taken;
        }
    }
    return shown;
}

std::string ForeignText::sentence() const {
    if (line == 0) return why;
    return fmt::format("it is not UTF-8 at line {}, column {}: {}", line, column, why);
}

std::optional<ForeignText> foreignEncodingOf(std::string_view text) {
    // A byte-order mark, or the nought that UTF-16 puts beside every character of Latin-1, which no text of UTF-8 has.
    const bool isUtf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
                         (text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0'));
    if (isUtf16) return ForeignText{.why = "it is in UTF-16: save it as UTF-8"};

    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::string_view rest = text; !rest.empty();) {
        // `rest` is a tail of `text`, so the difference in size is the offset of the character
        // about to be taken.
        const std::size_t at = text.size() - rest.size();
        if (rest.front() == '\n') {
            ++line;
            lineStart = at + 1;
        }
        if (takeCharacter(rest) != kReplacement || text.substr(at).starts_with("\uFFFD")) continue;
        // ASCII bytes decode without fail, so this one is at least 0x80 and the table index below
        // cannot be negative.
        const auto byte = static_cast<unsigned char>(text[at]);
        // From A0 up the byte equals its code point and is spelled in two bytes of UTF-8: E9
        // becomes C3 A9, which is é.
        const std::string character =
            byte < 0xA0 ? std::string(kWindows1252.at(byte - 0x80))
                        : std::string{static_cast<char>(0xC0 | byte >> 6), static_cast<char>(0x80 | (byte & 0x3F))};
        // Only the first bad place is told. The column counts bytes from 1: an E9 right after a
        // line end is in column 1.
        return ForeignText{
            .line = line,
            .column = at - lineStart + 1,
            .why = character.empty() ? fmt::format("byte {:02X} begins no character: save it as UTF-8", byte)
                                     : fmt::format("byte {:02X} is \"{}\" in Windows-1252: save it as UTF-8", byte,
                                                   printable(character)),
        };
    }
    return std::nullopt;
}

} // namespace dz
