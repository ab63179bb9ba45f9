#include "platform/core/Utf8.h"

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

} // namespace dz
