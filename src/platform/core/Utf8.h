#pragma once

#include <string>
#include <string_view>

namespace dz {

// A byte that is not valid UTF-8 becomes the replacement character.
std::u32string decodeUtf8(std::string_view utf8);
// A few dozen bytes of the text around the byte `at`, cut between characters and marked "..." where cut, to quote in a
// message: a long text is never quoted whole.
std::string excerptOf(std::string_view utf8, std::size_t at = 0);

} // namespace dz
