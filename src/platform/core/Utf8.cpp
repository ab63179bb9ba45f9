#include "platform/core/Utf8.h"

#include <algorithm>
#include <bit>

namespace dz {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// Takes one character off the front.
char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return character;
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
    while (first > 0 && isInside(first))
        --first;
    while (isInside(last))
        ++last;
    return std::string(first > 0 ? "..." : "") + std::string(utf8.substr(first, last - first)) +
           (last < utf8.size() ? "..." : "");
}

} // namespace dz
