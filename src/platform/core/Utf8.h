#pragma once

#include <string>
#include <string_view>

namespace dz {

// A byte that is not valid UTF-8 becomes the replacement character.
std::u32string decodeUtf8(std::string_view utf8);

} // namespace dz
